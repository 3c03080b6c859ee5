#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string_view>

#include "Meldeszenario.h"
#include "basis/Datei.h"
#include "basis/Win1252.h"
#include "meet/Meldeordner.h"
#include "meldestand/Bemerkungen.h"
#include "meldestand/Exportnamen.h"
#include "meldestand/Formulartexte.h"
#include "vereinsmeldeliste/Vereinsmeldeliste.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace entries;
using namespace meldestand;

namespace {

// Pauschale 0, starts at 5 and 7.5: a total of 12.5.
Meldeszenario ZwoelfFuenfzig() {
  Meldeszenario s;
  s.veranstaltung.Pauschale = 0;
  return s;
}

}  // namespace

// Only what the entry file reports is counted and charged: not a record left with the
// template's surname or without an age class, nor a deleted one.
TEST(Meldegeld, ZaehltDieGemeldetenStartsUndSummiert) {
  Meldeszenario s;  // Pauschale 2.5; fees 5, 5, 7.5
  s.einzel.push_back(SchwimmerSatz(
      {.Vorname = "Max", .Jahrgang = "1991", .Geschlecht = 'M', .Meldungen = {{1, " 1:00,00"}, {2, " 2:00,00"}}}));
  s.einzel.push_back(SchwimmerSatz(
      {.Familienname = "???", .Vorname = "", .Jahrgang = "", .Geschlecht = 'M', .Meldungen = {{2, " 2:00,00"}}}));
  EinzelDatensatz geloescht =
      SchwimmerSatz({.Familienname = "Weg", .Vorname = "Willi", .Geschlecht = 'M', .Meldungen = {{1, " 1:00,00"}}});
  geloescht.SatzNr = -1;
  s.einzel.push_back(geloescht);
  s.staffel.push_back(StaffelSatz({.StaffelNummer = 2, .Altersklasse = "????", .Meldungen = {{3, " 2:00,00"}}}));
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const Meldezahlen z = ZaehleMeldungen(Geladen(ordner));
  EXPECT_EQ(z.AnzahlEinzelstarts, 3);
  EXPECT_EQ(z.AnzahlStaffelstarts, 1);
  EXPECT_EQ(z.MeldegeldEinzel, Real48::Aus(15));
  EXPECT_EQ(z.MeldegeldStaffel, Real48::Aus(7.5));
  EXPECT_EQ(z.MeldegeldGesamt, Real48::Aus(25));
  EXPECT_EQ(z.Pauschale(), Real48::Aus(2.5));
}

// Fees the fee file cannot hold come with the loaded meet from its definition list.
TEST(Meldegeld, JeSchwimmerMitEinzelmeldungUndJeGemeldetemAbschnitt) {
  const struct {
    const char* fall;
    bool schwimmer, pauschalen;
    int teilnehmer, abschnitte;
    double gesamt;
  } faelle[] = {
      // Pauschale 2.5, Lisa in event 1 (section 1) at 5, Max in event 2 (section 2) at 5,
      // the team in event 3 (section 2) at 7.5; 2 x 3 for the swimmers, 2 x 10 for the sections.
      {"Schwimmer und Staffel", true, true, 2, 2, 46},
      {"nur die Staffel", false, true, 0, 1, 2.5 + 7.5 + 10},
      {"ohne solche Gebühren", true, false, 0, 0, 20},
  };
  for (const auto& f : faelle) {
    Meldeszenario s;
    s.einzel.push_back(SchwimmerSatz({.Vorname = "Max", .Geschlecht = 'M', .Meldungen = {{2, " 2:00,00"}}}));
    s.einzel.push_back(SchwimmerSatz({.Vorname = "Ohnestart", .Geschlecht = 'M'}));
    if (!f.schwimmer) s.einzel.clear();
    Testordner ordner(s.veranstaltung);
    SchreibeMeldungen(ordner, s);
    Meldestand stand = Geladen(ordner);
    if (f.pauschalen) stand.Teilnehmermeldegeld = Real48::Aus(3), stand.Abschnittspauschale = Real48::Aus(10);
    const Meldezahlen z = ZaehleMeldungen(stand);
    EXPECT_EQ(z.MeldegeldGesamt, Real48::Aus(f.gesamt)) << f.fall;
    EXPECT_EQ(z.Pauschale(), Real48::Aus(2.5)) << f.fall;
    EXPECT_EQ(z.Teilnehmer.has_value(), f.pauschalen) << f.fall;
    EXPECT_EQ(z.Abschnitte.has_value(), f.pauschalen) << f.fall;
    if (!f.pauschalen) continue;
    EXPECT_EQ(z.Teilnehmer->Anzahl, f.teilnehmer) << f.fall;
    EXPECT_EQ(z.Teilnehmer->Meldegeld, Real48::Aus(3 * f.teilnehmer)) << f.fall;
    EXPECT_EQ(z.Abschnitte->Anzahl, f.abschnitte) << f.fall;
    EXPECT_EQ(z.Abschnitte->Meldegeld, Real48::Aus(10 * f.abschnitte)) << f.fall;
  }
}

