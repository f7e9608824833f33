#!/bin/sh
# Runs the tests of a build folder side by side: every test, or those that
# the ctest options after the jobs choose (-L check: the fast core). When
# some fail, what each of them said is printed again at the very end, after
# ctest's list of skipped tests, so that the last lines of a long log say
# what went wrong.
# Usage: run-tests.sh BUILD_FOLDER JOBS [CTEST_OPTIONS...]
set -u
cd "$1" || exit 1
jobs=$2
shift 2
ctest --output-on-failure -j "$jobs" "$@" && exit 0
echo
echo "What each failed test said:"
# GoogleTest's own lines are left out: the failures and their traces stay.
awk '
  / Testing: / { name = $0; sub(/^[0-9]+\/[0-9]+ Testing: /, "", name); block = ""; lines = 0; out = 0 }
  /^<end of output>/ { out = 0 }
  out && !/^\[/ && !/^Running main\(\)/ && !/^Note: Google Test filter/ && !/^ *$/ && lines < 15 {
    block = block "  " $0 "\n"; ++lines
  }
  /^-+$/ && prev ~ /^Output:/ { out = 1 }
  { prev = $0 }
  /^Test Failed\./ { printf "%s\n%s", name, block }
' Testing/Temporary/LastTest.log | tail -n 60
exit 1
