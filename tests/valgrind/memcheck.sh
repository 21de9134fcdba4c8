#!/usr/bin/env bash
# valgrind memcheck on an offscreen start-up of the real screen and a hundred random
# taps (the QML tap storm, shortened), with Qt's own leftovers suppressed by qt.supp.
# Fails on any other error or leak. Uses the test preset's build.
#   tests/valgrind/memcheck.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
LOG=build/test/memcheck.log
if ! QT_QPA_PLATFORM=offscreen MUSE_STORM_TAPS=100 valgrind --tool=memcheck --leak-check=full \
  --errors-for-leak-kinds=definite,possible --error-exitcode=9 --num-callers=40 \
  --suppressions=tests/valgrind/qt.supp --log-file="$LOG" \
  build/test/tests/app/TapStormTest >build/test/memcheck.out 2>&1; then
  grep -v "^==[0-9]*== *$" "$LOG" | tail -n 80
  echo "memcheck found errors; the full log is $LOG"
  exit 1
fi
echo "memcheck: $(grep -o 'ERROR SUMMARY: .*' "$LOG")"
