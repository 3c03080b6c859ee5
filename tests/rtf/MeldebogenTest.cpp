/*
 * Renders the entry sheet of a small meet and checks the result at two levels. The fixture writes
 * a scenario to a folder, loads it back as the entry state and hands that state to the writer; a
 * test may change the state before it calls Schreibe. The layout tests turn the RTF into a PDF and
 * compare word positions, so they tolerate any markup with the right look. The others compare
 * bytes of the RTF itself, decode the embedded picture, or count file operations during the
 * writing.
 */
#include <gtest/gtest.h>

#include <regex>
#include <system_error>

#include "Fehlerinjektion.h"
#include "Linuxprogramme.h"
#include "Rtfordner.h"
#include "basis/Datei.h"
#include "basis/Win1252.h"
#include "rtf/Emblembild.h"
#include "rtf/Md5.h"
#include "rtf/Meldebogen.h"

using namespace basis;
using namespace rtf;

namespace {

// x and y are the word's left and top edge, so y grows down the page. The text stays as the HTML
// has it: UTF-8, with entities not decoded.
struct Wort {
  double x, y;
  std::string text;
};

// The words of a PDF with their positions, as pdftotext -bbox reports them (points).
std::vector<Wort> Woerter(const std::string& pdf, int& seiten) {
  const std::string html = pdf + ".html";
  const std::string befehl = "pdftotext -bbox '" + pdf + "' '" + html + "'";
  // Any status but 0 ends the test with the command as its message, before a missing or stale HTML
  // file could be read.
  if (std::system(befehl.c_str()) != 0) throw std::runtime_error(befehl);
  const std::string text = Inhalt(html);
  // Captures xMin, yMin and the text; the xMax and yMax in between are skipped by [^>]*.
  static const std::regex wort(R"re(<word xMin="([0-9.]+)" yMin="([0-9.]+)"[^>]*>([^<]*)</word>)re");
  std::vector<Wort> woerter;
  for (auto it = std::sregex_iterator(text.begin(), text.end(), wort); it != std::sregex_iterator(); ++it)
    woerter.push_back({std::stod((*it)[1]), std::stod((*it)[2]), (*it)[3]});
  seiten = 0;
  for (std::size_t p = text.find("<page "); p != std::string::npos; p = text.find("<page ", p + 1)) ++seiten;
  return woerter;
}

// Compares whole words, so "0.00" does not hit "10.00". nach is the number of earlier hits to pass
// over: 0 gives the first, 1 the second. The result refers into woerter, which has to outlive it.
// A missing word throws and so fails the test.
const Wort& Finde(const std::vector<Wort>& woerter, const std::string& text, std::size_t nach = 0) {
  std::size_t gefunden = 0;
  for (const Wort& w : woerter)
    if (w.text == text && gefunden++ == nach) return w;
  throw std::runtime_error("not in the document: " + text);
}

// One swimmer with two starts at 5.00, the flat fee of 2.50: 12.50 in all; English
// declarations.
class Meldebogen : public ::testing::Test {
 protected:
  Meldebogen() : ordner(KleineVeranstaltung()) {
    szenario.einzel = {SchwimmerSatz(
        {.Vorname = "Max", .WkPass = "P1990", .Geschlecht = 'M', .Meldungen = {{1, " 1:00,00"}, {2, " 2:00,00"}}})};
    // The files have to be on disk before LadeMeldestand reads the folder.
    SchreibeSzenario(ordner, szenario);
    stand = transfer::LadeMeldestand(ordner.Pfad(), 'E');
    // Set after loading, as the assignment above replaces the whole state. Win1252 turns the UTF-8
    // of this source into the single bytes the RTF carries.
    stand.Bemerkungen = {"Erste Zeile", Win1252("Zweite Zeile mit Änderung"), "Dritte Zeile"};
  }
  std::string Schreibe() {
    const std::string pfad = ordner.Datei("Export/Meldebogen.rtf");
    // The rtf:: is needed: inside the fixture the bare name Meldebogen means the fixture class.
    ErsetzeDatei(pfad, rtf::Meldebogen(stand));
    return pfad;
  }

  // Declared first, so the folder exists before the other members are built and outlives them.
  Testordner ordner;
  Meldeszenario szenario = Rtfszenario();
  transfer::Meldestand stand;
};

}  // namespace

