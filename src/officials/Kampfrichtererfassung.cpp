#include "officials/Kampfrichtererfassung.h"

#include "meet/Wettkampf.h"

using namespace basis;

namespace officials {

std::unique_ptr<Kampfrichtererfassung> Kampfrichtererfassung::Oeffne(const meet::Meldeordner& ordner, Sprache sprache,
                                                                     Hinweisfunktion hinweis) {
  return std::unique_ptr<Kampfrichtererfassung>(new Kampfrichtererfassung(ordner, sprache, std::move(hinweis)));
}

Kampfrichtererfassung::Kampfrichtererfassung(const meet::Meldeordner& ordner, Sprache sprache, Hinweisfunktion hinweis)
    : pfad_(ordner.Datei(meet::Dateiname::Kampfrichter)),
      sprache_(sprache),
      hinweis_(std::move(hinweis)),
      abschnitte_(Abschnittszeilen(meet::Wettkampfliste::Lies(ordner.Datei(meet::Dateiname::Wettkaempfe)), sprache)),
      saetze_(LiesKampfrichter(pfad_)) {}

std::vector<std::string> Kampfrichtererfassung::Namen() const {
  std::vector<std::string> namen{NeuerEintrag(sprache_)};
  for (std::string& name : KampfrichterNamen(saetze_)) namen.push_back(std::move(name));
  return namen;
}

Kampfrichterangaben Kampfrichtererfassung::Lade(const std::string& eintrag) {
  position_ = IstNeuerEintrag(eintrag) ? 0 : SucheKampfrichter(saetze_, eintrag);
  Kampfrichterangaben angaben{NeuerName(sprache_), 1, std::vector<bool>(abschnitte_.size())};
  if (position_ == 0) return angaben;
  const KampfrichterDatensatz& satz = saetze_[position_];
  angaben.Name = satz.Name;
  angaben.Gruppe = satz.Gruppe;
  for (std::size_t i = 1; i < satz.Einsaetze.size() && i <= angaben.Einsaetze.size(); ++i)
    angaben.Einsaetze[i - 1] = satz.Einsaetze[i] != 0;
  return angaben;
}

bool Kampfrichtererfassung::Speichere(const Kampfrichterangaben& angaben) {
  if (!AngabenSpeichern(pfad_, position_, angaben, sprache_, hinweis_)) return false;
  saetze_ = LiesKampfrichter(pfad_);
  return true;
}

void Kampfrichtererfassung::Loesche() {
  if (LoescheKampfrichter(pfad_, position_, sprache_, hinweis_)) saetze_ = LiesKampfrichter(pfad_);
  position_ = 0;
}

}  // namespace officials
