#!/usr/bin/env bash
# The layers of src/: every folder lies on a floor of the table below and includes only
# folders on lower floors, never one on its own floor or above. Prints each include that
# breaks the rule and fails on one.
#   scripts/schichten.sh            the check (part of the test command)
#   scripts/schichten.sh --zahlen   the figures instead: folder dependencies that run up or
#                                   sideways, includes into src/shell from the floors below
#                                   it, calls of the former global state
# SCHICHTEN=FILE takes the floor table ("floor folder" per line) from FILE, to measure
# another tree the same way.
set -euo pipefail
cd "$(dirname "$0")/.."

stockwerke() {
  if [ -n "${SCHICHTEN:-}" ]; then cat "$SCHICHTEN"; return; fi
  cat <<'TABELLE'
0  basis
1  archiv
2  meet
2  dsv7
3  regeln
4  club
4  entries
4  officials
5  meldestand
5  ordnerbau
5  ablage
6  meldedatei
6  vereinsmeldeliste
6  rtf
7  transfer
8  fehlermeldung
8  qttext
9  druck
10 steuerelemente
11 dialoge
12 shell
13 programm
TABELLE
}

# "file:line:folder:included folder" for every include of a folder of src/.
includes() {
  grep -rHnE '^[[:space:]]*#[[:space:]]*include[[:space:]]*"[a-z0-9_]+/' src --include='*.h' --include='*.cpp' \
    --include='*.h.in' |
    sed -E 's|^src/([^/]+)/([^:]+):([0-9]+):.*#[[:space:]]*include[[:space:]]*"([a-z0-9_]+)/.*|src/\1/\2:\3:\1:\4|'
}

verstoesse() {
  includes | awk -F: -v tabelle=<(stockwerke) '
    BEGIN { while ((getline zeile < tabelle) > 0) { split(zeile, t, " "); if (t[2] != "") stock[t[2]] = t[1] } }
    $3 != $4 {
      if (!($3 in stock)) { print $1 ":" $2 ": the folder " $3 " has no floor in the table"; next }
      if (!($4 in stock)) { print $1 ":" $2 ": includes " $4 ", which has no floor in the table"; next }
      if (stock[$4] >= stock[$3])
        print $1 ":" $2 ": " $3 " (floor " stock[$3] ") includes " $4 " (floor " stock[$4] ")"
    }'
}

if [ "${1:-}" = --zahlen ]; then
  verstoesse | awk '/ includes .* \(floor/ { print $2 "->" $6 }' | sort -u | wc -l | sed 's/^/folder dependencies up or sideways: /'
  includes | awk -F: -v tabelle=<(stockwerke) '
    BEGIN { while ((getline zeile < tabelle) > 0) { split(zeile, t, " "); if (t[2] != "") stock[t[2]] = t[1] } }
    $4 == "shell" && stock[$3] < stock["shell"]' | wc -l | sed 's/^/includes into src\/shell from the floors below it: /'
  for wo in src tests tools bench fuzz; do
    n=$(grep -rhoP '\bAnwendung\(\)|(?<!void )\bZeitenMitStunden\(\)|\bmeet::Pfad\(|[^A-Za-z_:.>]Pfad\((meet::)?Dateiname::|[^A-Za-z_:.>]Pfad\("' \
        "$wo" --include='*.h' --include='*.cpp' | wc -l || true)
    echo "calls of Anwendung(), Pfad(), ZeitenMitStunden() in $wo: $n"
  done
  exit 0
fi

fehler=$(verstoesse)
if [ -n "$fehler" ]; then
  echo "$fehler"
  echo "Includes may only lead to folders on lower floors (scripts/schichten.sh)." >&2
  exit 1
fi
echo "$(includes | wc -l) includes between the folders of src/, every one downward"
