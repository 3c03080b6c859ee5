/*
 * Turns runs, paragraphs, cells and rows into RTF source and appends it to an Rtfdokument.
 * SchreibeDokumentkopf must come first, because the font and colour numbers in runs and cells
 * point into the tables it writes. It leaves the outer {\rtf1 group open and nothing here closes
 * it, so the final brace is the caller's. Text in a Lauf is copied as it is; data must have passed
 * through RtfText before.
 */
#include "rtf/Rtf.h"

#include <array>

#include "basis/Texte.h"
#include "club/Verbaende.h"
#include "rtf/Emblembild.h"
#include "rtf/Md5.h"

using namespace basis;

namespace rtf {

// A{1} becomes A\{1\}. A second pass would escape the new backslashes too and print them, so a
// text goes through here exactly once.
std::string RtfText(std::string_view text) {
  std::string ergebnis;
  ergebnis.reserve(text.size());
  for (char c : OhneSteuerzeichen(text)) {
    if (c == '\\' || c == '{' || c == '}') ergebnis += '\\';
    ergebnis += c;
  }
  return ergebnis;
}

// Indexed by the value of Laufform, so both lists must keep the same order. Each entry opens a
// group that Lauftext closes.
const std::string& Eroeffnung(Laufform form) {
  static const std::array<std::string, 8> eroeffnungen = {
      "{\\plain \\fs18 \\f1\\fs18 ",     "{\\plain \\fs18 \\b\\f1\\fs18 ",     "{\\plain \\fs16 \\f1\\fs16 ",
      "{\\plain \\fs16 \\ul\\f1\\fs16 ",  "{\\plain \\fs48 \\b\\f1\\fs48 ",     "{\\plain \\fs18 \\b\\ul\\f1\\fs18 ",
      "{\\plain \\fs28 \\f1\\fs28 ",     "{\\plain \\fs36 \\f1\\fs36 ",
  };
  return eroeffnungen[static_cast<std::size_t>(form)];
}

std::string Lauftext(const Lauf& lauf, bool absatzende) {
  return Eroeffnung(lauf.form) + lauf.text + (absatzende ? "\\par}" : "}");
}

Absatz Einfach(Laufform form, std::string text, Ausrichtung ausrichtung) {
  return {{{form, std::move(text)}}, ausrichtung};
}

Absatz Leerabsatz(Ausrichtung ausrichtung) { return Einfach(Laufform::N9, "", ausrichtung); }

void Rtfdokument::Zeile(std::string_view text) {
  text_ += text;
  text_ += "\r\n";
}

void Rtfdokument::Teil(std::string_view text) { text_ += text; }

namespace {

// \cellx ends a cell's definition, so it comes last. Borders 3 (RandOben and RandLinks) give
// \clbrdrt and \clbrdrl. Colours 3 and 4 are white and black in the head's colour table;
// \clshdng1000 is 10 percent shading.
std::string Zelldefinition(const Zelle& z) {
  static const std::array<const char*, 5> verbund = {"", "\\clmgf", "\\clmrg", "\\clvmgf", "\\clvmrg"};
  std::string s = verbund[static_cast<std::size_t>(z.verbund)];
  if (z.senkrechtMittig) s += "\\clvertalc";
  const std::array<std::pair<unsigned, char>, 4> seiten = {{{RandOben, 't'}, {RandLinks, 'l'}, {RandUnten, 'b'}, {RandRechts, 'r'}}};
  for (const auto& [rand, seite] : seiten)
    if (z.raender & rand) s += std::string("\\clbrdr") + seite + "\\brdrs\\brdrw32\\brdrcf4";
  if (z.schattiert) s += "\\clcfpat4\\clshdng1000\\clcbpat3";
  return s + "\\cellx" + std::to_string(z.kante);
}

std::string Zellabsatz(const Absatz& a, int davor, int danach, bool absatzende) {
  static const std::array<const char*, 3> ausrichtung = {"\\ql", "\\qc", "\\qr"};
  std::string s = std::string("\\pard \\fs18\\intbl ") + ausrichtung[static_cast<std::size_t>(a.ausrichtung)] +
                  "\\fi0\\li0\\ri0\\sb" + std::to_string(davor) + "\\sa" + std::to_string(danach) + "\\sl240\\slmult1";
  for (std::size_t i = 0; i < a.laeufe.size(); ++i)
    s += Lauftext(a.laeufe[i], absatzende && i + 1 == a.laeufe.size());
  return s;
}

}  // namespace

// RTF wants one \cell for each \cellx. A cell without paragraphs therefore still writes its \cell,
// or later contents would move one column left. \row hangs on the last cell, so zellen must not be
// empty.
void SchreibeTabellenzeile(Rtfdokument& datei, const Tabelle& tabelle, const std::vector<Zelle>& zellen) {
  datei.Zeile("\\trowd \\trql\\trgaph" + std::to_string(tabelle.abstand) + "\\trkeep");
  for (const Zelle& z : zellen) datei.Zeile(Zelldefinition(z));
  for (std::size_t i = 0; i < zellen.size(); ++i) {
    const std::vector<Absatz>& absaetze = zellen[i].absaetze;
    for (std::size_t k = 0; k < absaetze.size(); ++k) {
      // \cell itself ends the last paragraph; a \par there would add an empty line. Of two
      // paragraphs the first gets 81 twips above, 0 below and \par, the second 0 above,
      // abstandNach below and no \par.
      const bool letzter = k + 1 == absaetze.size();
      datei.Zeile(Zellabsatz(absaetze[k], k == 0 ? 81 : 0, letzter ? tabelle.abstandNach : 0, !letzter));
    }
    datei.Zeile(i + 1 < zellen.size() ? "\\cell \\pard \\intbl" : "\\cell \\pard \\intbl \\row");
  }
}

namespace {

struct Schrift {
  const char* familie;
  int zeichensatz;
  const char* name;
};

std::string Schrifttabelle(const std::vector<Schrift>& schriften, std::size_t von, std::size_t bis) {
  std::string s;
  for (std::size_t n = von; n < bis && n < schriften.size(); ++n)
    s += "{\\f" + std::to_string(n) + schriften[n].familie + " \\fcharset" + std::to_string(schriften[n].zeichensatz) +
         " \\fprq2 " + schriften[n].name + ";}";
  return s;
}

// A font's index here is its \f number. Arial must stay at 1, since every entry of Eroeffnung
// selects \f1; the inserted font moves the symbol font from 3 to 4.
std::vector<Schrift> Schriften(Schriftsatz satz) {
  std::vector<Schrift> s = {{"\\froman", 0, "Times New Roman Standard"}, {"\\fswiss", 0, "Arial"}, {"\\fswiss", 238, "Arial CE"}};
  if (satz == Schriftsatz::Meldebogen) s.push_back({"\\fswiss", 2, "WP MultinationalA Helve"});
  s.push_back({"\\fnil", 0, "WP TypographicSymbols"});
  return s;
}

std::string Hex(const std::vector<std::uint8_t>& bytes) {
  static const char ziffern[] = "0123456789abcdef";
  std::string s;
  for (std::uint8_t b : bytes) {
    s += ziffern[b >> 4];
    s += ziffern[b & 15];
  }
  return s;
}

void SchreibeBild(Rtfdokument& datei, bool mitKennung) {
  static const std::vector<std::uint8_t> bild = EmblemMetadatei();
  static const std::string hex = Hex(bild);
  std::string kopf = "{\\pict\\picw3990\\pich1936\\picwgoal2154\\pichgoal921\\wmetafile8";
  if (mitKennung) kopf += "{\\*\\blipuid " + Md5Hex(bild) + "}";
  datei.Zeile(kopf);
  // An even number, so that no byte's two digits are torn apart. 600 digits give pieces of 254,
  // 254 and 92; the last has no line end, so the closing brace follows it directly.
  constexpr std::size_t ZiffernJeZeile = 254;
  for (std::size_t i = 0; i < hex.size(); i += ZiffernJeZeile) {
    const std::string stueck = hex.substr(i, ZiffernJeZeile);
    if (i + ZiffernJeZeile < hex.size()) datei.Zeile(stueck);
    else datei.Teil(stueck);
  }
  datei.Zeile("}");
}

// The picture is written twice: as the pib property for readers that know shapes, and in \shprslt
// for those that do not. The box of 2154 by 921 twips repeats the picture's goal size, so the two
// change together. The wrap distances are in EMU: 57150 / 635 = 90 twips.
void SchreibeEmblem(Rtfdokument& datei) {
  datei.Zeile("{\\shp{\\*\\shpinst\\shpleft0\\shptop0\\shpright2154\\shpbottom921\\shpbypara\\shpbxmargin\\shpwr3"
              "\\shpfblwtxt1\\shpz0");
  static const char* const eigenschaften[][2] = {
      {"shapeType", "75"},      {"fLine", "0"},           {"fBehindDocument", "1"}, {"dxTextLeft", "0"},
      {"dxTextRight", "0"},     {"dyTextTop", "0"},       {"dyTextBottom", "0"},    {"dxWrapDistLeft", "57150"},
      {"dyWrapDistTop", "57150"}, {"dxWrapDistRight", "57150"}, {"dyWrapDistBottom", "57150"}, {"fFilled", "0"},
      {"cropFromLeft", "0"},    {"cropFromRight", "0"},   {"cropFromBottom", "0"},  {"cropFromTop", "0"},
  };
  for (const auto& e : eigenschaften) datei.Zeile(std::string("{\\sp{\\sn ") + e[0] + "}{\\sv " + e[1] + "}}");
  datei.Zeile("{\\sp{\\sn pib}{\\sv ");
  SchreibeBild(datei, false);
  // Closes \sv, \sp and \shpinst; \shp stays open for \shprslt.
  datei.Zeile("}}}");
  datei.Zeile("{\\shprslt\\par\\pard\\pvpara\\phmrg\\posxl\\absw2154");
  SchreibeBild(datei, true);
  datei.Zeile("\\par}}");
}

}  // namespace

// The number styles repeat every three levels, the brackets go by level: level 5 takes stile[1],
// lower-case letters, in brackets, level 7 stile[0] with a full stop, level 9 stile[2] without
// text.
void SchreibeNummerierung(Rtfdokument& datei) {
  static const std::array<const char*, 3> stile = {"\\pndec", "\\pnlcltr", "\\pnlcrm"};
  for (int n = 1; n <= 9; ++n) {
    const char* text = n == 9 ? "" : (n >= 4 && n <= 6) ? "{\\pntxtb (}{\\pntxta )}" : "{\\pntxta .}";
    datei.Zeile("{\\*\\pnseclvl" + std::to_string(n) + stile[(n - 1) % 3] + "\\pnstart1" + text + "}");
  }
}

void SchreibeDokumentkopf(Rtfdokument& datei, Schriftsatz satz) {
  const std::vector<Schrift> schriften = Schriften(satz);
  datei.Zeile("{\\rtf1\\ansi \\deflang1031\\deff0{\\fonttbl");
  datei.Zeile(Schrifttabelle(schriften, 0, 3));
  datei.Zeile(Schrifttabelle(schriften, 3, schriften.size()) + "}");
  datei.Zeile("{\\colortbl;\\red0\\green0\\blue0;\\red128\\green128\\blue128;");
  datei.Zeile("\\red255\\green255\\blue255;\\red0\\green0\\blue0;}");
  datei.Zeile("{\\stylesheet{\\fs20 \\snext0 Normal;}");
  datei.Zeile("}\\notabind\\paperw11905\\paperh16837\\margl1440\\margr1440\\margt735\\margb566\\hyphhotz803\\ftnbj\\fet2"
              "\\ftnrstpg\\aftnnar\\viewkind1\\lytprtmet\\subfontbysize \\sectd \\marglsxn849\\margrsxn566\\headery1440"
              "\\footery1440\\endnhere\\endnhere");
  SchreibeNummerierung(datei);
  datei.Zeile("");
  // No chapter field: it numbers nothing, and readers that ignore its hiding switch print
  // its "1" over the emblem.
  datei.Zeile("\\pard \\fs18\\qj");
  SchreibeEmblem(datei);
}

// The titles are not escaped here and must be RTF already. A leerzeilen of 0 or less writes no
// empty line.
void SchreibeTitel(Rtfdokument& datei, const std::string& titel, const std::string& englisch,
                   const std::string& franzoesisch, int leerzeilen) {
  datei.Zeile("\\pard \\fs18\\qc" + Lauftext({Laufform::B24, titel}, true));
  datei.Zeile("\\pard \\fs18\\qc" + Lauftext({Laufform::N9, englisch}, true));
  datei.Zeile("\\pard \\fs18\\qc" + Lauftext({Laufform::N9, franzoesisch}, true));
  datei.Zeile("\\pard \\fs18\\qj");
  for (int i = 0; i < leerzeilen; ++i) datei.Zeile(Lauftext({Laufform::N9, ""}, true));
}

Absatz Ortszeile(const club::VereinsDatensatz& v) {
  return Einfach(Laufform::B9, RtfText(Trimme(v.PLZ) + " " + Trimme(v.Ort)));
}

std::vector<Absatz> Kontaktzeilen(const club::VereinsDatensatz& v) {
  return {Einfach(Laufform::N9, "Tel.:\\ul0 \\tab " + RtfText(Trimme(v.Telefon))),
          Einfach(Laufform::N9, "Fax:\\ul0 \\tab " + RtfText(Trimme(v.Fax))),
          Einfach(Laufform::N9, "eMail:\\ul0 \\tab " + RtfText(Trimme(v.eMail)))};
}

// Trimmed again after joining: without a federation text the three leading blanks go, without an
// ID the blank after the colon.
Absatz Verbandszeile(const club::VereinsDatensatz& v) {
  return Einfach(Laufform::N9, RtfText(Trimme(club::VerbandText(v.Verband) + "   ID: " + Trimme(v.ID))));
}

std::vector<Absatz> Veranstaltungszeilen(const meldestand::Meldestand& stand) {
  return {Einfach(Laufform::N9, RtfText(Trimme(stand.Veranstaltung.Bezeichnung))),
          Einfach(Laufform::N9, RtfText(meet::Datumsbereich(stand.Wettkaempfe))),
          Einfach(Laufform::N9, RtfText(Trimme(stand.Veranstaltung.Veranstaltungsort)))};
}

}  // namespace rtf
