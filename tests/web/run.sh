#!/usr/bin/env bash
# Builds the web app and runs its end-to-end tests in Debian's Chromium, headless, against the
# site served on 127.0.0.1. Needs the packages of WEB_PACKAGES and WEB_TEST_PACKAGES.
set -euo pipefail
cd "$(dirname "$0")/../.."

cmake --preset web >/dev/null
cmake --build --preset web -j "${JOBS:-$(nproc)}"
# puppeteer-core from the committed lock; it drives the system's browser and downloads none.
PUPPETEER_SKIP_DOWNLOAD=1 npm ci --prefix tests/web --no-audit --no-fund --silent
node --test tests/web/
