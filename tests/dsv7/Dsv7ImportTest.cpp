/*
 * Runs the import and export programs as separate processes and checks their exit status, both
 * output streams and the files they leave behind. Importiere turns a definition list into a meet
 * folder; two tests then put entries into a folder and let Exportiere make the archive and the
 * entry list from it. Each test works in a Testordner of its own, and because the import refuses a
 * folder that exists, targets are named inside it but not created beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Beispiele.h"
#include "Meldelistenpruefung.h"
#include "Meldeszenario.h"
#include "Programmlauf.h"
#include "basis/Datei.h"

using namespace basis;

namespace fs = std::filesystem;

namespace {

// The program paths come from macros set outside this code. The arguments are appended as they
// stand, so callers quote each path with Q.
Lauf Importiere(const std::string& argumente) { return Starte(std::string(DSV7_IMPORT) + " " + argumente); }
Lauf Exportiere(const std::string& argumente) { return Starte(std::string(TRANSFER_EXPORT) + " " + argumente); }

// Single quotes keep blanks in a path together on the command line; the path must hold no single
// quote itself.
std::string Q(const std::string& pfad) { return "'" + pfad + "'"; }

// A directory iterator promises no order, so the names are sorted to be comparable. The order is
// by bytes: ".Transfer-Sperre" comes before the letters, and "Trans-D.hlp" before "Transfer".
std::vector<std::string> Namen(const std::string& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

}  // namespace

TEST(Dsv7Import, LegtDenOrdnerAnUndNenntIhn) {
  Testordner basis;
  const std::string liste = std::string(DSV7_BEISPIELE) + "/2002-03-10-Duisburg-Wk.DSV7";
  const std::string ziel = basis.Datei("Duisburg");
  const Lauf lauf = Importiere(Q(liste) + " " + Q(ziel));
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  // Standard output carries the path of the new folder and nothing else, so that a caller can use
  // it directly.
  EXPECT_EQ(lauf.ausgabe, ziel + "\n");
  EXPECT_EQ(lauf.fehler, "");
  EXPECT_EQ(Namen(ziel), (std::vector<std::string>{".Transfer-Sperre", "M_Verein.dat", "MeldGeld.Dat", "Trans-D.hlp", "Trans-E.hlp",
                                                   "Trans-F.hlp", "Transfer", "Veranst.Tit",
                                                   "Wettkampfdefinitionsliste.DSV7", "WkTitel.Dat"}));
  // canonical resolves links, so equal paths mean that the folder's entry leads to the program
  // itself and is not a copy.
  EXPECT_EQ(fs::canonical(ziel + "/Transfer"), fs::canonical(PROGRAMM));
  EXPECT_EQ(fs::canonical(ziel + "/Trans-E.hlp"), fs::canonical(std::string(HILFE_QUELLE) + "/Trans-E.hlp"));
}

TEST(Dsv7Import, FehlerKlarInDerSpracheUndOhneSpuren) {
  Testordner basis;
  const std::string kaputt = basis.Datei("kaputt.DSV7");
  ErsetzeDatei(kaputt, Ersetzt(Definitionsbeispiel(), "WETTKAMPF:3;E;2;;200;", "WETTKAMPF:3;E;2;;zweihundert;"));
  const std::string ziel = basis.Datei("Neu");
  // Status 1 is a run that failed, 2 a wrong call, answered with the usage in the chosen language.
  // The row with the existing folder also passes the spoiled list, yet the message is about the
  // folder: that check comes before the list's fault is reported.
  const struct {
    std::string argumente, meldung;
    int status;
  } faelle[] = {
      {Q(kaputt) + " " + Q(ziel),
       "dsv7-import: Zeile 15: WETTKAMPF/Einzelstrecke ist keine Zahl: 'zweihundert'.\n", 1},
      {"--sprache E " + Q(kaputt) + " " + Q(ziel),
       "dsv7-import: Line 15: WETTKAMPF/Einzelstrecke is not a number: 'zweihundert'.\n", 1},
      {"--sprache F " + Q(ziel) + " " + Q(kaputt) + " ", "", 1},  // the folder is no list
      {"--sprache E " + Q(basis.Datei("fehlt.DSV7")) + " " + Q(ziel),
       "dsv7-import: The file \"" + basis.Datei("fehlt.DSV7") + "\" cannot be read.\n", 1},
      {"--sprache F " + Q(kaputt) + " " + Q(basis.Pfad()),
       "dsv7-import: Le dossier " + basis.Pfad() + " existe déjà ; il n'est pas écrasé.\n", 1},
      {Q(kaputt), "Aufruf: dsv7-import", 2},
      {"--sprache E --neu " + Q(kaputt) + " " + Q(ziel), "Usage: dsv7-import", 2},
  };
  for (const auto& f : faelle) {
    const Lauf lauf = Importiere(f.argumente);
    EXPECT_EQ(lauf.status, f.status) << f.argumente << ": " << lauf.fehler;
    // Searched for, not compared, since the usage text goes on after its first words.
    EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << f.argumente << ": " << lauf.fehler;
    EXPECT_EQ(lauf.ausgabe, "");
    // Neither the target nor a half-made folder may remain. The rows share one folder, so a trace
    // left by one would fail the later ones too.
    EXPECT_EQ(Namen(basis.Pfad()), std::vector<std::string>{"kaputt.DSV7"}) << f.argumente;
  }
}

TEST(Dsv7Import, HinweiseAufStandardfehler) {
  Testordner basis;
  const std::string liste = basis.Datei("liste.DSV7");
  ErsetzeDatei(liste, Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\nMELDEGELD:MANNSCHAFTMELDEGELD;50,00;;\n"));
  const Lauf lauf = Importiere("--sprache E " + Q(liste) + " " + Q(basis.Datei("Kurz")));
  EXPECT_EQ(lauf.status, 0);
  EXPECT_EQ(lauf.fehler, "dsv7-import: Line 6: the program does not charge the entry fee MANNSCHAFTMELDEGELD.\n");
}

// The imported folder serves the transfer as an organizer's folder does; the entry list
// of format 7 comes beside the archive.
TEST(Dsv7Import, TransferExportAufDemImportiertenOrdner) {
  Testordner basis;
  const std::string ziel = basis.Datei("Duisburg");
  ASSERT_EQ(Importiere(Q(std::string(DSV7_BEISPIELE) + "/2002-03-10-Duisburg-Wk.DSV7") + " " + Q(ziel)).status, 0);
  // Entries use the numbers of the folder, not those of the list: 5 and 6 here come out below as
  // events 3 and 4.
  Meldeszenario s;
  s.einzel = {SchwimmerSatz({.Familienname = "Keller",
                             .Vorname = "Simone",
                             .WkPass = "123456",
                             .Meldungen = {{1, " 1:01,02"}, {5, " 2:38,10"}}})};
  s.staffel = {StaffelSatz({.Altersklasse = "OFFENE WERTUNG", .Meldungen = {{6, " 4:30,04"}}})};
  SchreibeMeldungen(ziel, s);
  const Lauf lauf = Exportiere("--versicherungen-bestaetigt " + Q(ziel));
  const std::string archiv = ziel + "/Export/020310-Duisburg-Me-SVBeispiel09.Zip";
  const std::string liste = ziel + "/Export/2002-03-10-Duisburg-SVBeispiel09-Me.DSV7";
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.ausgabe, archiv + "\n" + liste + "\n");
  EXPECT_EQ(Namen(ziel + "/Export"), (std::vector<std::string>{"020310-Duisburg-Me-SVBeispiel09.Zip",
                                                              "2002-03-10-Duisburg-SVBeispiel09-Me.DSV7"}));
  EXPECT_EQ(PruefeVereinsmeldeliste(Inhalt(liste)), std::vector<std::string>{});
  // The times are brought to the form of the standard, " 1:01,02" becoming 00:01:01,02.
  EXPECT_EQ(ZeilenMit(Inhalt(liste), {"STARTPN", "STARTST"}),
            (std::vector<std::string>{"STARTPN:1;1;00:01:01,02;", "STARTPN:1;3;00:02:38,10;", "STARTST:2;4;00:04:30,04;"}));
}

TEST(Dsv7Import, TransferExportMitDsv7FuerJedenOrdner) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  // A folder that was not imported gets the archive alone unless --dsv7 is given.
  const Lauf ohne = Exportiere("--versicherungen-bestaetigt " + Q(ordner.Pfad()));
  EXPECT_EQ(ohne.ausgabe, ordner.Datei("Export/010513-Musterstadt-Me-SVBeispiel09.Zip") + "\n");
  // Runs over the Export folder of the first call, so an archive already there must not stop it.
  // The list's file name cuts the place to 8 characters, Musterst, while the archive keeps
  // Musterstadt.
  const Lauf mit = Exportiere("--dsv7 --versicherungen-bestaetigt " + Q(ordner.Pfad()));
  EXPECT_EQ(mit.status, 0) << mit.fehler;
  EXPECT_EQ(mit.ausgabe, ordner.Datei("Export/010513-Musterstadt-Me-SVBeispiel09.Zip") + "\n" +
                             ordner.Datei("Export/2001-05-13-Musterst-SVBeispiel09-Me.DSV7") + "\n");
  // Events the format cannot express: a clear message, exit 1.
  Musterwettkampf w;
  w.WkNr = "4a";
  w.TitelD = "Spaßwettkampf";
  w.Datum = "13.05.2001";
  s.veranstaltung.Wettkaempfe.push_back(w);
  // The folder was filled from the meet before event 4a was added, so its files have to be written
  // again.
  SchreibeVeranstaltungsdateien(ordner.Pfad(), s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const Lauf nicht = Exportiere("--sprache E --dsv7 --versicherungen-bestaetigt " + Q(ordner.Pfad()));
  EXPECT_EQ(nicht.status, 1);
  EXPECT_NE(nicht.fehler.find("the event 4a (Spaßwettkampf) does not give"), std::string::npos) << nicht.fehler;
}