TEST_F(Meldebogen, OpensInLibreOfficeWithTheTextsWhereTheyBelong) {
  BRAUCHT_LINUXPROGRAMM("soffice");
  const std::string rtf = Schreibe();
  const auto pdf = MitLibreOffice({rtf}, "pdf", ".pdf", ordner.Pfad());
  int seiten = 0;
  const auto w = Woerter(pdf[0], seiten);
  EXPECT_EQ(seiten, 1);
  // 595 points is the width of an upright A4 page, so the middle lies at 297.5.
  const double mitte = 595.0 / 2;
  // Words of one row may differ slightly in their top edge, hence the 2 points of play.
  const auto zeile = [](const Wort& a, const Wort& b) { return std::abs(a.y - b.y) < 2; };
  // recipient left, sender right, on the same lines
  EXPECT_LT(Finde(w, "Wuppertal-S\xC3\xBC""d").x, mitte);
  const Wort& name = Finde(w, "\\M\xC3\xB6we{1921}");  // as typed; the umlaut read as Windows-1252
  EXPECT_GT(name.x, mitte);
  // The literal is split before the d because \x takes every hex digit that follows; unsplit,
  // \xBCd would be a single escape.
  EXPECT_TRUE(zeile(name, Finde(w, "Wuppertal-S\xC3\xBC""d")));
  EXPECT_GT(Finde(w, "J\xC3\xB6rg").x, mitte);
  EXPECT_LT(Finde(w, "\xC3\xA0").x, mitte);  // "an / to / à"
  EXPECT_TRUE(zeile(Finde(w, "4711000"), Finde(w, "345")));
  EXPECT_TRUE(zeile(Finde(w, "12.05.2001"), Finde(w, "13.05.2001")));
  // summary: each amount on its row, right of the caption
  const struct {
    const char* beschriftung;
    const char* betrag;
  } zeilen[] = {{"Einzelmeldungen", "10.00"}, {"Staffelmeldungen", "0.00"}, {"Pauschale", "2.50"}};
  for (const auto& z : zeilen) {
    EXPECT_TRUE(zeile(Finde(w, z.beschriftung), Finde(w, z.betrag))) << z.betrag;
    EXPECT_GT(Finde(w, z.betrag).x, Finde(w, z.beschriftung).x);
  }
  // 2 starts at 5.00 plus the flat 2.50 make the 12.50.
  EXPECT_TRUE(zeile(Finde(w, "12.50"), Finde(w, "Entering-Fee")));
  EXPECT_GT(Finde(w, "12.50").x, 450);
  // three remark lines, seven empty ones, then the declarations
  const double erste = Finde(w, "Erste").y, zweite = Finde(w, "Zweite").y, dritte = Finde(w, "Dritte").y;
  EXPECT_NEAR(dritte - zweite, zweite - erste, 0.5);
  EXPECT_NEAR(Finde(w, "Declaration").y - dritte, 8 * (zweite - erste), 1.5);
  EXPECT_GT(Finde(w, "Unterschrift").y, Finde(w, "association").y);
}

// Two rows of fees more, and the team fee as a note beside the total, still on one page.
TEST_F(Meldebogen, FeesPerSwimmerAndPerSectionOnRowsOfTheirOwn) {
  BRAUCHT_LINUXPROGRAMM("soffice");
  // The fees are changed in the loaded state only, so Schreibe must come after these lines.
  stand.Teilnehmermeldegeld = Real48::Aus(3);
  stand.Abschnittspauschale = Real48::Aus(10);
  stand.Mannschaftmeldegeld = Real48::Aus(50);
  const auto pdf = MitLibreOffice({Schreibe()}, "pdf", ".pdf", ordner.Pfad());
  int seiten = 0;
  const auto w = Woerter(pdf[0], seiten);
  EXPECT_EQ(seiten, 1);
  const auto zeile = [](const Wort& a, const Wort& b) { return std::abs(a.y - b.y) < 2; };
  // Max with starts in sections 1 and 2: one swimmer, two sections.
  const struct {
    const char *beschriftung, *anzahl, *betrag;
  } zeilen[] = {{"Pauschale", "1", "2.50"}, {"Teilnehmermeldegeld", "1", "3.00"}, {"Abschnittspauschale", "2", "20.00"}};
  for (const auto& z : zeilen) {
    EXPECT_TRUE(zeile(Finde(w, z.beschriftung), Finde(w, z.betrag))) << z.betrag;
    EXPECT_LT(Finde(w, z.beschriftung).y, Finde(w, "Entering-Fee").y) << z.betrag;
  }
  // The 1 asks for the second lone "2" of the document, as another one comes before the count of
  // sections.
  EXPECT_TRUE(zeile(Finde(w, "Abschnittspauschale"), Finde(w, "2", 1)));
  // 10.00 for the starts, 2.50, 3.00 and 20.00 make 35.50; the team fee of 50 is not in the sum,
  // as no team is entered.
  EXPECT_TRUE(zeile(Finde(w, "35.50"), Finde(w, "Entering-Fee")));
  EXPECT_TRUE(zeile(Finde(w, "Mannschaftmeldegeld:"), Finde(w, "Meldegeld")));
  EXPECT_GT(Finde(w, "Unterschrift").y, Finde(w, "association").y);
}

