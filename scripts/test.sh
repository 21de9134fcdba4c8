#!/usr/bin/env bash
# Installs what is missing, builds the app and every test, and runs them all:
#   scripts/test.sh             every stage, in the order below
#   scripts/test.sh web wasm    only the stages named
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
# Parallel jobs for builds and tests; every core unless JOBS says otherwise.
JOBS="${JOBS:-$(nproc)}"

# The app and every test of the test preset, offscreen and in a real X window on OpenGL.
stage_build() {
  install_missing "${BUILD_PACKAGES[@]}" "${QT_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
  cmake --preset test
  cmake --build --preset test -j "$JOBS"
  ctest --preset test -j "$JOBS"
}

# The real screen under valgrind memcheck: a start-up and a hundred taps, under a minute.
stage_valgrind() {
  install_missing "${BUILD_PACKAGES[@]}" "${QT_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
  cmake --preset test
  cmake --build --preset test -j "$JOBS" --target TapStormTest
  tests/valgrind/memcheck.sh
}

# The Release app in a real X window, under 500 random clicks and key presses.
stage_window() {
  install_missing "${BUILD_PACKAGES[@]}" "${QT_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
  cmake --preset default
  cmake --build --preset default -j "$JOBS"
  tests/window/storm.sh build/default/app/muse
}

# The core's tests, and the app's, again under AddressSanitizer and UndefinedBehaviorSanitizer.
stage_asan() {
  install_missing "${BUILD_PACKAGES[@]}" "${QT_PACKAGES[@]}" "${TEST_PACKAGES[@]}" \
    "${SANITIZER_PACKAGES[@]}"
  cmake --preset asan
  cmake --build --preset asan -j "$JOBS"
  ctest --preset asan -j "$JOBS"
}

# A bounded fuzz run of the core from the committed corpus; what it learns stays in the build tree.
stage_fuzz() {
  install_missing "${BUILD_PACKAGES[@]}" "${SANITIZER_PACKAGES[@]}"
  cmake --preset fuzz
  cmake --build --preset fuzz -j "$JOBS"
  mkdir -p build/fuzz/corpus build/fuzz/artifacts
  # Its progress lines go to a log, shown only when it finds something.
  if ! build/fuzz/tests/fuzz/muse_fuzz_core -max_total_time=60 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/artifacts/ build/fuzz/corpus tests/fuzz/corpus \
    >build/fuzz/fuzz.log 2>&1; then
    tail -n 60 build/fuzz/fuzz.log
    echo "Fuzzing found a fault; the input is in build/fuzz/artifacts/"
    return 1
  fi
  echo "Fuzzing: $(grep -o 'Done [0-9]* runs in [0-9]* second(s)' build/fuzz/fuzz.log), no fault found"
}

# The core's and the app's suites again, cross-built for arm64 phones and run offscreen under
# qemu. The tests that start a process of their own are left out: Qt's QProcess forks with
# CLONE_PIDFD, which Debian's qemu-user refuses (the smoke test, the kept list's killed save),
# and a private bus's dbus-run-session would start the arm64 test without the emulator (the
# motion test). The arm64 package's run starts the real app through qemu instead.
stage_arm64() {
  install_missing "${BUILD_PACKAGES[@]}" "${QT_PACKAGES[@]}"
  enable_architecture arm64
  install_missing "${CROSS_PACKAGES[@]}" "${ARM64_PACKAGES[@]}"
  cmake --preset arm64-test
  cmake --build --preset arm64-test -j "$JOBS"
  ctest --preset arm64-test -j "$JOBS"
}

# The Debian packages for desktops and phones: built, checked as a software store would check
# them, installed with apt, their installed app run to frames in a virtual X server and a
# headless Wayland compositor (the arm64 one through qemu), then removed.
stage_packages() {
  local debs
  debs=$(./scripts/package.sh amd64 arm64)
  for deb in $debs; do
    tests/package/test-package.sh "$deb"
  done
  # A second build of this machine's package, in another folder, must come out byte for byte
  # the same.
  tests/package/reproducible.sh build/package
}

# The core's tests again, built for WebAssembly and run under node.
stage_wasm() {
  install_missing "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}"
  cmake --preset wasm-test
  cmake --build --preset wasm-test -j "$JOBS"
  ctest --preset wasm-test -j "$JOBS"
}

# The web app end to end, in Chromium at a phone's size.
stage_web() {
  install_missing "${BUILD_PACKAGES[@]}" "${WEB_PACKAGES[@]}" "${WEB_TEST_PACKAGES[@]}"
  command -v npm >/dev/null || install_missing npm
  tests/web/run.sh
}

STAGES=(build valgrind window asan fuzz arm64 packages wasm web)
chosen=("$@")
[ ${#chosen[@]} -eq 0 ] && chosen=("${STAGES[@]}")
for stage in "${chosen[@]}"; do
  if ! declare -F "stage_$stage" >/dev/null; then
    echo "No stage '$stage'; the stages are: ${STAGES[*]}" >&2
    exit 2
  fi
done
echo "Stages: ${chosen[*]}"
for stage in "${chosen[@]}"; do
  echo "=== stage $stage"
  SECONDS=0
  "stage_$stage"
  echo "=== stage $stage passed in ${SECONDS} s"
done
