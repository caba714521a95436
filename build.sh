#!/usr/bin/env bash
# Sets up a Debian 12 machine for the quiz, builds it, and then either starts it or runs the
# whole test suite:   ./build.sh run   |   ./build.sh test
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake ninja-build g++ qt6-base-dev   # the build
    fonts-liberation2                    # "Times New Roman" resolves to Liberation Serif
    xvfb xauth x11-utils xdotool openbox imagemagick   # the tests on a real X server
)

install_missing_packages() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local as_root=()
    [ "$(id -u)" -eq 0 ] || as_root=(sudo)
    "${as_root[@]}" apt-get update -q
    DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    cmake --build build --parallel
}

case "${1:-}" in
    run)
        install_missing_packages
        build
        exec build/quiz/quiz
        ;;
    test)
        install_missing_packages
        build
        ctest --test-dir build --output-on-failure --parallel "$(nproc)"
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
