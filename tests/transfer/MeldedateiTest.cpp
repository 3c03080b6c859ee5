/*
 * Checks the text of the entry file that a club sends to the organiser. A scenario is changed in
 * memory, written to a test folder as data files and loaded back from there, so the tests cover
 * the reading of the records as well as the formatting. One test compares the complete file, the
 * parameterised ones look for a single changed line, and the rest cover which records are left out
 * and which errors stop the transfer. Starts refer to competitions by their place in the list,
 * which matters whenever a test adds or inserts one.
 */
#include <gtest/gtest.h>

#include <functional>
#include <system_error>

#include "Meldeszenario.h"
#include "basis/Datei.h"
#include "basis/Win1252.h"
#include "meet/Anwendung.h"
#include "transfer/Exportnamen.h"
#include "transfer/Meldedatei.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace meet;
using namespace transfer;
using namespace entries;

namespace {

// The scenario's entry file, from its folder as the transfer loads it.
std::string Meldedatei(const Meldeszenario& s) {
  // The folder has to outlive the loading. The returned text is complete before the folder object
  // is destroyed.
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  return transfer::Meldedatei(Geladen(ordner));
}

}  // namespace

// The unchanged scenario fixes the column widths and the order of the blocks. Distance, stroke and
// sex in a WETTKAMPF line come from the title and the kind of competition: "100 m Freistil" for
// women gives 100 F W, and a mixed relay gives X.
TEST(Meldedatei, KleinesBeispielByteFuerByte) {
  EXPECT_EQ(Meldedatei(Meldeszenario{}),
            Zeilen({"VEREINSMELDELISTE:",
                    "FORMAT: 5;",
                    "VERANSTALTUNG: Bezirksmeisterschaften 2001; Musterstadt;",
                    "ABSCHNITT:  1; 12.05.2001; 00:00;",
                    "ABSCHNITT:  2; 13.05.2001; 00:00;",
                    "WETTKAMPF:    1; 1;     100 F W; (* 100 m Freistil, weiblich *)",
                    "WETTKAMPF:    2; 2;     200 B M; (* 200 m Brust, männlich *)",
                    "WETTKAMPF:    3; 2;    4x50 L X; (* 4x50 m Lagen, mixed *)",
                    "VEREIN: SV Beispiel 09; VNKENNZAHL: 1234; LSV: 6; NATION: GER;",
                    "ANSPRECHPARTNER: Erika Muster; Hauptstr. 1; 12345; Musterstadt; Germany; +49 123 456789;???; ???;",
                    "KARIMELDUNG: Muster, Hans                  ; 2; ABSCHNITTE: 1; 2;",
                    "PNMELDUNG: Muster, Lisa                            ;         123456; W; 1990; ;",
                    "STARTS:   1;  1:05,30;",
                    "STMELDUNG: 1; offen;",
                    "STARTS:   3;  2:10,00;",
                    "DATEIENDE"}));
}

// One small change to a fresh scenario and the line it must produce. The first member also becomes
// the test's name, so it must be unique and made of letters and digits only.
struct Einzelzeile {
  const char* fall;
  std::function<void(Meldeszenario&)> aendere;
  std::string zeile;  // UTF-8; must appear as a whole line
};

class MeldedateiZeile : public testing::TestWithParam<Einzelzeile> {};

TEST_P(MeldedateiZeile, StehtSoInDerDatei) {
  Meldeszenario s;
  GetParam().aendere(s);
  const std::string inhalt = Meldedatei(s);
  // The line breaks on both sides demand a whole line, so a correct beginning with something extra
  // behind it fails. An expected text may hold a line break itself and then covers two
  // neighbouring lines, as in OhneStartNurStarts.
  EXPECT_NE(inhalt.find("\r\n" + Win1252(GetParam().zeile) + "\r\n"), std::string::npos) << Utf8(inhalt);
}

