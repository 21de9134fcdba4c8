#!/usr/bin/env bash
# Builds the Debian packages of the app and prints their paths:
#   ./scripts/package.sh [ARCH...]    (amd64, arm64; the machine's own by default)
# Each is built with dpkg-buildpackage from a copy of the work tree in build/package/ARCH
# (MUSE_PACKAGE_DIR/ARCH when set), an arm64 one as Debian's multiarch cross build. The
# machine's own build also makes the source package beside it. debian/'s control, copyright
# and changelog are written into the copy from their templates, with the addresses of
# packaging.env.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh

host_arch=$(dpkg --print-architecture)
architectures=("$@")
[ ${#architectures[@]} -eq 0 ] && architectures=("$host_arch")
out=${MUSE_PACKAGE_DIR:-build/package}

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

# Each debian/NAME.in of folder "$1" as debian/NAME, every @KEY@ replaced by the value that
# packaging.env gives KEY.
fill_templates() {
  local keys=() values=() key value template text
  while IFS='=' read -r key value; do
    [[ $key =~ ^[A-Z_]+$ ]] || continue
    value=${value#[\'\"]}
    keys+=("$key")
    values+=("${value%[\'\"]}")
  done <packaging.env
  for template in "$1"/debian/*.in; do
    text=$(<"$template")
    for i in "${!keys[@]}"; do text=${text//"@${keys[$i]}@"/"${values[$i]}"}; done
    if [[ $text =~ @[A-Z_]+@ ]]; then
      echo "packaging.env sets no ${BASH_REMATCH[0]//@/} for $template" >&2
      exit 1
    fi
    printf '%s\n' "$text" >"${template%.in}"
    rm "$template"
  done
}

version=$(sed -n "1s/^[^(]*(\([^)]*\)).*/\1/p" debian/changelog.in)
for arch in "${architectures[@]}"; do
  work=$out/$arch
  source_dir=$work/muse-rpg-$version
  rm -rf "$work"
  mkdir -p "$source_dir"
  # What the work tree holds, committed or not, without its build trees.
  git ls-files -z --cached --others --exclude-standard |
    tar --null --files-from=- --ignore-failed-read -cf - 2>/dev/null | tar -xf - -C "$source_dir"
  fill_templates "$source_dir"
  build=(--build=full)
  [ "$arch" != "$host_arch" ] && build=(--build=any -Pcross)
  if ! (cd "$source_dir" && dpkg-buildpackage -us -uc "${build[@]}" --host-arch="$arch" -J8) \
    >"$work/build.log" 2>&1; then
    tail -n 40 "$work/build.log" | cut -c1-300 >&2
    echo "Building the $arch package failed; the whole log is $work/build.log" >&2
    exit 1
  fi
  realpath "$work"/muse-rpg_"$version"_"$arch".deb
done
