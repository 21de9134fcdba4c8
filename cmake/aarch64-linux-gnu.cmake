# Debian's multiarch cross build for arm64 phones: the cross compiler and the
# :arm64 libraries, with the host's moc, rcc and qmlcachegen. This machine runs
# arm64 programs only through the emulator, so every build step and test that
# runs one goes through it.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config)
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/qemu-aarch64-static)