TEST_F(Meldebogen, WritesTheTablesAsLaidOut) {
  const std::string text = Inhalt(Schreibe());
  // lines end in CR LF, braces balance
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\n') {
      ASSERT_TRUE(i > 0 && text[i - 1] == '\r') << i;
    }
    if (text[i] == '\r') {
      ASSERT_TRUE(i + 1 < text.size() && text[i + 1] == '\n') << i;
    }
  }
  int tiefe = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Skips the character after a backslash, so the escaped braces of the club name \{1921\} do
    // not count as groups. For a control word this only passes over its first letter.
    if (text[i] == '\\') {
      ++i;
    } else if (text[i] == '{') {
      ++tiefe;
    } else if (text[i] == '}') {
      // Checked at every closing brace, since a text like "}{" would also end at depth 0.
      ASSERT_GE(--tiefe, 0) << i;
    }
  }
  EXPECT_EQ(tiefe, 0);
  // r is the line style of a border; t, l, b and rr apply it to the top, left, bottom and right
  // edge of a cell, and s is the shading. In the rows below, each \cellx closes one cell
  // definition and gives its right edge in twips.
  const std::string r = "\\brdrs\\brdrw32\\brdrcf4", t = "\\clbrdrt" + r, l = "\\clbrdrl" + r, b = "\\clbrdrb" + r,
                    rr = "\\clbrdrr" + r, s = "\\clcfpat4\\clshdng1000\\clcbpat3";
  const std::string zeilen[] = {
      // address table
      "\\trowd \\trql\\trgaph248\\trkeep\r\n" + t + l + s + "\\cellx5244\r\n" + t + l + rr + s + "\\cellx10489\r\n",
      "\\trowd \\trql\\trgaph248\\trkeep\r\n" + t + l + b + s + "\\cellx5244\r\n" + t + l + b + rr + s + "\\cellx10489\r\n",
      // summary: meet and file rows, then the three rows of starts, then the fee
      "\\trowd \\trql\\trgaph100\\trkeep\r\n" + t + l + "\\cellx2622\r\n\\clmgf" + t + "\\cellx4640\r\n\\clmrg\\cellx7865\r\n\\clmrg" + rr + "\\cellx10488\r\n",
      "\\clvmgf" + t + l + "\\cellx2622\r\n" + t + "\\cellx4640\r\n" + t + "\\cellx7865\r\n" + t + rr + "\\cellx10488\r\n",
      "\\clvmrg" + t + l + "\\cellx2622\r\n\\cellx4640\r\n\\cellx7865\r\n" + rr + "\\cellx10488\r\n",
      t + l + b + "\\cellx2622\r\n" + t + b + "\\cellx4640\r\n" + t + b + "\\cellx7865\r\n" + t + b + rr + "\\cellx10488\r\n",
      // remarks and signature
      "\\trowd \\trql\\trgaph81\\trkeep\r\n" + t + l + b + rr + "\\cellx10489\r\n",
      "\\trowd \\trql\\trgaph81\\trkeep\r\n" + t + l + b + "\\cellx5244\r\n" + t + b + rr + "\\cellx10488\r\n",
  };
  for (const auto& z : zeilen) EXPECT_NE(text.find(z), std::string::npos) << z;
  // Ends in \sb without a number, so each use has to append its own value first, as in absatz +
  // "0\\sa0".
  const std::string absatz = "\\pard \\fs18\\intbl \\ql\\fi0\\li0\\ri0\\sb";
  // The blank right after \fs18 only ends the control word; further blanks are text. They pad the
  // amounts to equal width, so 2.50 has one more than 12.50.
  const std::string stuecke[] = {
      // data texts escaped, Windows-1252 bytes kept
      "{\\plain \\fs18 \\f1\\fs18 SC \\\\M\xF6we\\{1921\\} e.V.\\par}",
      "{\\plain \\fs18 \\f1\\fs18 J\xF6rg \xDC" "bel\\par}",
      "\\qr\\fi0\\li0\\ri0\\sb81\\sa50\\sl240\\slmult1{\\plain \\fs18 \\f1\\fs18       2.50 Euro}",
      "\\qr\\fi0\\li0\\ri0\\sb0\\sa50\\sl240\\slmult1{\\plain \\fs18 \\f1\\fs18      12.50 Euro}",
      "{\\plain \\fs18 \\f1\\fs18 12.05.2001  -  13.05.2001\\par}",
      "{\\plain \\fs18 \\f1\\fs18 Tel.:\\ul0 \\tab +49 345 1234\\par}",
      "{\\plain \\fs18 \\f1\\fs18 DSV - W\xFCrttemberg [18]   ID: 1234}",
      // the three remarks, seven empty lines, the declarations
      "{\\plain \\fs18 \\f1\\fs18 Dritte Zeile\\par}\r\n" + [&] {
        std::string leer;
        for (int i = 0; i < 7; ++i) leer += absatz + "0\\sa0\\sl240\\slmult1{\\plain \\fs18 \\f1\\fs18 \\par}\r\n";
        return leer;
      }() + absatz + "0\\sa0\\sl240\\slmult1{\\plain \\fs18 \\b\\f1\\fs18 Declaration according to german competition-rules :   All entered competitors and teams\\par}",
      "{\\plain \\fs18 \\b\\f1\\fs18 -  do have the license requirements of their association}\r\n\\cell \\pard \\intbl \\row",
  };
  for (const auto& z : stuecke) EXPECT_NE(text.find(z), std::string::npos) << z;
  // The umlaut must stand as the raw byte F6, not as an RTF hex escape.
  EXPECT_EQ(text.find("\\'f6"), std::string::npos);
}