TEST(Meldegeld, StartOhneGebuehrensatzBrichtAb) {
  Meldeszenario s;  // the team's start in event 3
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  KuerzeMeldegeld(ordner, 3);
  try {
    Geladen(ordner);
    ADD_FAILURE() << "a start without its fee was loaded";
  } catch (const Dateifehler& e) {
    EXPECT_EQ(e.Datei(), FindeDatei(ordner.Pfad(), "MeldGeld.Dat"));
    EXPECT_TRUE(e.code() == Dateiproblem::FehlendesMeldegeld);
  }
}

TEST(Meldegeld, Betragstexte) {
  const struct {
    long double betrag;
    Sprache sprache;
    const char* text;
  } faelle[] = {{12.5L, Sprache::Deutsch, "     12,50"}, {12.5L, Sprache::Englisch, "     12.50"}, {12.5L, Sprache::Franzoesisch, "     12,50"},
                {0, Sprache::Deutsch, "      0,00"},    {1234567.891L, Sprache::Deutsch, "1234567,89"}, {12345678.5L, Sprache::Englisch, "12345678.50"}};
  for (const auto& f : faelle) EXPECT_EQ(Betragstext(Real48::Aus(f.betrag), f.sprache), f.text) << f.text;
}

TEST(Meldegeld, AngabenNachSprache) {
  const Meldeszenario s = ZwoelfFuenfzig();
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const Meldezahlen z = ZaehleMeldungen(Geladen(ordner));
  const std::array<std::string, 6> deutsch{Win1252("Die Meldedatei wird erstellt für"), "", "1 Einzelmeldungen",
                                           "1 Staffelmeldungen", "", "Meldegeld:        12,50 Euro"};
  const std::array<std::string, 6> englisch{"The Entering-File will be created for", "", "1 individual entries",
                                            "1 relay-entries", "", "Entering-Fee:        12.50 Euro"};
  EXPECT_EQ(Angaben(z, Sprache::Deutsch), deutsch);
  EXPECT_EQ(Angaben(z, Sprache::Englisch), englisch);
  EXPECT_EQ(Angaben(z, Sprache::Keine), (std::array<std::string, 6>{}));
  // A team fee of team competitions is named, and left out of the total.
  meldestand::Meldezahlen mitMannschaft = z;
  mitMannschaft.Mannschaftmeldegeld = Real48::Aus(50);
  EXPECT_EQ(Angaben(mitMannschaft, Sprache::Deutsch)[4], "zzgl. Mannschaftmeldegeld");
  EXPECT_EQ(Angaben(mitMannschaft, Sprache::Franzoesisch)[4], Win1252("plus droits d'équipe"));
  EXPECT_EQ(Angaben(mitMannschaft, Sprache::Englisch)[5], englisch[5]);
}

TEST(Versicherungen, DreiSprachenInWindows1252) {
  EXPECT_EQ(Versicherungstexte(Sprache::Deutsch)[0], Win1252("Versicherung gemäß deutscher Wettkampf-Bestimmungen :"));
  EXPECT_EQ(Versicherungstexte(Sprache::Englisch)[4], " do have the license requirements of their association");
  EXPECT_EQ(Versicherungstexte(Sprache::Franzoesisch)[1], "Les participants et \xE9quipes inscrits");
  EXPECT_EQ(Versicherungstexte(Sprache::Franzoesisch)[2].substr(0, 35), " doivent prouver leur \xE9tat de sant\xE9");
}

