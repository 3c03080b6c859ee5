/*
 * Builds the entry form as one RTF text, written strictly from top to bottom into a single
 * Rtfdokument. Small helpers turn captions and data into paragraphs, row builders put these into
 * cells, and the Schreibe functions emit the tables with a spacer between each two. Meldebogen
 * fixes the order and, from the number of fee rows, how much empty space the page can afford.
 */
#include "rtf/Meldebogen.h"

#include "basis/Texte.h"
#include "rtf/Rtf.h"
#include "transfer/Exportnamen.h"
#include "transfer/Transfer.h"

using namespace basis;

namespace rtf {

using transfer::Meldestand;

namespace {

// Border bits, joined with | for each cell; neighbouring cells and rows share a line, so mostly
// only one of the two names it.
constexpr unsigned Oben = RandOben, Links = RandLinks, Unten = RandUnten, Rechts = RandRechts;

// N9, B9 and N8 take finished RTF and escape nothing, so captions may carry control words; text
// from the data has to pass through RtfText first, as Daten does.
Absatz N9(std::string rtf, Ausrichtung a = Ausrichtung::Links) { return Einfach(Laufform::N9, std::move(rtf), a); }
Absatz B9(std::string rtf) { return Einfach(Laufform::B9, std::move(rtf)); }
Absatz N8(std::string rtf) { return Einfach(Laufform::N8, std::move(rtf)); }
Absatz Daten(Laufform form, const std::string& text) { return Einfach(form, RtfText(Trimme(text))); }

// German caption in 9 pt, English and French beneath in 8 pt.
std::vector<Absatz> Beschriftung(Laufform deutsch, const char* de, const char* en, const std::string& fr) {
  return {Einfach(deutsch, de), N8(en), N8(fr)};
}

// An empty field still yields its paragraph, so both addresses are nine paragraphs long and their
// lines stand level side by side.
std::vector<Absatz> Anschrift(const club::VereinsDatensatz& v, Absatz kopf, Absatz schluss) {
  return {std::move(kopf),          Leerabsatz(),      Daten(Laufform::N9, v.Vereinsname),
          Daten(Laufform::N9, v.Partner), Daten(Laufform::N9, v.Strasse), Leerabsatz(),
          Ortszeile(v),             Daten(Laufform::B9, v.Land), std::move(schluss)};
}

// One box made of two rows: addresses above, contact lines below. Only the second row draws the
// lower border.
void SchreibeAnschriften(Rtfdokument& d, const club::VereinsDatensatz& empfaenger, const club::VereinsDatensatz& absender) {
  const Tabelle t{248, 38};
  // The "à" as a Windows-1252 byte: the multinational font that once drew it is found on
  // no reader's system, and a reader shows an empty box in its place.
  Absatz an = N8("an / to / \xE0");
  SchreibeTabellenzeile(d, t, {
      {5244, Oben | Links, true, Verbund::Keiner, false, Anschrift(empfaenger, an, Leerabsatz())},
      {10489, Oben | Links | Rechts, true, Verbund::Keiner, false,
       Anschrift(absender, N8("von / from / de"), Verbandszeile(absender))},
  });
  SchreibeTabellenzeile(d, t, {
      {5244, Oben | Links | Unten, true, Verbund::Keiner, false, Kontaktzeilen(empfaenger)},
      {10489, Oben | Links | Unten | Rechts, true, Verbund::Keiner, false, Kontaktzeilen(absender)},
  });
}

// The space between two tables: an empty line, or a narrow one where the fee rows need the
// room to keep the form on one page.
void SchreibeZwischenraum(Rtfdokument& d, bool eng) {
  // \pard ends the table formatting of the row before. Without a paragraph outside the table, the
  // tables above and below would run together into one.
  d.Zeile("\\pard \\pard \\fs18\\qj");
  // \fs counts half points, so the narrow line is set in 3 pt instead of 9 pt.
  d.Zeile(eng ? "{\\plain \\fs6 \\f1\\fs6 \\par}" : Lauftext({Laufform::N9, ""}, true));
  d.Zeile("\\pard \\fs18\\qj");
}

// The files of the transfer, each followed by an indented explanation: the packed file first, then
// its contents. The two names built on the base name share it in escaped form; the form's own name
// uses just the club's part of it.
std::vector<Absatz> Dateiliste(const std::string& basisname) {
  const auto erklaerung = [](const char* text) {
    return Absatz{{{Laufform::N9, "   "}, {Laufform::N8, text}}};
  };
  const std::string vereinsteil = transfer::Vereinsteil(basisname);
  const std::string basis = RtfText(Trimme(basisname));
  return {
      B9(basis + ".Zip"),
      erklaerung("( gepackte Zip-Datei / packed Zip-File / Zip-Fichier empaquetier )"),
      Absatz{{{Laufform::U8, "Inhalt / Contents / Contenu"}, {Laufform::N14, " "}}},
      B9(basis + ".DSV"),
      erklaerung("( Meldungen / Entries / Annonces )"),
      N9(RtfText(Trimme("Meldebogen - " + vereinsteil + ".rtf"))),
      erklaerung("( Meldebogen / Entering-Form / Formulaire des inscriptions )"),
  };
}

// One of the three rows of starts: count, caption, amount.
std::vector<Zelle> Startzeile(bool erste, const std::string& anzahl, const char* de, const char* enFr,
                              const Real48& betrag, std::vector<Absatz> spalte1) {
  // Only the first row draws the upper border, so the rows of starts look like one block. Its
  // first cell also opens the vertical merge that the later rows continue, which is why the
  // caption is passed with the first row alone.
  const unsigned oben = erste ? Oben : 0;
  return {
      {2622, Oben | Links, false, erste ? Verbund::SenkrechtAnfang : Verbund::SenkrechtWeiter, false, std::move(spalte1)},
      {4640, oben, false, Verbund::Keiner, false, {N9(anzahl, Ausrichtung::Rechts)}},
      {7865, oben, false, Verbund::Keiner, false, {N9(de), N8(enFr)}},
      {10488, oben | Rechts, false, Verbund::Keiner, false, {N9(transfer::Formularbetrag(betrag), Ausrichtung::Rechts)}},
  };
}

// A row whose cells 2 to 4 are one.
std::vector<Zelle> BreiteZeile(std::vector<Absatz> spalte1, std::vector<Absatz> inhalt) {
  // The row keeps the same four cell positions as Startzeile, so the columns line up throughout
  // the table. The text sits in the cell that opens the merge; the two that continue it stay
  // empty, and the last one carries the right border.
  return {
      {2622, Oben | Links, false, Verbund::Keiner, false, std::move(spalte1)},
      {4640, Oben, false, Verbund::WaagerechtAnfang, false, std::move(inhalt)},
      {7865, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {10488, Rechts, false, Verbund::WaagerechtWeiter, false, {}},
  };
}

// Writes the middle table: meet, files, one row for each entry of posten, and the total. The
// number of rows therefore varies, and Meldebogen makes room for it elsewhere on the page.
void SchreibeUebersicht(Rtfdokument& d, const Meldestand& stand, const transfer::Meldezahlen& z,
                        const std::vector<transfer::Gebuehrenzeile>& posten) {
  const Tabelle t{100, 50};
  SchreibeTabellenzeile(d, t, BreiteZeile(Beschriftung(Laufform::B9, "Veranstaltung", "Competition", "Organisation"),
                                         Veranstaltungszeilen(stand)));
  SchreibeTabellenzeile(d, t, BreiteZeile(Beschriftung(Laufform::B9, "Datei", "File", "Fichier"), Dateiliste(Basisname(stand))));
  // The caption stands in row 0; later rows pass an empty paragraph for the cell merged into it.
  for (std::size_t i = 0; i < posten.size(); ++i)
    SchreibeTabellenzeile(d, t, Startzeile(i == 0, posten[i].Anzahl, posten[i].Deutsch, posten[i].EnglischFranzoesisch,
                                           posten[i].Betrag,
                                           i == 0 ? Beschriftung(Laufform::B9, "Meldungen", "Entries", "Inscriptions")
                                                  : std::vector<Absatz>{Leerabsatz()}));
  // A team fee the total leaves out is a note across the two middle cells.
  std::vector<Absatz> hinweis;
  // The first line of the note is set in 9 pt, the following ones in 8 pt. No lines at all means
  // no note.
  for (const std::string& zeile : transfer::Mannschaftshinweis(z))
    hinweis.push_back(hinweis.empty() ? N9(RtfText(zeile)) : N8(RtfText(zeile)));
  const bool mitHinweis = !hinweis.empty();
  // With a note, cell 2 opens a horizontal merge and cell 3 continues it, without borders or text
  // of its own. Without one, both are ordinary cells holding an empty paragraph. The blank line in
  // the last cell puts the total on the second line.
  SchreibeTabellenzeile(d, t, {
      {2622, Oben | Links | Unten, false, Verbund::Keiner, false,
       Beschriftung(Laufform::N9, "Meldegeld", "Entering-Fee", "Droits d{\\u8217\\'92}inscription")},
      {4640, Oben | Unten, false, mitHinweis ? Verbund::WaagerechtAnfang : Verbund::Keiner, false,
       mitHinweis ? hinweis : std::vector<Absatz>{Leerabsatz()}},
      {7865, mitHinweis ? 0u : Oben | Unten, false, mitHinweis ? Verbund::WaagerechtWeiter : Verbund::Keiner, false,
       mitHinweis ? std::vector<Absatz>{} : std::vector<Absatz>{Leerabsatz()}},
      {10488, Oben | Unten | Rechts, false, Verbund::Keiner, false,
       {Leerabsatz(Ausrichtung::Rechts), N9(transfer::Formularbetrag(z.MeldegeldGesamt), Ausrichtung::Rechts)}},
  });
}

void SchreibeBemerkungen(Rtfdokument& d, const Meldestand& stand) {
  const Tabelle t{81, 38};
  SchreibeTabellenzeile(d, t, {{10489, Oben | Links | Rechts, false, Verbund::Keiner, false,
                                Beschriftung(Laufform::B9, "Bemerkungen", "Comments", "Remarques")}});
  std::vector<Absatz> inhalt;
  // Ten lines in every case: missing remarks become empty lines and any beyond the tenth are not
  // printed, so the number of remarks doesn't change the count of paragraphs.
  for (std::size_t i = 0; i < 10; ++i)
    inhalt.push_back(Daten(Laufform::N9, i < stand.Bemerkungen.size() ? stand.Bemerkungen[i] : std::string()));
  // The declarations in the language of the entries; five texts are needed. The first two share a
  // line, the other three follow as dashed items.
  const auto& v = transfer::Versicherungstexte(stand.Sprache);
  inhalt.push_back(Daten(Laufform::B9, v[0] + "   " + v[1]));
  for (std::size_t i = 2; i < 5; ++i) inhalt.push_back(Daten(Laufform::B9, "- " + v[i]));
  SchreibeTabellenzeile(d, t, {{10489, Oben | Links | Unten | Rechts, false, Verbund::Keiner, false, inhalt}});
}

void SchreibeUnterschrift(Rtfdokument& d) {
  // Three empty lines above the caption leave room to write by hand.
  const auto feld = [](const char* text) {
    const Absatz leer = Leerabsatz(Ausrichtung::Mitte);
    return std::vector<Absatz>{leer, leer, leer, N9(text, Ausrichtung::Mitte)};
  };
  SchreibeTabellenzeile(d, {81, 19}, {
      {5244, Oben | Links | Unten, false, Verbund::Keiner, false, feld("Datum / Date / Date")},
      {10488, Oben | Unten | Rechts, false, Verbund::Keiner, false, feld("Unterschrift / Signature / Signature")},
  });
}

}  // namespace

// The order of the calls is the order on the page, as each one appends to d. The document head has
// to come first and the closing brace last.
std::string Meldebogen(const Meldestand& stand) {
  Rtfdokument d;
  SchreibeDokumentkopf(d, Schriftsatz::Meldebogen);
  // Counted once, so the fee rows and the total in the overview rest on the same figures.
  const transfer::Meldezahlen zahlen = ZaehleMeldungen(stand);
  const std::vector<transfer::Gebuehrenzeile> posten = transfer::Gebuehrenzeilen(zahlen);
  // Three empty lines, not five: five push the signature box onto a second page; a row of
  // fees beyond the standard three takes the place of them all.
  SchreibeTitel(d, "Meldebogen", "Entering-Form", "Formulaire de inscription", posten.size() > 3 ? 0 : 3);
  SchreibeAnschriften(d, stand.Empfaenger, stand.Verein);
  // Space is given up in two steps: with three fee rows the title keeps its empty lines and the
  // gaps are full; with four the title loses its lines; with five the gaps between the tables
  // shrink as well.
  const bool eng = posten.size() > 4;  // both fees of their own
  SchreibeZwischenraum(d, eng);
  SchreibeUebersicht(d, stand, zahlen, posten);
  SchreibeZwischenraum(d, eng);
  SchreibeBemerkungen(d, stand);
  SchreibeZwischenraum(d, eng);
  SchreibeUnterschrift(d);
  // The brace closes the group that encloses the whole RTF document; nothing may be written after
  // it.
  d.Zeile("\\pard }");
  return std::move(d).Text();
}

}  // namespace rtf
