#!/usr/bin/env bash
# The launcher of the source tree, as after scripts/run-demo.sh: it starts the program of
# the build folder, and a program or tool not built yet is named with the command that
# builds it, and nothing is made meanwhile. The program runs offscreen and is ended by its id.
# StarterQuellbaumTest.sh BUILD-FOLDER SOURCE-FOLDER DEFINITION-LIST
set -euo pipefail
bau=$(readlink -f "$1") quellen=$(readlink -f "$2")
tmp=$(mktemp -d)
laeuft=
trap '[ -z "$laeuft" ] || kill "$laeuft" 2>/dev/null || true; rm -rf "$tmp"' EXIT
export QT_QPA_PLATFORM=offscreen LANG=C
unset DISPLAY WAYLAND_DISPLAY
fehler=0
Fehler() { echo "FEHLER: $*"; fehler=1; }

# A tree of its own: the launcher, the help files, a build folder without anything built.
baum=$tmp/baum
mkdir -p "$baum/scripts" "$baum/build/tools" "$baum/resources"
cp "$quellen/scripts/orvalt-transfer" "$baum/scripts/"
ln -s "$quellen/resources/hilfe" "$baum/resources/hilfe"
starter=$baum/scripts/orvalt-transfer
cp "$3" "$tmp/Wk.DSV7"
mkdir "$tmp/Meet"

# Expects the launcher to end with status 1 and to name the command that builds the target.
Fehlt() {
  local ziel=$1 status=0
  shift
  "$starter" "$@" >"$tmp/ausgabe" 2>&1 || status=$?
  [ "$status" = 1 ] || Fehler "$ziel fehlt, aber der Starter endet mit $status"
  grep -qF "cmake --build $baum/build --target $ziel" "$tmp/ausgabe" ||
    Fehler "$ziel fehlt ohne den Befehl, der es baut: $(cat "$tmp/ausgabe")"
}

Fehlt Transfer "$tmp/Meet"
[ -z "$(ls -A "$tmp/Meet")" ] || Fehler "ohne Programm in den Ordner geschrieben"
ln -s "$bau/Transfer" "$baum/build/Transfer"
Fehlt dsv7-import "$tmp/Wk.DSV7"
[ ! -e "$tmp/Wk" ] || Fehler "ohne dsv7-import ein Ordner angelegt"

# Built, the tool makes the folder and the program of the build folder runs in it.
ln -s "$bau/tools/dsv7-import" "$baum/build/tools/dsv7-import"
"$starter" "$tmp/Wk.DSV7" >"$tmp/ausgabe" 2>&1 &
laeuft=$!
programm=$(readlink -f "$bau/Transfer")
for _ in $(seq 100); do
  [ "$(readlink "/proc/$laeuft/exe" 2>/dev/null || true)" = "$programm" ] && break
  sleep 0.1
done
[ "$(readlink "/proc/$laeuft/cwd" 2>/dev/null || true)" = "$tmp/Wk" ] ||
  Fehler "das Programm laeuft nicht im Ordner aus der Liste: $(cat "$tmp/ausgabe")"
kill "$laeuft"
wait "$laeuft" 2>/dev/null || true
laeuft=
exit $fehler
