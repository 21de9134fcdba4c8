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
# Qt Quick's private headers build what the controls tell screen readers.
QT_PACKAGES=(qt6-base-dev qt6-declarative-dev qt6-declarative-private-dev qt6-declarative-dev-tools
  qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-qpa-plugins libgl-dev
  qml6-module-qtquick qml6-module-qtquick-window qml6-module-qtqml-workerscript qt6-svg-dev
  qt6-shadertools-dev fonts-dejavu-core)
# Orca: the screen reader whose speech the app's tests listen to.
TEST_PACKAGES=(libgtest-dev qml6-module-qttest xvfb xauth libgl1-mesa-dri xdotool valgrind
  qt6-base-private-dev at-spi2-core python3-pyatspi dbus-daemon qt6-wayland orca)
# The bench's Controls window floor is the one user of Qt Quick Controls.
BENCH_PACKAGES=(libbenchmark-dev valgrind nodejs xvfb xauth libgl1-mesa-dri
  qml6-module-qtquick-controls qml6-module-qtquick-templates)
SANITIZER_PACKAGES=(clang-14 libclang-rt-14-dev)

# Building the Debian package and checking it as a software store would, then running the
# installed app in a virtual X server and in a headless Wayland compositor and reading back its
# window and its first frame; diffoscope shows what differs between two builds.
PACKAGING_PACKAGES=(debhelper dpkg-dev lintian desktop-file-utils appstream python3
  xvfb x11-apps x11-utils netpbm xdotool weston diffoscope-minimal)
# The arm64 cross build for phones: the host's Qt tools with the arm64 libraries beside them.
CROSS_PACKAGES=(crossbuild-essential-arm64 qemu-user-static)
ARM64_PACKAGES=(qt6-base-dev:arm64 qt6-declarative-dev:arm64 qt6-declarative-private-dev:arm64
  qt6-tools-dev:arm64 qt6-svg-dev:arm64
  qt6-qpa-plugins:arm64 libgl-dev:arm64 libgtest-dev:arm64 qt6-base-private-dev:arm64
  qml6-module-qtquick:arm64 qml6-module-qtquick-window:arm64
  qml6-module-qtqml-workerscript:arm64 qt6-shadertools-dev:arm64)
ARM64_BENCH_PACKAGES=(libbenchmark-dev:arm64 qml6-module-qtquick-controls:arm64
  qml6-module-qtquick-templates:arm64)

# Lets apt install packages of architecture "$1" beside the machine's own.
enable_architecture() {
  dpkg --print-foreign-architectures | grep -qx "$1" && return 0
  local sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo dpkg --add-architecture "$1"
  $sudo apt-get update -qq
}

# The web app: Debian's emscripten (its optimiser needs node-acorn), the tools that turn the Qt
# app's pictures into the page's icons and that shorten the module's glue; its end-to-end tests
# drive Debian's Chromium.
WEB_PACKAGES=(emscripten node-acorn nodejs librsvg2-bin pngquant esbuild)
WEB_TEST_PACKAGES=(chromium fonts-dejavu-core)
