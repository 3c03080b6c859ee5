#pragma once
// The ratings (WERTUNG) of the events: grouped by their event, and their years.

#include <vector>

#include "dsv7/Definitionsliste.h"

namespace dsv7 {

// The ratings of each event, by the event's place in the list, in file order.
using Wertungsliste = std::vector<const Wertung*>;
std::vector<Wertungsliste> WertungenJeWettkampf(const Definitionsliste& liste);

// The years of a JG rating or qualifying time: 0 as the lower limit and 0 or 9999 as the
// upper one are open; no upper limit means the lower one.
struct Jahrgangsbereich {
  long Von = 0, Bis = 0;
  bool UntenOffen = false, ObenOffen = false;
};
Jahrgangsbereich Jahrgaenge(const Wertungsklasse& klasse);

}  // namespace dsv7
