# Shared by scripts/run and scripts/test: installs what is missing and builds.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$ROOT/build"
export WINEDEBUG="${WINEDEBUG:--all}"
# No network for Wine's Mono and Gecko add-ons: never offer to fetch them.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo DEBIAN_FRONTEND=noninteractive "$@"; fi
}

install_dependencies() {
    local missing=0
    for tool in cmake ninja g++ i686-w64-mingw32-g++-posix i686-w64-mingw32-windres wine Xvfb xauth \
        /usr/bin/convert /usr/bin/import xdotool python3; do
        command -v "$tool" >/dev/null 2>&1 || missing=1
    done
    [ -f /usr/src/googletest/CMakeLists.txt ] || missing=1
    dpkg --print-foreign-architectures | grep -qx i386 || missing=1
    dpkg -s wine32:i386 >/dev/null 2>&1 || missing=1
    [ "$missing" -eq 0 ] && return 0

    echo "Installing build and test tools (once)..."
    export DEBIAN_FRONTEND=noninteractive
    as_root dpkg --add-architecture i386
    as_root apt-get update -qq
    as_root apt-get install -y -qq --no-install-recommends \
        cmake ninja-build g++ googletest \
        g++-mingw-w64-i686 mingw-w64-tools binutils-mingw-w64-i686 \
        wine wine32:i386 wine64 xvfb xauth x11-utils xdotool imagemagick fonts-dejavu-core python3 >/dev/null
}

build_all() {
    cmake -S "$ROOT" -B "$BUILD/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug >/dev/null
    cmake --build "$BUILD/native"
    cmake -S "$ROOT" -B "$BUILD/win32" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" >/dev/null
    cmake --build "$BUILD/win32"
}

# Starts a private X server; sets DISPLAY and XVFB_PID.
start_private_display() {
    local n
    for n in $(seq 90 140); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
        XVFB_PID=$!
        export DISPLAY=":$n"
        for _ in $(seq 50); do
            [ -e "/tmp/.X11-unix/X$n" ] && return 0
            sleep 0.1
        done
        kill "$XVFB_PID" 2>/dev/null
    done
    echo "could not start Xvfb" >&2
    return 1
}
