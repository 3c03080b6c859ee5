#!/usr/bin/env bash
# Builds the program, writes the demo meet folder and starts the program in it.
# DEMO_ORDNER chooses the folder (any path the system takes);
# DEMO_STUNDEN=1 writes a meet whose entry times carry hours.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target Transfer demo-meet
ordner="${DEMO_ORDNER:-$HOME/Orvalt-Demo}"
optionen=()
[ "${DEMO_STUNDEN:-0}" = 1 ] && optionen+=(--stunden)
build/tools/demo-meet "$ordner" --programm build/Transfer "${optionen[@]}"
cd "$ordner"
exec ./Transfer
