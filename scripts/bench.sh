#!/usr/bin/env bash
# Builds the Release benchmarks, runs every stage and prints one markdown table of the figures.
# Each stage leaves its results in build/bench/results; bench/table.mjs turns them into rows.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}" "${QT_PACKAGES[@]}" "${BENCH_PACKAGES[@]}"
install_missing "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
command -v npm >/dev/null || install_missing npm
enable_architecture arm64
install_missing "${CROSS_PACKAGES[@]}" "${ARM64_PACKAGES[@]}" "${ARM64_BENCH_PACKAGES[@]}"

REPETITIONS=7
RESULTS=build/bench/results
CORE=build/bench/bench/core

# Google Benchmark: time and heap allocations per operation, medians over the repetitions.
core_stage() {
  "$CORE/muse_core_bench" --benchmark_repetitions="$REPETITIONS" \
    --benchmark_report_aggregates_only=true --benchmark_min_time=0.2 \
    --benchmark_out="$RESULTS/core.json" --benchmark_out_format=json >/dev/null 2>"$RESULTS/core.log"
}

# Instructions of SHORT and of LONG operations under callgrind; the difference over LONG - SHORT
# holds the operations alone, without the process start and the core's start-up.
instruction_stage() {
  local short=100 long=1100 runs=3
  local operations=(floor generate_all generate_npc generate_magical generate_place
    actualize_text switch_language startup_fill redraw_name redraw_goal redraw_magical walk copy
    lock_generate keep write_kept encode_link decode_link)
  local work="$RESULTS/callgrind"
  mkdir -p "$work"
  for operation in "${operations[@]}"; do
    for run in $(seq "$runs"); do
      for n in "$short" "$long"; do echo "$operation $n $run"; done
    done
  done | WORK="$work" CORE="$CORE" xargs -P "$(nproc)" -n 3 bash -c \
    'valgrind --tool=callgrind --callgrind-out-file=/dev/null "$CORE/muse_core_driver" "$0" "$1" \
       2>&1 | sed -n "s/.*Collected : //p" >"$WORK/$0.$1.$2"'
  {
    echo "{\"runs\": $runs, \"per_operation\": {"
    local separator=""
    for operation in "${operations[@]}"; do
      local per_run=()
      for run in $(seq "$runs"); do
        per_run+=($((($(cat "$work/$operation.$long.$run") - $(cat "$work/$operation.$short.$run")) / (long - short))))
      done
      local median
      median=$(printf '%s\n' "${per_run[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p")
      echo "$separator\"$operation\": $median"
      separator=","
    done
    echo "}}"
  } >"$RESULTS/instructions.json"
}

# The library peer, installed here only for this comparison, and the core's own work in
# JavaScript from the core's own tables, both timed in one Node.js process in the same run.
peer_stage() {
  npm install --prefix bench/peer --no-audit --no-fund --silent
  "$CORE/muse_core_tables" >"$RESULTS/tables.json"
  node bench/peer/peer.mjs "$RESULTS/tables.json" "$REPETITIONS" 200 >"$RESULTS/peer.json"
}

# The screen: start-up and memory against a floor of the same look, tap to frame.
app_stage() { bench/app/app.sh "$RESULTS"; }

# The web app in headless Chromium: first visit, start-up against the static page, tap to frame
# and the WebAssembly build's allocations.
web_stage() { bench/web/web.sh "$RESULTS"; }

# The app's start-up cross-built for arm64 phones, under the emulator, against the floor
# built and run the same way.
arm64_stage() { bench/app/arm64.sh "$RESULTS"; }

cmake --preset bench >/dev/null
cmake --build --preset bench -j "$(nproc)" >/dev/null
rm -rf "$RESULTS"
mkdir -p "$RESULTS"

for stage in core_stage instruction_stage peer_stage app_stage web_stage arm64_stage; do
  echo "bench: $stage" >&2
  "$stage"
done

node bench/table.mjs "$RESULTS" | tee "$RESULTS/table.md"
