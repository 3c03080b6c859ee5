#!/usr/bin/env bash
# Renews the pictures in docs/bilder: builds the program, walks the demo meet through
# every dialog under Xvfb and saves each dialog as it looks there.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja >/dev/null
cmake --build build --target bildschirmfotos
ordner=$(mktemp -d /tmp/orvalt-bilder.XXXXXX)
trap 'rm -rf "$ordner"' EXIT
xvfb-run -a -s "-screen 0 1024x768x24" build/tools/bildschirmfotos docs/bilder "$ordner/Demo"
