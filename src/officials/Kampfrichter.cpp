#include "officials/Kampfrichter.h"

KampfrichterDatensatz KampfrichterFueller() {
  KampfrichterDatensatz s;
  s.Name = std::string(30, ' ');
  return s;
}
