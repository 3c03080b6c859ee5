#include "rtf/Meldeliste.h"

#include <algorithm>
#include <optional>

#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Wettkampf.h"
#include "officials/Kampfrichter.h"
#include "rtf/Rtf.h"
#include "shell/Anwendung.h"
#include "shell/Datensatzdatei.h"
#include "shell/Texte.h"
#include "shell/Win1252.h"
#include "shell/Zeiten.h"
#include "transfer/Exportnamen.h"

namespace {

// Paragraph formats of the body. Runs of the body stay open; the next format closes them.
const std::string KA = "\\pard \\fs18\\qj\\tx285\\tx3120\\tx4537 ";
const std::string KZ = "}\\pard \\fs18\\qj\\fi-4537\\li4537\\tx285\\tx3120\\tx4537 ";
const std::string ME = "}\\pard \\fs18\\qj\\tx285\\tx4537\\tx5388\\tqr\\tx7654\\tqr\\tx9639 ";
const std::string Leerzeile = "{\\plain \\fs18 \\f1\\fs18 \\par";

std::string Ueberschrift(const std::string& text) {
  return Eroeffnung(Laufform::BU9) + text + "}" + Leerzeile;
}

// Units of the printed list: a line is 45, the body starts at 1000 and breaks after 3215.
constexpr int Zeilenhoehe = 45, Kopfende = 1000, Seitenende = 3215, ZeilenJeSeite = 50;

constexpr unsigned Oben = RandOben, Links = RandLinks, Unten = RandUnten, Rechts = RandRechts;

std::string Abschnittsliste(const KampfrichterDatensatz& k) {
  std::string liste;
  for (std::size_t i = 1; i < k.Einsaetze.size(); ++i)
    if (k.Einsaetze[i]) liste += (liste.empty() ? "" : ", ") + std::to_string(i);
  return liste.empty() ? "  " : liste;
}

bool Belegt(const Meldung& m) { return m.WkNum > 0; }

class Listenschreiber {
 public:
  explicit Listenschreiber(Transferzustand& zustand);
  void Schreibe();

 private:
  void OeffneDatei();
  void SchliesseDatei();
  void SchreibeKopftabelle();
  bool Seitenpruefung();
  RtfDatei& D() { return *datei_; }
  void Zeilen(int anzahl) { zeilen_ += anzahl * Zeilenhoehe; }
  void SchreibeStarts(const Meldungsliste& meldungen, const std::string& wiederholung);

