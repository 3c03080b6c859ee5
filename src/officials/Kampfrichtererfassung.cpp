/*
 * Holds the state of one officials dialog: the records as last read, the position of the official
 * open, and the remembered officials fetched at the opening. Lade sets the position, and Speichere
 * and Loesche act on it, so an item has to be loaded before it can be changed or deleted. After a
 * write the records are read again, and the names list is worked out from them at each call.
 */
#include "officials/Kampfrichtererfassung.h"

#include "basis/Win1252.h"
#include "meet/Wettkampf.h"

using namespace basis;

namespace officials {

namespace {

// The caption above the officials remembered from earlier meets.
const Dreisprachig Ueberschriftstext{"aus früheren Meldungen", "from earlier meets", "des meetings précédents"};

}  // namespace

std::unique_ptr<Kampfrichtererfassung> Kampfrichtererfassung::Oeffne(const meet::Meldeordner& ordner, Sprache sprache,
                                                                     Hinweisfunktion hinweis,
                                                                     std::unique_ptr<Kampfrichtergedaechtnis> gedaechtnis) {
  // The constructor is private, so std::make_unique could not reach it.
  return std::unique_ptr<Kampfrichtererfassung>(
      new Kampfrichtererfassung(ordner, sprache, std::move(hinweis), std::move(gedaechtnis)));
}

// Members are set up in the order of their declaration in the class, and this relies on it:
// saetze_ needs pfad_, and gemerkte_ needs saetze_ and the store already moved into gedaechtnis_.
Kampfrichtererfassung::Kampfrichtererfassung(const meet::Meldeordner& ordner, Sprache sprache, Hinweisfunktion hinweis,
                                             std::unique_ptr<Kampfrichtergedaechtnis> gedaechtnis)
    : pfad_(ordner.Datei(meet::Dateiname::Kampfrichter)),
      sprache_(sprache),
      hinweis_(std::move(hinweis)),
      abschnitte_(Abschnittszeilen(meet::Wettkampfliste::Lies(ordner.Datei(meet::Dateiname::Wettkaempfe)), sprache)),
      saetze_(LiesKampfrichter(pfad_)),
      gedaechtnis_(std::move(gedaechtnis)),
      gemerkte_(gedaechtnis_ ? gedaechtnis_->Weitere(saetze_) : std::vector<GemerkterKampfrichter>{}) {}

// Filters the list from the opening against the present records, so a remembered official drops
// out once saved in the meet and comes back when deleted there.
std::vector<GemerkterKampfrichter> Kampfrichtererfassung::Weitere() const {
  std::vector<GemerkterKampfrichter> weitere;
  for (const GemerkterKampfrichter& k : gemerkte_)
    if (SucheKampfrichter(saetze_, k.Name) == 0) weitere.push_back(k);
  return weitere;
}

std::vector<std::string> Kampfrichtererfassung::Namen() const {
  std::vector<std::string> namen{NeuerEintrag(sprache_)};
  for (std::string& name : KampfrichterNamen(saetze_)) namen.push_back(std::move(name));
  const std::vector<GemerkterKampfrichter> weitere = Weitere();
  if (!weitere.empty()) namen.push_back(Win1252(Ueberschriftstext.In(sprache_)));
  for (const GemerkterKampfrichter& k : weitere) namen.push_back(k.Name);
  return namen;
}

// The placeholder and the officials stand before the caption. The filler in saetze_ makes up for
// the placeholder: with three officials the size is 4, and the caption is item 4 after items 0 to
// 3.
std::size_t Kampfrichtererfassung::Ueberschrift() const { return Weitere().empty() ? 0 : saetze_.size(); }

Kampfrichterangaben Kampfrichtererfassung::Lade(const std::string& eintrag) {
  position_ = IstNeuerEintrag(eintrag) ? 0 : SucheKampfrichter(saetze_, eintrag);
  Kampfrichterangaben angaben{NeuerName(sprache_), 1, std::vector<bool>(abschnitte_.size())};
  if (position_ == 0) {
    // The new official may be a remembered one; for the placeholder or an unknown name the
    // defaults above stay.
    for (const GemerkterKampfrichter& k : Weitere())
      if (k.Name == eintrag) angaben.Name = k.Name, angaben.Gruppe = k.Gruppe;
    return angaben;
  }
  const KampfrichterDatensatz& satz = saetze_[position_];
  angaben.Name = satz.Name;
  angaben.Gruppe = satz.Gruppe;
  for (std::size_t i = 1; i < satz.Einsaetze.size() && i <= angaben.Einsaetze.size(); ++i)
    angaben.Einsaetze[i - 1] = satz.Einsaetze[i] != 0;
  return angaben;
}

bool Kampfrichtererfassung::Speichere(const Kampfrichterangaben& angaben) {
  // Taken before saving, as AngabenSpeichern may change position_ and the records are then read
  // anew. Comparing old and new is what tells a save from a No, since both return true. With 4
  // records, a new official gets position 4, which is not below anzahl and so counts as written.
  const std::size_t anzahl = saetze_.size();
  const KampfrichterDatensatz vorher = position_ < anzahl ? saetze_[position_] : KampfrichterDatensatz{};
  if (!AngabenSpeichern(pfad_, position_, angaben, sprache_, hinweis_)) return false;
  saetze_ = LiesKampfrichter(pfad_);
  // Written: a new record, or another one in place.
  const bool geschrieben = position_ >= anzahl || saetze_[position_].Name != vorher.Name ||
                           saetze_[position_].Gruppe != vorher.Gruppe || saetze_[position_].Einsaetze != vorher.Einsaetze;
  if (gedaechtnis_ && position_ > 0 && position_ < saetze_.size() && geschrieben) gedaechtnis_->Merke(saetze_[position_]);
  return true;
}

void Kampfrichtererfassung::Loesche() {
  if (LoescheKampfrichter(pfad_, position_, sprache_, hinweis_)) saetze_ = LiesKampfrichter(pfad_);
  // Reset after a No as well, so the next Speichere would append; to go on with the same official,
  // Lade must be called again.
  position_ = 0;
}

}  // namespace officials
