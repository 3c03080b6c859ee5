/*
 * Enters times as bare digits and checks the text with separators that comes back, the flag for
 * validity and, for an invalid time, the error message and the help topic opened from it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Hinweisskript.h"
#include "entries/Zeiteingabe.h"

using namespace basis;
using namespace entries;

TEST(Zeiten, UngueltigeZeitFragtUndOeffnetDieHilfe) {
  std::string thema;
  Hinweisskript skript;
  bool gueltig = true;
  // The text is returned formatted even though 75 seconds are invalid.
  EXPECT_EQ(ZeitMitTrenner("17500", false, gueltig, Sprache::Franzoesisch, skript.Funktion(), [&](const std::string& t) { thema = t; }),
            " 1:75,00");
  EXPECT_FALSE(gueltig);
  ASSERT_EQ(skript.gezeigt.size(), 1u);
  const Hinweis& h = skript.gezeigt[0];
  EXPECT_EQ(h.Text, "Syntax-Error !\n\n\" 1:75,00\"");
  EXPECT_EQ(h.Schalter, (std::vector{SchalterartOK, SchalterartHilfe}));
  EXPECT_EQ(h.Vorgabe, 0u);
  EXPECT_EQ(h.Symbol, Hinweissymbol::Fehler);
  EXPECT_EQ(h.Sprache, basis::Sprache::Franzoesisch);
  EXPECT_EQ(thema, "Zeiteingabe");

  // The same script goes on, so a count still at one proves that the valid time showed no message.
  thema.clear();
  EXPECT_EQ(ZeitMitTrenner("10530", false, gueltig, Sprache::Franzoesisch, skript.Funktion(), [&](const std::string& t) { thema = t; }),
            " 1:05,30");
  EXPECT_TRUE(gueltig);
  EXPECT_TRUE(thema.empty());
  EXPECT_EQ(skript.gezeigt.size(), 1u);
}
