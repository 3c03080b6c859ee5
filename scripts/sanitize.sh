#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and
# runs every test there. Any finding fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags"
cmake --build build-asan -- -j"${JOBS:-4}"
# What the system's libraries do is theirs, not ours, and is left out; every check of our
# own code stays. fontconfig keeps the fonts it found for a fallback (a character the main
# font lacks) in caches it never frees. The X keyboard library (libxkbcommon-x11) hands
# strndup a length beyond its buffer while it reads the keyboard map from the X server, which
# the strict string checks stop before the program under real input has its first window.
unterdrueckt=$(mktemp -d)
trap 'rm -rf "$unterdrueckt"' EXIT
echo "interceptor_via_lib:libxkbcommon-x11.so" >"$unterdrueckt/asan"
echo "leak:libfontconfig.so" >"$unterdrueckt/lsan"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1:suppressions=$unterdrueckt/asan
export LSAN_OPTIONS=suppressions=$unterdrueckt/lsan
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
# One test at a time: sanitized, side by side on two cores, a test under real input now and
# then found its window manager not managing its display within the wait.
ctest --test-dir build-asan --output-on-failure -j1 "$@"
