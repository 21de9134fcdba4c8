#!/usr/bin/env bash
# The screen's start-up, tap-to-frame and memory figures, offscreen, from the Release
# build of preset bench; leaves startup.json, taps.json and app.rows.json in RESULTS.
#   bench/app/app.sh RESULTS
set -euo pipefail
cd "$(dirname "$0")/../.."
RESULTS=$1
BIN=build/bench/bench/app
STARTS=21
export QT_QPA_PLATFORM=offscreen

"$BIN/muse_startup_runs" "$STARTS" floor="$BIN/muse_floor" app="$BIN/muse_startup_probe" \
  >"$RESULTS/startup.json" 2>"$RESULTS/startup.log"
"$BIN/muse_tap_bench" "${TAPS:-1000}" >"$RESULTS/taps.json" 2>"$RESULTS/taps.log"
node bench/app/rows.mjs "$RESULTS/startup.json" "$RESULTS/taps.json" >"$RESULTS/app.rows.json"
