#pragma once
// Which stored result is a swimmer's best time in a discipline.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "ablage/Ablage.h"
#include "regeln/Regeln.h"

namespace ablage {

struct Disziplin {
  int Strecke = 0;
  char Technik = 'F';
  std::string Ausuebung = "GL";
  friend bool operator==(const Disziplin&, const Disziplin&) = default;
};

struct Bestzeitwahl {
  std::optional<Ergebnis> Zaehlt;  // the fastest of those that count
  std::optional<Ergebnis> Andere;  // the fastest of the others
};

// Among the results of the discipline, the fastest that counts and the fastest that does
// not; of equal times the one swum first.
Bestzeitwahl WaehleBestzeit(const std::vector<Ergebnis>& ergebnisse, const Disziplin& disziplin,
                            const std::function<bool(const Ergebnis&)>& zaehlt);

// What counts for a meet: a time inside its proof window and on its course, as the meet's
// rules say (regeln::ZaehltAlsNachweis).
bool ZaehltFuer(const regeln::Regeln& regeln, const Ergebnis& ergebnis);

}  // namespace ablage