  Transferzustand& zustand_;
  VereinsDatensatz verein_;
  std::vector<Absatz> veranstaltung_;
  Wettkampfliste wettkaempfe_;
  std::vector<KampfrichterDatensatz> kampfrichter_;
  std::vector<EinzelDatensatz> einzel_;
  std::vector<StaffelDatensatz> staffeln_;
  std::optional<RtfDatei> datei_;
  int nummer_ = 0;
  int zeilen_ = 0;
};

Listenschreiber::Listenschreiber(Transferzustand& zustand)
    : zustand_(zustand),
      verein_(LiesSatz<VereinsDatensatz>(Pfad(Dateiname::Verein), SatzMeldenderVerein)),
      veranstaltung_(Veranstaltungszeilen()),
      wettkaempfe_(Wettkampfliste::Lies(Pfad(Dateiname::Wettkaempfe))),
      kampfrichter_(LiesAlleSaetze<KampfrichterDatensatz>(Pfad(Dateiname::Kampfrichter))),
      einzel_(LiesAlleSaetze<EinzelDatensatz>(Pfad(Dateiname::Einzelmeldungen))),
      staffeln_(LiesAlleSaetze<StaffelDatensatz>(Pfad(Dateiname::Staffelmeldungen))) {
  // The same count of entry records as the entry file writer's, which runs later.
  long meldesaetze = 0;
  for (std::size_t i = 1; i < einzel_.size(); ++i) meldesaetze += IstGemeldet(einzel_[i]);
  for (std::size_t i = 1; i < staffeln_.size(); ++i) meldesaetze += IstGemeldet(staffeln_[i]);
  const long kampfrichter = kampfrichter_.empty() ? 0 : static_cast<long>(kampfrichter_.size()) - 1;
  const long zeilen = meldesaetze + zustand.AnzahlEinzelstarts + zustand.AnzahlStaffelstarts + kampfrichter + 4;
  zustand.AnzahlListendateien = static_cast<std::int32_t>((zeilen + ZeilenJeSeite - 1) / ZeilenJeSeite);
}

void Listenschreiber::SchreibeKopftabelle() {
  const Tabelle t{99, 44};
  std::vector<Absatz> anschrift = {Einfach(Laufform::N9, RtfText(Trimme(verein_.Vereinsname))),
                                   Einfach(Laufform::N9, RtfText(Trimme(verein_.Partner))),
                                   Einfach(Laufform::N9, RtfText(Trimme(verein_.Strasse))), Ortszeile(verein_),
                                   Einfach(Laufform::B9, RtfText(Trimme(verein_.Land)))};
  std::vector<Absatz> kontakt = Kontaktzeilen(verein_);
  kontakt.push_back(Leerabsatz());
  kontakt.push_back(Verbandszeile(verein_));
  SchreibeTabellenzeile(D(), t, {
      {1040, Oben | Links, true, Verbund::WaagerechtAnfang, false, anschrift},
      {1802, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {2703, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {5068, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {6874, Oben | Links, true, Verbund::WaagerechtAnfang, false, kontakt},
      {8680, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {10488, Rechts, false, Verbund::WaagerechtWeiter, false, {}},
  });
  const auto beschriftung = [](const char* de, const char* en, const char* fr, Ausrichtung a) {
    return std::vector<Absatz>{Einfach(Laufform::N9, de, a), Einfach(Laufform::N8, en, a), Einfach(Laufform::N8, fr, a)};
  };
  SchreibeTabellenzeile(D(), t, {
      {1040, Oben | Links, true, Verbund::WaagerechtAnfang, false,
       beschriftung("Veranstaltung", "Competition", "Organisation", Ausrichtung::Links)},
      {1802, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {2703, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {5068, Oben, true, Verbund::WaagerechtAnfang, false, veranstaltung_},
      {6874, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {8680, 0, false, Verbund::WaagerechtWeiter, false, {}},
      {10488, Rechts, false, Verbund::WaagerechtWeiter, false, {}},
  });
  const auto zahl = [](int n) { return std::vector<Absatz>{Einfach(Laufform::N18, std::to_string(n), Ausrichtung::Mitte)}; };
  SchreibeTabellenzeile(D(), t, {
      {1040, Oben | Unten | Links, true, Verbund::Keiner, false, beschriftung("Seite", "Page", "Page", Ausrichtung::Links)},
      {1802, Oben | Unten, true, Verbund::Keiner, true, zahl(nummer_)},
      {2703, Oben | Unten, true, Verbund::Keiner, false, beschriftung("von", "from", "sur", Ausrichtung::Mitte)},
      {5068, Oben | Unten, true, Verbund::Keiner, true, zahl(zustand_.AnzahlListendateien)},
      {6874, Oben | Unten, true, Verbund::Keiner, false, {Leerabsatz()}},
      {8680, Oben | Unten, true, Verbund::Keiner, false,
       beschriftung("WK-Nr.", "Event-No", "No de comp{\\f2\\u233\\'e9}tition", Ausrichtung::Mitte)},
      {10488, Oben | Unten | Rechts, true, Verbund::Keiner, false,
       beschriftung("Meldezeit", "Entering Time", "temps d{\\u8217\\'92}inscription", Ausrichtung::Mitte)},
  });
}

void Listenschreiber::OeffneDatei() {
  ++nummer_;
  datei_.emplace(Exportpfad(ListenRohname(nummer_)));
  RtfDatei& d = D();
  SchreibeDokumentkopf(d, Schriftsatz::Meldeliste);
  SchreibeTitel(d, "Meldeliste", "Entering-List", "Liste d{\\u8217\\'92}inscriptions", 1);
  SchreibeKopftabelle();
  d.Zeile("\\pard \\pard \\fs18\\qj ");
  d.Zeile("\\par");
  d.Zeile("\\sect \\sectd \\sbknone\\marglsxn1131\\margrsxn566\\headery1440\\footery1440\\endnhere\\endnhere ");
  SchreibeNummerierung(d);
  d.Zeile("");
  zeilen_ = Kopfende;
}

void Listenschreiber::SchliesseDatei() {
  RtfDatei& d = D();
  d.Zeile(ME);
  d.Zeile(Leerzeile);
  d.Zeile(ME);
  d.Zeile("{\\plain \\fs18 \\f1\\fs18 }}");
  d.Schliesse();
  datei_.reset();
}

// Starts the next planned file when the page is full; the last planned file takes the rest.
bool Listenschreiber::Seitenpruefung() {
  if (zeilen_ <= Seitenende || nummer_ >= zustand_.AnzahlListendateien) return false;
  SchliesseDatei();
  OeffneDatei();
  RtfDatei& d = D();
  d.Zeile(KA);
  d.Zeile(Leerzeile);
  d.Zeile(ME);
  d.Zeile(Ueberschrift("Meldungen / Entries / Annonces"));
  d.Zeile(ME);
  d.Zeile(Leerzeile);
  Zeilen(2);
  return true;
}

// The name line is open; the first start continues it. A swimmer or team that crosses a
// file break gets its line again at the top of the next file when any later slot is filled,
// as on the printed list; a start after an empty slot would otherwise stand there nameless.
void Listenschreiber::SchreibeStarts(const Meldungsliste& meldungen, const std::string& wiederholung) {
  bool ersterStart = true;
  for (auto m = meldungen.begin(); m != meldungen.end(); ++m) {
    if (!Belegt(*m)) continue;
    if (!ersterStart) {
      D().Zeile(ME);
      D().Teil("{\\plain \\fs18 \\f1\\fs18 \\tab \\ul0 \\tab \\ul0 \\tab ");
    }
    const WettkampfDatensatz* wk = wettkaempfe_.Wettkampf(m->WkNum);
    if (!wk)
      throw Dateifehler(Dateischritt::Lesen, Pfad(Dateiname::Wettkaempfe), Dateiproblem::ZuKurz);
    D().Zeile("\\tab " + RtfText(wk->WkNr) + "\\tab " + RtfText(ZeitEntpacken(m->Meldezeit)) + "\\par");
    ersterStart = false;
    Zeilen(1);
    if (Seitenpruefung() && std::any_of(m + 1, meldungen.end(), Belegt)) {
      D().Zeile(ME);
      D().Zeile(Leerzeile);
      Zeilen(1);
      D().Zeile(ME);
      D().Teil(wiederholung);
      ersterStart = true;
    }
  }
}

void Listenschreiber::Schreibe() {
  OeffneDatei();
  D().Zeile(KA);
  D().Zeile(Leerzeile);
  D().Zeile("}" + KA);
  D().Zeile(Ueberschrift("Kampfrichter / Officials / Arbitres"));
  D().Zeile("}" + KA);
  D().Zeile(Leerzeile);
  for (std::size_t i = 1; i < kampfrichter_.size(); ++i) {
    const KampfrichterDatensatz& k = kampfrichter_[i];
    D().Zeile(KZ);
    D().Teil("{\\plain \\fs18 \\f1\\fs18 \\tab " + RtfText(Trimme(k.Name)) + "\\ul0 \\tab ( Gruppe ");
    D().Teil(std::to_string(k.Gruppe) + " )\\ul0 \\tab ");
    D().Zeile("Abschnitte: " + Abschnittsliste(k) + "\\par");
    Zeilen(1);
    Seitenpruefung();
  }
  D().Zeile("}" + KA);
  D().Zeile(Leerzeile);
  Zeilen(1);
  D().Zeile(ME);
  D().Zeile(Ueberschrift("Meldungen / Entries / Inscriptions"));
  Zeilen(2);
  Seitenpruefung();

  const std::string namensanfang = "{\\plain \\fs18 \\f1\\fs18 \\tab ";
  for (std::size_t i = 1; i < einzel_.size(); ++i) {
    const EinzelDatensatz& e = einzel_[i];
    if (e.SatzNr < 0 || e.Meldungen[0].WkNum == 0) continue;
    const std::string name = namensanfang + RtfText(Trimme(e.Familienname) + ", " + Trimme(e.Vorname)) +
                             "\\ul0 \\tab (" + RtfText(e.Jahrgang) + ")\\ul0 \\tab ";
    D().Zeile(ME);
    D().Zeile(Leerzeile);
    Zeilen(1);
    D().Zeile(ME);
    D().Teil(name + RtfText(Gekuerzt("ID: " + e.WkPass, 29)));
    SchreibeStarts(e.Meldungen, name + RtfText(e.WkPass));
    Zeilen(1);
    Seitenpruefung();
  }
  for (std::size_t i = 1; i < staffeln_.size(); ++i) {
    const StaffelDatensatz& s = staffeln_[i];
    if (s.SatzNr < 0 || s.Meldungen[0].WkNum == 0) continue;
    // The blanks carry the text past the stop at 5388, so the event number reaches 7654.
    const std::string zeile = namensanfang + Win1252("Mannschaft / Team / Équipe ") + std::to_string(s.StaffelNummer) +
                              "\\ul0 \\tab (" + RtfText(Trimme(s.Altersklasse)) + ")" + std::string(16, ' ');
    D().Zeile(ME);
    D().Zeile(Leerzeile);
    Zeilen(1);
    D().Zeile(ME);
    D().Teil(zeile);
    SchreibeStarts(s.Meldungen, zeile);
  }
  SchliesseDatei();
}

}  // namespace

void SchreibeMeldelisteRtf(Transferzustand& zustand) {
  Listenschreiber schreiber(zustand);
  schreiber.Schreibe();
}
