#!/bin/sh
# Rewrites the golden documents of the named cases (all when none is named)
# with the program in BUILD (default build): those of cases.txt in both
# versions, the pages of pages.txt the Markdown of markdown.txt and the Word documents' parts of docx.txt. Run it only when a change means to
# alter the documents, then read the change of each with listing.py, or of a
# page with diff.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
zirno=$(cd "$here/../.." && pwd)/${BUILD:-build}/zirno
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# LIST NAMES...: each case of the list that is asked for, as "name options",
# with its outline copied to IN.TXT.
cases() {
  list=$1
  shift
  grep -v '^#' "$here/$list" | while read -r name options; do
    [ -n "$name" ] || continue
    if [ $# -gt 0 ]; then
      case " $* " in *" $name "*) ;; *) continue ;; esac
    fi
    outline="$here/$name.txt"
    [ -f "$outline" ] || outline="$here/../../examples/$name.txt"
    cp "$outline" "$work/$name.txt"
    echo "$name $options"
  done
}

# NAME OUTPUT GOLDEN OPTIONS...
rewrite() {
  name=$1 output=$2 golden=$3
  shift 3
  cp "$work/$name.txt" "$work/IN.TXT"
  rm -f "$work/OUT.DOC" "$work/OUT.HTM"
  # In the C locale, as the tests run the program, a page is English.
  (cd "$work" && env -u LC_ALL -u LC_MESSAGES LANG=C.UTF-8 ZIRNO_PAUSE_MS=0 "$zirno" 1 IN.TXT "$output" "$@" \
    </dev/null >/dev/null)
  cp "$work/$output" "$here/$golden"
}

cases cases.txt "$@" | while read -r name options; do
  # shellcheck disable=SC2086
  rewrite "$name" OUT.DOC "$name.wp" $options /xR=42
  # shellcheck disable=SC2086
  rewrite "$name" OUT.DOC "$name.wp5" $options /xR=50
  echo "rewritten: $name"
done
cases pages.txt "$@" | while read -r name options; do
  # shellcheck disable=SC2086
  rewrite "$name" OUT.HTM "$name.htm" $options
  echo "rewritten page: $name"
done
cases markdown.txt "$@" | while read -r name options; do
  # Options name files from the top of the source tree.
  # shellcheck disable=SC2086
  (cd "$here/../.." && "$zirno" --to md -q "$work/$name.txt" -o "$here/$name.md" $options)
  echo "rewritten Markdown: $name"
done
# The outlines of OPML, through the Unix face, each named outline.txt as the
# test names it.
while read -r name outline options; do
  cp "$here/$outline" "$work/outline.txt"
  # shellcheck disable=SC2086
  (cd "$work" && "$zirno" --quiet --to opml $options outline.txt -o "$here/$name.opml" </dev/null)
  echo "rewritten outline: $name"
done <<'CASES'
page page.txt --title=yes --center-title --indent-headings --indent-text --text-spacing=1 --protect-headings
footnotes footnotes.txt --title=no --indent-headings
skipped skipped_levels.txt
utf8 utf8_outline.txt --title=yes --center-title
CASES
# A Word document through the Unix face, its DOS options as its configuration.
cases docx.txt "$@" | while read -r name options; do
  : >"$work/layout.cnf"
  for option in $options; do
    printf '%s %s\r\n' "$(echo "$option" | cut -c2-3)" "$(echo "$option" | cut -c5-)" >>"$work/layout.cnf"
  done
  cp "$work/$name.txt" "$work/in.txt"
  rm -f "$work/out.docx"
  (cd "$work" && "$zirno" --config=layout.cnf -o out.docx in.txt </dev/null >/dev/null)
  unzip -p "$work/out.docx" word/document.xml word/footnotes.xml word/numbering.xml docProps/core.xml \
    >"$here/$name.docx.xml"
  echo "rewritten Word document: $name"
done
