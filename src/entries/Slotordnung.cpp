/*
 * Orders entry slots with a stable sort on a derived key and spots repeated events with a set.
 */
#include "entries/Slotordnung.h"

#include <algorithm>
#include <set>

namespace entries {

namespace {
// WkNum 5, 0, 3 sort as 3, 5, 0, since 0 counts as 32767.
int Ordnungsschluessel(const Meldung& m) { return m.WkNum == 0 ? 32767 : m.WkNum; }
}  // namespace

void OrdneMeldungen(Meldungsliste& meldungen) {
  std::stable_sort(meldungen.begin(), meldungen.end(), [](const Meldung& a, const Meldung& b) {
    return Ordnungsschluessel(a) < Ordnungsschluessel(b);
  });
}

bool HatDoppelteMeldung(const Meldungsliste& meldungen) {
  std::set<int> gesehen;
  for (const Meldung& m : meldungen)
    if (m.WkNum > 0 && !gesehen.insert(m.WkNum).second) return true;
  return false;
}

}  // namespace entries