// The date differs from the 12th and 13th of the scenario's own sections, so a section line shows
// which competition its date was taken from.
Musterwettkampf Wk(const char* nr, const char* titel, int abschnitt, char art) {
  Musterwettkampf w;
  w.WkNr = nr;
  w.TitelD = titel;
  w.Abschnitt = abschnitt;
  w.Datum = "14.05.2001";
  w.WkArt = art;
  return w;
}

// Several cases pin down replacements. Club 9999 turns the pass number into 999999, and a blank
// pass becomes 000000. Passes are right-aligned to 15 places, but one of 20 digits is kept whole.
// Relay numbers 12 and 25 come out as 1 and 2, their first digit, and 0 comes out as 1. A title
// that names both Freistil and Lagen counts as F.
INSTANTIATE_TEST_SUITE_P(
    Zeilen, MeldedateiZeile,
    testing::Values(
        Einzelzeile{"Stunden",
                    [](Meldeszenario& s) {
                      s.veranstaltung.ZeitMitStunden = true;
                      s.veranstaltung.Wettkaempfe.push_back(Wk("4", "1500 m Freistil", 2, 'W'));
                      // With hours in use the first character carries them, counted from '@' as 0:
                      // "A0123,45" is 1 hour, 01 minutes and 23,45 seconds, and "@5901,23" has 0
                      // hours.
                      s.einzel[0].Meldungen[0] = {1, "A0123,45"};
                      s.einzel[0].Meldungen[1] = {4, "@5901,23"};
                    },
                    "STARTS:   1;  1h01:23,45;   4;  0h59:01,23;"},
        Einzelzeile{
            "TitelOhneMeter",
            [](Meldeszenario& s) { s.veranstaltung.Wettkaempfe.push_back(Wk("12", "Freistil-Sprint", 3, 'W')); },
            "WETTKAMPF:   12; 3;         F W; (* Freistil-Sprint, weiblich *)"},
        Einzelzeile{"Nationalmannschaft",
                    [](Meldeszenario& s) {
                      // A three-letter code in Verband stands for a nation: it goes into NATION,
                      // and LSV becomes 00. The default scenario prints a number under LSV and GER
                      // instead.
                      s.verein.ID = "0000";
                      s.verein.Verband = "AUT";
                    },
                    "VEREIN: SV Beispiel 09; VNKENNZAHL: 0000; LSV: 00; NATION: AUT;"},
        Einzelzeile{"Verein9999", [](Meldeszenario& s) { s.verein.ID = "9999"; },
                    "PNMELDUNG: Muster, Lisa                            ;         999999; W; 1990; ;"},
        Einzelzeile{"KampfrichterOhneAbschnitt",
                    [](Meldeszenario& s) { s.kampfrichter = {KampfrichterSatz("Muster, Hans", 4, {})}; },
                    "KARIMELDUNG: Muster, Hans                  ; 4; ABSCHNITTE:"},
        Einzelzeile{"Namenszusatz",
                    [](Meldeszenario& s) {
                      // Club 0000 overrides the swimmer's own pass, so 4711 must come out as
                      // 000000.
                      s.verein.ID = "0000";
                      s.einzel = {SchwimmerSatz(
                          {.Vorname = "jun.#Paul", .WkPass = "4711", .Jahrgang = "1988", .Geschlecht = 'M'})};
                    },
                    "PNMELDUNG: Muster, jun.#Paul                       ;         000000; M; 1988; ;"},
        Einzelzeile{"OhneStartNurStarts", [](Meldeszenario& s) { s.einzel = {SchwimmerSatz({.WkPass = "1"})}; },
                    "PNMELDUNG: Muster, Lisa                            ;              1; W; 1990; ;\r\nSTARTS:"},
        Einzelzeile{
            "SteuerzeichenImNamen",  // from a damaged file: no line of its own
            [](Meldeszenario& s) { s.einzel = {SchwimmerSatz({.Familienname = "A\r\nDATEIENDE", .WkPass = "1"})}; },
            "PNMELDUNG: A  DATEIENDE, Lisa                      ;              1; W; 1990; ;"},
        Einzelzeile{"LeererPass", [](Meldeszenario& s) { s.einzel = {SchwimmerSatz({.WkPass = "  "})}; },
                    "PNMELDUNG: Muster, Lisa                            ;         000000; W; 1990; ;"},
        Einzelzeile{"LangerPassVoll",
                    [](Meldeszenario& s) { s.einzel = {SchwimmerSatz({.WkPass = "12345678901234567890"})}; },
                    "PNMELDUNG: Muster, Lisa                            ;12345678901234567890; W; 1990; ;"},
        Einzelzeile{"Verband00", [](Meldeszenario& s) { s.verein.Verband = "#00"; },
                    "VEREIN: SV Beispiel 09; VNKENNZAHL: 1234; LSV: 1; NATION: GER;"},
        Einzelzeile{"Staffel0", [](Meldeszenario& s) { s.staffel[0].StaffelNummer = 0; }, "STMELDUNG: 1; offen;"},
        Einzelzeile{"Staffel12", [](Meldeszenario& s) { s.staffel[0].StaffelNummer = 12; }, "STMELDUNG: 1; offen;"},
        Einzelzeile{"Staffel25", [](Meldeszenario& s) { s.staffel[0].StaffelNummer = 25; }, "STMELDUNG: 2; offen;"},
        Einzelzeile{
            "FreistilVorLagen",
            [](Meldeszenario& s) { s.veranstaltung.Wettkaempfe.push_back(Wk("5", "100 m Lagen Freistil", 2, 'm')); },
            "WETTKAMPF:    5; 2;     100 F M; (* 100 m Lagen Freistil, männlich *)"},
        Einzelzeile{"RueckenUndSchmetterling",
                    [](Meldeszenario& s) { s.veranstaltung.Wettkaempfe.push_back(Wk("6", "50 m Rücken", 2, 'w')); },
                    "WETTKAMPF:    6; 2;      50 R W; (* 50 m Rücken, weiblich *)"}),
    [](const auto& info) { return std::string(info.param.fall); });

