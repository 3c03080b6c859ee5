// results-import [--daten FOLDER] --verein NUMBER LIST...
// best-times [--daten FOLDER] --verein NUMBER [--bahn 25|50]
// The club's store from the command line: results-import takes the club's results from
// result lists of format 7 or 8 (plain or packed) and prints what it took; best-times
// prints the club's best times, one line each, fields separated by ";": surname, first
// name, year, sex, DSV-ID (0 when none), distance, stroke (F R B S L), course, time
// HH:MM:SS,hh, date TT.MM.JJJJ, meet title. The store is the program's (ORVALT_DATEN, else
// the user's data folder), or the one in --daten. Exit status 0, 1 on a fault (the message
// on standard error), 2 for a wrong call.

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Aufruf.h"
#include "ablage/Ergebnisimport.h"
#include "ablage/Vereinsspeicher.h"
#include "basis/Pfade.h"
#include "basis/Win1252.h"
#include "basis/Zeiten.h"
#include "fehlermeldung/Fehlermeldung.h"

namespace {

const char* const AufrufImport =
    "Aufruf: results-import [--daten ORDNER] --verein NUMMER LISTE...\n"
    "  nimmt die Ergebnisse des Vereins (Vereinsnummer) aus Ergebnislisten der Formate 7 und 8\n"
    "  (Wettkampf- oder Vereinsergebnisliste, auch gepackt) in die Vereinsablage\n"
    "  --daten  der Ordner der Vereinsablage (Vorgabe: $ORVALT_DATEN, sonst der Datenordner des Benutzers)\n";
const char* const AufrufBestzeiten =
    "Aufruf: best-times [--daten ORDNER] --verein NUMMER [--bahn 25|50]\n"
    "  die Bestzeiten des Vereins aus der Vereinsablage, eine je Zeile: Familienname;Vorname;Jahrgang;\n"
    "  Geschlecht;DSV-ID;Strecke;Lage;Bahn;Zeit;Datum;Veranstaltung\n"
    "  --bahn   nur die Zeiten dieser Bahn\n"
    "  --daten  der Ordner der Vereinsablage (Vorgabe: $ORVALT_DATEN, sonst der Datenordner des Benutzers)\n";

struct Auftrag {
  std::filesystem::path daten;
  std::string verein, bahn;
  std::vector<std::filesystem::path> listen;
};

// The call; nullopt with the usage's result in ergebnis.
std::optional<Auftrag> LiesAufruf(int argc, char** argv, bool import, const char* aufruf, int& ergebnis) {
  Auftrag a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    const bool wert = i + 1 < argc;
    if (IstHilfe(arg)) {
      ergebnis = ZeigeAufruf(aufruf, true);
      return std::nullopt;
    }
    if (arg == "--daten" && wert) a.daten = basis::PfadAusUtf8(argv[++i]);
    else if (arg == "--verein" && wert) a.verein = argv[++i];
    else if (arg == "--bahn" && wert && !import) a.bahn = argv[++i];
    else if (!IstOption(arg) && import) a.listen.push_back(basis::PfadAusUtf8(arg));
    else a.verein.clear(), i = argc;
  }
  const bool bahnGut = a.bahn.empty() || a.bahn == "25" || a.bahn == "50";
  if (a.verein.empty() || (import && a.listen.empty()) || !bahnGut) {
    ergebnis = ZeigeAufruf(aufruf, false);
    return std::nullopt;
  }
  return a;
}

int Scheitere(const std::exception& fehler) {
  std::fprintf(stderr, "%s\n", basis::Utf8(fehlermeldung::Fehlermeldung(fehler, basis::Sprache::Deutsch, {})).c_str());
  return 1;
}

int Importiere(const Auftrag& a) {
  ablage::Ablage ablage(ablage::Ablagepfad(a.daten));
  const std::optional<std::int64_t> verein = ablage::VereinMitKennzahl(ablage, a.verein, a.listen, basis::Sprache::Deutsch);
  if (!verein) {
    std::fprintf(stderr, "Der Verein %s steht weder in der Vereinsablage noch in den Listen.\n", a.verein.c_str());
    return 1;
  }
  const ablage::Listenimport import = ablage::ImportiereListen(ablage, *verein, ablage::LiesErgebnislisten(a.listen, basis::Sprache::Deutsch));
  for (const std::string& hinweis : import.Hinweise) std::fprintf(stderr, "%s\n", hinweis.c_str());
  std::printf("%s\n", ablage::Berichtstext(import.Bericht, basis::Sprache::Deutsch).c_str());
  return 0;
}

int ZeigeBestzeiten(const Auftrag& a) {
  ablage::Ablage ablage(ablage::Ablagepfad(a.daten));
  const std::optional<ablage::Verein> verein = ablage.SucheVerein(a.verein);
  if (!verein) {
    std::fprintf(stderr, "Der Verein %s steht nicht in der Vereinsablage.\n", a.verein.c_str());
    return 1;
  }
  for (const ablage::Bestzeitzeile& z : ablage::Bestzeiten(ablage, verein->Nummer, a.bahn)) {
    const std::string id = z.Wer.DsvId.empty() ? "0" : z.Wer.DsvId;
    std::printf("%s;%s;%d;%c;%s;%d;%c;%s;%s;%s;%s\n", z.Wer.Familienname.c_str(), z.Wer.Vorname.c_str(), z.Wer.Jahrgang,
                z.Wer.Geschlecht, id.c_str(), z.Zeit.Strecke, z.Zeit.Technik, z.Zeit.Bahn.c_str(),
                basis::Listenzeit(z.Zeit.Hundertstel).c_str(), z.Zeit.Datum.c_str(), z.Zeit.Veranstaltung.c_str());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
#ifdef BESTZEITEN
  const bool import = false;
#else
  const bool import = true;
#endif
  int ergebnis = 0;
  const std::optional<Auftrag> auftrag = LiesAufruf(argc, argv, import, import ? AufrufImport : AufrufBestzeiten, ergebnis);
  if (!auftrag) return ergebnis;
  try {
    return import ? Importiere(*auftrag) : ZeigeBestzeiten(*auftrag);
  } catch (const std::exception& fehler) {
    return Scheitere(fehler);
  }
}
