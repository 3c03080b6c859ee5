#pragma once
// The qualifying times of an event: which one a swimmer or a relay team must reach, and
// whether an entry time does. Times compare as hundredths of a second.

#include <optional>
#include <string>

#include "basis/Sprache.h"
#include "dsv7/Definitionsliste.h"
#include "regeln/Regeln.h"

namespace regeln {

// The first qualifying time of the event (in the list's order) for a swimmer of the year
// of birth and the sex (M, W, D): of a JG class by the year of birth; of an AK class by the
// age reached in the year of the event's day (ages are reckoned by the year, and the entry
// files hold the year of birth alone), an age class from 20 on standing for its five years
// (AK 25: 25 to 29), below 20 for its year of age. A limit of 0 is open, "80+" open
// upwards; limits given oldest first are read the other way round.
std::optional<long> Pflichtzeit(const Wettkampfregeln& wettkampf, int jahrgang, char geschlecht);
// The first one for a relay team of the rating (the one its age class stands for in the
// event) and the sex (M, W, X): of the rating's kind, its class holding the rating's.
std::optional<long> Pflichtzeit(const Wettkampfregeln& wettkampf, const dsv7::Wertungsklasse& wertung, char geschlecht);

// The entry time (hundredths; 0: none) misses the qualifying time: slower than it, or none.
bool Verfehlt(long meldezeit, long pflichtzeit);

// "Pflichtzeit 1:05,00" in the language (UTF-8), with " – nicht erreicht" where it is missed.
std::string Pflichtzeittext(long pflichtzeit, bool verfehlt, basis::Sprache sprache);

}  // namespace regeln
