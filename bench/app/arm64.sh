#!/usr/bin/env bash
# The app's start-up cross-built for arm64 phones and run under the emulator, offscreen,
# against the same-look floor and the bare Controls window built and run the same way; leaves
# startup.arm64.json and arm64.rows.json in RESULTS. The emulator's own times say nothing of a
# phone's, so the row is a ratio. Needs the host's launcher from preset bench.
#   bench/app/arm64.sh RESULTS
set -euo pipefail
cd "$(dirname "$0")/../.."
RESULTS=$1
mkdir -p "$RESULTS"
BIN=build/arm64-bench/bench/app
STARTS=7
export QT_QPA_PLATFORM=offscreen

cmake --preset arm64-bench >/dev/null
cmake --build --preset arm64-bench -j "$(nproc)" >/dev/null
build/bench/bench/app/muse_startup_runs "$STARTS" --through=/usr/bin/qemu-aarch64-static \
  floor="$BIN/muse_floor" same_look="$BIN/muse_floor_same_look" app="$BIN/muse_startup_probe" \
  >"$RESULTS/startup.arm64.json" 2>"$RESULTS/startup.arm64.log"
node bench/app/arm64-rows.mjs "$RESULTS/startup.arm64.json" >"$RESULTS/arm64.rows.json"
