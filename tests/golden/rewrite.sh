#!/bin/sh
# Rewrites the golden documents of the named cases (all when none is named)
# with the program in BUILD (default build), and the golden pages of
# pages.txt. Run it only when a change means to alter the documents, then
# read the change of each with listing.py, or of a page with diff.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
zirno=$(cd "$here/../.." && pwd)/${BUILD:-build}/zirno
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
grep -v '^#' "$here/cases.txt" | while read -r name options; do
  [ -n "$name" ] || continue
  if [ $# -gt 0 ]; then
    case " $* " in *" $name "*) ;; *) continue ;; esac
  fi
  outline="$here/$name.txt"
  [ -f "$outline" ] || outline="$here/../../examples/$name.txt"
  cp "$outline" "$work/IN.TXT"
  for version in 42 50; do
    ext=wp; [ $version = 50 ] && ext=wp5
    rm -f "$work/out.doc"
    # shellcheck disable=SC2086
    (cd "$work" && ZIRNO_PAUSE_MS=0 "$zirno" 1 IN.TXT OUT.DOC $options /xR=$version </dev/null >/dev/null)
    cp "$work/out.doc" "$here/$name.$ext"
  done
  echo "rewritten: $name"
done
grep -v '^#' "$here/pages.txt" | while read -r name options; do
  [ -n "$name" ] || continue
  if [ $# -gt 0 ]; then
    case " $* " in *" $name "*) ;; *) continue ;; esac
  fi
  outline="$here/$name.txt"
  [ -f "$outline" ] || outline="$here/../../examples/$name.txt"
  cp "$outline" "$work/IN.TXT"
  rm -f "$work/out.htm"
  # shellcheck disable=SC2086
  (cd "$work" && ZIRNO_PAUSE_MS=0 "$zirno" 1 IN.TXT OUT.HTM $options </dev/null >/dev/null)
  cp "$work/out.htm" "$here/$name.htm"
  echo "rewritten page: $name"
done
