/*
 * Answers which qualifying time applies to an event, from rules and relay age classes gathered
 * once in the constructor. Einzel and Staffel both find the event through Von and leave the choice
 * of the time to regeln::Pflichtzeit; Staffel first translates the age class text into a rating.
 */
#include "entries/Pflichtzeiten.h"

#include "basis/Texte.h"
#include "dsv7/Wertungen.h"
#include "entries/Altersklassen.h"
#include "entries/Meldedatensaetze.h"
#include "regeln/Pflichtzeit.h"

namespace entries {

Pflichtzeiten::Pflichtzeiten(const dsv7::Definitionsliste& liste, const regeln::Regeln& regeln) {
  const std::vector<std::size_t> folge = dsv7::Satzfolge(liste);
  const std::vector<dsv7::Wertungsliste> wertungen = dsv7::WertungenJeWettkampf(liste);
  wettkaempfe_.resize(regeln.Wettkaempfe.size());
  // Rules count events from 1, folge from 0: event 1 is folge[0]. Index 0 stays empty.
  for (std::size_t n = 1; n < wettkaempfe_.size() && n <= folge.size(); ++n) {
    Wettkampf& w = wettkaempfe_[n];
    w.Regeln = regeln.Wettkaempfe[n];
    const std::size_t platz = folge[n - 1];
    if (!liste.Wettkaempfe[platz].Staffel() || w.Regeln.Pflichtzeiten.empty()) continue;
    const std::vector<Altersklasse> klassen = Altersklassen(wertungen[platz]);
    // Class i and rating i belong together, so both lists must keep the same order.
    for (std::size_t i = 0; i < klassen.size(); ++i) w.Klassen.emplace_back(klassen[i].Text, *wertungen[platz][i]);
  }
}

const Pflichtzeiten::Wettkampf* Pflichtzeiten::Von(int wkNum) const {
  // The pointer leads into wettkaempfe_; a default-made object has no events and always gives
  // null.
  return wkNum > 0 && static_cast<std::size_t>(wkNum) < wettkaempfe_.size() ? &wettkaempfe_[static_cast<std::size_t>(wkNum)] : nullptr;
}

std::optional<long> Pflichtzeiten::Einzel(int wkNum, const std::string& jahrgang, char geschlecht) const {
  const Wettkampf* w = Von(wkNum);
  long jahr = 0;
  // A year that does not read as a number gives no time.
  if (!w || !basis::AlsGanzzahl(basis::Kopie(jahrgang, 1, JahrgangBreite), jahr)) return std::nullopt;
  return regeln::Pflichtzeit(w->Regeln, static_cast<int>(jahr), geschlecht);
}

std::optional<long> Pflichtzeiten::Staffel(int wkNum, const std::string& altersklasse, char geschlecht) const {
  const Wettkampf* w = Von(wkNum);
  if (!w) return std::nullopt;
  for (const auto& [klasse, wertung] : w->Klassen)
    if (basis::GleichOhneGrossKlein(klasse, altersklasse)) return regeln::Pflichtzeit(w->Regeln, wertung, geschlecht);
  return std::nullopt;
}

}  // namespace entries
