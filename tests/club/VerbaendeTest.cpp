/*
 * Pins down the list of associations and nations in German, English and French, and the
 * conversions between list position, code and display text. A code is derived from a position
 * together with the item's text. The way back from code to position works for the entries above
 * the separator but not for nations, whose places change with the language. The tests share no
 * state.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "basis/Win1252.h"
#include "club/Verbaende.h"

using namespace basis;
using namespace club;

TEST(Verbaende, ListeHatLandesverbaendeTrennerUndNationen) {
  for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch, Sprache::Franzoesisch}) {
    const auto liste = Verbandsliste(sprache);
    // ASSERT instead of EXPECT: the lines below index the list, and a shorter one would be read
    // past its end.
    ASSERT_EQ(liste.size(), 69u) << Buchstabe(sprache);
    EXPECT_EQ(liste[0], "DSV - Baden");
    EXPECT_EQ(liste[PositionNordrheinWestfalen], "DSV - Nordrhein-Westfalen");
    EXPECT_EQ(liste[15], Win1252("DSV - Südwest"));
    EXPECT_EQ(liste[PositionAuswahlmannschaft], "Auswahlmannschaft DSV, LGrp. etc.");
    EXPECT_EQ(liste[PositionTrenner], std::string(30, '-'));
    EXPECT_EQ(liste[ErsteNation], "Albani" + std::string(sprache == Sprache::Englisch ? "a" : sprache == Sprache::Franzoesisch ? "e" : "en") +
                                      "   ( ALB )");
  }
}

// Items by language as the user sees them; Latvia has one blank less.
TEST(Verbaende, NationenJeSprache) {
  struct Fall { Sprache sprache; int position; const char* eintrag; };
  const Fall faelle[] = {
      {Sprache::Deutsch, 41, "Lettland  ( LAT )"},       {Sprache::Englisch, 46, "Latvia  ( LAT )"},   {Sprache::Franzoesisch, 47, "Lettonie  ( LAT )"},
      {Sprache::Deutsch, 51, "Österreich   ( AUT )"},    {Sprache::Englisch, 23, "Austria   ( AUT )"}, {Sprache::Franzoesisch, 23, "Autriche   ( AUT )"},
      {Sprache::Deutsch, 66, "Weißrussland   ( BLR )"},  {Sprache::Englisch, 26, "Belarus   ( BLR )"}, {Sprache::Franzoesisch, 41, "Hollande   ( NED )"},
      {Sprache::Deutsch, 68, "Zypern   ( CYP )"},        {Sprache::Englisch, 68, "Yugoslavia   ( YUG )"}, {Sprache::Franzoesisch, 68, "Yougoslavie   ( YUG )"},
  };
  for (const Fall& f : faelle) {
    const auto liste = Verbandsliste(f.sprache);
    // The list holds Windows-1252 text while the literals in the table are UTF-8, so without the
    // conversion Österreich and Weißrussland would never match.
    EXPECT_EQ(Utf8(liste[f.position]), f.eintrag) << Buchstabe(f.sprache) << f.position;
  }
}

TEST(Verbaende, JedeSpracheHaeltDieselben49Codes) {
  auto codes = [](Sprache sprache) {
    std::vector<std::string> c;
    const auto liste = Verbandsliste(sprache);
    for (int i = ErsteNation; i < static_cast<int>(liste.size()); ++i)
      c.push_back(VerbandscodeAusPosition(i, liste[i]));
    // Nations stand in the order of their translated names, so the same code sits at different
    // positions. Sorting takes that order out and puts duplicates side by side, which
    // adjacent_find relies on.
    std::sort(c.begin(), c.end());
    return c;
  };
  const auto d = codes(Sprache::Deutsch);
  EXPECT_EQ(std::adjacent_find(d.begin(), d.end()), d.end());
  EXPECT_EQ(d, codes(Sprache::Englisch));
  EXPECT_EQ(d, codes(Sprache::Franzoesisch));
}

TEST(Verbaende, PositionUndCodeDerLandesverbaende) {
  struct Fall { int position; const char* code; const char* text; };
  // Position and code number part at Nordrhein-Westfalen: position 9 has #16, so 10 has #09 and 16
  // has #15, until 17 meets #17 again. The number in brackets is the code plus one, as in #16 and
  // [17].
  const Fall faelle[] = {
      {0, "#00", "DSV - Baden [01]"},
      {8, "#08", "DSV - Niedersachsen [09]"},
      {9, "#16", "DSV - Nordrhein-Westfalen [17]"},
      {10, "#09", "DSV - Rheinland [10]"},
      {16, "#15", "DSV - Thüringen [16]"},
      {17, "#17", "DSV - Württemberg [18]"},
      {18, "#98", "Auswahlmannschaft DSV, LGrp. etc. [99]"},
  };
  const auto liste = Verbandsliste(Sprache::Deutsch);
  for (const Fall& f : faelle) {
    EXPECT_EQ(VerbandscodeAusPosition(f.position, liste[f.position]), f.code);
    EXPECT_EQ(PositionAusVerbandscode(f.code), f.position);
    EXPECT_EQ(Utf8(VerbandText(f.code)), f.text);
  }
}

TEST(Verbaende, NationenUndFremdeCodes) {
  EXPECT_EQ(VerbandscodeAusPosition(PositionTrenner, std::string(30, '-')), "");
  // Position 69 is one past the last of the 69 items, so the code has to come from the brackets in
  // the text.
  EXPECT_EQ(VerbandscodeAusPosition(69, "andere   ( XYZ )"), "XYZ");
  // A nation's code has no fixed position and yields -1, as do an unused number, a malformed code
  // and an empty string.
  for (const char* code : {"AUT", "XYZ", "#99", "#", "", "#1x"}) EXPECT_EQ(PositionAusVerbandscode(code), -1) << code;
  EXPECT_EQ(VerbandText("AUT"), "FINA-Code:  \"AUT\"");
  EXPECT_EQ(VerbandText("#42"), "#42");
}
