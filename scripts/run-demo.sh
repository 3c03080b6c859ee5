#!/usr/bin/env bash
# Builds the program and its tools, writes the demo meet folder unless it is there already,
# and starts the program in it through the launcher of the source tree. An existing demo
# folder is used as it is, with everything entered in it.
# DEMO_ORDNER chooses the folder (any path the system takes);
# DEMO_STUNDEN=1 writes a meet whose entry times carry hours; DEMO_NEU=1 writes the folder
# afresh, deleting what was entered in it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -G Ninja
cmake --build build --target Transfer demo-meet dsv7-import
ordner="${DEMO_ORDNER:-$HOME/Orvalt-Demo}"
optionen=()
[ "${DEMO_STUNDEN:-0}" = 1 ] && optionen+=(--stunden)
[ "${DEMO_NEU:-0}" = 1 ] && optionen+=(--neu)
if [ "${DEMO_NEU:-0}" = 1 ] || [ -z "$(find "$ordner" -maxdepth 1 -iname Veranst.Tit 2>/dev/null)" ]; then
  build/tools/demo-meet "$ordner" "${optionen[@]}"
fi
exec scripts/orvalt-transfer "$ordner"