TEST_F(Meldebogen, EmblemIsTheMetafileInLines) {
  const std::string text = Inhalt(Schreibe());
  const std::string kopf = "{\\pict\\picw3990\\pich1936\\picwgoal2154\\pichgoal921\\wmetafile8";
  const std::string kennung = "{\\*\\blipuid " + Md5Hex(EmblemMetadatei()) + "}";
  // once as the shape's picture, once with its identifier for readers without shapes
  const std::size_t bild = text.find(kopf + "\r\n");
  // Here the identifier stands between header and line end, so the search above for the header
  // followed directly by CR LF cannot hit this copy.
  const std::size_t ersatz = text.find("{\\shprslt\\par\\pard\\pvpara\\phmrg\\posxl\\absw2154\r\n" + kopf + kennung + "\r\n");
  ASSERT_NE(bild, std::string::npos);
  ASSERT_NE(ersatz, std::string::npos);
  std::size_t p = text.find("\r\n", bild) + 2;
  std::string hex;
  for (;;) {
    const std::size_t ende = text.find("\r\n", p);
    const std::string zeile = text.substr(p, ende - p);
    p = ende + 2;
    // The closing brace of the picture group ends the last line of hex digits. Only that line may
    // be shorter; the others hold 254 digits, which is 127 bytes.
    if (zeile.back() == '}') {
      hex += zeile.substr(0, zeile.size() - 1);
      EXPECT_LE(zeile.size() - 1, 254u);
      break;
    }
    EXPECT_EQ(zeile.size(), 254u);
    hex += zeile;
  }
  ASSERT_EQ(hex.find_first_not_of("0123456789abcdef"), std::string::npos);
  std::vector<std::uint8_t> bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); i += 2) bytes.push_back(static_cast<std::uint8_t>(std::stoi(hex.substr(i, 2), nullptr, 16)));
  EXPECT_EQ(bytes, EmblemMetadatei());
}

// The document is a function of the loaded meet: writing it touches no file.
TEST_F(Meldebogen, ReadsNoFile) {
  Fehlerinjektion::Zaehle();
  const std::string text = rtf::Meldebogen(stand);
  // The state was loaded in the fixture's constructor, before counting began, so only the writer
  // itself can raise the number.
  EXPECT_EQ(Fehlerinjektion::Operationen(), 0);
  Fehlerinjektion::Aus();
  EXPECT_NE(text.find("010513-Musterstadt-Me-SC_Moewe_1921_e.V..Zip"), std::string::npos);
}
