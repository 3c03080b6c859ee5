#include "rtf/Meldeliste.h"

#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "basis/Zeiten.h"
#include "rtf/Rtf.h"
#include "rtf/Schriftbreite.h"

using namespace basis;

namespace rtf {

using meldestand::Listenzeile;
using meldestand::Meldestand;

namespace {

// The tab stops of the body, in twips from the left margin: the name, the officials'
// group, the year or age class (and the sections), the registration, then the event
// number and the entry time, which end at theirs.
constexpr long Name = 285, Gruppe = 3120, Jahrgang = 4537, Kennung = 5388, Nummer = 7654, Zeit = 9639;
std::string Stopp(long x) { return "\\tx" + std::to_string(x); }

// Paragraph formats of the body. Runs of the body stay open; the next format closes them.
const std::string KA = "\\pard \\fs18\\qj" + Stopp(Name) + Stopp(Gruppe) + Stopp(Jahrgang) + " ";
const std::string KZ = "\\pard \\fs18\\qj\\fi-" + std::to_string(Jahrgang) + "\\li" + std::to_string(Jahrgang) + Stopp(Name) +
                       Stopp(Gruppe) + Stopp(Jahrgang) + " ";
const std::string ME = "\\pard \\fs18\\qj" + Stopp(Name) + Stopp(Jahrgang) + Stopp(Kennung) + "\\tqr" + Stopp(Nummer) + "\\tqr" +
                       Stopp(Zeit) + " ";
const std::string Lauf = "{\\plain \\fs18 \\f1\\fs18 ";
// A line that carries no name: its start stands under the columns of the name line.
const std::string OhneName = Lauf + "\\tab \\ul0 \\tab \\ul0 \\tab ";

// Every text of a line stays short of the next column (by Luft): a text that ran on would
// push the rest past the tab stops and the line onto a second one.
constexpr long Luft = 90;
constexpr int Punkte = 9;
long Twips(std::string_view text) { return ArialBreite(text) * Punkte * 20 / 1000; }
std::string Bis(std::string_view text, long von, long bis) { return Eingepasst(text, bis - von - Luft, Punkte); }

constexpr unsigned Oben = RandOben, Links = RandLinks, Unten = RandUnten, Rechts = RandRechts;

// The page number and the page count in the header; control characters, which no data
// text keeps, mark their places.
const std::string SeiteMarke = "\x01", AnzahlMarke = "\x02";

std::vector<Absatz> Beschriftung(const char* de, const char* en, const char* fr, Ausrichtung a) {
  return {Einfach(Laufform::N9, de, a), Einfach(Laufform::N8, en, a), Einfach(Laufform::N8, fr, a)};
}

void SchreibeKopftabelle(Rtfdokument& d, const Meldestand& stand) {
  const Tabelle t{99, 44};
  const club::VereinsDatensatz& v = stand.Verein;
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
      case Art::Staffel: return SchreibeAbsatz(d, ME, Startzeile(z));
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
    const officials::KampfrichterDatensatz& k = stand_.Kampfrichter[z.satz];
    return Lauf + "\\tab " + RtfText(Bis(Trimme(k.Name), Name, Gruppe)) + "\\ul0 \\tab ( Gruppe " +
           std::to_string(k.Gruppe) + " )\\ul0 \\tab Abschnitte: " + z.abschnitte + "\\par";
  }

  // The name and what follows it up to the event number, which begins `nummer` twips
  // before its stop.
  std::string Namensteil(const Listenzeile& z, long nummer) const {
    if (z.name == Listenzeile::Name::Keiner) return OhneName;
    const long ende = Nummer - nummer;
    if (z.art == Listenzeile::Art::Staffel) {
      const entries::StaffelDatensatz& s = stand_.Staffeln[z.satz];
      return Lauf + "\\tab " + Win1252("Mannschaft / Team / Équipe ") + std::to_string(s.StaffelNummer) + "\\ul0 \\tab " +
             Altersklasse(s.Altersklasse, ende);
    }
    const entries::EinzelDatensatz& e = stand_.Einzel[z.satz];
    const std::string kennung = z.name == Listenzeile::Name::Erster ? Gekuerzt("ID: " + e.WkPass, 29) : e.WkPass;
    return Lauf + "\\tab " + RtfText(Bis(Trimme(e.Familienname) + ", " + Trimme(e.Vorname), Name, Jahrgang)) +
           "\\ul0 \\tab (" + RtfText(Bis(e.Jahrgang, Jahrgang + Twips("()"), Kennung)) + ")\\ul0 \\tab " +
           RtfText(Bis(kennung, Kennung, ende));
  }

  // A team's age class may reach over the registration's column. A short one takes a tab
  // more to get past that column's stop, so the event number lands on its own stop either
  // way; one that ends close to the stop is carried clearly past it by fixed blanks, as
  // readers measure a little apart (and draw a run of plain blanks wider than Arial's).
  static std::string Altersklasse(const std::string& altersklasse, long ende) {
    const std::string klasse = "(" + RtfText(Bis(Trimme(altersklasse), Jahrgang + Twips("()"), ende)) + ")";
    const long rechts = Jahrgang + Twips(klasse);
    if (rechts <= Kennung - Luft) return klasse + "\\ul0 \\tab ";
    std::string vorschub;
    for (long bis = rechts; bis < Kennung + Luft; bis += Twips(" ")) vorschub += "\\~";
    return klasse + vorschub;
  }

  std::string Startzeile(const Listenzeile& z) const {
    const entries::Meldungsliste& slots =
        z.art == Listenzeile::Art::Staffel ? stand_.Staffeln[z.satz].Meldungen : stand_.Einzel[z.satz].Meldungen;
    const entries::Meldung& m = slots[z.slot];
    const std::string& nummer = stand_.Wettkampf(m).WkNr;
    return Namensteil(z, Twips(nummer)) + "\\tab " + RtfText(nummer) + "\\tab " +
           RtfText(ZeitEntpacken(m.Meldezeit, stand_.Veranstaltung.ZeitMitStunden)) + "\\par";
  }

  const Meldestand& stand_;
  bool offen_ = false;         // the line before left its run open
  bool kampfrichter_ = false;  // among the officials: their format for empty lines
};

}  // namespace

std::vector<std::string> Meldeliste(const Meldestand& stand, const meldestand::Seitenplan& plan) {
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
