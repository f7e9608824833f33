#!/bin/sh
# Each example outline examples/NAME.txt, laid out by NAME.cnf, in; a 5.0 and
# a 4.2 document in BUILD/demo out, and the text of the guide as libwpd reads it.
set -eu
build=${1:-build}
demo="$build/demo"
mkdir -p "$demo"
cp examples/*.txt examples/*.cnf "$demo"
cd "$demo"

# outline, document, version option
convert() {
  if ! console=$(ZIRNO_PAUSE_MS=0 ../zirno 1 "$1" "$2" "/xF=${1%.txt}.cnf" "$3" </dev/null); then
    printf '%s\n' "$console"
    echo "make demo: examples/$1 did not convert to $2" >&2
    exit 1
  fi
}

echo "Documents:"
for outline in *.txt; do
  name=${outline%.txt}
  convert "$outline" "$name.wp5" /xR=50
  convert "$outline" "$name.wp" /xR=42
  echo "  $demo/$name.wp5 (WordPerfect 5.0) and $demo/$name.wp (4.2), from examples/$outline"
done
echo "The program: $build/zirno, and $build/zirno-all for many outlines at once."
if command -v wpd2text >/dev/null 2>&1; then
  echo
  echo "guide.wp5 as libwpd reads it:"
  echo
  wpd2text guide.wp5
fi
