#pragma once
// What the program remembers of the club's officials from earlier meets (the club's
// store), as the officials dialog asks for it. Texts Windows-1252.

#include <string>
#include <vector>

#include "officials/Kampfrichter.h"

namespace officials {

struct GemerkterKampfrichter {
  std::string Name;
  int Gruppe = 1;
};

class Kampfrichtergedaechtnis {
 public:
  virtual ~Kampfrichtergedaechtnis() = default;
  // The club's remembered officials whose names none of the records (Kari.Dat) holds.
  virtual std::vector<GemerkterKampfrichter> Weitere(const std::vector<KampfrichterDatensatz>& gemeldet) = 0;
  // An official saved in the meet.
  virtual void Merke(const KampfrichterDatensatz& satz) = 0;
};

}  // namespace officials
