#!/bin/sh
# Arguments: what needs the tools (for the message), then COMMAND:PACKAGE
# pairs, where a COMMAND that begins with "/" is a file the package brings.
# Run as root it installs the Debian packages of what is missing; otherwise it
# names them and exits 1.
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
