#pragma once
// Which qualifying time an entry must reach: the meet's rules for the swimmer's year of
// birth and sex, or for the team's rating (the one its age class stands for in the event)
// and sex. Made once per opening from the definition list the meet folder keeps.

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "dsv7/Definitionsliste.h"
#include "regeln/Regeln.h"

namespace entries {

class Pflichtzeiten {
 public:
  Pflichtzeiten() = default;  // a meet without rules sets none
  Pflichtzeiten(const dsv7::Definitionsliste& liste, const regeln::Regeln& regeln);
  // Of event record wkNum, in hundredths; none where the meet sets none for the swimmer
  // (year of birth as stored, sex M W D) or the team (age class as stored, sex M W X).
  std::optional<long> Einzel(int wkNum, const std::string& jahrgang, char geschlecht) const;
  std::optional<long> Staffel(int wkNum, const std::string& altersklasse, char geschlecht) const;

 private:
  struct Wettkampf {
    regeln::Wettkampfregeln Regeln;
    std::vector<std::pair<std::string, dsv7::Wertungsklasse>> Klassen;  // a relay's age classes and their ratings
  };
  const Wettkampf* Von(int wkNum) const;
  std::vector<Wettkampf> wettkaempfe_;  // by record number
};

}  // namespace entries