TEST(Bemerkungen, HoechstensZehnZeilenZuNeunzigZeichen) {
  // Eleven lines, one more than allowed. The first is one character too long and loses its last
  // one; the second has exactly 90 and must stay whole.
  std::vector<std::string> zeilen(11, "x");
  zeilen[0] = std::string(91, 'a');
  zeilen[1] = std::string(90, 'b');
  const auto begrenzt = Begrenzt(zeilen);
  // ASSERT, not EXPECT, since the lines below index into the result.
  ASSERT_EQ(begrenzt.size(), 10u);
  EXPECT_EQ(begrenzt[0], std::string(90, 'a'));
  EXPECT_EQ(begrenzt[1], std::string(90, 'b'));
}

TEST(Bemerkungen, DateiMitCrLfInWindows1252) {
  Testordner ordner;
  SchreibeBemerkungen(ordner.Pfad(), {"Zeile 1", "", "\xE4rger"});
  EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "Zeile 1\r\n\r\n\xE4rger\r\n");
  // Reading is more lenient than writing: CR LF, a bare LF and a last line without any ending each
  // give one line, with no stray CR left in the text.
  ErsetzeDatei(ordner.Datei("Bemerk.Dat"), "eins\r\nzwei\nohne Ende");
  EXPECT_EQ(LiesBemerkungen(ordner.Pfad()), (std::vector<std::string>{"eins", "zwei", "ohne Ende"}));
  // A lone line end is one empty line, not an empty list.
  ErsetzeDatei(ordner.Datei("Bemerk.Dat"), "\r\n");
  EXPECT_EQ(LiesBemerkungen(ordner.Pfad()), std::vector<std::string>{""});
}

TEST(Exportnamen, Basisnamen) {
  const std::string ue100(100, '\xFC');
  std::string ue150 = "010513-Ort-Me-";
  while (ue150.size() < 150) ue150 += "ue";
  const struct {
    const char* fall;
    std::string ort, verein, basis, vereinsteil;
  } faelle[] = {
      {"Beispiel", "Musterstadt (Halle)", Win1252("SC Möwe 1921 e.V."), "010513-Musterstadt_Halle_-Me-SCMoewe1921e.V.",
       "SCMoewe1921e.V."},
      {"Umlaute", Win1252("Überlingen"), Win1252("Großer SV Ärzte Öhringen Ü"),
       "010513-Ueberlingen-Me-GrosserSVAerzteOehringenUe", "GrosserSVAerzteOehringenUe"},
      {"Sonderzeichen", Win1252("Café/&'"), "  A  B  ", "010513-Caf____-Me-AB", "AB"},
      {"Schnitt150", "Ort", ue100, ue150, ue150.substr(14)},
      {"OrtMitMe", "Bad -Me- Stadt", "SV", "010513-Bad-Me-Stadt-Me-SV", "Stadt-Me-SV"},
      {"Windows", "Aux.", "Con <>:\"|?*", "010513-Aux.-Me-Con_______", "Con_______"},
  };
  for (const auto& f : faelle) {
    const std::string basis = Basisname("13.05.2001", f.ort, f.verein);
    EXPECT_EQ(basis, f.basis) << f.fall;
    EXPECT_EQ(Vereinsteil(basis), f.vereinsteil) << f.fall;
  }
}

// What Windows refuses in a name or changes there: the characters <>:"/\|?* and the
// control characters, a dot or a blank at the end, a device name (CON, PRN, AUX, NUL,
// COM1-9, LPT1-9) before the first dot.
namespace {
bool WindowsBehaeltDenNamen(const std::string& name) {
  if (name.empty() || name.back() == '.' || name.back() == ' ') return false;
  for (const char c : name)
    if (static_cast<unsigned char>(c) < 32 || std::string_view("<>:\"/\\|?*").find(c) != std::string_view::npos)
      return false;
  std::string vorne = name.substr(0, name.find('.'));
  for (char& c : vorne) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const char* geraet : {"CON", "PRN", "AUX", "NUL"})
    if (vorne == geraet) return false;
  return !(vorne.size() == 4 && (vorne.starts_with("COM") || vorne.starts_with("LPT")) && std::isdigit(vorne[3]));
}
}  // namespace

