#!/usr/bin/env bash
# Renews the pictures in docs/bilder: builds the program, walks the demo meet through
# every dialog under Xvfb and saves each dialog as it looks there. BAUORDNER chooses the
# build folder (default build).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
bau=${BAUORDNER:-build}
cmake -S . -B "$bau" -G Ninja >/dev/null
cmake --build "$bau" --target bildschirmfotos
# a fixed folder, so that the path in the shipping dialog's picture stays the same
ordner=/tmp/Orvalt-Demo
rm -rf "$ordner"
trap 'rm -rf "$ordner"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24" "$bau/tools/bildschirmfotos" docs/bilder "$ordner"
