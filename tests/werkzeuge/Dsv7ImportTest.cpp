/*
 * Runs the import and export tools as separate processes and judges them by what a caller sees:
 * exit status, standard output, standard error and the files left behind. Status 0 means done, 1 a
 * refused or failed job and 2 a wrong call; paths of results go to standard output, messages to
 * standard error. The first tests cover the import alone, from a plain list to damaged, oversized,
 * piped and packed ones. The later ones chain the tools: a folder is made, entries are written
 * into it, and the exporter's archive and entry list are examined.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "Beispiele.h"
#include "Definitionslisten.h"
#include "Meldelistenpruefung.h"
#include "Meldeszenario.h"
#include "Programmlauf.h"
#include "basis/Datei.h"

using namespace basis;

namespace fs = std::filesystem;

namespace {

// The arguments reach the shell as one string, so callers must quote each path with Q.
Lauf Importiere(const std::string& argumente) { return Starte(std::string(DSV7_IMPORT) + " " + argumente); }
Lauf Exportiere(const std::string& argumente) { return Starte(std::string(TRANSFER_EXPORT) + " " + argumente); }

// Single quotes keep names such as "Ausschreibung (2027).txt" one argument, since the shell would
// otherwise act on the blank and the parentheses. The path itself must hold no single quote.
std::string Q(const std::string& pfad) { return "'" + pfad + "'"; }

// Directory order is unspecified, so the names are sorted to be compared with a fixed list. Hidden
// names such as ".Transfer-Sperre" are included, and the expected lists must be in byte order,
// capitals before small letters.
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
  EXPECT_EQ(lauf.ausgabe, ziel + "\n");
  EXPECT_EQ(lauf.fehler, "");
  // The whole content is compared, so a file more or less in a new meet folder fails here and the
  // list must be adapted with it.
  EXPECT_EQ(Namen(ziel), (std::vector<std::string>{".Transfer-Sperre", "M_Verein.dat", "MeldGeld.Dat", "Trans-D.hlp", "Trans-E.hlp",
                                                   "Trans-F.hlp", "Transfer", "Veranst.Tit",
                                                   "Wettkampfdefinitionsliste.DSV7", "WkTitel.Dat"}));
  // canonical follows symbolic links, so these two checks hold only if the entries lead to the
  // program and the help file themselves; a copy would have a path of its own.
  EXPECT_EQ(fs::canonical(ziel + "/Transfer"), fs::canonical(PROGRAMM));
  EXPECT_EQ(fs::canonical(ziel + "/Trans-E.hlp"), fs::canonical(std::string(HILFE_QUELLE) + "/Trans-E.hlp"));
}

TEST(Dsv7Import, FehlerKlarInDerSpracheUndOhneSpuren) {
  // The sources lie in a folder of their own, so that basis holds nothing but kaputt.DSV7 and
  // anything a failed import leaves there shows up.
  Testordner basis, quellen;
  const std::string kaputt = basis.Datei("kaputt.DSV7");
  ErsetzeDatei(kaputt, Ersetzt(Definitionsbeispiel(), "WETTKAMPF:3;E;2;;200;", "WETTKAMPF:3;E;2;;zweihundert;"));
  const std::string ziel = basis.Datei("Neu");
  // far beyond any list: refused before it is read
  const std::string riesig = quellen.Datei("riesig.DSV8");
  // The comma expression creates the file first and then yields its name for resize_file. 200u <<
  // 20 is 209,715,200 bytes, well beyond the 16 MB named in the expected message.
  std::filesystem::resize_file((ErsetzeDatei(riesig, "FORMAT:"), riesig), 200u << 20);
  ErsetzeDatei(quellen.Datei("a.DSV8"), Format8Beispiel());
  ErsetzeDatei(quellen.Datei("b.DSV8"), Definitionsbeispiel());
  // Both entries are complete lists, so it is their number and not their content that must cause
  // the refusal.
  ASSERT_EQ(Starte("cd '" + quellen.Pfad() + "' && zip -q zwei.DSV8z a.DSV8 b.DSV8").status, 0);
  // Only the first bytes are those of a Zip archive, which leads to the message on a damaged
  // archive instead of one on a faulty list.
  ErsetzeDatei(quellen.Datei("kaputt.DSV8z"), "PK\x03\x04 kein Archiv");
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
       "dsv7-import: The file \"" + basis.Datei("fehlt.DSV7") + "\" cannot be read.\nIt does not exist.\nPlease check its "
       "name and place.\n", 1},
      {"--sprache E " + Q(kaputt) + " " + Q(basis.Datei("fehlt/Neu")),
       "dsv7-import: The folder " + basis.Datei("fehlt") + ", in which the meet folder is to be made, does not exist.\n", 1},
      {"--sprache E " + Q(kaputt) + " ''", "dsv7-import: No folder is given in which the meet folder is to be made.\n", 1},
      {"--sprache E '' " + Q(ziel), "dsv7-import: No definition list is given.\n", 1},
      {"--sprache E " + Q(riesig) + " " + Q(ziel),
       "dsv7-import: The file " + riesig + " is larger than 16 MB and so no definition list (these rarely exceed 100 KB); "
       "it is not read.\n", 1},
      {"--sprache E " + Q(quellen.Datei("zwei.DSV8z")) + " " + Q(ziel),
       "dsv7-import: The Zip archive " + quellen.Datei("zwei.DSV8z") + " holds 2 files; a packed definition list holds "
       "exactly one.\n", 1},
      {"--sprache E " + Q(quellen.Datei("kaputt.DSV8z")) + " " + Q(ziel),
       "dsv7-import: The file " + quellen.Datei("kaputt.DSV8z") + " begins like a Zip archive (PK) but cannot be unpacked; "
       "it is probably damaged.\n", 1},
      {"--sprache E " + Q(basis.Pfad()) + " " + Q(ziel),
       "dsv7-import: The file \"" + basis.Pfad() + "\" cannot be read.\nUnder this name there is no ordinary file", 1},
      {"--sprache F " + Q(kaputt) + " " + Q(basis.Pfad()),
       "dsv7-import: Le dossier " + basis.Pfad() + " existe déjà ; il n'est pas écrasé.\n", 1},
      {Q(kaputt), "Aufruf: dsv7-import", 2},
      {"--sprache E --neu " + Q(kaputt) + " " + Q(ziel), "Usage: dsv7-import", 2},
  };
  // The cases share basis and the target "Neu", which works only because no case may create it; a
  // folder left by one would disturb the next.
  for (const auto& f : faelle) {
    const Lauf lauf = Importiere(f.argumente);
    EXPECT_EQ(lauf.status, f.status) << f.argumente << ": " << lauf.fehler;
    // The message is searched as a part of standard error, so a case may give just its beginning,
    // as the usage cases do.
    EXPECT_NE(lauf.fehler.find(f.meldung), std::string::npos) << f.argumente << ": " << lauf.fehler;
    // A caller that reads the folder name from standard output must get nothing from a failed run.
    EXPECT_EQ(lauf.ausgabe, "");
    EXPECT_EQ(Namen(basis.Pfad()), std::vector<std::string>{"kaputt.DSV7"}) << f.argumente;
  }
}

// The list is the user's own file: wherever it lies, behind a link, on standard input,
// under any name, packed; the folder may be given with a trailing "/".
TEST(Dsv7Import, DieListeAlsDateiDesNutzers) {
  // The lists lie in anderswo and the meets are made in basis, so a kept copy can't be mistaken
  // for the source.
  Testordner basis, anderswo;
  const std::string liste = anderswo.Datei("Ausschreibung (2027).txt");
  ErsetzeDatei(liste, Format8Beispiel());
  std::filesystem::create_symlink(liste, basis.Datei("verweis.DSV8"));
  ErsetzeDatei(anderswo.Datei("2027-03-14-Duisburg-Wk.DSV8"), Format8Beispiel());
  ASSERT_EQ(Starte("cd '" + anderswo.Pfad() + "' && zip -q liste.DSV8z 2027-03-14-Duisburg-Wk.DSV8").status, 0);
  const struct {
    const char* fall;
    std::string aufruf;  // %Z for the folder
  } faelle[] = {
      {"irgendwo, unter beliebigem Namen", Q(liste) + " %Z"},
      {"ein Verweis", Q(basis.Datei("verweis.DSV8")) + " %Z"},
      {"Standardeingabe aus einer Datei", "/dev/stdin %Z < " + Q(liste)},
      {"Standardeingabe aus einem Rohr", "/dev/stdin %Z", },
      {"gepackt", Q(anderswo.Datei("liste.DSV8z")) + " %Z"},
      {"Ordner mit Schrägstrich", Q(liste) + " %Z/"},
  };
  // Each case gets a new folder, Meet1 to Meet6, because an import refuses one that exists
  // already.
  int n = 0;
  for (const auto& f : faelle) {
    const std::string ziel = basis.Datei("Meet" + std::to_string(++n));
    std::string aufruf = f.aufruf;
    // Q is applied to the folder alone, so "%Z/" becomes '…/Meet6'/ and the shell joins the slash
    // to the quoted path. The expected output below is the path without that slash.
    aufruf.replace(aufruf.find("%Z"), 2, Q(ziel));
    // The pipe is chosen by the last word of the case's name, so renaming that case would leave it
    // without input from the list.
    const std::string rohr = std::string(f.fall).ends_with("Rohr") ? "cat " + Q(liste) + " | " : "";
    const Lauf lauf = Starte(rohr + DSV7_IMPORT + " " + aufruf);
    EXPECT_EQ(lauf.status, 0) << f.fall << ": " << lauf.fehler;
    EXPECT_EQ(lauf.ausgabe, ziel + "\n") << f.fall;
    // The copy is byte for byte the unpacked list, and it is named .DSV8 even where the source was
    // called .txt or came through /dev/stdin.
    EXPECT_EQ(Inhalt(ziel + "/Wettkampfdefinitionsliste.DSV8"), Format8Beispiel()) << f.fall;
  }
}

// Out of memory is a message naming the list, never the library's word for it.
TEST(Dsv7Import, SpeichermangelMitDerDatei) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the sanitizer reserves far more address space than any limit leaves";
#endif
  Testordner basis;
  const std::string liste = basis.Datei("gross.DSV8");
  // The list must stay below the 16 MB limit, or the refusal for size would come before memory
  // runs short.
  ErsetzeDatei(liste, GrosseDefinitionsliste(15'000'000));
  // ulimit -v counts in units of 1024 bytes, so 100000 leaves about 102 million bytes of address
  // space. It binds only the shell started here and the tool run from it, not the test program.
  const Lauf lauf = Starte("ulimit -v 100000 && " + std::string(DSV7_IMPORT) + " --sprache E " + Q(liste) + " " +
                           Q(basis.Datei("Meet")));
  EXPECT_EQ(lauf.status, 1);
  EXPECT_EQ(lauf.fehler, "dsv7-import: The memory does not suffice for the list " + liste +
                             "; please close other programs and try again.\n");
  EXPECT_EQ(Namen(basis.Pfad()), std::vector<std::string>{"gross.DSV8"});
}

// As the launcher opens a list: the folder made from it before, or a new one beside it;
// the copy a folder keeps names that folder; a folder from another list is refused.
TEST(Dsv7Import, OeffnenWieDerStarter) {
  Testordner basis;
  const std::string liste = basis.Datei("2027-03-14-Duisburg-Wk.DSV8");
  ErsetzeDatei(liste, Format8Beispiel());
  // With --oeffnen and no folder given, the target is the list's path without its extension.
  const std::string neben = basis.Datei("2027-03-14-Duisburg-Wk");
  const Lauf erster = Importiere("--oeffnen " + Q(liste));
  EXPECT_EQ(erster.ausgabe, neben + "\n") << erster.fehler;
  // The marker file stands for the user's entries: opening the list again must return this folder
  // without writing it anew, which the check for "meins" below proves.
  ErsetzeDatei(neben + "/EMeldung.Dat", "meins");
  EXPECT_EQ(Importiere("--oeffnen " + Q(liste)).ausgabe, neben + "\n");
  // Opened from inside the meet folder, the copy must lead to that folder and not to a new one
  // next to the copy.
  EXPECT_EQ(Importiere("--oeffnen " + Q(neben + "/Wettkampfdefinitionsliste.DSV8")).ausgabe, neben + "\n");
  EXPECT_EQ(Inhalt(neben + "/EMeldung.Dat"), "meins");
  ErsetzeDatei(basis.Datei("andere.DSV7"), Definitionsbeispiel());
  const Lauf fremd = Importiere("--sprache E --oeffnen " + Q(basis.Datei("andere.DSV7")) + " " + Q(neben));
  EXPECT_EQ(fremd.status, 1);
  EXPECT_EQ(fremd.fehler, "dsv7-import: The folder " + neben + " exists already and was not made from this list; please "
                          "give another one.\n");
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
  Meldeszenario s;
  // Two swimmer's starts and one relay start are entered; the list checked at the end shows how
  // they are translated. The start stored under 5 appears as 3 and the relay's 6 as 4, while "
  // 2:38,10" is widened to "00:02:38,10".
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
  // The order matters: the archive's path comes first, then the entry list's, one per line.
  EXPECT_EQ(lauf.ausgabe, archiv + "\n" + liste + "\n");
  EXPECT_EQ(Namen(ziel + "/Export"), (std::vector<std::string>{"020310-Duisburg-Me-SVBeispiel09.Zip",
                                                              "2002-03-10-Duisburg-SVBeispiel09-Me.DSV7"}));
  // The checker returns its complaints, so an empty vector means it found none.
  EXPECT_EQ(PruefeVereinsmeldeliste(Inhalt(liste)), std::vector<std::string>{});
  EXPECT_EQ(ZeilenMit(Inhalt(liste), {"STARTPN", "STARTST"}),
            (std::vector<std::string>{"STARTPN:1;1;00:01:01,02;", "STARTPN:1;3;00:02:38,10;", "STARTST:2;4;00:04:30,04;"}));
}

// A folder made from a format-8 list is answered in format 8, whatever --format says; the
// fees per swimmer and per section come from the kept list onto the entry form.
TEST(Dsv7Import, TransferExportAufEinemOrdnerAusFormat8) {
  Testordner basis;
  const std::string quelle = basis.Datei("liste.DSV8"), ziel = basis.Datei("Duisburg");
  ErsetzeDatei(quelle, Format8Beispiel());
  ASSERT_EQ(Importiere(Q(quelle) + " " + Q(ziel)).status, 0);
  Meldeszenario s;
  s.einzel = {SchwimmerSatz({.WkPass = "123456", .Meldungen = {{1, " 1:01,02"}, {5, " 2:38,10"}}})};
  // Without the relay the form's fees rest on one swimmer with two starts, which keeps the amounts
  // below easy to work out.
  s.staffel.clear();
  SchreibeMeldungen(ziel, s);
  const Lauf lauf = Exportiere("--format 7 --lastschrift --versicherungen-bestaetigt " + Q(ziel));
  const std::string liste = ziel + "/Export/2002-03-10-Duisburg-SVBeispiel09-Me.DSV8";
  EXPECT_EQ(lauf.status, 0) << lauf.fehler;
  EXPECT_EQ(lauf.ausgabe, ziel + "/Export/020310-Duisburg-Me-SVBeispiel09.Zip\n" + liste + "\n");
  EXPECT_EQ(PruefeVereinsmeldeliste(Inhalt(liste)), std::vector<std::string>{});
  EXPECT_EQ(ZeilenMit(Inhalt(liste), {"VEREIN"}), std::vector<std::string>{"VEREIN:SV Beispiel 09;1234;6;GER;J;"});
  // The form is read straight out of the archive. If popen fails, rtf stays empty and the searches
  // below fail instead of the test crashing.
  std::FILE* bogen = popen(("unzip -p " + Q(ziel + "/Export/020310-Duisburg-Me-SVBeispiel09.Zip") +
                            " Meldebogen_-_SVBeispiel09.rtf").c_str(),
                           "r");
  std::string rtf;
  char puffer[512];
  while (bogen && std::fgets(puffer, sizeof puffer, bogen)) rtf += puffer;
  if (bogen) pclose(bogen);
  // One swimmer at 1.50, two sections at 3.00.
  EXPECT_NE(rtf.find("Teilnehmermeldegeld"), std::string::npos);
  // The blanks in front belong to the check: without them 21.50 would match as well.
  EXPECT_NE(rtf.find("      1.50 Euro"), std::string::npos);
  EXPECT_NE(rtf.find("Abschnittspauschale"), std::string::npos);
  // Two sections at 3.00 make 6.00, so a fee charged just once would show 3.00 and fail.
  EXPECT_NE(rtf.find("      6.00 Euro"), std::string::npos);
}

// A folder without a definition list: the entry list in the format asked for, format 8
// where none is; the events come from the event records.
TEST(Dsv7Import, TransferExportMitFormatFuerJedenOrdner) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const std::string archiv = ordner.Datei("Export/010513-Musterstadt-Me-SVBeispiel09.Zip");
  // The name stops at ".DSV" because the loop appends the format's digit. It holds the first eight
  // letters of Musterstadt, while the archive's name has the town in full.
  const std::string liste = ordner.Datei("Export/2001-05-13-Musterst-SVBeispiel09-Me.DSV");
  const struct {
    const char* argumente;
    std::string format;
  } faelle[] = {{"", "8"}, {"--format 8 ", "8"}, {"--format 7 ", "7"}, {"--dsv7 ", "7"}};
  // The four runs export into the same folder, so an export must cope with files of earlier runs
  // and name only those it wrote itself.
  for (const auto& f : faelle) {
    const Lauf lauf = Exportiere(f.argumente + std::string("--versicherungen-bestaetigt ") + Q(ordner.Pfad()));
    EXPECT_EQ(lauf.status, 0) << lauf.fehler;
    EXPECT_EQ(lauf.ausgabe, archiv + "\n" + liste + f.format + "\n") << f.argumente;
    EXPECT_EQ(PruefeVereinsmeldeliste(Inhalt(liste + f.format)), std::vector<std::string>{}) << f.argumente;
  }
  // An unknown format is a wrong call, hence 2 and not the 1 of a list that can't be written.
  EXPECT_EQ(Exportiere("--format 9 --versicherungen-bestaetigt " + Q(ordner.Pfad())).status, 2);
  // Events the format cannot express: asked for, a clear message and exit 1; not asked for,
  // the same message and the other files.
  Musterwettkampf w;
  // The event gets only a number, a title and a date, so the details a definition list needs are
  // missing.
  w.WkNr = "4a";
  w.TitelD = "Spaßwettkampf";
  w.Datum = "13.05.2001";
  s.veranstaltung.Wettkaempfe.push_back(w);
  // The folder is written again from the extended scenario, as the exporter sees only the files
  // and not s.
  SchreibeVeranstaltungsdateien(ordner.Pfad(), s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const Lauf nicht = Exportiere("--sprache E --dsv7 --versicherungen-bestaetigt " + Q(ordner.Pfad()));
  EXPECT_EQ(nicht.status, 1);
  EXPECT_NE(nicht.fehler.find("format 7 cannot be written: the event 4a (Spaßwettkampf) does not give"), std::string::npos)
      << nicht.fehler;
  const Lauf ohne = Exportiere("--sprache E --versicherungen-bestaetigt " + Q(ordner.Pfad()));
  EXPECT_EQ(ohne.status, 0);
  // Only the archive is named, although the loop above left entry lists in Export.
  EXPECT_EQ(ohne.ausgabe, archiv + "\n");
  EXPECT_NE(ohne.fehler.find("format 8 cannot be written: the event 4a"), std::string::npos) << ohne.fehler;
  EXPECT_NE(ohne.fehler.find("The other files are written."), std::string::npos) << ohne.fehler;
}
