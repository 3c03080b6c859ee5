// transfer-export: the output steps of the transfer dialog's OK for scripts: the RTF
// documents, the entry file, the club's entry list and the Zip archive of a distribution
// folder, by the same core code. Printing is skipped, or goes to PDF files in Export with
// --pdf. Prints the archive's path and the path of the entry list; every message goes to
// stderr in the language of --sprache.

#include <QGuiApplication>
#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "Aufruf.h"
#include "basis/Datei.h"
#include "basis/Win1252.h"
#include "druck/Kopiendruck.h"
#include "fehlermeldung/Fehlermeldung.h"
#include "meet/Meldeordner.h"
#include "meet/Startpruefung.h"
#include "transfer/Arbeitsdateien.h"
#include "transfer/Transfer.h"
#include "vereinsmeldeliste/Vereinsmeldeliste.h"

using namespace basis;
using namespace meet;
using namespace fehlermeldung;

namespace {

// The three languages stand in the order German, English, French. These literals are UTF-8 and
// pass through Win1252() before they are joined with other message text.
const struct {
  Dreisprachig Aufruf{
      "Aufruf: transfer-export [--sprache D|E|F] [--pdf [--kopien N]] [--format 7|8] [--lastschrift]\n"
      "                        --versicherungen-bestaetigt ORDNER\n"
      "  ORDNER  der Ordner des Veranstalters mit den Meldungen des Vereins\n"
      "  --versicherungen-bestaetigt  die drei Versicherungen des Transfers sind abgegeben\n"
      "  --sprache  Sprache der Dokumente und Meldungen (Vorgabe D)\n"
      "  --pdf  Meldebogen und Meldeliste als PDF-Dateien in Export (sonst kein Druck)\n"
      "  --kopien  Zahl der Exemplare, 1 bis 999 (Vorgabe 1)\n"
      "  --format  Format der Vereinsmeldeliste für einen Ordner ohne Wettkampfdefinitionsliste\n"
      "            (Vorgabe 8; sonst gilt das Format der Definitionsliste); --dsv7 wie --format 7\n"
      "  --lastschrift  der Verein erlaubt, das Meldegeld per Lastschrift einzuziehen (Format 8)\n"
      "  --help  diese Hilfe\n",
      "Usage: transfer-export [--sprache D|E|F] [--pdf [--kopien N]] [--format 7|8] [--lastschrift]\n"
      "                       --versicherungen-bestaetigt FOLDER\n"
      "  FOLDER  the organizer's folder holding the club's entries\n"
      "  --versicherungen-bestaetigt  the transfer's three declarations are made\n"
      "  --sprache  language of the documents and messages (default D)\n"
      "  --pdf  entry form and entry list as PDF files in Export (otherwise no printing)\n"
      "  --kopien  number of copies, 1 to 999 (default 1)\n"
      "  --format  format of the club's entry list for a folder without a definition list\n"
      "            (default 8; otherwise the definition list's format holds); --dsv7 as --format 7\n"
      "  --lastschrift  the club allows the entry fees to be collected by direct debit (format 8)\n"
      "  --help  this help\n",
      "Usage : transfer-export [--sprache D|E|F] [--pdf [--kopien N]] [--format 7|8] [--lastschrift]\n"
      "                        --versicherungen-bestaetigt DOSSIER\n"
      "  DOSSIER  le dossier de l'organisateur avec les inscriptions du club\n"
      "  --versicherungen-bestaetigt  les trois déclarations du transfert sont faites\n"
      "  --sprache  langue des documents et des messages (par défaut D)\n"
      "  --pdf  formulaire et liste des inscriptions en fichiers PDF dans Export (sinon pas d'impression)\n"
      "  --kopien  nombre d'exemplaires, 1 à 999 (par défaut 1)\n"
      "  --format  format de la liste d'inscription pour un dossier sans liste de définition\n"
      "            (par défaut 8 ; sinon le format de la liste de définition) ; --dsv7 comme --format 7\n"
      "  --lastschrift  le club autorise le prélèvement des droits d'inscription (format 8)\n"
      "  --help  cette aide\n"};
  Dreisprachig FehlendeDateien{
      "im Ordner fehlen Dateien des Veranstalters: ", "files of the organizer are missing from the folder: ",
      "des fichiers de l'organisateur manquent dans le dossier : "};
  // Begins with a blank because Vorgabeformat appends it to a finished sentence.
  Dreisprachig UebrigeDateien{" Geschrieben werden die übrigen Dateien.", " The other files are written.",
                              " Les autres fichiers sont écrits."};
  Dreisprachig OrdnerFehlt{"Ordner nicht gefunden: ", "folder not found: ", "dossier introuvable : "};
  Dreisprachig KeineMeldungen{"keine Meldungen in ", "no entries in ", "pas d'inscriptions dans "};
  Dreisprachig OhneVersicherungen{
      "ohne --versicherungen-bestaetigt wird nichts erzeugt: die drei Versicherungen fehlen",
      "without --versicherungen-bestaetigt nothing is made: the three declarations are missing",
      "sans --versicherungen-bestaetigt rien n'est produit : les trois déclarations manquent"};
} Texte;

// What the command line asked for, before any look at the disk: ordner is kept as typed and
// Exportiere makes it absolute. kopien has an effect only together with pdf.
struct Auftrag {
  std::string ordner;
  Sprache sprache = Sprache::Deutsch;
  bool bestaetigt = false;
  bool pdf = false;
  int format = 0;  // asked for; 0 none
  bool lastschrift = false;
  int kopien = 1;
  bool hilfe = false;
  bool falsch = false;
};

// The whole text has to be a number: "12x" stops at the x and is refused. A number too large for
// long comes back from strtol as its limit and fails the range check, so the narrowing to int
// cannot lose anything.
std::optional<int> Kopienzahl(const char* text) {
  char* ende = nullptr;
  const long n = std::strtol(text, &ende, 10);
  if (*text == '\0' || *ende != '\0' || n < 1 || n > 999) return std::nullopt;
  return static_cast<int>(n);
}

// Anything unknown, and any folder beginning with "-", makes the call wrong.
Auftrag LiesAufruf(int argc, char** argv) {
  Auftrag a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (IstHilfe(arg)) {
      a.hilfe = true;
    } else if (arg == "--versicherungen-bestaetigt") {
      // Only noted here; main refuses the call without it, after the usage text and before the
      // folder is touched.
      a.bestaetigt = true;
    } else if (arg == "--sprache" && i + 1 < argc && std::strlen(argv[i + 1]) == 1 &&
               std::strchr("DEF", argv[i + 1][0])) {
      a.sprache = SpracheAus(argv[++i][0]);
    } else if (arg == "--pdf") {
      a.pdf = true;
    } else if (arg == "--dsv7") {
      // Shares the field with --format, so the later of the two options wins.
      a.format = 7;
    } else if (arg == "--format" && i + 1 < argc && (std::strcmp(argv[i + 1], "7") == 0 || std::strcmp(argv[i + 1], "8") == 0)) {
      a.format = argv[++i][0] - '0';
    } else if (arg == "--lastschrift") {
      a.lastschrift = true;
    } else if (arg == "--kopien" && i + 1 < argc && Kopienzahl(argv[i + 1])) {
      // The condition has already parsed this text successfully, so the optional holds a value.
      a.kopien = *Kopienzahl(argv[++i]);
    } else if (!IstOption(arg) && a.ordner.empty()) {
      a.ordner = arg;
    } else {
      a.falsch = true;
    }
  }
  // A folder is required unless help was asked for. The loop reads on after a mistake, so a
  // --sprache further back still sets the language of the usage text.
  a.falsch = a.falsch || (a.ordner.empty() && !a.hilfe);
  return a;
}

