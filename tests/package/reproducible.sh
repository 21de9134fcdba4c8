#!/usr/bin/env bash
# Builds this machine's package twice from the work tree, in two folders whose paths differ,
# and checks that the two builds made the same files byte for byte: the packages, their debug
# symbols and the source package. What differs is shown with diffoscope where it is installed,
# else as the list of the files that differ inside the packages.
#   tests/package/reproducible.sh [FOLDER]
# FOLDER holds a build that scripts/package.sh made of this same tree (its MUSE_PACKAGE_DIR,
# such as build/package), which is then the first of the two.
set -euo pipefail
cd "$(dirname "$0")/../.."
arch=$(dpkg --print-architecture)
first=${1:-build/reproducible/first}
second=build/reproducible/second-build
[ $# -eq 0 ] && MUSE_PACKAGE_DIR=$first ./scripts/package.sh >/dev/null
MUSE_PACKAGE_DIR=$second ./scripts/package.sh >/dev/null

made=("$first/$arch"/*.deb "$first/$arch"/*.dsc "$first/$arch"/*.tar.*)
differ=()
for file in "${made[@]}"; do
  name=$(basename "$file")
  [ -f "$second/$arch/$name" ] || { echo "The second build made no $name." >&2; exit 1; }
  cmp -s "$file" "$second/$arch/$name" || differ+=("$name")
done
if [ ${#differ[@]} -eq 0 ]; then
  echo "reproducible: two builds made the same ${#made[@]} files"
  exit 0
fi
for name in "${differ[@]}"; do
  echo "reproducible: $name differs between $first/$arch and $second/$arch" >&2
  if command -v diffoscope >/dev/null; then
    diffoscope --no-progress "$first/$arch/$name" "$second/$arch/$name" | head -n 200 >&2 || true
  elif [[ $name == *.deb ]]; then
    a=$(mktemp -d) b=$(mktemp -d)
    dpkg-deb -R "$first/$arch/$name" "$a"
    dpkg-deb -R "$second/$arch/$name" "$b"
    diff -rq "$a" "$b" >&2 || true
    rm -rf "$a" "$b"
  fi
done
exit 1
