/*
 * Runs the built transfer-export program on meet folders set up for the purpose and judges it from
 * outside, by exit status, output and the files it leaves. A Meldeszenario supplies the meet and
 * the entries, SchreibeMeldungen puts them into the Testordner, and whatever a case adds or
 * damages comes after that, on top of a good folder. The two table-driven tests build a new folder
 * for each row, so no row sees what an earlier one did to its own. Bemerk.Dat and the archive in
 * Export serve as signs that a run got as far as writing.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <functional>

#include "Beispiele.h"
#include "Meldeszenario.h"
#include "Programmlauf.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"

using namespace basis;

TEST(TransferExport, SchreibtDasArchivUndNenntEs) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const Lauf lauf = Starte(std::string(TRANSFER_EXPORT) + " --sprache E --versicherungen-bestaetigt '" + ordner.Pfad() + "'");
  // The archive name starts with the date of the meet as YYMMDD, 010513, while the entry list
  // beside it spells the same day 2001-05-13.
  const std::string archiv = ordner.Datei("Export/010513-Musterstadt-Me-SVBeispiel09.Zip");
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  // Without a definition list the entry list comes in format 8, its events from the records.
  EXPECT_EQ(lauf.ausgabe, archiv + "\n" + ordner.Datei("Export/2001-05-13-Musterst-SVBeispiel09-Me.DSV8") + "\n");
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_TRUE(DateiExistiert(archiv));
  // A successful run leaves this file with one empty line even though no remarks were entered. The
  // test of bad input relies on that: there, a missing Bemerk.Dat shows that nothing was written.
  EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "\r\n");
}

TEST(TransferExport, DruckAlsPdfDateien) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const Lauf lauf = Starte(std::string(TRANSFER_EXPORT) + " --pdf --kopien 2 --versicherungen-bestaetigt '" + ordner.Pfad() + "'");
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  // Two copies give two numbered sets of both forms. Only the signature at the start of a PDF is
  // compared, not the pages.
  for (const char* pdf : {"Meldebogen_1.pdf", "Meldeliste_1.pdf", "Meldebogen_2.pdf", "Meldeliste_2.pdf"})
    EXPECT_EQ(Inhalt(ordner.Datei("Export/") + pdf).substr(0, 5), "%PDF-") << pdf;
}

// Every bad call and every bad folder ends with a message in the language asked for, the
// exit status 1 (bad folder) or 2 (bad call), and nothing written outside the meet folder.
// A FIFO or a folder where a file should be never holds the run up.
TEST(TransferExport, SchlechteEingabeKlarUndOhneAbsturz) {
  namespace fs = std::filesystem;
  // Shared by all rows, unlike the meet folder, so the checks at the end of the loop also notice
  // damage done by an earlier row.
  const Testordner draussen;  // where links from the meet folder lead
  ErsetzeDatei(draussen.Datei("fremd.dat"), std::string(380 * 2, 'x'));
  // An empty vorbereiten leaves the good folder as it is, and meldung needs to be only a part of
  // the output. Status -1 is a mark of this table, not an exit status: the row names its own
  // folder in argumente, and the program must end with 1.
  const struct {
    const char* fall;
    std::function<void(const Testordner&)> vorbereiten;
    std::string argumente, meldung;
    int status;
  } faelle[] = {
      {"ohne Versicherungen", {}, "", "Versicherungen", 1},
      {"falsche Sprache", {}, "--sprache X --versicherungen-bestaetigt", "Aufruf", 2},
      {"falsche Kopienzahl", {}, "--pdf --kopien 0 --versicherungen-bestaetigt", "Aufruf", 2},
      {"unbekannte Option", {}, "--gibt-es-nicht --versicherungen-bestaetigt", "Aufruf", 2},
      {"Hilfe", {}, "--help", "Aufruf: transfer-export", 0},
      {"Hilfe englisch", {}, "--sprache E --help", "Usage: transfer-export", 0},
      {"kein Ordner", {}, "--versicherungen-bestaetigt /gibt/es/nicht", "Ordner nicht gefunden", -1},
      {"keine Meldungen",
       [](const Testordner& o) {
         // Written over the full entries the loop has already put there, so the folder is complete
         // except that nobody is entered.
         Meldeszenario leer;
         leer.einzel.clear();
         leer.staffel.clear();
         SchreibeMeldungen(o, leer);
       },
       "--versicherungen-bestaetigt", "keine Meldungen", 1},
      {"Verein fehlt", [](const Testordner& o) { ErsetzeDatei(o.Datei("M_Verein.dat"), std::string(380, '\0')); },
       "--versicherungen-bestaetigt", "„M_Verein.dat“ kann nicht gelesen werden.\nSie ist beschädigt oder zu kurz.", 1},
      {"Wettkampfdatei fehlt", [](const Testordner& o) { Loesche(o.Datei("WkTitel.Dat")); },
       "--versicherungen-bestaetigt", "fehlen Dateien des Veranstalters: WkTitel.dat", 1},
      {"Wettkampfdatei fehlt, englisch", [](const Testordner& o) { Loesche(o.Datei("WkTitel.Dat")); },
       "--sprache E --versicherungen-bestaetigt", "files of the organizer are missing from the folder: WkTitel.dat", 1},
      {"Veranstaltung als FIFO",
       [](const Testordner& o) {
         // The regular file has to go first, because mkfifo fails on a name that is taken. Opening
         // a FIFO to read blocks until a writer comes, and none does here, so the program must
         // look at the kind of file before it opens it.
         Loesche(o.Datei("Veranst.Tit"));
         mkfifo(o.Datei("Veranst.Tit").c_str(), 0644);
       },
       "--sprache F --versicherungen-bestaetigt", "« Veranst.Tit » ne peut pas être lu.\nCe nom ne désigne pas un fichier ordinaire", 1},
      {"Kari.Dat als Ordner",
       [](const Testordner& o) {
         Loesche(o.Datei("Kari.Dat"));
         fs::create_directory(o.Datei("Kari.Dat"));
       },
       "--versicherungen-bestaetigt", "„Kari.Dat“ kann nicht gelesen werden.\nUnter dem Namen steht keine gewöhnliche Datei", 1},
      {"Verein als Verweis nach draußen",
       [&](const Testordner& o) {
         // The link needs the name free, since create_symlink throws on an existing one. Its
         // target is an ordinary, readable file, so the only thing wrong with it is where it lies.
         Loesche(o.Datei("M_Verein.dat"));
         fs::create_symlink(draussen.Datei("fremd.dat"), o.Datei("M_Verein.dat"));
       },
       "--sprache E --versicherungen-bestaetigt", "\"M_Verein.dat\" cannot be read.\nUnder this name there is a link leading out of the meet folder", 1},
      {"mehr Einzelmeldungen, als die Satznummern zählen",
       [](const Testordner& o) { fs::resize_file(o.Datei("EMeldung.Dat"), (HoechsteSatznummer + 2) * 306); },
       "--versicherungen-bestaetigt",
       "„EMeldung.Dat“ kann nicht gelesen werden.\nSie hat mehr als 32767 Datensätze, mehr zählt das Programm nicht.", 1},
      {"Export als Verweis nach draußen",
       [&](const Testordner& o) { fs::create_directory_symlink(draussen.Pfad(), o.Datei("Export")); },
       "--versicherungen-bestaetigt", "„Export“ kann nicht angelegt werden.\nUnter dem Namen steht ein Verweis (Link) aus dem Meldeordner hinaus", 1},
  };
  for (const auto& f : faelle) {
    Meldeszenario s;
    Testordner ordner(s.veranstaltung);
    SchreibeMeldungen(ordner, s);
    // Calling an empty std::function would throw, hence the test for the rows that change nothing.
    if (f.vorbereiten) f.vorbereiten(ordner);
    // The rows with 0 ask for help and need no folder; the row with -1 has brought its own path,
    // and a second one would make it a different wrong call.
    const bool mitOrdner = f.status != -1 && f.status != 0;
    // If the program hangs, timeout ends it after 20 seconds with status 124, which matches no
    // row, so the case fails instead of blocking the whole test run.
    const Lauf lauf = Starte("timeout 20 " + std::string(TRANSFER_EXPORT) + " " + f.argumente +
                             (mitOrdner ? " '" + ordner.Pfad() + "'" : ""));
    const std::string text = lauf.ausgabe + lauf.fehler;  // the usage after --help goes to stdout
    EXPECT_EQ(lauf.status, f.status == -1 ? 1 : f.status) << f.fall << ": " << text;
    EXPECT_NE(text.find(f.meldung), std::string::npos) << f.fall << ": " << text;
    EXPECT_FALSE(DateiExistiert(ordner.Datei("Bemerk.Dat"))) << f.fall;
    // The one entry is fremd.dat. An archive written through the Export link would raise the count
    // to 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(draussen.Pfad()), {}), 1) << f.fall;
    // The count alone would miss a write through the M_Verein.dat link, which changes the content
    // but adds no file.
    EXPECT_EQ(Inhalt(draussen.Datei("fremd.dat")), std::string(380 * 2, 'x')) << f.fall;
  }
}

// The meet's rules broken, a deadline of 2000 passed and the swimmer's 1:05,30 slower than
// 1:05,00, are warnings; with --streng a failure that writes nothing. A deadline far ahead
// and a time reached pass --streng.
TEST(TransferExport, RegelnAlsWarnungOderStreng) {
  // Only the deadline and the required time for event 1 vary; the rest stays the same, so a
  // different outcome can come only from these two or from --streng.
  const auto liste = [](const std::string& schluss, const std::string& pflichtzeit) {
    return Kurzliste("MELDESCHLUSS:" + schluss + ";18:00;\nWETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n"
                     "WETTKAMPF:2;E;1;;200;B;GL;M;SW;;;\nWETTKAMPF:3;E;1;4;50;L;GL;X;SW;;;\n"
                     "WERTUNG:3;E;1;JG;0;9999;;offen;\nPFLICHTZEIT:1;E;JG;0;9999;" + pflichtzeit + ";;\n",
                     8);
  };
  const std::string warnungen =
      "transfer-export: Warnung: Der Meldeschluss war am 01.03.2000, 18:00.\n"
      "transfer-export: Warnung: Pflichtzeit nicht erreicht: Muster, Lisa, Wk 1: 1:05,30 (Pflichtzeit 1:05,00)\n";
  // The first two rows use the same list and differ only in --streng, which keeps both warnings
  // and adds the refusal. In the third the required time equals the swimmer's 1:05,30, so an equal
  // time counts as reached.
  const struct {
    const char* fall;
    std::string liste, streng;
    int status;
    std::string fehler;
  } faelle[] = {
      {"Warnungen", liste("01.03.2000", "00:01:05,00"), "", 0, warnungen},
      {"streng", liste("01.03.2000", "00:01:05,00"), "--streng ", 1,
       warnungen + "transfer-export: mit --streng wird nichts geschrieben: die Regeln der Veranstaltung sind nicht "
                   "eingehalten\n"},
      {"streng und eingehalten", liste("01.03.2999", "00:01:05,30"), "--streng ", 0, ""},
  };
  for (const auto& f : faelle) {
    Meldeszenario s;
    Testordner ordner(s.veranstaltung);
    SchreibeMeldungen(ordner, s);
    ErsetzeDatei(ordner.Datei("Wettkampfdefinitionsliste.DSV8"), f.liste);
    // The option in streng brings its own trailing blank, so an empty one leaves the call well
    // formed.
    const Lauf lauf = Starte(std::string(TRANSFER_EXPORT) + " " + f.streng + "--versicherungen-bestaetigt '" + ordner.Pfad() + "'");
    EXPECT_EQ(lauf.status, f.status) << f.fall;
    EXPECT_EQ(lauf.fehler, f.fehler) << f.fall;
    // The archive must exist exactly when the status is 0, so the row with mere warnings has to
    // write it too.
    EXPECT_EQ(DateiExistiert(ordner.Datei("Export/010513-Musterstadt-Me-SVBeispiel09.Zip")), f.status == 0) << f.fall;
  }
}
