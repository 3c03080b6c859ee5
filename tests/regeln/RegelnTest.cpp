#include <gtest/gtest.h>

#include "Beispiele.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "dsv7/Definitionsliste.h"
#include "regeln/Regeln.h"

using namespace regeln;
using namespace std::chrono;

namespace {

Regeln RegelnDer(const std::string& mitte) {
  return RegelnAus(dsv7::LiesDefinitionsliste(Kurzliste(mitte), basis::Sprache::Deutsch));
}

const std::string Wettkampf1 = "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n";

}  // namespace

// Which times count for a meet swum on the 25-m course (Kurzliste): the window's first and
// last day are in it, the course must be the window's (AL any), and without a window every
// day counts on the meet's own course.
TEST(Regeln, NachweisFensterUndBahn) {
  const std::string ab = "NACHWEIS:01.01.2026;;50;\n", bis = "NACHWEIS:01.01.2026;30.06.2026;25;\n";
  const struct {
    std::string nachweis;
    Tag geschwommen;
    const char* bahn;
    bool zaehlt;
  } faelle[] = {
      {ab, 2025y / 12 / 31, "50", false},
      {ab, 2026y / 1 / 1, "50", true},
      {ab, 2030y / 1 / 1, "50", true},
      {ab, 2026y / 6 / 1, "25", false},
      {bis, 2026y / 6 / 30, "25", true},
      {bis, 2026y / 7 / 1, "25", false},
      {bis, 2026y / 3 / 1, "50", false},
      {"NACHWEIS:01.01.2026;;AL;\n", 2026y / 3 / 1, "33", true},
      {"NACHWEIS:01.01.2026;;AL;\n", 2026y / 3 / 1, "FW", true},
      {"NACHWEIS:01.01.2026;;fw;\n", 2026y / 3 / 1, "FW", true},
      {"NACHWEIS:01.01.2026;;FW;\n", 2026y / 3 / 1, "50", false},
      {"", 1990y / 1 / 1, "25", true},
      {"", 2026y / 3 / 1, "50", false},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(ZaehltAlsNachweis(RegelnDer(f.nachweis + Wettkampf1), f.geschwommen, f.bahn), f.zaehlt)
        << f.nachweis << " " << static_cast<int>(f.geschwommen.year()) << " " << f.bahn;
}

// The rules come with the meet folder's kept list, numbered as its event records.
TEST(Regeln, AusDemBewahrtenOrdner) {
  Testordner ordner;
  EXPECT_FALSE(LadeRegeln(ordner.Meldeordner(), basis::Sprache::Deutsch));
  basis::ErsetzeDatei(ordner.Datei("Wettkampfdefinitionsliste.DSV7"), Definitionsbeispiel());
  const std::optional<Regeln> r = LadeRegeln(ordner.Meldeordner(), basis::Sprache::Deutsch);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Meldeschluss, local_days(2002y / 3 / 1) + 18h);
  EXPECT_EQ(r->Bezeichnung, "EDV-Testwettkampf des SV NRW");
  EXPECT_EQ(r->Ausschreibung, "http://www.GibtsNicht.de");
  EXPECT_EQ(r->Veranstaltungsort->Name, "Schwimmstadion Duisburg-Wedau");
  EXPECT_EQ(r->Ausrichter->Kontakt.Name, "Biene, Petra");
  // records by section: 1 V, 2 V, 5 E and 101 F of section 1, then 3 E and 4 E of section 2
  ASSERT_EQ(r->Wettkaempfe.size(), 7u);
  EXPECT_EQ(r->Wettkaempfe[1].Pflichtzeiten.size(), 2u);
  EXPECT_EQ(r->Wettkaempfe[1].Pflichtzeiten[1].Hundertstel, 5600);
  EXPECT_EQ(r->Wettkaempfe[5].Jahr, 2002);
  EXPECT_TRUE(r->Wettkaempfe[2].Pflichtzeiten.empty());
}
