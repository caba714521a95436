#!/usr/bin/env bash
# Sets up a Debian 12 machine for the quiz, builds it, and then either starts it or runs the
# whole test suite:   ./build.sh run   |   ./build.sh test
set -euo pipefail
cd "$(dirname "$0")"

packages=(
    cmake ninja-build g++ qt6-base-dev pkg-config libxcb1-dev   # the build
    fonts-liberation2                    # "Times New Roman" resolves to Liberation Serif
    xvfb xauth x11-utils xdotool openbox imagemagick   # the tests on a real X server
    qt6ct                                # a dark colour scheme, as a desktop sets it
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
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {
    local folder=$1
    shift
    cmake -S . -B "$folder" -G Ninja "$@"
    cmake --build "$folder" --parallel
}

# The quiz once more under AddressSanitizer and UndefinedBehaviorSanitizer: the tests that
# drive its windows, the whole quiz among them.
test_sanitized() {
    build build-sanitize -DCMAKE_BUILD_TYPE=Debug -DQUIZ_SANITIZE=ON
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-sanitize --output-on-failure --parallel "$(nproc)" \
        -R '^tst_(questionwindow|wholequiz|programend|randomised)$'
}

case "${1:-}" in
    run)
        install_missing_packages
        build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
        exec build/quiz/quiz
        ;;
    test)
        install_missing_packages
        build build -DCMAKE_BUILD_TYPE=RelWithDebInfo
        ctest --test-dir build --output-on-failure --parallel "$(nproc)"
        test_sanitized
        ;;
    *)
        echo "usage: $0 run|test" >&2
        exit 2
        ;;
esac
