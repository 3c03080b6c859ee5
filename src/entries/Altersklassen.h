#pragma once
// The age classes the teams of a relay event are entered under, from the event's ratings.

#include <string>
#include <vector>

#include "dsv7/Wertungen.h"

namespace entries {

// A rating as the age class of a relay team (Windows-1252, within the team record's field):
// its name where the name fits; otherwise a short text of its years or age class
// ("Jg. 2010-2015", "AK 80+") that is no other class of the event, so that no two ratings
// ever meet under one class. Ratings of the same name (case ignored) share one class.
struct Altersklasse {
  std::string Text;
  bool Ersetzt = false;   // characters the field cannot hold became '?'
  bool Kurzform = false;  // the name did not fit
};
// One class for each rating of one event, in their order.
std::vector<Altersklasse> Altersklassen(const dsv7::Wertungsliste& wertungen);

}  // namespace entries
