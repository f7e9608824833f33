#!/bin/sh
# WHAT, then COMMAND:PACKAGE pairs (a COMMAND beginning with "/" is a file) in;
# as root the missing packages installed, otherwise named with exit code 1.
set -eu
what=$1
shift
missing=""
for pair in "$@"; do
  need=${pair%%:*}
  case $need in
    /*) [ -e "$need" ] ;;
    *) command -v "$need" >/dev/null 2>&1 ;;
  esac || missing="$missing ${pair#*:}"
done
[ -z "$missing" ] && exit 0
if [ "$(id -u)" = 0 ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq && apt-get install -y -qq $missing >/dev/null
else
  echo "$what needs:$missing (apt-get install$missing)" >&2
  exit 1
fi
