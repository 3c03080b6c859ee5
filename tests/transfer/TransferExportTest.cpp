/*
 * Starts the command-line program named by TRANSFER_EXPORT as a separate process and judges it by
 * exit status, output and the files it leaves. Starte runs it through the shell and returns both
 * results in a Lauf. The tests cover a plain export, printing to PDF files and a table of refused
 * calls.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <sys/wait.h>

#include "Meldeordner.h"
#include "shell/Datei.h"

namespace {

// A status of -1 stands for a run that could not be started or was ended by a signal.
struct Lauf {
  int status;
  std::string ausgabe;  // stdout and stderr
};

// The shell splits the arguments, so callers put the folder in single quotes, and its path must
// contain none. Output is read to its end before pclose, and lines longer than the buffer arrive
// in pieces that are joined again.
Lauf Starte(const std::string& argumente) {
  std::FILE* aus = popen((std::string(TRANSFER_EXPORT) + " " + argumente + " 2>&1").c_str(), "r");
  Lauf lauf{-1, ""};
  char puffer[512];
  while (aus && std::fgets(puffer, sizeof puffer, aus)) lauf.ausgabe += puffer;
  if (aus) {
    const int s = pclose(aus);
    lauf.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;  // a crash is no exit status
  }
  return lauf;
}

}  // namespace

TEST(TransferExport, SchreibtDasArchivUndNenntEs) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const Lauf lauf = Starte("--sprache E --versicherungen-bestaetigt '" + ordner.Pfad() + "'");
  const std::string archiv = ordner.Datei("Export/010513-Musterstadt-Me-SVBeispiel09.Zip");
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
  // Nothing but the path and a line end, so a script can use the output directly.
  EXPECT_EQ(lauf.ausgabe, archiv + "\n");
  EXPECT_TRUE(DateiExistiert(archiv));
  // No remarks still give a file with one empty line.
  EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "\r\n");
}

TEST(TransferExport, DruckAlsPdfDateien) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const Lauf lauf = Starte("--pdf --kopien 2 --versicherungen-bestaetigt '" + ordner.Pfad() + "'");
  EXPECT_EQ(lauf.status, 0) << lauf.ausgabe;
  for (const char* pdf : {"Meldebogen_1.pdf", "Meldeliste_1.pdf", "Meldebogen_2.pdf", "Meldeliste_2.pdf"})
    EXPECT_EQ(Inhalt(ordner.Datei("Export/") + pdf).substr(0, 5), "%PDF-") << pdf;
}

// Status 2 means a wrong call, status 1 a proper call whose transfer was refused.
TEST(TransferExport, SchlechteEingabeKlarUndOhneAbsturz) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const std::string pfad = " '" + ordner.Pfad() + "'";
  const struct {
    const char* fall;
    std::function<void()> vorbereiten;
    std::string argumente, meldung;
    int status;
  } faelle[] = {
      {"ohne Versicherungen", [] {}, pfad, "Versicherungen", 1},
      {"falsche Sprache", [] {}, "--sprache X --versicherungen-bestaetigt" + pfad, "Aufruf", 2},
      {"falsche Kopienzahl", [] {}, "--pdf --kopien 0 --versicherungen-bestaetigt" + pfad, "Aufruf", 2},
      {"kein Ordner", [] {}, "--versicherungen-bestaetigt /gibt/es/nicht", "Ordner nicht gefunden", 1},
      {"keine Meldungen",
       [&] {
         Meldeszenario leer;
         leer.einzel.clear();
         leer.staffel.clear();
         SchreibeMeldungen(ordner, leer);
       },
       "--versicherungen-bestaetigt" + pfad, "keine Meldungen", 1},
      {"Verein fehlt", [&] { ErsetzeDatei(ordner.Datei("M_Verein.dat"), std::string(380, '\0')); },
       "--versicherungen-bestaetigt" + pfad, "M_Verein.dat", 1},
      {"Wettkampfdatei fehlt", [&] { Loesche(ordner.Datei("WkTitel.Dat")); }, "--versicherungen-bestaetigt" + pfad,
       "WkTitel.Dat", 1},
  };
  for (const auto& f : faelle) {
    // Restores the club and the entries that an earlier case emptied. It does not bring back
    // WkTitel.Dat, a meet file, so the case that deletes it has to stay last.
    SchreibeMeldungen(ordner, s);
    f.vorbereiten();
    const Lauf lauf = Starte(f.argumente);
    EXPECT_EQ(lauf.status, f.status) << f.fall << ": " << lauf.ausgabe;
    EXPECT_NE(lauf.ausgabe.find(f.meldung), std::string::npos) << f.fall << ": " << lauf.ausgabe;
  }
  // After all seven cases there is no remarks file, so each was refused before the remarks were
  // saved.
  EXPECT_FALSE(DateiExistiert(ordner.Datei("Bemerk.Dat")));
}
