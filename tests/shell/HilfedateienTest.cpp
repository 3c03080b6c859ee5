// The three help files are shipped into every meet folder; the Help buttons open them at fixed
// topics, so each file must carry every topic's anchor exactly once and be readable as UTF-8.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "basis/Datei.h"

using namespace basis;

namespace {

// The first two tests run over this list, so a further language needs its file name here to be
// checked at all.
const char* const Hilfedateien[] = {"Trans-D.hlp", "Trans-E.hlp", "Trans-F.hlp"};

// Each topic is searched for up to its closing quote, so it has to be spelled, case included, as
// in the help files.
const char* const Themen[] = {"Uebersicht",   "meldender_Verein", "Einzelmeldungen", "Staffelmeldungen",
                              "Kampfrichter", "Transfer_Dialog",  "Versandadresse",  "Zeiteingabe"};

// The search resumes one byte after a hit, not behind it, so overlapping hits count: "aa" is found
// twice in "aaa".
std::size_t Vorkommen(const std::string& text, const std::string& muster) {
  std::size_t anzahl = 0;
  for (std::size_t pos = text.find(muster); pos != std::string::npos; pos = text.find(muster, pos + 1)) ++anzahl;
  return anzahl;
}

// Strict UTF-8: no overlong forms, no surrogates, nothing beyond U+10FFFF.
bool IstUtf8(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t folge;
    unsigned long wert;
    if (b < 0x80) { ++i; continue; }
    // C0 and C1 could begin only overlong forms, so the two-byte range starts at C2. A stray
    // continuation byte, 80 to BF, matches no branch and ends in the final else.
    if (b >= 0xC2 && b <= 0xDF) { folge = 1; wert = b & 0x1F; }
    else if (b >= 0xE0 && b <= 0xEF) { folge = 2; wert = b & 0x0F; }
    else if (b >= 0xF0 && b <= 0xF4) { folge = 3; wert = b & 0x07; }
    else return false;
    // i + folge is the index of the character's last byte. For "ab\xC3" that is 2 + 1 = 3 with a
    // size of 3, so the text is refused before the loop below reads past its end.
    if (i + folge >= text.size()) return false;
    for (std::size_t k = 1; k <= folge; ++k) {
      const auto f = static_cast<unsigned char>(text[i + k]);
      if ((f & 0xC0) != 0x80) return false;
      wert = (wert << 6) | (f & 0x3F);
    }
    const unsigned long kleinster[] = {0, 0x80, 0x800, 0x10000};
    if (wert < kleinster[folge] || wert > 0x10FFFF || (wert >= 0xD800 && wert <= 0xDFFF)) return false;
    i += folge + 1;
  }
  return true;
}

std::string Hilfetext(const char* name) { return LiesGanzeDatei(std::string(HILFE_QUELLE) + "/" + name); }

}  // namespace

TEST(Hilfedateien, SindUtf8Html) {
  for (const char* name : Hilfedateien) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(DateiExistiert(std::string(HILFE_QUELLE) + "/" + name));
    const std::string text = Hilfetext(name);
    EXPECT_TRUE(IstUtf8(text));
    EXPECT_EQ(Vorkommen(text, "<meta charset=\"utf-8\">"), 1u);
  }
}

TEST(Hilfedateien, JedesThemaHatGenauEinenAnkerUndEinenEintragImInhalt) {
  for (const char* name : Hilfedateien) {
    const std::string text = Hilfetext(name);
    for (const char* thema : Themen) {
      SCOPED_TRACE(std::string(name) + " " + thema);
      EXPECT_EQ(Vorkommen(text, "<a name=\"" + std::string(thema) + "\"></a>"), 1u);
      // Together with the line above this rules out a second name attribute for the topic written
      // in another form.
      EXPECT_EQ(Vorkommen(text, "name=\"" + std::string(thema) + "\""), 1u);
      EXPECT_GE(Vorkommen(text, "href=\"#" + std::string(thema) + "\""), 1u);
    }
  }
}

TEST(Hilfedateien, PruefungErkenntFehlerhaftesUtf8) {
  struct Fall {
    std::string text;
    bool gueltig;
  };
  // The first literal is split before the e because a hex escape takes in every hex digit that
  // follows, and e is one.
  const Fall faelle[] = {
      {"Gr\xC3\xBC\xC3\x9F" "e \xE2\x80\x93 \xF0\x9F\x8F\x8A", true},  // ü ß – and a four-byte character
      {"Gr\xFC\xDF" "e", false},                                      // Windows-1252 bytes
      {"\xC0\xAF", false},                                            // overlong
      {"ab\xC3", false},                                              // cut off at the end
  };
  for (const Fall& fall : faelle) EXPECT_EQ(IstUtf8(fall.text), fall.gueltig) << fall.text;
}
