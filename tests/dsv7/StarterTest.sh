#!/usr/bin/env bash
# The launcher from an install prefix, given an organizer's definition list: it makes the
# meet folder beside the list (or where told) and starts the installed program there; it
# goes on in a folder made from the same list before, and refuses a foreign folder, one
# whose kept list is a FIFO, or a faulty list with a clear message; lists of format 8,
# packed ones and lists under any name are read by their content; notes are shown before
# the program starts; without a folder it asks for one; it answers --help and refuses an
# unknown option. The program runs offscreen and is ended by its id.
# StarterTest.sh BUILD-FOLDER EXAMPLES-FOLDER
set -euo pipefail
bau=$1 beispiele=$2
tmp=$(mktemp -d)
laeuft=
trap '[ -z "$laeuft" ] || kill "$laeuft" 2>/dev/null || true; rm -rf "$tmp"' EXIT
cmake --install "$bau" --prefix "$tmp/pfx" >/dev/null 2>&1
export QT_QPA_PLATFORM=offscreen LANG=C
unset DISPLAY WAYLAND_DISPLAY
fehler=0
Fehler() { echo "FEHLER: $*"; fehler=1; }

# Starts the launcher and waits until the program runs; prints its working directory.
Starte() {
  "$tmp/pfx/bin/orvalt-transfer" "$@" >"$tmp/ausgabe" 2>&1 &
  laeuft=$!
  local exe=
  for _ in $(seq 100); do
    exe=$(readlink "/proc/$laeuft/exe" 2>/dev/null || true)
    [ "$exe" = "$(readlink -f "$tmp/pfx/libexec/orvalt-transfer/Transfer")" ] && break
    sleep 0.1
  done
  readlink "/proc/$laeuft/cwd" || true
  kill "$laeuft"
  wait "$laeuft" 2>/dev/null || true
  laeuft=
}

mkdir -p "$tmp/Downloads"
liste=$tmp/Downloads/2002-03-10-Duisburg-Wk.DSV7
cp "$beispiele/2002-03-10-Duisburg-Wk.DSV7" "$liste"
ordner=$tmp/Downloads/2002-03-10-Duisburg-Wk

[ "$(Starte "$liste")" = "$ordner" ] || Fehler "nicht im Ordner neben der Liste gestartet: $(cat "$tmp/ausgabe")"
for datei in Veranst.Tit WkTitel.Dat MeldGeld.Dat M_Verein.dat Wettkampfdefinitionsliste.DSV7 Trans-D.hlp Transfer; do
  [ -e "$ordner/$datei" ] || Fehler "$datei fehlt im Ordner"
done
echo meins >"$ordner/EMeldung.Dat"
[ "$(Starte "$liste")" = "$ordner" ] || Fehler "zweiter Start nicht im selben Ordner"
[ "$(cat "$ordner/EMeldung.Dat")" = meins ] || Fehler "der Ordner wurde beim zweiten Start verändert"
[ "$(Starte "$ordner/Wettkampfdefinitionsliste.DSV7")" = "$ordner" ] || Fehler "die Liste im Ordner öffnet nicht ihren Ordner"
[ "$(Starte "$liste" "$tmp/Meldungen")" = "$tmp/Meldungen" ] || Fehler "nicht im angegebenen Ordner gestartet"

# Started without a folder, as from the menu, it asks for one.
mkdir "$tmp/bin"
printf '#!/bin/sh\necho "%s"\n' "$ordner" >"$tmp/bin/zenity"
chmod +x "$tmp/bin/zenity"
[ "$(PATH="$tmp/bin:$PATH" Starte)" = "$ordner" ] || Fehler "ohne Ordner nicht im gewählten gestartet: $(cat "$tmp/ausgabe")"

hilfe=$("$tmp/pfx/bin/orvalt-transfer" --help) || Fehler "--help endet als Fehler"
[[ $hilfe == "Aufruf: orvalt-transfer"* ]] || Fehler "--help ohne Aufruf: $hilfe"
status=0
"$tmp/pfx/bin/orvalt-transfer" --gibt-es-nicht >/dev/null 2>&1 || status=$?
[ "$status" = 2 ] || Fehler "unbekannte Option nicht als falscher Aufruf abgewiesen ($status)"

# Format 8 by its FORMAT line, whatever the name; packed; the published slip read with its note.
sed '1s/;7;/;8;/' "$liste" >"$tmp/Downloads/Liste-Format8.txt"
[ "$(Starte "$tmp/Downloads/Liste-Format8.txt")" = "$tmp/Downloads/Liste-Format8" ] ||
  Fehler "Format 8 nicht geöffnet: $(cat "$tmp/ausgabe")"
