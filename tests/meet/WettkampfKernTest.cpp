/*
 * Checks how a meet's events and fees are read: date range, lookup by number and by record,
 * birth-year limits, titles by language and entry fees. Where a file matters, Testordner writes a
 * sample meet to disk and the list is loaded back through Lies, so writing and reading are tested
 * together. The birth-year and title tests skip the disk and turn a sample event straight into a
 * record with AlsDatensatz.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <system_error>

#include "Testordner.h"
#include "basis/Win1252.h"
#include "meet/Meldegeld.h"
#include "meet/Meldeordner.h"
#include "meet/Wettkampf.h"

using namespace basis;
using namespace meet;

namespace {

Musterveranstaltung MitDaten(std::vector<std::string> daten) {
  std::vector<Musterwettkampf> wettkaempfe;
  for (const auto& d : daten) wettkaempfe.push_back({.TitelD = "50 m Freistil", .Datum = d});
  return KleineVeranstaltungMit(wettkaempfe);
}

TEST(Wettkaempfe, Datumsbereich) {
  struct Fall {
    std::vector<std::string> daten;
    std::string bereich;
  };
  // Dates compare by year first: as plain text 01.01.2000 would sort before 31.12.1999. With no
  // event the two starting bounds remain, the late one on the left. For kaputt the upper bound
  // becomes utka, its fourth and fifth characters followed by its first two, while the lower bound
  // stays put.
  const std::vector<Fall> faelle = {
      {{}, "31.12.3000  -  01.01.1800"},
      {{"04.06.2006", "03.06.2006"}, "03.06.2006  -  04.06.2006"},
      {{"13.05.2001"}, "13.05.2001  -  13.05.2001"},
      {{"31.12.1999", "01.01.2000"}, "31.12.1999  -  01.01.2000"},
      {{"kaputt"}, "31.12.3000  -  ..utka"},  // not a date: used as it stands, never a crash
  };
  for (const auto& f : faelle) {
    Testordner ordner(MitDaten(f.daten));
    EXPECT_EQ(Datumsbereich(Wettkampfliste::Lies(ordner.Meldeordner().Datei(Dateiname::Wettkaempfe))), f.bereich);
  }
}

TEST(Wettkaempfe, LeereWettkampfdatei) {
  Testordner ordner(KleineVeranstaltung());
  // The temporary stream closes at the end of this statement, so the file is there with zero bytes
  // when Lies opens it.
  std::ofstream(ordner.Datei("WkTitel.Dat"), std::ios::binary | std::ios::trunc);
  const Wettkampfliste liste = Wettkampfliste::Lies(ordner.Meldeordner().Datei(Dateiname::Wettkaempfe));
  EXPECT_EQ(liste.Anzahl(), 0u);
  EXPECT_EQ(liste.SucheWkNrNum("1"), 0);
  EXPECT_EQ(liste.Wettkampf(1), nullptr);
  EXPECT_EQ(Datumsbereich(liste), "31.12.3000  -  01.01.1800");
}

TEST(Wettkaempfe, SucheNachNummerUndNachSatz) {
  Testordner ordner(KleineVeranstaltung());
  const Wettkampfliste liste = Wettkampfliste::Lies(ordner.Meldeordner().Datei(Dateiname::Wettkaempfe));
  // Record 0 is counted too, so four records mean events 1 to 3; this also leaves 0 free to mean
  // not found in SucheWkNrNum.
  EXPECT_EQ(liste.Anzahl(), 4u);
  EXPECT_EQ(liste.SucheWkNrNum("   2"), 2);
  EXPECT_EQ(liste.SucheWkNrNum("3 "), 3);
  EXPECT_EQ(liste.SucheWkNrNum("0"), 0);
  EXPECT_EQ(liste.SucheWkNrNum("99"), 0);
  EXPECT_EQ(liste.Wettkampf(0), nullptr);   // record 0 is no event
  EXPECT_EQ(liste.Wettkampf(4), nullptr);   // beyond the file
  EXPECT_EQ(liste.Wettkampf(-1), nullptr);  // a negative WkNum from a damaged slot
  ASSERT_NE(liste.Wettkampf(3), nullptr);
  EXPECT_EQ(liste.Wettkampf(3)->WkArt, 'x');
}

TEST(Wettkaempfe, OffeneJahrgangsgrenzen) {
  Musterwettkampf wk;
  struct Fall {
    std::string von, bis, jahrgang;
    bool zugelassen;
  };
  // Both limits belong to the range: 1990 to 1995 admits 1995 and refuses 1996. The text u.ä.
  // leaves the lower end open, u.j. the upper.
  const std::vector<Fall> faelle = {
      {"u.ä.", "u.j.", "1900", true}, {"u.ä.", "u.j.", "2100", true}, {"1990", "u.j.", "1989", false},
      {"1990", "u.j.", "1990", true}, {"u.ä.", "1980", "1980", true}, {"u.ä.", "1980", "1981", false},
      {"1990", "1995", "1995", true}, {"1990", "1995", "1996", false},
  };
  for (const auto& f : faelle) {
    wk.Von = f.von;
    wk.Bis = f.bis;
    EXPECT_EQ(JahrgangZugelassen(AlsDatensatz(wk), f.jahrgang), f.zugelassen) << f.von << f.bis << f.jahrgang;
  }
}

TEST(Meldegeld, PauschaleUndGebuehren) {
  Testordner ordner(KleineVeranstaltung());
  const Meldegeldliste geld = Meldegeldliste::Lies(ordner.Meldeordner().Datei(Dateiname::Meldegeld));
  EXPECT_EQ(geld.Pauschale().Wert(), 2.5L);
  EXPECT_EQ(geld.Gebuehr(3).Wert(), 7.5L);
  // Wettkampf returns null for a record that isn't there, but a missing fee throws, so it can't
  // pass for a fee of zero.
  EXPECT_THROW(geld.Gebuehr(4), std::system_error);  // no fee record for that event
  EXPECT_THROW(geld.Gebuehr(-1), std::system_error);
}

TEST(Wettkaempfe, TitelNachSprache) {
  Musterwettkampf wk;
  wk.TitelD = " 100 m Rücken ";
  wk.TitelE = "100 m Backstroke";
  wk.TitelF = "100 m dos";
  const WettkampfDatensatz s = AlsDatensatz(wk);
  // The outer blanks must be gone, and the ü is compared in Windows-1252; the other two titles are
  // plain ASCII and need no conversion.
  EXPECT_EQ(Titel(s, Sprache::Deutsch), Win1252("100 m Rücken"));
  EXPECT_EQ(Titel(s, Sprache::Englisch), "100 m Backstroke");
  EXPECT_EQ(Titel(s, Sprache::Franzoesisch), "100 m dos");
}

}  // namespace