// The rule for a live entry: the template's marks or a negative SatzNr leave a record out.
TEST(Meldedatei, NurGemeldeteSchwimmerUndMannschaften) {
  // Each added record carries a time for an existing competition, so only its mark or its negative
  // number can be the reason for leaving it out. A missing start would not be one:
  // OhneStartNurStarts shows that such a swimmer is still listed.
  Meldeszenario s;
  s.einzel.push_back(SchwimmerSatz(
      {.Familienname = "???", .Vorname = "", .Jahrgang = "", .Geschlecht = 'M', .Meldungen = {{1, " 1:00,00"}}}));
  EinzelDatensatz geloescht =
      SchwimmerSatz({.Familienname = "Weg", .Vorname = "Willi", .Geschlecht = 'M', .Meldungen = {{1, " 1:00,00"}}});
  // Everything else in this record is valid, so the negative number alone has to exclude it.
  geloescht.SatzNr = -1;
  s.einzel.push_back(geloescht);
  s.staffel.push_back(StaffelSatz({.StaffelNummer = 2, .Altersklasse = "????", .Meldungen = {{3, " 2:00,00"}}}));
  StaffelDatensatz weg = StaffelSatz({.StaffelNummer = 3, .Meldungen = {{3, " 2:00,00"}}});
  weg.SatzNr = -1;
  s.staffel.push_back(weg);
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const transfer::Meldestand stand = Geladen(ordner);
  // The selection happens while loading: only the scenario's own swimmer and relay are left before
  // any text is built.
  EXPECT_EQ(stand.Einzel.size(), 1u);
  EXPECT_EQ(stand.Staffeln.size(), 1u);
  const std::string inhalt = transfer::Meldedatei(stand);
  for (const char* weg : {"???,", "Weg,", "STMELDUNG: 2", "STMELDUNG: 3"})
    EXPECT_EQ(inhalt.find(weg), std::string::npos) << weg;
}