[ -f "$tmp/Downloads/Liste-Format8/Wettkampfdefinitionsliste.DSV8" ] || Fehler "Format 8 nicht als .DSV8 behalten"
(cd "$tmp/Downloads" && cp Liste-Format8.txt 2027-03-14-Adorf-Wk.DSV8 && zip -q gepackt.DSV8z 2027-03-14-Adorf-Wk.DSV8)
[ "$(Starte "$tmp/Downloads/gepackt.DSV8z")" = "$tmp/Downloads/gepackt" ] || Fehler "gepackt nicht geöffnet: $(cat "$tmp/ausgabe")"
cmp -s "$tmp/Downloads/gepackt/Wettkampfdefinitionsliste.DSV8" "$tmp/Downloads/Liste-Format8.txt" ||
  Fehler "die gepackte Liste nicht entpackt behalten"
[ "$(Starte "$tmp/Downloads/gepackt.DSV8z")" = "$tmp/Downloads/gepackt" ] || Fehler "gepackt nicht wieder geöffnet"
sed 's/WERTUNG:5;E;7;/WERTUNG:5;F;7;/' "$liste" >"$tmp/Downloads/veroeffentlicht.DSV7"
[ "$(Starte "$tmp/Downloads/veroeffentlicht.DSV7")" = "$tmp/Downloads/veroeffentlicht" ] ||
  Fehler "das Beispiel wie veröffentlicht nicht geöffnet: $(cat "$tmp/ausgabe")"
grep -q "Line 25: WERTUNG names the event 5 F, .* it is read as 5 E" "$tmp/ausgabe" ||
  Fehler "kein Hinweis vor dem Start: $(cat "$tmp/ausgabe")"

# A FIFO as the kept list of a folder does not stop the launcher; it is named.
mkdir "$tmp/fifo"
mkfifo "$tmp/fifo/Wettkampfdefinitionsliste.DSV7"
status=0
timeout 10 "$tmp/pfx/bin/orvalt-transfer" "$liste" "$tmp/fifo" >"$tmp/ausgabe" 2>&1 || status=$?
[ "$status" = 1 ] || Fehler "FIFO als behaltene Liste: Status $status: $(cat "$tmp/ausgabe")"
grep -q "Wettkampfdefinitionsliste.DSV7\" cannot be read" "$tmp/ausgabe" || Fehler "FIFO nicht genannt: $(cat "$tmp/ausgabe")"

mkdir "$tmp/fremd"
if "$tmp/pfx/bin/orvalt-transfer" "$liste" "$tmp/fremd" >"$tmp/ausgabe" 2>&1; then Fehler "fremder Ordner angenommen"; fi
grep -q "not made from this list" "$tmp/ausgabe" || Fehler "keine Meldung zum fremden Ordner: $(cat "$tmp/ausgabe")"
[ -z "$(ls -A "$tmp/fremd")" ] || Fehler "in den fremden Ordner geschrieben"

kaputt=$tmp/Downloads/kaputt.dsv7
sed 's/WERTUNG:5;E;7;/WERTUNG:9;E;7;/' "$liste" >"$kaputt"
if "$tmp/pfx/bin/orvalt-transfer" "$kaputt" >"$tmp/ausgabe" 2>&1; then Fehler "fehlerhafte Liste angenommen"; fi
grep -q "Line 25: WERTUNG names the event 9 E" "$tmp/ausgabe" || Fehler "keine Meldung mit Zeile: $(cat "$tmp/ausgabe")"
[ ! -e "$tmp/Downloads/kaputt" ] || Fehler "Ordner aus fehlerhafter Liste angelegt"

# The file manager's view: the type is known by its ending, and the menu entry opens it.
for typ in x-dsv7:dsv7 x-dsv8:dsv8 x-dsv8z:dsv8z x-dsv8z:dsv7z; do
  grep -qi "application/${typ%%:*}:\*\.${typ#*:}\$" "$tmp/pfx/share/mime/globs2" || Fehler "Dateityp $typ nicht in der MIME-Datenbank"
done
grep -q '^MimeType=application/x-dsv7;application/x-dsv8;application/x-dsv8z;$' \
  "$tmp/pfx/share/applications/orvalt-transfer.desktop" || Fehler "Desktop-Eintrag ohne MimeType"
exit $fehler
