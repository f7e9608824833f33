#!/bin/sh
# Shows the program's start and its refusal of a missing input.
build=${1:-build}
ZIRNO_PAUSE_MS=0 "$build/zirno" 1 examples/missing.txt /tmp/zirno-demo.wp </dev/null
echo "exit code $?"
