#!/usr/bin/env bash
# Installs what is missing, builds the web app into build/web/site/ and serves it on 127.0.0.1,
# printing the address:  ./scripts/web.sh [PORT]  (8080 unless given; Ctrl+C stops it).
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}"

cmake --preset web >/dev/null
cmake --build --preset web -j "$(nproc)"
exec node web/tools/serve.mjs build/web/site "${1:-8080}"
