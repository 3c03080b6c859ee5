#include "rtf/Meldeliste.h"

#include "rtf/Rtf.h"
#include "shell/Texte.h"
#include "shell/Win1252.h"
#include "shell/Zeiten.h"

namespace rtf {

using transfer::Listenzeile;
using transfer::Meldestand;

namespace {

// Paragraph formats of the body. Runs of the body stay open; the next format closes them.
const std::string KA = "\\pard \\fs18\\qj\\tx285\\tx3120\\tx4537 ";
const std::string KZ = "\\pard \\fs18\\qj\\fi-4537\\li4537\\tx285\\tx3120\\tx4537 ";
const std::string ME = "\\pard \\fs18\\qj\\tx285\\tx4537\\tx5388\\tqr\\tx7654\\tqr\\tx9639 ";
const std::string Lauf = "{\\plain \\fs18 \\f1\\fs18 ";
// A line that carries no name: its start stands under the columns of the name line.
const std::string OhneName = Lauf + "\\tab \\ul0 \\tab \\ul0 \\tab ";

constexpr unsigned Oben = RandOben, Links = RandLinks, Unten = RandUnten, Rechts = RandRechts;

// The page number and the page count in the header; control characters, which no data
// text keeps, mark their places.
const std::string SeiteMarke = "\x01", AnzahlMarke = "\x02";

std::vector<Absatz> Beschriftung(const char* de, const char* en, const char* fr, Ausrichtung a) {
  return {Einfach(Laufform::N9, de, a), Einfach(Laufform::N8, en, a), Einfach(Laufform::N8, fr, a)};
}

void SchreibeKopftabelle(Rtfdokument& d, const Meldestand& stand) {
  const Tabelle t{99, 44};
  const VereinsDatensatz& v = stand.Verein;
  const std::vector<Absatz> anschrift = {Einfach(Laufform::N9, RtfText(Trimme(v.Vereinsname))),
                                         Einfach(Laufform::N9, RtfText(Trimme(v.Partner))),
                                         Einfach(Laufform::N9, RtfText(Trimme(v.Strasse))), Ortszeile(v),
                                         Einfach(Laufform::B9, RtfText(Trimme(v.Land)))};
  std::vector<Absatz> kontakt = Kontaktzeilen(v);
  kontakt.push_back(Leerabsatz());
  kontakt.push_back(Verbandszeile(v));
  SchreibeTabellenzeile(d, t, {
      {1040, Oben | Links, true, Verbund::WaagerechtAnfang, false, anschrift},
      {1802, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {2703, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {5068, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {6874, Oben | Links, true, Verbund::WaagerechtAnfang, false, kontakt},
      {8680, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {10488, Rechts, false, Verbund::WaagerechtWeiter, false, {}},
  });
  SchreibeTabellenzeile(d, t, {
      {1040, Oben | Links, true, Verbund::WaagerechtAnfang, false,
       Beschriftung("Veranstaltung", "Competition", "Organisation", Ausrichtung::Links)},
      {1802, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {2703, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {5068, Oben, true, Verbund::WaagerechtAnfang, false, Veranstaltungszeilen(stand)},
      {6874, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {8680, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {10488, Rechts, false, Verbund::WaagerechtWeiter, false, {}},
  });
  const auto zahl = [](const std::string& marke) {
    return std::vector<Absatz>{Einfach(Laufform::N18, marke, Ausrichtung::Mitte)};
  };
  SchreibeTabellenzeile(d, t, {
      {1040, Oben | Unten | Links, true, Verbund::Keiner, false, Beschriftung("Seite", "Page", "Page", Ausrichtung::Links)},
      {1802, Oben | Unten, true, Verbund::Keiner, true, zahl(SeiteMarke)},
      {2703, Oben | Unten, true, Verbund::Keiner, false, Beschriftung("von", "from", "sur", Ausrichtung::Mitte)},
      {5068, Oben | Unten, true, Verbund::Keiner, true, zahl(AnzahlMarke)},
      {6874, Oben | Unten, true, Verbund::Keiner, false, {Leerabsatz()}},
      {8680, Oben | Unten, true, Verbund::Keiner, false,
       Beschriftung("WK-Nr.", "Event-No", "No de comp{\\f2\\u233\\'e9}tition", Ausrichtung::Mitte)},
      {10488, Oben | Unten | Rechts, true, Verbund::Keiner, false,
       Beschriftung("Meldezeit", "Entering Time", "temps d{\\u8217\\'92}inscription", Ausrichtung::Mitte)},
  });
}

// The head every page file begins with, cut where its page number and page count go.
struct Seitenkopf {
  std::string vorSeite, vorAnzahl, danach;

  explicit Seitenkopf(const Meldestand& stand) {
    Rtfdokument d;
    SchreibeDokumentkopf(d, Schriftsatz::Meldeliste);
    SchreibeTitel(d, "Meldeliste", "Entering-List", "Liste d{\\u8217\\'92}inscriptions", 1);
    SchreibeKopftabelle(d, stand);
    d.Zeile("\\pard \\pard \\fs18\\qj ");
    d.Zeile("\\par");
    d.Zeile("\\sect \\sectd \\sbknone\\marglsxn1131\\margrsxn566\\headery1440\\footery1440\\endnhere\\endnhere ");
    SchreibeNummerierung(d);
    d.Zeile("");
    const std::string text = std::move(d).Text();
    const std::size_t seite = text.find(SeiteMarke), anzahl = text.find(AnzahlMarke);
    vorSeite = text.substr(0, seite);
    vorAnzahl = text.substr(seite + 1, anzahl - seite - 1);
    danach = text.substr(anzahl + 1);
  }
};

// Draws the lines of a page, each a paragraph of its own.
class Seitenschreiber {
 public:
  explicit Seitenschreiber(const Meldestand& stand) : stand_(stand) {}

  void Zeichne(Rtfdokument& d, const Listenzeile& z) {
    using Art = Listenzeile::Art;
    switch (z.art) {
      case Art::Leer: return SchreibeAbsatz(d, kampfrichter_ ? KA : ME, Lauf + "\\par");
      case Art::Kampfrichterkopf:
        kampfrichter_ = true;
        return SchreibeAbsatz(d, KA, Ueberschrift("Kampfrichter / Officials / Arbitres"));
      case Art::Meldungskopf:
        kampfrichter_ = false;
        return SchreibeAbsatz(d, ME, Ueberschrift("Meldungen / Entries / Inscriptions"));
      case Art::Kampfrichter: return SchreibeAbsatz(d, KZ, Kampfrichterzeile(z));
      case Art::Einzel:
      case Art::Staffel: return SchreibeAbsatz(d, ME, Namensteil(z) + Start(z));
    }
  }

  void Schliesse(Rtfdokument& d) {
    SchreibeAbsatz(d, ME, Lauf + "}}");
    offen_ = false;
  }

 private:
  // A format closes the run the line before left open.
  void SchreibeAbsatz(Rtfdokument& d, const std::string& format, const std::string& lauf) {
    d.Teil(offen_ ? "}" : "");
    d.Zeile(format);
    d.Zeile(lauf);
    offen_ = true;
  }

  static std::string Ueberschrift(const char* text) {
    return Eroeffnung(Laufform::BU9) + text + "}" + Lauf + "\\par";
  }

  std::string Kampfrichterzeile(const Listenzeile& z) const {
    if (z.name == Listenzeile::Name::Keiner) return OhneName + z.abschnitte + "\\par";
    const KampfrichterDatensatz& k = stand_.Kampfrichter[z.satz];
    return Lauf + "\\tab " + RtfText(Trimme(k.Name)) + "\\ul0 \\tab ( Gruppe " + std::to_string(k.Gruppe) +
           " )\\ul0 \\tab Abschnitte: " + z.abschnitte + "\\par";
  }

  std::string Namensteil(const Listenzeile& z) const {
    const bool erster = z.name == Listenzeile::Name::Erster;
    if (z.name == Listenzeile::Name::Keiner) return OhneName;
    if (z.art == Listenzeile::Art::Staffel) {
      const StaffelDatensatz& s = stand_.Staffeln[z.satz];
      // The blanks carry the text past the stop at 5388, so the event number reaches 7654.
      return Lauf + "\\tab " + Win1252("Mannschaft / Team / Équipe ") + std::to_string(s.StaffelNummer) +
             "\\ul0 \\tab (" + RtfText(Trimme(s.Altersklasse)) + ")" + std::string(16, ' ');
    }
    const EinzelDatensatz& e = stand_.Einzel[z.satz];
    return Lauf + "\\tab " + RtfText(Trimme(e.Familienname) + ", " + Trimme(e.Vorname)) + "\\ul0 \\tab (" +
           RtfText(e.Jahrgang) + ")\\ul0 \\tab " + RtfText(erster ? Gekuerzt("ID: " + e.WkPass, 29) : e.WkPass);
  }

  std::string Start(const Listenzeile& z) const {
    const Meldungsliste& slots =
        z.art == Listenzeile::Art::Staffel ? stand_.Staffeln[z.satz].Meldungen : stand_.Einzel[z.satz].Meldungen;
    const Meldung& m = slots[z.slot];
    return "\\tab " + RtfText(stand_.Wettkampf(m).WkNr) + "\\tab " +
           RtfText(ZeitEntpacken(m.Meldezeit, stand_.Veranstaltung.ZeitMitStunden)) + "\\par";
  }

  const Meldestand& stand_;
  bool offen_ = false;         // the line before left its run open
  bool kampfrichter_ = false;  // among the officials: their format for empty lines
};

}  // namespace

std::vector<std::string> Meldeliste(const Meldestand& stand, const transfer::Seitenplan& plan) {
  const Seitenkopf kopf(stand);
  const std::string anzahl = std::to_string(plan.Seiten.size());
  std::vector<std::string> seiten;
  seiten.reserve(plan.Seiten.size());
  Seitenschreiber schreiber(stand);
  for (std::size_t n = 0; n < plan.Seiten.size(); ++n) {
    Rtfdokument d;
    d.Teil(kopf.vorSeite + std::to_string(n + 1) + kopf.vorAnzahl + anzahl + kopf.danach);
    for (const Listenzeile& zeile : plan.Seiten[n]) schreiber.Zeichne(d, zeile);
    schreiber.Schliesse(d);
    seiten.push_back(std::move(d).Text());
  }
  return seiten;
}

}  // namespace rtf
