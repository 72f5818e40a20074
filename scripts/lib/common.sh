# Shared by the scripts: installs the packages a script uses, and builds.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
BUILD="$ROOT/build"

# What each use needs from Debian; a script names the sets it uses.
WIN32_BUILD_PACKAGES=(cmake ninja-build g++-mingw-w64-i686 binutils-mingw-w64-i686)
NATIVE_BUILD_PACKAGES=(cmake ninja-build g++)
TEST_PACKAGES=(googletest python3) # python3: the update tests' web server
WINE_PACKAGES=(wine wine32:i386 wine64)
DISPLAY_PACKAGES=(xvfb)

as_root() {
    if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo DEBIAN_FRONTEND=noninteractive "$@"; fi
}

# Installs those of the named packages that are missing.
need_packages() {
    local package missing=()
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q ' installed$' ||
            missing+=("$package")
    done
    [ "${#missing[@]}" -eq 0 ] && return 0

    echo "Installing ${missing[*]} (once)..."
    export DEBIAN_FRONTEND=noninteractive
    if [[ " ${missing[*]}" == *:i386* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
        as_root dpkg --add-architecture i386
    fi
    as_root apt-get update -qq
    as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
}

# The logic natively (sanitizers on); arguments go to CMake.
build_native() {
    cmake -S "$ROOT" -B "$BUILD/native" -G Ninja -DCMAKE_BUILD_TYPE=Debug "$@" >/dev/null
    cmake --build "$BUILD/native"
}

# The Windows programs with MinGW; arguments go to CMake.
build_win32() {
    cmake -S "$ROOT" -B "$BUILD/win32" -G Ninja -DCMAKE_BUILD_TYPE=Release \
        -DCMAKE_TOOLCHAIN_FILE="$ROOT/cmake/mingw-i686.cmake" "$@" >/dev/null
    cmake --build "$BUILD/win32"
}
