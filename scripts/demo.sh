#!/bin/sh
# Each example outline examples/NAME.txt, laid out by NAME.cnf, in; a 5.0, a
# 4.2, an OpenDocument and a Word document, a web page, Markdown and an OPML
# outline in BUILD/demo out, and the text of the guide as libwpd reads it.
set -eu
build=${1:-build}
demo="$build/demo"
mkdir -p "$demo"
cp examples/*.txt examples/*.cnf "$demo"
cd "$demo"

# The refusal of a build without minizip, which writes no OpenDocument.
unbuilt="built without OpenDocument"

# outline, document (its extension names the format); fails with the
# messages on stdout
convert() {
  ../zirno -q --config "${1%.txt}.cnf" "$1" -o "$2" 2>&1
}

converted() {
  if ! console=$(convert "$@"); then
    printf '%s\n' "$console"
    echo "make demo: examples/$1 did not convert to $2" >&2
    exit 1
  fi
}

odt=yes
echo "Documents:"
for outline in *.txt; do
  name=${outline%.txt}
  converted "$outline" "$name.wp5"
  converted "$outline" "$name.wp"
  converted "$outline" "$name.htm"
  converted "$outline" "$name.md"
  converted "$outline" "$name.opml"
  if [ $odt = yes ] && ! console=$(convert "$outline" "$name.odt"); then
    case $console in
      *"$unbuilt"*) odt=no ;;
      *) printf '%s\n' "$console"; echo "make demo: examples/$outline did not convert to $name.odt" >&2; exit 1 ;;
    esac
  fi
  # A build that writes OpenDocument writes Word documents too: both need minizip.
  if [ $odt = yes ]; then converted "$outline" "$name.docx"; fi
  if [ $odt = yes ]; then
    echo "  $demo/$name.wp5 (WordPerfect 5.0), $demo/$name.wp (4.2), $demo/$name.odt (OpenDocument), $demo/$name.docx (Word), $demo/$name.htm (a web page) and $demo/$name.md (Markdown), from examples/$outline"
  else
    echo "  $demo/$name.wp5 (WordPerfect 5.0), $demo/$name.wp (4.2), $demo/$name.htm (a web page) and $demo/$name.md (Markdown), from examples/$outline"
  fi
  echo "  $demo/$name.opml (an outline for outliners), from examples/$outline"
done
[ $odt = yes ] || echo "No OpenDocument: this program was $unbuilt output (apt-get install libminizip-dev, then make demo)."
echo "The program: $build/zirno; $build/zirno notes.txt makes notes.odt of an outline of yours."
if command -v wpd2text >/dev/null 2>&1; then
  echo
  echo "guide.wp5 as libwpd reads it:"
  echo
  wpd2text guide.wp5
fi
