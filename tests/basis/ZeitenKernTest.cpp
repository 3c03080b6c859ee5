/*
 * Follows an entry time through its forms: typed digits are formatted and checked, packed into
 * eight characters for storage, unpacked, stripped to digits again and counted in hundredths for
 * comparison and lists. The flag for hours selects the form, and packing and unpacking must be
 * given the same one. The last test covers the text helpers, mostly at their edges.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "Testordner.h"
#include "basis/Texte.h"
#include "basis/Zeiten.h"
#include "meet/Meldeordner.h"

using namespace basis;

namespace {

struct Formatfall {
  bool stunden;
  std::string ziffern, anzeige;
  bool gueltig;
};

TEST(Zeiten, ZiffernWerdenZurAnzeigeUndGeprueft) {
  // Seconds end at 59, and so do minutes where hours are shown; without hours the minutes run to
  // 99. A leading zero in the first group is displayed as a blank.
  const std::vector<Formatfall> faelle = {
      {false, "10530", " 1:05,30", true},     {false, "000000", " 0:00,00", true},
      {false, "005900", " 0:59,00", true},    {false, "006000", " 0:60,00", false},
      {false, "99590", " 9:95,90", false},    {false, "17500", " 1:75,00", false},
      {false, "16030", " 1:60,30", false},    {false, "995999", "99:59,99", true},
      {false, "10530 ", " 1:05,30", true},    // unfilled last mask place
      {false, "", " :,", false},              // nothing typed is no time
      {false, "105", " 1:05,", false},        // digits missing
      {true, "01300000", " 1:30:00,00", true}, {true, "00595999", " 0:59:59,99", true},
      {true, "00600000", " 0:60:00,00", false}, {true, "00006000", " 0:00:60,00", false},
      {true, "0010530", " 0:01:05,30", true},  {true, "12300000", "12:30:00,00", true},
      {true, "0010530 ", " 0:01:05,30", true},
  };
  for (const auto& f : faelle) {
    const FormatierteZeit z = ZeitFormatieren(f.ziffern, f.stunden);
    // The text is compared for refused input too: "17500" is still laid out as " 1:75,00".
    EXPECT_EQ(z.text, f.anzeige) << f.ziffern;
    EXPECT_EQ(z.gueltig, f.gueltig) << f.ziffern;
  }
}

TEST(Zeiten, PackenEntpackenUndOhneTrenner) {
  bool mit = true;
  // The hours shrink to one character counted from '@': 0 is '@', 1 is 'A', 10 is 'J' and 12 is
  // 'L'. This keeps the stored time at eight characters.
  EXPECT_EQ(ZeitPacken(" 1:01:05,30", mit), "A0105,30");
  EXPECT_EQ(ZeitPacken(" 0:00:00,00", mit), "@0000,00");
  EXPECT_EQ(ZeitPacken("10:00:00,00", mit), "J0000,00");
  EXPECT_EQ(ZeitEntpacken("A0105,30", mit), " 1:01:05,30");
  EXPECT_EQ(ZeitEntpacken("L3000,00", mit), "12:30:00,00");
  EXPECT_EQ(ZeitEntpacken("@0000,00", mit), " 0:00:00,00");
  EXPECT_EQ(ZeitOhneTrenner("12:30:00,00", mit), "12300000");
  // The leading blank goes along with the separators, so hours below ten leave seven digits and
  // not eight.
  EXPECT_EQ(ZeitOhneTrenner(" 0:00:00,00", mit), "0000000");
  EXPECT_EQ(NullzeitGespeichert(mit), "@0000,00");
  EXPECT_THROW(ZeitPacken("xx:00:00,00", mit), std::invalid_argument);
  EXPECT_THROW(ZeitPacken("1 :00:00,00", mit), std::invalid_argument);
  // Stored times from a damaged file must not crash the conversion.
  EXPECT_NO_THROW(ZeitEntpacken("", mit));
  // 0x01 lies below '@' and so stands for no hour.
  EXPECT_NO_THROW(ZeitEntpacken("\x01", mit));

  // Without hours the stored form is the displayed one, and packing changes nothing.
  mit = false;
  EXPECT_EQ(ZeitPacken(" 1:05,30", mit), " 1:05,30");
  EXPECT_EQ(ZeitEntpacken(" 1:05,30", mit), " 1:05,30");
  EXPECT_EQ(ZeitOhneTrenner(" 1:05,30", mit), "10530");
  EXPECT_EQ(ZeitOhneTrenner(" 0:00,00", mit), "00000");
  EXPECT_EQ(NullzeitGespeichert(mit), " 0:00,00");
}

// Entry times compare as hundredths whatever their form; a stored text that is no time is none.
TEST(Zeiten, HundertstelUndZeittext) {
  const struct {
    bool stunden;
    std::string gespeichert;
    long hundertstel;
  } faelle[] = {
      {false, " 1:05,30", 6530},   {false, " 0:00,00", 0},      {false, "67:43,26", 406326},
      {true, "A0743,26", 406326},  {true, "@0105,30", 6530},    {true, "@0000,00", 0},
      {false, " 1:0?,30", 0},      {false, "", 0},              {true, "", 0},
  };
  // "67:43,26" and "A0743,26" must agree: one hour and 7 minutes are 67 minutes, 67 * 60 + 43 =
  // 4063 seconds, hence 406326.
  for (const auto& f : faelle) EXPECT_EQ(Hundertstel(f.gespeichert, f.stunden), f.hundertstel) << f.gespeichert;
  EXPECT_EQ(Zeittext(6530), "1:05,30");
  EXPECT_EQ(Zeittext(530), "0:05,30");
  EXPECT_EQ(Zeittext(406326), "1:07:43,26");
  EXPECT_EQ(Listenzeit(406326), "01:07:43,26");
  EXPECT_EQ(Listenzeit(0), "00:00:00,00");
  EXPECT_EQ(Listenzeit(100L * 360000), "00:00:00,00");  // beyond what two digits of hours hold
  // Values go in by number, not by order, and a number without a value leaves nothing behind.
  EXPECT_EQ(MitWerten("%2 vor %1, %3", {"eins", "zwei"}), "zwei vor eins, ");
}

TEST(Texte, TrimmeUndKopie) {
  EXPECT_EQ(Trimme("  abc  "), "abc");
  EXPECT_EQ(Trimme("     "), "");
  // Only blanks are trimmed; a tab stays.
  EXPECT_EQ(Trimme("\tabc "), "\tabc");
  // Positions count from 1, and a start behind the end gives an empty text.
  EXPECT_EQ(Kopie("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Kopie("abc", 5, 2), "");
  EXPECT_EQ(Kopie("abc", 2), "bc");
  EXPECT_EQ(LinksAuffuellen("12", 4), "  12");
  EXPECT_EQ(LinksAuffuellen("12345", 4), "12345");
  EXPECT_EQ(RechtsAuffuellen("ab", 4), "ab  ");
  // 0xFC and 0xDC are the small and capital u umlaut in Windows-1252, so ignoring case has to
  // reach beyond ASCII.
  EXPECT_TRUE(GleichOhneGrossKlein("M\xfcller", "m\xdcLLER"));
}

}  // namespace