// Messages are put together in Windows-1252 and turned into UTF-8 here, at the last moment. The 1
// it returns is meant to be handed on as the exit code.
int Fehler(const std::string& win1252) {
  std::fprintf(stderr, "transfer-export: %s\n", Utf8(win1252).c_str());
  return 1;
}

// Only text is converted, so zusatz has to be in Windows-1252 already; that is why callers wrap a
// folder name in Win1252() first.
int Fehler(Sprache sprache, const Dreisprachig& text, const std::string& zusatz = "") {
  return Fehler(Win1252(text.In(sprache)) + zusatz);
}

// The program's own start-up checks, short of those about its own files.
int PruefeOrdner(const std::string& ordner, Sprache sprache) {
  // Missing files are reported by name before the folder check, whose own failures can reach the
  // caller only as exceptions, since 0 follows it otherwise.
  if (const std::string fehlende = FehlendeMeetdateien(ordner); !fehlende.empty())
    return Fehler(sprache, Texte.FehlendeDateien, fehlende);
  PruefeMeldeordner(ordner);
  return 0;
}

// Format 8 where nobody asked for a format: without a definition list the events come from
// the event records, and where the format cannot express them the transfer goes on without
// the list, which is said.
int Vorgabeformat(const meldestand::Meldestand& stand, Sprache sprache) {
  // 0 means that no format was asked for, which is what the transfer is given when a definition
  // list exists.
  if (stand.Definition) return 0;
  try {
    // A trial run: the result is dropped and only the exception counts. Anything other than
    // NichtDarstellbar goes up to main and ends the call.
    vereinsmeldeliste::SchreibeVereinsmeldeliste(stand, 8);
    return 8;
  } catch (const vereinsmeldeliste::NichtDarstellbar& e) {
    // The returned 1 is ignored on purpose of the flow: this is a notice, and the export continues
    // and can still end with 0.
    Fehler(Win1252(Fehlertext(e, sprache)) + Win1252(Texte.UebrigeDateien.In(sprache)));
    return 0;
  }
}

