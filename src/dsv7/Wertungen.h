#pragma once
// The ratings (WERTUNG) of the events: grouped by their event, their years, and the age
// classes the teams of a relay event are entered under.

#include <string>
#include <vector>

#include "dsv7/Definitionsliste.h"

namespace dsv7 {

// The ratings of each event, by the event's place in the list, in file order.
using Wertungsliste = std::vector<const Wertung*>;
std::vector<Wertungsliste> WertungenJeWettkampf(const Definitionsliste& liste);

// The years of a JG rating: 0 as the lower limit and 0 or 9999 as the upper one are open;
// no upper limit means the lower one.
struct Jahrgangsbereich {
  long Von = 0, Bis = 0;
  bool UntenOffen = false, ObenOffen = false;
};
Jahrgangsbereich Jahrgaenge(const Wertung& wertung);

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
std::vector<Altersklasse> Altersklassen(const Wertungsliste& wertungen);

}  // namespace dsv7
