/*
 * Checks the wording that describes an event: its range of birth years, and the three lines with
 * name, sex and years, and date, session and fee. The tests take their event records from Wk,
 * which varies just the sex letter and the year limits, and compare with exact strings. Expected
 * words with umlauts go through Win1252 because the results are single-byte text.
 */
#include <gtest/gtest.h>

#include "basis/Win1252.h"
#include "entries/Meldeangaben.h"

using namespace basis;
using namespace entries;

namespace {

meet::WettkampfDatensatz Wk(char art, const std::string& von, const std::string& bis) {
  meet::WettkampfDatensatz wk;
  wk.WkNr = "12";
  // The blanks at both ends must be gone from the first line expected below.
  wk.BezeichnungD = " 100 m Freistil ";
  wk.BezeichnungE = "100 m Freestyle";
  wk.BezeichnungF = "100 m nage libre";
  wk.Datum = "12.05.2001";
  wk.Abschnitt = 2;
  wk.WkArt = art;
  wk.JahrgangVon = von;
  wk.JahrgangBis = bis;
  return wk;
}

// Open limits: with both set the text means all years, with one set only the other year is named.
const std::string oben = "u.j.", unten = Win1252("u.ä.");

TEST(Meldeangaben, Jahrgangstexte) {
  struct Fall {
    std::string von, bis;
    Sprache sprache;
    const char* text;
  } faelle[] = {
      {unten, oben, Sprache::Deutsch, "alle Jahrgänge"},       {unten, oben, Sprache::Englisch, "all years"},
      {unten, oben, Sprache::Franzoesisch, "touts les annuels"},    {"1990", oben, Sprache::Deutsch, "1990 und jünger"},
      {"1990", oben, Sprache::Englisch, "1990 and younger"},    {"1990", oben, Sprache::Franzoesisch, "1990 et plus jeune"},
      {unten, "1980", Sprache::Deutsch, "1980 und älter"},     {unten, "1980", Sprache::Englisch, "1980 and older"},
      {unten, "1980", Sprache::Franzoesisch, "1980 et plus vieux"}, {"1990", "1995", Sprache::Deutsch, "1990 - 1995"},
  };
  for (const Fall& f : faelle) EXPECT_EQ(Jahrgangstext(Wk('M', f.von, f.bis), f.sprache), Win1252(f.text)) << f.text;
}

TEST(Meldeangaben, DreiZeilenMitGebuehr) {
  const Real48 zwoelfEinhalb = Real48::Aus(12.5L);
  EXPECT_EQ(Meldeangaben(Wk('W', "1990", oben), zwoelfEinhalb, Sprache::Deutsch, false),
            (Beschreibung{"100 m Freistil", "weiblich\t\t1990 und " + Win1252("jünger"), "12.05.2001, 2\t12,50 Euro"}));
  // English takes a decimal point in the fee; German and French take a comma.
  EXPECT_EQ(Meldeangaben(Wk('M', unten, oben), zwoelfEinhalb, Sprache::Englisch, false),
            (Beschreibung{"100 m Freestyle", "male\t\tall years", "12.05.2001, 2\t12.50 Euro"}));
  // The calls passing true expect the sex word alone, without tabs or years.
  EXPECT_EQ(Meldeangaben(Wk('x', unten, oben), Real48::Aus(0), Sprache::Franzoesisch, true),
            (Beschreibung{"100 m nage libre", "mixed", "12.05.2001, 2\t0,00 Euro"}));
  EXPECT_EQ(Meldeangaben(Wk('w', unten, oben), zwoelfEinhalb, Sprache::Franzoesisch, true)[1], Win1252("féminin"));
  // An unknown sex letter leaves the word empty but keeps both tabs, so the years stay in their
  // column.
  EXPECT_EQ(Meldeangaben(Wk('Q', unten, oben), zwoelfEinhalb, Sprache::Deutsch, false)[1], "\t\talle Jahrg\xE4nge");
  // Thousands get no separator.
  EXPECT_EQ(Gebuehrtext(Real48::Aus(1234.5L), Sprache::Franzoesisch), "1234,50");
}

}  // namespace
