#!/usr/bin/env bash
# Installs what is missing, builds the app and runs it. With no display it
# renders the start screen to a PNG instead and prints where.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}" "${QT_PACKAGES[@]}"

cmake --preset default
cmake --build --preset default -j "$(nproc)"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  screenshot="build/default/muse-start-screen.png"
  echo "No display found (neither DISPLAY nor WAYLAND_DISPLAY is set): rendering the start screen instead."
  if ! QT_QPA_PLATFORM=offscreen build/default/app/muse_screenshot "$screenshot" >build/default/screenshot.log 2>&1; then
    cat build/default/screenshot.log >&2
    echo "Rendering the start screen failed." >&2
    exit 1
  fi
  echo "Start screen written to $(pwd)/$screenshot"
  exit 0
fi

exec build/default/app/muse
