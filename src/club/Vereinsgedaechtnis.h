#pragma once
// What the program remembers of the clubs a user entered in earlier meets (the club's
// store), as the club dialog asks for it. Texts Windows-1252.

#include <vector>

#include "club/Verein.h"

namespace club {

class Vereinsgedaechtnis {
 public:
  virtual ~Vereinsgedaechtnis() = default;
  // The remembered clubs, by name.
  virtual std::vector<VereinsDatensatz> Vereine() = 0;
  // The club as saved in a meet.
  virtual void Merke(const VereinsDatensatz& verein) = 0;
};

}  // namespace club
