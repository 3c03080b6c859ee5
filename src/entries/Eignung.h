#pragma once
// Which events a swimmer or relay team may enter, and the items of the event lists.

#include <string>
#include <vector>

#include "meet/Wettkampf.h"

namespace entries {

// The person data that decide the offer. Geschlecht is the list position: 0 male,
// 1 female, 2 mixed (relay teams only), -1 none.
struct Meldender {
  bool Staffel = false;
  int Geschlecht = -1;
  std::string Jahrgang;      // individual entries
  std::string Altersklasse;  // relay entries
  friend bool operator==(const Meldender&, const Meldender&) = default;
};

bool Angeboten(const meet::WettkampfDatensatz& wk, const Meldender& wer);

// The item of "no event", first in every event list.
inline constexpr const char* KeinWettkampf = "   0";

// An event list item: WkNr cut to 4 and padded on the left to 4.
std::string Listeneintrag(const std::string& wkNr);

// "   0", then the items of the offered events in list order (numeric for the padded
// numbers).
std::vector<std::string> AngeboteneWettkaempfe(const meet::Wettkampfliste& liste, const Meldender& wer);

// The position of the item equal to the text (case ignored), or -1.
int Eintragsposition(const std::vector<std::string>& eintraege, const std::string& text);

// The age classes of the relay events, each once (case ignored), in the order first
// found, without the marker of a free place.
std::vector<std::string> Altersklassenliste(const meet::Wettkampfliste& liste);

}  // namespace entries