TEST(Meldedatei, AbschnittNullOhneZeileUndWiederkehrenderAbschnitt) {
  Meldeszenario s;
  auto& wk = s.veranstaltung.Wettkaempfe;
  // Inserting at the front moves the other competitions one place back, so the existing starts now
  // point to different ones. The checks below look at section lines only and are not affected.
  wk.insert(wk.begin(), Wk("0", "25 m Brust", 0, 'W'));
  wk.push_back(Wk("8", "50 m Brust", 1, 'W'));
  const std::string inhalt = Meldedatei(s);
  EXPECT_EQ(inhalt.find("ABSCHNITT:  0"), std::string::npos);
  // The sections now run 0, 1, 2, 2, 1. A line is written when the section changes, not once per
  // section, so 1 appears a second time with the date of competition 8. The two lines touch
  // because the section lines stand together, ahead of the competitions.
  EXPECT_NE(inhalt.find("ABSCHNITT:  2; 13.05.2001; 00:00;\r\nABSCHNITT:  1; 14.05.2001; 00:00;\r\n"), std::string::npos);
}

TEST(Meldedatei, GesperrterWettkampfOhneZeileAberMitAbschnittUndStart) {
  Meldeszenario s;
  auto w = Wk("7", "50 m Schmetterling", 3, 'M');
  w.Gesperrt = true;
  s.veranstaltung.Wettkaempfe.push_back(w);
  // The 4 is the place in the list, not the competition's number: the scenario has three
  // competitions, so the one added above is fourth, and its start is printed under its number 7.
  s.einzel[0].Meldungen[1] = {4, " 0:40,00"};
  const std::string inhalt = Meldedatei(s);
  EXPECT_NE(inhalt.find("\r\nABSCHNITT:  3; 14.05.2001; 00:00;\r\n"), std::string::npos);
  // Being locked removes only the competition's own line. Its section and the starts entered for
  // it stay in the file.
  EXPECT_EQ(inhalt.find("WETTKAMPF:    7"), std::string::npos);
  EXPECT_NE(inhalt.find("\r\nSTARTS:   1;  1:05,30;   7;  0:40,00;\r\n"), std::string::npos);
}

TEST(Meldedatei, FehlerBrechenAbOhneDatei) {
  // Start 9 points past the three competitions, so the competition file is named rather than the
  // swimmer's. The length in std::string("#\0", 2) is needed because the constructor without it
  // would stop at the zero byte and leave just "#".
  const struct {
    const char* fall;
    std::function<void(Meldeszenario&)> aendere;
    std::string_view datei;  // the file the error names: the one that is damaged
  } faelle[] = {
      {"Start hinter dem letzten Wettkampf", [](Meldeszenario& s) { s.einzel[0].Meldungen[1] = {9, " 1:00,00"}; },
       Dateiname::Wettkaempfe},
      {"Verband ohne Ziffern", [](Meldeszenario& s) { s.verein.Verband = "#AB"; }, Dateiname::Verein},
      {"Verband mit NUL", [](Meldeszenario& s) { s.verein.Verband = std::string("#\0", 2); }, Dateiname::Verein}};
  for (const auto& f : faelle) {
    Meldeszenario s;
    f.aendere(s);
    Testordner ordner(s.veranstaltung);
    SchreibeMeldungen(ordner, s);
    try {
      // Loading happens inside the try block too, so an error counts whether it comes from reading
      // the records or from building the text.
      transfer::FuehreTransferDurch(Geladen(ordner), 0, 0, OhneDruck);
      ADD_FAILURE() << f.fall;
    } catch (const Dateifehler& e) {
      EXPECT_EQ(e.Datei(), FindeDatei(ordner.Pfad(), f.datei)) << f.fall;
    }
    // Not even the folder may exist, so the text must be finished before anything is created on
    // disk.
    EXPECT_FALSE(OrdnerExistiert(Exportordner(ordner.Pfad()))) << f.fall;
  }
}
