#include <gtest/gtest.h>

#include "rtf/Emblem.h"
#include "rtf/Emblembild.h"
#include "rtf/Md5.h"
#include "rtf/Rtf.h"
#include "rtf/Schriftbreite.h"

using namespace rtf;

TEST(RtfText, EscapesBackslashAndBracesOnly) {
  const struct {
    std::string text, rtf;
  } faelle[] = {
      {"SC Neptun", "SC Neptun"},
      {"a\\b", "a\\\\b"},
      {"{x}", "\\{x\\}"},
      {"M\xF6we \xDF \x92", "M\xF6we \xDF \x92"},  // Windows-1252 bytes stay single bytes
      {"", ""},
      {std::string("a\tb\r\nc\0d", 8), "a b  c d"},  // a damaged file's control bytes cannot break the document
  };
  for (const auto& f : faelle) EXPECT_EQ(RtfText(f.text), f.rtf) << f.text;
}

TEST(Md5, KnownDigests) {
  const auto bytes = [](const std::string& s) { return std::vector<std::uint8_t>(s.begin(), s.end()); };
  EXPECT_EQ(Md5Hex(bytes("")), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(Md5Hex(bytes("abc")), "900150983cd24fb0d6963f7d28e17f72");
  // longer than one block
  EXPECT_EQ(Md5Hex(bytes("12345678901234567890123456789012345678901234567890123456789012345678901234567890")),
            "57edf4a22be3c955ac49da2e2107b67a");
}

namespace {
unsigned Wort(const std::vector<std::uint8_t>& b, std::size_t i) { return b[i] | (b[i + 1] << 8); }
unsigned Doppelwort(const std::vector<std::uint8_t>& b, std::size_t i) { return Wort(b, i) | (Wort(b, i + 2) << 16); }
}  // namespace

TEST(Emblembild, MetafileRecordsAreConsistent) {
  const std::vector<std::uint8_t> b = EmblemMetadatei();
  // METAHEADER: memory metafile, 9 words, version 3.0, size in words, two objects
  EXPECT_EQ(Wort(b, 0), 1u);
  EXPECT_EQ(Wort(b, 2), 9u);
  EXPECT_EQ(Wort(b, 4), 0x0300u);
  EXPECT_EQ(Doppelwort(b, 6) * 2, b.size());
  EXPECT_EQ(Wort(b, 10), 2u);
  // Walk the records: each size fits, the largest is the header's, the last is EOF.
  std::size_t i = 18, rechtecke = 0;
  unsigned groesster = 0, letzte = 0xFFFF;
  bool fenster = false;
  while (i < b.size()) {
    const unsigned worte = Doppelwort(b, i);
    ASSERT_GE(worte, 3u);
    ASSERT_LE(i + 2 * worte, b.size());
    letzte = Wort(b, i + 4);
    groesster = std::max(groesster, worte);
    if (letzte == 0x041B) ++rechtecke;
    if (letzte == 0x020C) {
      fenster = true;
      EXPECT_EQ(Wort(b, i + 6), unsigned(EmblemHoehe));
      EXPECT_EQ(Wort(b, i + 8), unsigned(EmblemBreite));
    }
    i += 2 * worte;
  }
  EXPECT_EQ(i, b.size());
  EXPECT_EQ(groesster, Doppelwort(b, 12));
  EXPECT_EQ(letzte, 0u);
  EXPECT_TRUE(fenster);
  EXPECT_EQ(rechtecke, EmblemRechtecke().size());
}

TEST(Schriftbreite, ArialsWidthsAndTheFittedText) {
  EXPECT_EQ(rtf::ArialBreite("W"), 944);
  EXPECT_EQ(rtf::ArialBreite("Hallo"), 722 + 556 + 222 + 222 + 556);
  EXPECT_EQ(rtf::ArialBreite("\xFC\x80"), 556 + 556);  // ü and the euro sign
  EXPECT_EQ(rtf::ArialBreite("\t"), rtf::ArialBreite(" "));
  // At 10 points a W is 188.8 twips wide.
  EXPECT_EQ(rtf::Eingepasst("WWW", 378, 10), "WW");
  EXPECT_EQ(rtf::Eingepasst("WWW", 377, 10), "W");
  EXPECT_EQ(rtf::Eingepasst("WWW", 10000, 10), "WWW");
  EXPECT_EQ(rtf::Eingepasst("WWW", 0, 10), "");
}
