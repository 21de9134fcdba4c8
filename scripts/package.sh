#!/usr/bin/env bash
# Builds the Debian packages of the app and prints their paths:
#   ./scripts/package.sh [ARCH...]    (amd64, arm64; the machine's own by default)
# Each is built with dpkg-buildpackage from a copy of the work tree in build/package/ARCH,
# an arm64 one as Debian's multiarch cross build.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

host_arch=$(dpkg --print-architecture)
architectures=("$@")
[ ${#architectures[@]} -eq 0 ] && architectures=("$host_arch")

install_missing "${BUILD_PACKAGES[@]}" "${QT_PACKAGES[@]}" "${PACKAGING_PACKAGES[@]}"
for arch in "${architectures[@]}"; do
  [ "$arch" = "$host_arch" ] && continue
  if [ "$arch" != arm64 ]; then
    echo "No cross build is set up for $arch." >&2
    exit 2
  fi
  enable_architecture arm64
  install_missing "${CROSS_PACKAGES[@]}" "${ARM64_PACKAGES[@]}"
done

version=$(dpkg-parsechangelog -S Version)
for arch in "${architectures[@]}"; do
  work=build/package/$arch
  source_dir=$work/muse-rpg-$version
  rm -rf "$work"
  mkdir -p "$source_dir"
  # What the work tree holds, committed or not, without its build trees.
  git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$source_dir"
  if ! (cd "$source_dir" && dpkg-buildpackage -us -uc -b --host-arch="$arch" -J8) \
    >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log" | cut -c1-300 >&2
    echo "Building the $arch package failed; the whole log is $work/build.log" >&2
    exit 1
  fi
  realpath "$work"/muse-rpg_"$version"_"$arch".deb
done
