#pragma once
// Which events a swimmer or relay team may enter, and the items of the event lists.

#include <string>
#include <vector>

#include "dsv7/Definitionsliste.h"
#include "meet/Wettkampf.h"

namespace entries {

// The person data that decide the offer. Geschlecht is the list position: 0 male,
// 1 female, 2 mixed for relay teams and divers for swimmers, -1 none.
struct Meldender {
  bool Staffel = false;
  int Geschlecht = -1;
  std::string Jahrgang;      // individual entries
  std::string Altersklasse;  // relay entries
  friend bool operator==(const Meldender&, const Meldender&) = default;
};

// The sexes of the swimmers an individual event admits, by its letters (M, W, D). An event
// record's kind knows M, W and X; a meet folder made from a definition list keeps the list,
// which says more: it admits divers swimmers to an event of sex D (kept as X, for them
// alone), to a mixed one and to one with a rating of sex D. Made once per opening of the
// entries from the folder's events and the list, where there is one.
class Geschlechterzulassung {
 public:
  Geschlechterzulassung() = default;  // by the records' kinds alone
  Geschlechterzulassung(const meet::Wettkampfliste& wettkaempfe, const dsv7::Definitionsliste& liste);
  // An event open for entries admits divers swimmers: only then is the sex offered.
  bool Divers() const { return divers_; }
  // The letters event record n admits; "" where its kind decides.
  const std::string& Zugelassen(std::size_t n) const;

 private:
  std::vector<std::string> zugelassen_;  // by record number
  bool divers_ = false;
};

bool Angeboten(const meet::WettkampfDatensatz& wk, const Meldender& wer, const std::string& zugelassen = "");

// The item of "no event", first in every event list.
inline constexpr const char* KeinWettkampf = "   0";

// An event list item: WkNr cut to 4 and padded on the left to 4.
std::string Listeneintrag(const std::string& wkNr);

// "   0", then the items of the offered events in list order (numeric for the padded
// numbers).
std::vector<std::string> AngeboteneWettkaempfe(const meet::Wettkampfliste& liste, const Meldender& wer,
                                               const Geschlechterzulassung& zulassung = {});

// The position of the item equal to the text (case ignored), or -1.
int Eintragsposition(const std::vector<std::string>& eintraege, const std::string& text);

// The age classes of the relay events, each once (case ignored), in the order first
// found, without the marker of a free place.
std::vector<std::string> Altersklassenliste(const meet::Wettkampfliste& liste);

}  // namespace entries
