#!/usr/bin/env bash
# The web app's figures in headless Chromium, from the build of preset web-bench; leaves web.json
# and web.rows.json in RESULTS:  bench/web/web.sh RESULTS
set -euo pipefail
cd "$(dirname "$0")/../.."
RESULTS=$1
mkdir -p "$RESULTS"

cmake --preset web-bench >/dev/null
cmake --build --preset web-bench -j "${JOBS:-$(nproc)}" >/dev/null
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund --silent
node bench/web/bench.mjs build/web-bench "$RESULTS" >"$RESULTS/web.log"
