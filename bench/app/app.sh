#!/usr/bin/env bash
# The screen's start-up, tap-to-frame and memory figures from the Release build of preset
# bench, offscreen and on OpenGL in an X window; leaves startup.json, instructions.startup.json,
# taps.json, taps.gl.json, instructions.taps.json and app.rows.json in RESULTS.
#   bench/app/app.sh RESULTS
set -euo pipefail
cd "$(dirname "$0")/../.."
RESULTS=$1
BIN=build/bench/bench/app
STARTS=21
COUNTS=3
PROBES=(quick="$BIN/muse_quick_floor" text="$BIN/muse_quick_text_floor" floor="$BIN/muse_floor"
  same_look="$BIN/muse_floor_same_look" app="$BIN/muse_startup_probe")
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

# Instructions of a theme tap and of a Generate tap on OpenGL, on every thread, from the press
# to the frame's swap, and the same without the swap itself: Mesa's llvmpipe rasterises there,
# on the CPU, where a phone's GPU would. With no thread of its own it rasterises in the swap.
TAP_COUNTS=20
work="$RESULTS/taps-callgrind"
mkdir -p "$work"
for kind in themes generate_npc; do
  echo "$kind.commands --toggle-collect=glXSwapBuffers --collect-atstart=yes"
  echo "$kind.swap --collect-atstart=yes"
done | WORK="$work" BIN="$BIN" TAPS="$TAP_COUNTS" xargs -P 4 -L 1 bash -c \
  'LP_NUM_THREADS=0 QT_QPA_PLATFORM=xcb tests/support/with-x-server.sh valgrind --tool=callgrind \
     --instr-atstart=no "$@" --callgrind-out-file=/dev/null "$BIN/muse_tap_bench" --count "${0%.*}" \
     "$TAPS" 2>&1 >/dev/null | sed -n "s/.*Collected : //p" | sort -n | tail -n 1 >"$WORK/$0"'
{
  echo "{\"taps\": $TAP_COUNTS"
  for kind in themes generate_npc; do
    echo ", \"$kind\": {\"commands\": $(($(cat "$work/$kind.commands") / TAP_COUNTS)),"
    echo "  \"swap\": $(($(cat "$work/$kind.swap") / TAP_COUNTS))}"
  done
  echo "}"
} >"$RESULTS/instructions.taps.json"
node bench/app/rows.mjs "$RESULTS" >"$RESULTS/app.rows.json"
