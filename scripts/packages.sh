# Installs the Debian packages named in "$@" that are not installed yet.
# Sourced by the other scripts; safe to run again.
install_missing() {
  local missing=()
  for package in "$@"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

BUILD_PACKAGES=(cmake ninja-build g++ pkg-config)
QT_PACKAGES=(qt6-base-dev qt6-declarative-dev qt6-declarative-dev-tools qt6-tools-dev
  qt6-tools-dev-tools qt6-l10n-tools qt6-qpa-plugins libgl-dev
  qml6-module-qtquick qml6-module-qtquick-controls qml6-module-qtquick-layouts
  qml6-module-qtquick-templates qml6-module-qtquick-window qml6-module-qtqml-workerscript
  qml6-module-qtquick-shapes qt6-svg-dev fonts-dejavu-core)
TEST_PACKAGES=(libgtest-dev qml6-module-qttest xvfb xauth libgl1-mesa-dri valgrind
  qt6-base-private-dev)
BENCH_PACKAGES=(libbenchmark-dev valgrind nodejs xvfb xauth libgl1-mesa-dri)
SANITIZER_PACKAGES=(clang-14 libclang-rt-14-dev)
