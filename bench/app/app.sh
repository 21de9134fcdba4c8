#!/usr/bin/env bash
# The screen's start-up, tap-to-frame and memory figures from the Release build of preset
# bench, offscreen and on OpenGL in an X window; leaves startup.json, instructions.startup.json,
# taps.json, taps.gl.json and app.rows.json in RESULTS.
#   bench/app/app.sh RESULTS
set -euo pipefail
cd "$(dirname "$0")/../.."
RESULTS=$1
BIN=build/bench/bench/app
STARTS=21
COUNTS=3
PROBES=(quick="$BIN/muse_quick_floor" floor="$BIN/muse_floor" app="$BIN/muse_startup_probe")
export QT_QPA_PLATFORM=offscreen

"$BIN/muse_startup_runs" "$STARTS" "${PROBES[@]}" >"$RESULTS/startup.json" 2>"$RESULTS/startup.log"

# Instructions to the first frame: each probe stops callgrind at its frame. The counts barely
# move between runs or with the machine's load, where the times do.
work="$RESULTS/startup-callgrind"
mkdir -p "$work"
for probe in "${PROBES[@]}"; do
  for run in $(seq "$COUNTS"); do echo "${probe%%=*} ${probe#*=} $run"; done
done | WORK="$work" xargs -P "$COUNTS" -n 3 bash -c \
  'valgrind --tool=callgrind --callgrind-out-file=/dev/null "$1" 2>&1 >/dev/null |
     sed -n "s/.*Collected : //p" >"$WORK/$0.$2"'
{
  echo "{\"runs\": $COUNTS"
  for probe in "${PROBES[@]}"; do
    name=${probe%%=*}
    echo ", \"$name\": $(cat "$work/$name".* | sort -n | sed -n "$(((COUNTS + 1) / 2))p")"
  done
  echo "}"
} >"$RESULTS/instructions.startup.json"

"$BIN/muse_tap_bench" "${TAPS:-1000}" >"$RESULTS/taps.json" 2>"$RESULTS/taps.log"
# The same taps on Mesa's OpenGL in a real X window, where the render loop has its own thread.
QT_QPA_PLATFORM=xcb xvfb-run -a "$BIN/muse_tap_bench" "${TAPS:-1000}" \
  >"$RESULTS/taps.gl.json" 2>"$RESULTS/taps.gl.log"
node bench/app/rows.mjs "$RESULTS" >"$RESULTS/app.rows.json"
