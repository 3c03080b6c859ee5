#!/usr/bin/env bash
# Builds everything with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan and
# runs every test there. Any finding fails the test that made it.
set -euo pipefail
cd "$(dirname "$0")/.."
flags="-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
  -DCMAKE_CXX_FLAGS="$flags" -DCMAKE_EXE_LINKER_FLAGS="$flags" -DCMAKE_SHARED_LINKER_FLAGS="$flags"
cmake --build build-asan -- -j"${JOBS:-4}"
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
# fontconfig keeps the fonts it found for a fallback (a character the main font lacks) in
# caches it never frees; that is the library's, not ours.
unterdrueckt=$(mktemp)
trap 'rm -f "$unterdrueckt"' EXIT
echo "leak:libfontconfig.so" >"$unterdrueckt"
export LSAN_OPTIONS=suppressions=$unterdrueckt
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build-asan --output-on-failure -j"${JOBS:-4}" "$@"
