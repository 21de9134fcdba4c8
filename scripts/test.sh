#!/usr/bin/env bash
# Installs what is missing, builds the app and every test, and runs them all.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

install_missing "${BUILD_PACKAGES[@]}" "${QT_PACKAGES[@]}" "${TEST_PACKAGES[@]}"

cmake --preset test
cmake --build --preset test -j "$(nproc)"
ctest --preset test -j "$(nproc)"

# The core's tests and the tap storm again, under AddressSanitizer and UndefinedBehaviorSanitizer.
install_missing "${SANITIZER_PACKAGES[@]}"
cmake --preset asan
cmake --build --preset asan -j "$(nproc)"
ctest --preset asan -j "$(nproc)"
