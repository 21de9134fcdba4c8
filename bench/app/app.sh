#!/usr/bin/env bash
# The screen's start-up, tap-to-frame and memory figures from the Release build of preset
# bench, offscreen and on OpenGL in an X window; leaves startup.json, instructions.startup.json,
# taps.json, taps.gl.json, their floors' floor.taps*.json and floor.same_look.taps*.json,
# memory.json, instructions.taps.json, load.json and app.rows.json in RESULTS.
#   bench/app/app.sh RESULTS
set -euo pipefail
cd "$(dirname "$0")/../.."
RESULTS=$1
mkdir -p "$RESULTS"
BIN=build/bench/bench/app
STARTS=21
COUNTS=3
PROBES=(quick="$BIN/muse_quick_floor" text="$BIN/muse_quick_text_floor" floor="$BIN/muse_floor"
  same_look="$BIN/muse_floor_same_look" app="$BIN/muse_startup_probe")
export QT_QPA_PLATFORM=offscreen

# The machine's load average over the last minute as each part starts, for its figures.
LOADS=()
note_load() { LOADS+=("\"$1\": $(cut -d ' ' -f 1 /proc/loadavg)"); }

note_load startup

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

# The screen's taps between two runs of each of their floors, windows whose one text changes
# at each tap, measured the same way: the bare window with one text, and the same-look floor,
# which draws what the screen draws. Each floor's taps are taken together, before and after.
tap_floors() {
  local suffix=$1 when=$2
  "$BIN/muse_tap_floor" "${TAPS:-1000}" >"$RESULTS/floor.taps$suffix.$when.json" \
    2>>"$RESULTS/floor.taps$suffix.log"
  "$BIN/muse_tap_floor_same_look" "${TAPS:-1000}" \
    >"$RESULTS/floor.same_look.taps$suffix.$when.json" 2>>"$RESULTS/floor.taps$suffix.log"
}
taps_between_floors() {
  local suffix=$1
  tap_floors "$suffix" before
  "$BIN/muse_tap_bench" "${TAPS:-1000}" >"$RESULTS/taps$suffix.json" 2>"$RESULTS/taps$suffix.log"
  tap_floors "$suffix" after
}
export BIN RESULTS TAPS
note_load taps
taps_between_floors ""
# The same taps on Mesa's OpenGL in a real X window, where the render loop has its own thread.
note_load taps_gl
QT_QPA_PLATFORM=xcb xvfb-run -a bash -c \
  "$(declare -f tap_floors taps_between_floors); taps_between_floors .gl"

# Memory over many mixed taps, each as soon as the last one's frame came: the platform's
# wait of some milliseconds before each frame is set to none, which changes nothing drawn.
note_load memory
QT_QPA_UPDATE_IDLE_TIME=0 "$BIN/muse_tap_bench" --memory "${MEMORY_TAPS:-200000}" 10000 \
  >"$RESULTS/memory.json" 2>"$RESULTS/memory.log"

# Instructions of a theme tap and of a Generate tap on OpenGL, on every thread, from the press
# to the frame's swap, and the same without the swap itself. Mesa's llvmpipe does on the CPU
# what a phone's GPU does: in each GL call it prepares the draw (its state, its vertices, the
# screen tiles it covers), and it fills the pixels when the frame is flushed, in the swap. With
# no thread of its own it fills them on the calling thread, where the swap's toggle leaves them
# out of the second count; that count's part inside Mesa's GL entry points is given apart.
TAP_COUNTS=20
# Runs of each count: llvmpipe's own work moves by about 1 % between runs of the same build.
TAP_COUNT_RUNS=3
note_load tap_instructions
work="$RESULTS/taps-callgrind"
mkdir -p "$work"
for kind in themes generate_npc; do
  for run in $(seq "$TAP_COUNT_RUNS"); do
    echo "$kind.commands.$run --toggle-collect=glXSwapBuffers --collect-atstart=yes"
    echo "$kind.swap.$run --collect-atstart=yes"
  done
done | WORK="$work" BIN="$BIN" TAPS="$TAP_COUNTS" xargs -P 12 -L 1 bash -c \
  'LP_NUM_THREADS=0 QT_QPA_PLATFORM=xcb tests/support/with-x-server.sh valgrind --tool=callgrind \
     --instr-atstart=no "$@" --callgrind-out-file="$WORK/$0.%p.out" "$BIN/muse_tap_bench" \
     --count "${0%%.*}" "$TAPS" 2>&1 >/dev/null | sed -n "s/.*Collected : //p" | sort -n |
     tail -n 1 >"$WORK/$0"'
# The instructions under Mesa's GL entry points in the busiest process of a run.
in_gl_driver() {
  for profile in "$work/$1".*.out; do
    callgrind_annotate --inclusive=yes --threshold=100 "$profile" |
      awk '/\[[^ ]*libglapi\.so[^ ]*\]$/ { gsub(",", "", $1); sum += $1 } END { print sum + 0 }'
  done | sort -n | tail -n 1
}
# Per tap, the median over the runs of what `figure` prints for each run.
median_per_tap() {
  local figure=$1 name=$2
  for run in $(seq "$TAP_COUNT_RUNS"); do "$figure" "$name.$run"; done | sort -n |
    sed -n "$(((TAP_COUNT_RUNS + 1) / 2))p" | awk -v taps="$TAP_COUNTS" '{ print int($1 / taps) }'
}
collected() { cat "$work/$1"; }
{
  echo "{\"taps\": $TAP_COUNTS, \"runs\": $TAP_COUNT_RUNS"
  for kind in themes generate_npc; do
    echo ", \"$kind\": {\"commands\": $(median_per_tap collected "$kind.commands"),"
    echo "  \"commands_in_gl_driver\": $(median_per_tap in_gl_driver "$kind.commands"),"
    echo "  \"swap\": $(median_per_tap collected "$kind.swap")}"
  done
  echo "}"
} >"$RESULTS/instructions.taps.json"
(IFS=,; echo "{${LOADS[*]}}") >"$RESULTS/load.json"
node bench/app/rows.mjs "$RESULTS" >"$RESULTS/app.rows.json"
