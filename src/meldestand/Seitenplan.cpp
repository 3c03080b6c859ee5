#include "meldestand/Seitenplan.h"

#include <algorithm>

namespace meldestand {

namespace {

// A line of sections is measured in widths of a digit, which in Arial is also the width of
// ", ": a number costs its digits and its separator. 42 of them after "Abschnitte: " end
// before the right edge on paper (x 2300) and in the RTF list (its right margin).
constexpr std::size_t EinsatzbreiteJeZeile = 42;

class Planer {
 public:
  Planer() { plan_.Seiten.emplace_back(); }
  Seitenplan Ergebnis() && { return std::move(plan_); }

  // A new page unless so many lines fit on this one.
  void Platz(std::size_t anzahl) {
    if (Frei() < anzahl) plan_.Seiten.emplace_back();
  }
  void Setze(Listenzeile zeile) {
    Platz(1);
    Seite().push_back(std::move(zeile));
  }
  void Kopf(Listenzeile::Art art) {
    Listenzeile zeile;
    zeile.art = art;
    Setze(std::move(zeile));
  }
  // Only between lines: never at the top of a page, never onto the next one.
  void Leer() {
    if (!Seite().empty() && Frei() > 0) Seite().emplace_back();
  }
  void Kampfrichter(std::size_t satz, const std::vector<std::string>& zeilen) {
    Platz(zeilen.size());
    for (std::size_t i = 0; i < zeilen.size(); ++i)
      Setze({Listenzeile::Art::Kampfrichter, satz, i == 0 ? Listenzeile::Name::Erster : Listenzeile::Name::Keiner, 0,
             zeilen[i]});
  }
  // The first start shares the name line; a start that opens a new page repeats it.
  void Meldung(Listenzeile::Art art, std::size_t satz, const entries::Meldungsliste& slots) {
    bool erster = true;
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
      if (!HaeltStart(slots[slot])) continue;
      const bool umbruch = Frei() == 0;
      const Listenzeile::Name name = erster ? Listenzeile::Name::Erster
                                     : umbruch ? Listenzeile::Name::Wiederholung
                                               : Listenzeile::Name::Keiner;
      Setze({art, satz, name, slot, ""});
      erster = false;
    }
    Leer();
  }

 private:
  std::vector<Listenzeile>& Seite() { return plan_.Seiten.back(); }
  std::size_t Frei() { return ZeilenJeSeite - Seite().size(); }
  Seitenplan plan_;
};

bool MitStart(const entries::Meldungsliste& slots) { return std::any_of(slots.begin(), slots.end(), HaeltStart); }

}  // namespace

std::vector<std::string> Einsatzzeilen(const officials::KampfrichterDatensatz& kampfrichter) {
  std::vector<std::string> zeilen{""};
  std::size_t breite = 0;
  for (std::size_t i = 1; i < kampfrichter.Einsaetze.size(); ++i) {
    if (!kampfrichter.Einsaetze[i]) continue;
    const std::string zahl = std::to_string(i);
    if (!zeilen.back().empty()) {
      const bool passt = breite + zahl.size() + 1 <= EinsatzbreiteJeZeile;
      zeilen.back() += passt ? ", " : ",";
      if (!passt) {
        zeilen.emplace_back();
        breite = 0;
      }
    }
    zeilen.back() += zahl;
    breite += zahl.size() + 1;
  }
  if (zeilen.back().empty()) zeilen.back() = "  ";
  return zeilen;
}

Seitenplan PlaneMeldeliste(const Meldestand& stand) {
  using Art = Listenzeile::Art;
  Planer p;
  p.Kopf(Art::Kampfrichterkopf);
  p.Leer();
  for (std::size_t i = 0; i < stand.Kampfrichter.size(); ++i) p.Kampfrichter(i, Einsatzzeilen(stand.Kampfrichter[i]));
  p.Leer();
  const bool meldungen = std::any_of(stand.Einzel.begin(), stand.Einzel.end(), [](const auto& e) { return MitStart(e.Meldungen); }) ||
                         std::any_of(stand.Staffeln.begin(), stand.Staffeln.end(), [](const auto& s) { return MitStart(s.Meldungen); });
  p.Platz(meldungen ? 3 : 2);  // the heading, its empty line and the first name line together
  p.Kopf(Art::Meldungskopf);
  p.Leer();
  for (std::size_t i = 0; i < stand.Einzel.size(); ++i)
    if (MitStart(stand.Einzel[i].Meldungen)) p.Meldung(Art::Einzel, i, stand.Einzel[i].Meldungen);
  for (std::size_t i = 0; i < stand.Staffeln.size(); ++i)
    if (MitStart(stand.Staffeln[i].Meldungen)) p.Meldung(Art::Staffel, i, stand.Staffeln[i].Meldungen);
  return std::move(p).Ergebnis();
}

}  // namespace meldestand