// Every name a transfer writes, from whatever the club, the venue and the organizer's date
// hold, is one that Windows keeps as it is, and the same on every system, so the archive
// and the files beside it agree.
TEST(Exportnamen, JederNameBleibtUnterWindowsWieEr) {
  for (const char* datum : {"13.05.2001", "1:.0/.20|*", "", "31.12.9999"})
    for (const char* ort : {"Aux.", "<>:\"|?*", "NUL", "Ort. ", "", "C:\\Windows"})
      for (const char* verein : {"Con", "SV Aux", "COM1", "a/b\\c", "...", "", "LPT9 "}) {
        const std::string basis = Basisname(datum, Win1252(ort), Win1252(verein));
        const std::string teil = Vereinsteil(basis);
        for (const std::string& name : {MeldedateiName(basis), ArchivName(basis), MeldebogenName(teil), ListenName(teil, 1),
                                        vereinsmeldeliste::Meldelistenname(datum, Win1252(ort), Win1252(verein), 7),
                                        vereinsmeldeliste::Meldelistenname(datum, Win1252(ort), Win1252(verein), 8)})
          EXPECT_TRUE(WindowsBehaeltDenNamen(name)) << name;
      }
}

TEST(Exportnamen, DokumentnamenDreistellig) {
  // Three digits are a minimum width: 12 is padded to 012, 1234 keeps all four.
  EXPECT_EQ(ListenName("SV", 12), "Liste_der_Meldungen_-_SV(012).rtf");
  EXPECT_EQ(ListenName("SV", 1234), "Liste_der_Meldungen_-_SV(1234).rtf");
  EXPECT_EQ(MeldebogenName("SV"), "Meldebogen_-_SV.rtf");
}

TEST(Exportnamen, DatumDesLetztenWettkampfs) {
  Meldeszenario s;
  // The copy goes to the end of the list with an earlier date than the scenario's 13.05.2001. The
  // expected 010511 shows that the last list entry decides, not the latest date.
  auto w = s.veranstaltung.Wettkaempfe.front();
  w.Datum = "11.05.2001";
  s.veranstaltung.Wettkaempfe.push_back(w);
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const std::string basis = Basisname(Geladen(ordner));
  EXPECT_EQ(basis, "010511-Musterstadt-Me-SVBeispiel09");
  EXPECT_EQ(Vereinsteil(basis), "SVBeispiel09");
}

TEST(Exportnamen, ExportAlsDateiBrichtAb) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  ErsetzeDatei(ordner.Datei("Export"), "");
  try {
    transfer::FuehreTransferDurch(Geladen(ordner), 0, 0, OhneDruck);
    ADD_FAILURE() << "a file named Export was taken for the folder";
  } catch (const Dateifehler& e) {
    EXPECT_EQ(e.Datei(), ordner.Datei("Export"));
    EXPECT_TRUE(e.code() == Dateiproblem::KeinOrdner);
  }
}

// A transfer removes the PDF copies and the loose entry list of format 7 an earlier one
// left, and only those: other names and anything but a regular file stay.
TEST(Exportnamen, FruehereLoseDateienGehen) {
  namespace fs = std::filesystem;
  const Testordner draussen;  // made first: the meet folder becomes the program folder
  ErsetzeDatei(draussen.Datei("fremd.pdf"), "fremd");
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  LegeOrdnerAn(ordner.Datei("Export"));
  for (const char* alt : {"Meldebogen_1.pdf", "Meldebogen_2.pdf", "Meldeliste_1.pdf", "Meldeliste_12.pdf",
                          "2001-05-13-Musterst-SVBeispiel09-Me.DSV7"})
    ErsetzeDatei(ordner.Datei("Export/") + alt, "alt");
  const char* bleiben[] = {"Meldebogen_x.pdf", "Meldebogen_.pdf", "Meldeliste_2.pdf.alt", "meldebogen_3.pdf", "Brief.pdf",
                           "Wk.DSV7"};
  for (const char* name : bleiben) ErsetzeDatei(ordner.Datei("Export/") + name, "bleibt");
#ifndef _WIN32  // std::filesystem makes no links on Windows
  fs::create_symlink(draussen.Datei("fremd.pdf"), ordner.Datei("Export/Meldeliste_7.pdf"));
#endif

  transfer::FuehreTransferDurch(
      Geladen(ordner), 1, 0, [&](int k, int, const Seitenplan&, const transfer::Druckablage& ablage) {
        ablage(DruckdateiName(MeldebogenDruck, k), "neu");
        ablage(DruckdateiName(MeldelisteDruck, k), "neu");
      });
  EXPECT_EQ(Inhalt(ordner.Datei("Export/Meldebogen_1.pdf")), "neu");
  EXPECT_EQ(Inhalt(ordner.Datei("Export/Meldeliste_1.pdf")), "neu");
  EXPECT_FALSE(fs::exists(ordner.Datei("Export/Meldebogen_2.pdf")));
  EXPECT_FALSE(fs::exists(ordner.Datei("Export/Meldeliste_12.pdf")));
  EXPECT_FALSE(fs::exists(ordner.Datei("Export/2001-05-13-Musterst-SVBeispiel09-Me.DSV7")));
  for (const char* name : bleiben) EXPECT_EQ(Inhalt(ordner.Datei("Export/") + name), "bleibt") << name;
#ifndef _WIN32
  EXPECT_TRUE(fs::is_symlink(ordner.Datei("Export/Meldeliste_7.pdf")));
#endif
  EXPECT_EQ(Inhalt(draussen.Datei("fremd.pdf")), "fremd");
}

