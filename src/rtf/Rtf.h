#pragma once
// What the RTF entry form and entry list share: data texts, runs, table cells and rows,
// the document head with the emblem, and the club and meet blocks both documents show.
// Lines end with CR LF; texts stay Windows-1252 bytes.

#include <string>
#include <string_view>
#include <vector>

#include "basis/Texte.h"
#include "club/Verein.h"
#include "meldestand/Meldestand.h"

namespace rtf {

// A data text for the document: backslash and braces escaped, control characters as
// blanks, every other byte as it is.
std::string RtfText(std::string_view text);

enum class Laufform {
  N9,   // Arial 9 pt
  B9,   // bold
  N8,   // Arial 8 pt, the English and French sub-captions
  U8,   // underlined
  B24,  // the document title
  BU9,  // bold underlined, the list's headings
  N14,  // the blank that spaces the form's content list
  N18,  // the list's page numbers
};

// "{\plain \fs18 \f1\fs18 " and its kin.
const std::string& Eroeffnung(Laufform form);

// One closed run; text is RTF already. A run that ends its paragraph carries "\par".
struct Lauf {
  Laufform form;
  std::string text;
};
std::string Lauftext(const Lauf& lauf, bool absatzende);

struct Absatz {
  std::vector<Lauf> laeufe;
  basis::Ausrichtung ausrichtung = basis::Ausrichtung::Links;
};
Absatz Einfach(Laufform form, std::string text, basis::Ausrichtung ausrichtung = basis::Ausrichtung::Links);
// An N9 paragraph without text.
Absatz Leerabsatz(basis::Ausrichtung ausrichtung = basis::Ausrichtung::Links);

inline constexpr unsigned RandOben = 1, RandLinks = 2, RandUnten = 4, RandRechts = 8;

enum class Verbund { Keiner, WaagerechtAnfang, WaagerechtWeiter, SenkrechtAnfang, SenkrechtWeiter };

struct Zelle {
  int kante;  // right edge in twips from the left margin
  unsigned raender = 0;
  bool schattiert = false;
  Verbund verbund = Verbund::Keiner;
  bool senkrechtMittig = false;
  std::vector<Absatz> absaetze;  // none for the continuation cells of a horizontal merge
};

// Gap between the cells and the space after the last paragraph of a cell, in twips.
struct Tabelle {
  int abstand;
  int abstandNach;
};

// A document as it grows, line by line.
class Rtfdokument {
 public:
  void Zeile(std::string_view text);  // with CR LF
  void Teil(std::string_view text);   // without line end
  std::string Text() && { return std::move(text_); }

 private:
  std::string text_;
};

void SchreibeTabellenzeile(Rtfdokument& datei, const Tabelle& tabelle, const std::vector<Zelle>& zellen);

// The font tables differ: the form's holds a multinational font as f3, the list's does not.
enum class Schriftsatz { Meldebogen, Meldeliste };

// Head (fonts, colours, style, page, numbering levels, the chapter field) and emblem.
void SchreibeDokumentkopf(Rtfdokument& datei, Schriftsatz schriften);
void SchreibeNummerierung(Rtfdokument& datei);
// The centred trilingual title, then left-justified empty lines.
void SchreibeTitel(Rtfdokument& datei, const std::string& titel, const std::string& englisch,
                   const std::string& franzoesisch, int leerzeilen);

// The blocks both documents show of a club and the meet; every text trimmed.
Absatz Ortszeile(const club::VereinsDatensatz& verein);           // B9 PLZ + " " + Ort
std::vector<Absatz> Kontaktzeilen(const club::VereinsDatensatz& verein);  // Tel., Fax, eMail
Absatz Verbandszeile(const club::VereinsDatensatz& verein);       // federation and club number
// Title, date range and venue of the meet.
std::vector<Absatz> Veranstaltungszeilen(const meldestand::Meldestand& stand);

}  // namespace rtf
