#!/bin/sh
# Converts the bundled example outline into a WordPerfect 5.0 and a 4.2
# document in BUILD/demo, and shows the 5.0 text as libwpd reads it back.
set -eu
build=${1:-build}
demo="$build/demo"
mkdir -p "$demo"
cp examples/guide.txt "$demo/GUIDE.TXT"
cd "$demo"
zirno=../zirno
layout="/TI=Y /CN=Y /IH=Y /IT=Y /ST=2 /SH=1 /xP=Y"
ZIRNO_PAUSE_MS=0 $zirno 1 GUIDE.TXT GUIDE.WP5 $layout /xR=50 </dev/null
ZIRNO_PAUSE_MS=0 $zirno 1 GUIDE.TXT GUIDE.WP $layout /xR=42 </dev/null
echo
echo "Written: $demo/guide.wp5 (WordPerfect 5.0) and $demo/guide.wp (WordPerfect 4.2)"
if command -v wpd2text >/dev/null 2>&1; then
  echo "The 5.0 document as libwpd reads it:"
  echo
  wpd2text guide.wp5
fi