// meldeordner: the folder worked in, once it is known, for the messages.
int Exportiere(const Auftrag& a, std::filesystem::path& meldeordner) {
  std::error_code code;
  const auto ordner = std::filesystem::absolute(a.ordner, code);
  if (code || !OrdnerExistiert(ordner.string())) return Fehler(a.sprache, Texte.OrdnerFehlt, Win1252(a.ordner));
  // Set before the checks and the loading, so that main can name the folder in the message for an
  // exception thrown from here on.
  meldeordner = ProgrammordnerAus(ordner.lexically_normal());
  if (const int fehler = PruefeOrdner(meldeordner, a.sprache)) return fehler;
  // Taken before the entries are loaded and held in a local until this function returns, so it
  // spans both the reading and the transfer.
  const auto sperre = transfer::BelegeMeldeordner(meldeordner);
  meldestand::Meldestand stand = meldestand::LadeMeldestand(Meldeordner::Oeffne(meldeordner), a.sprache);
  // Swimmers or relay teams alone are enough; the export stops here only when both are absent.
  if (stand.Einzel.empty() && stand.Staffeln.empty())
    return Fehler(a.sprache, Texte.KeineMeldungen, Win1252(meldeordner.string()));
  // Has to be set before the next line, because Vorgabeformat tries the list with this same stand.
  stand.Lastschrift = a.lastschrift;
  const int format = a.format ? a.format : Vorgabeformat(stand, a.sprache);

  transfer::Transferergebnis ergebnis;
  if (a.pdf) {
    druck::Kopiendruck pdf("");
    ergebnis = transfer::FuehreTransferDurch(
        stand, a.kopien, format,
        [&](int k, int n, const meldestand::Seitenplan& plan, const transfer::Druckablage& ablage) {
          pdf.DruckeKopie(k, n, stand, plan, ablage);
        });
  } else {
    // Without --pdf the transfer gets 0 copies and OhneDruck, whatever --kopien said.
    ergebnis = transfer::FuehreTransferDurch(stand, 0, format, transfer::OhneDruck);
  }
  // Standard output carries nothing but paths, the archive first. The second line is left out when
  // no list was made, so a script has to expect one line or two.
  std::printf("%s\n", ergebnis.Archiv.c_str());
  if (!ergebnis.Meldeliste.empty()) std::printf("%s\n", ergebnis.Meldeliste.c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const Auftrag auftrag = LiesAufruf(argc, argv);
  // A wrong call wins over --help: with both, the usage text is shown and false is handed on.
  if (auftrag.hilfe || auftrag.falsch) return ZeigeAufruf(Texte.Aufruf.In(auftrag.sprache), !auftrag.falsch);
  if (!auftrag.bestaetigt) return Fehler(auftrag.sprache, Texte.OhneVersicherungen);
  // Drawing the pages needs Qt's fonts, not a display.
  if (auftrag.pdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  // Declared outside the try block so that the application exists for the whole export and is
  // still there while an error message is put together.
  std::optional<QGuiApplication> anwendung;
  if (auftrag.pdf) anwendung.emplace(argc, argv);
  std::filesystem::path meldeordner;
  try {
    return Exportiere(auftrag, meldeordner);
  } catch (const std::exception& e) {
    // meldeordner is still empty if the exception came before Exportiere had worked out the
    // folder.
    return Fehler(Fehlermeldung(e, auftrag.sprache, meldeordner));
  }
}