#ifndef _WIN32  // links of POSIX systems; the Windows tests put a junction in place of Export
// A link in the meet folder is followed where it leads to its own folder and refused where
// it leads out: Export as a link, a link under the archive's name. The documents that only
// go into the archive are never written, so links under their names stay as they are.
TEST(Exportnamen, VerweiseImExportNachDerEinenRegel) {
  namespace fs = std::filesystem;
  const std::string archiv = "Export/010513-Musterstadt-Me-SVBeispiel09.Zip";
  const struct {
    const char* fall;
    std::string verweis;  // in the meet folder
    bool draussen;        // leading outside, else to a name beside it
    Dateischritt schritt;  // of the refusal, when it leads outside
  } faelle[] = {
      {"Export nach draussen", "Export", true, Dateischritt::OrdnerAnlegen},
      {"Export im Ordner", "Export", false, {}},
      {"Archiv nach draussen", archiv, true, Dateischritt::Schreiben},
      {"Archiv im Ordner", archiv, false, {}},
      {"Meldedatei", "Export/010513-Musterstadt-Me-SVBeispiel09.DSV", true, {}},
      {"Meldebogen", "Export/Meldebogen_-_SVBeispiel09.rtf", true, {}},
  };
  for (const auto& f : faelle) {
    const Testordner draussen;
    ErsetzeDatei(draussen.Datei("fremd"), "fremd");
    Meldeszenario s;
    Testordner ordner(s.veranstaltung);
    SchreibeMeldungen(ordner, s);
    const bool export_ = f.verweis == "Export";
    if (export_ && f.draussen) {
      fs::create_directory_symlink(draussen.Pfad(), ordner.Datei("Export"));
    } else if (export_) {
      fs::create_directory(ordner.Datei("Ausgabe"));
      fs::create_directory_symlink("Ausgabe", ordner.Datei("Export"));
    } else if (LegeOrdnerAn(ordner.Datei("Export")); f.draussen) {
      fs::create_symlink(draussen.Datei("fremd"), ordner.Datei(f.verweis));
    } else {
      ErsetzeDatei(ordner.Datei("Export/Archiv.Zip"), "alt");
      fs::create_symlink("Archiv.Zip", ordner.Datei(f.verweis));
    }
    const bool abgewiesen = f.draussen && (export_ || f.verweis == archiv);
    try {
      transfer::FuehreTransferDurch(Geladen(ordner), 0, 0, OhneDruck);
      EXPECT_FALSE(abgewiesen) << f.fall;
    } catch (const Dateifehler& e) {
      EXPECT_TRUE(abgewiesen) << f.fall << ": " << e.what();
      EXPECT_EQ(e.Schritt(), f.schritt) << f.fall << ": " << e.what();
      EXPECT_EQ(e.Datei(), ordner.Datei(f.verweis)) << f.fall;
      EXPECT_TRUE(e.code() == Dateiproblem::AusserhalbDesOrdners) << f.fall << ": " << e.what();
    }
    EXPECT_TRUE(fs::is_symlink(ordner.Datei(f.verweis))) << f.fall;
    EXPECT_EQ(Inhalt(draussen.Datei("fremd")), "fremd") << f.fall;
    EXPECT_EQ(std::distance(fs::directory_iterator(draussen.Pfad()), {}), 1) << f.fall;
    const std::string wohin = export_ ? "Ausgabe/010513-Musterstadt-Me-SVBeispiel09.Zip" : "Export/Archiv.Zip";
    if (!f.draussen) {
      EXPECT_EQ(Inhalt(ordner.Datei(wohin)).substr(0, 2), "PK") << f.fall;  // where the link leads
    }
  }
}
#endif
