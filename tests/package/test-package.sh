#!/usr/bin/env bash
# Checks a built package as a software store would (and with lintian the source package, when
# scripts/package.sh made one beside it), installs it with apt, runs the installed app to a
# frame on a desktop's and a phone's screen in a virtual X server and on a phone's screen in a
# headless Wayland compositor, and removes it again, leaving every package the machine had as
# it was:
#   tests/package/test-package.sh DEB
# A package of another architecture runs through its emulator, on the phone's screens alone.
set -euo pipefail
cd "$(dirname "$0")/../.."
deb=$(realpath "$1")
package=$(dpkg-deb -f "$deb" Package)
arch=$(dpkg-deb -f "$deb" Architecture)
version=$(dpkg-deb -f "$deb" Version)
frames=build/package/frames/$arch
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
apt_get() { $sudo env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=600 "$@"; }

# What a store reads: the menu entry, the listing, the package itself, one version in all.
contents=$(mktemp -d)
trap 'rm -rf "$contents"' EXIT
dpkg-deb -x "$deb" "$contents"
desktop-file-validate "$contents"/usr/share/applications/*.desktop
metainfo=$(echo "$contents"/usr/share/metainfo/*.metainfo.xml)
report=$(appstreamcli validate --no-net "$metainfo") || {
  echo "$report"
  exit 1
}
if grep -qE '^(E|W):' <<<"$report"; then
  echo "$report"
  echo "The AppStream listing has errors or warnings." >&2
  exit 1
fi
dsc=$(dirname "$deb")/${package}_${version}.dsc
[ -f "$dsc" ] || dsc=""
lintian --fail-on error,warning "$deb" ${dsc:+"$dsc"}
listed=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
built=$(sed -n 's/^project(Muse VERSION \([0-9.]*\).*/\1/p' CMakeLists.txt)
if [ "$listed" != "$version" ] || [ "$built" != "$version" ]; then
  echo "Versions differ: package $version, newest AppStream release $listed, CMake $built." >&2
  exit 1
fi
echo "package: $deb passes desktop-file-validate, appstreamcli and lintian${dsc:+, as does $(basename "$dsc")}"

if dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
  echo "$package is already installed here; remove it first, this test installs its own." >&2
  exit 1
fi
# Only what the install brings is removed again; an install that would upgrade or remove
# a package already here could not be undone, so it is refused.
plan=$(apt_get install --simulate "$deb")
if grep -qE '^(Remv|Inst [^ ]+ \[)' <<<"$plan"; then
  grep -E '^(Remv|Inst [^ ]+ \[)' <<<"$plan" >&2
  echo "Installing $deb would change packages already installed." >&2
  exit 1
fi
brought=$(awk '/^Inst /{print $2}' <<<"$plan")
before=$(dpkg-query -W -f='${binary:Package} ${Version} ${db:Status-Abbrev}\n')
remove_brought() {
  # shellcheck disable=SC2086 # one package name a word
  apt_get purge -y -qq $brought >/dev/null
  rm -rf "$contents"
}
trap remove_brought EXIT
apt_get install -y -qq "$deb" >/dev/null

launcher=()
cases=()
if [ "$arch" != "$(dpkg --print-architecture)" ]; then
  launcher=(--launcher "/usr/bin/qemu-$(dpkg-architecture -a "$arch" -q DEB_HOST_GNU_CPU 2>/dev/null)-static")
  cases=(--cases "phone-portrait,wayland-phone" --timeout 300)
fi
program=$(dpkg -L "$package" | grep -E '^/usr/(games|bin)/' | head -n 1)
/usr/bin/python3 tests/package/installed_app.py "$package" "$program" "$frames" \
  "${launcher[@]}" "${cases[@]}"

remove_brought
trap - EXIT
after=$(dpkg-query -W -f='${binary:Package} ${Version} ${db:Status-Abbrev}\n')
changed=$(comm -23 <(sort <<<"$before") <(sort <<<"$after"))
for name in $brought; do
  dpkg-query -W -f='${db:Status-Abbrev}' "$name" 2>/dev/null | grep -q '^ii' && changed+=" $name"
done
if [ -n "$changed" ]; then
  echo "The machine's packages are not as they were: $changed" >&2
  exit 1
fi
echo "package: installed with apt ($(wc -w <<<"$brought") new packages), run to frames in" \
  "$frames and removed again"
