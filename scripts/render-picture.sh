#!/bin/sh
# A document in, the first page LibreOffice shows of it out as a PNG (of a
# page, or of Markdown as cmark-gfm renders it, the first screen headless
# Chromium shows), and the document's
# checksum in pictures.sha256 beside it. Usage: DOCUMENT PNG
# A package's (OpenDocument, Word) checksum is of its parts as unzip reads
# them: the compressed bytes depend on zlib's version as well as on the
# program.
set -eu
[ $# -eq 2 ] || { echo "usage: $0 DOCUMENT PNG" >&2; exit 2; }
document=$1
png=$2
for tool in soffice pdftoppm sha256sum unzip chromium; do
  command -v $tool >/dev/null 2>&1 || {
    echo "$0 needs $tool (apt-get install libreoffice-writer-nogui poppler-utils unzip chromium)" >&2
    exit 1
  }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=$(basename "$document")
cp "$document" "$work/$name"
# A profile of its own, so that a LibreOffice or Chromium already running
# does not take the job over. Chromium's sandbox refuses to start as root.
# Markdown is shown as cmark-gfm renders it, in a page of the browser's own
# style but for a column of readable width.
page=$name
case $name in
  *.md)
    command -v cmark-gfm >/dev/null 2>&1 || { echo "$0 needs cmark-gfm (apt-get install cmark-gfm)" >&2; exit 1; }
    page=${name%.md}.html
    { printf '<!DOCTYPE html>\n<meta charset="utf-8"><title>%s</title>\n' "$name"
      printf '<style>body { max-width: 36em; margin: 1em auto; font-family: sans-serif }</style>\n'
      cmark-gfm --extension footnotes --unsafe "$work/$name"; } >"$work/$page" ;;
esac
case $name in
  *.htm | *.md)
    sandbox=""
    [ "$(id -u)" = 0 ] && sandbox=--no-sandbox
    chromium --headless --disable-gpu --disable-quic --no-first-run --disable-background-networking \
      --disable-component-update --disable-sync --hide-scrollbars $sandbox --user-data-dir="$work/profile" \
      --window-size=680,880 --screenshot="$work/page.png" "file://$work/$page" >/dev/null 2>&1 ;;
  *)
    soffice -env:UserInstallation="file://$work/profile" --headless --convert-to pdf --outdir "$work" \
      "$work/$name" >/dev/null 2>&1
    pdftoppm -png -r 80 -f 1 -l 1 -singlefile "$work/${name%.*}.pdf" "$work/page" ;;
esac
cp "$work/page.png" "$png"
sums="$(dirname "$png")/pictures.sha256"
touch "$sums"
case $name in
  *.odt | *.docx) sum=$(unzip -p "$work/$name" | sha256sum) ;;
  *) sum=$(sha256sum <"$work/$name") ;;
esac
{ grep -v "  $name\$" "$sums" || true; echo "${sum%% *}  $name"; } | sort -k2 >"$work/sums"
cp "$work/sums" "$sums"
echo "$png: the first page of $document as LibreOffice or Chromium shows it"
