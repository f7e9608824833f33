#!/bin/sh
# Rewrites the golden documents of the named cases (all when none is named)
# with the program in BUILD (default build): those of cases.txt in both
# versions, the pages of pages.txt and the Word documents' parts of docx.txt. Run it only when a change means to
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
  rm -f "$work/out.doc" "$work/out.htm"
  (cd "$work" && ZIRNO_PAUSE_MS=0 "$zirno" 1 IN.TXT "$output" "$@" </dev/null >/dev/null)
  cp "$work/$(echo "$output" | tr 'A-Z' 'a-z')" "$here/$golden"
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
