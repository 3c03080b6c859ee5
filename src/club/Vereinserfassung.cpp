/*
 * Keeps the data behind the club dialog and hands the work to free functions, adding the current
 * language and the message function. The stored record and the remembered clubs are read once, in
 * the constructor; saving writes the file but leaves both as they were read.
 */
#include "club/Vereinserfassung.h"

#include "club/Verbaende.h"

using namespace basis;

namespace club {

std::unique_ptr<Vereinserfassung> Vereinserfassung::Oeffne(const meet::Meldeordner& ordner, Sprache sprache,
                                                           Hinweisfunktion hinweis,
                                                           std::unique_ptr<Vereinsgedaechtnis> gedaechtnis) {
  return std::unique_ptr<Vereinserfassung>(new Vereinserfassung(ordner, sprache, std::move(hinweis), std::move(gedaechtnis)));
}

// pfad_ has to stay declared before gespeichert_: members are initialised in the order of
// declaration, and the record is read through the path.
Vereinserfassung::Vereinserfassung(const meet::Meldeordner& ordner, Sprache sprache, Hinweisfunktion hinweis,
                                   std::unique_ptr<Vereinsgedaechtnis> gedaechtnis)
    : pfad_(ordner.Datei(meet::Dateiname::Verein)),
      sprache_(sprache),
      hinweis_(std::move(hinweis)),
      gespeichert_(LiesMeldendenVerein(pfad_)),
      verbandsliste_(club::Verbandsliste(sprache)),
      gedaechtnis_(std::move(gedaechtnis)) {
  if (gedaechtnis_ && !gespeichert_) gemerkte_ = gedaechtnis_->Vereine();
}

// The fresh list lacks an item added earlier for an unlisted nation code, so the position has to
// be asked for again by code.
void Vereinserfassung::SetzeSprache(Sprache sprache) {
  sprache_ = sprache;
  verbandsliste_ = club::Verbandsliste(sprache);
}

int Vereinserfassung::Verbandsposition(const std::string& code) { return VerbandspositionFuer(verbandsliste_, code, sprache_); }

int Vereinserfassung::WaehleFINAKuerzel(const std::string& code) { return SetzeFINAKuerzel(verbandsliste_, code, sprache_); }

bool Vereinserfassung::TelefonAbgelehnt(const std::string& nummer) const {
  return TelefonInternational(nummer, sprache_, hinweis_);
}

bool Vereinserfassung::FaxAbgelehnt(const std::string& fax) const { return club::FaxAbgelehnt(fax, sprache_, hinweis_); }

void Vereinserfassung::Speichere(const Vereinseingaben& eingaben) {
  const VereinsDatensatz satz = VereinsdatensatzAus(eingaben);
  // The file comes first: if writing throws, the store does not remember a club that was not
  // saved.
  SpeichereMeldendenVerein(pfad_, satz);
  if (gedaechtnis_) gedaechtnis_->Merke(satz);
}

}  // namespace club
