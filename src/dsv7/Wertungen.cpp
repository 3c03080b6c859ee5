/*
 * Groups the ratings of a definition list by event and reads their year limits. The grouped
 * pointers refer into the list, which must outlive them unchanged.
 */
#include "dsv7/Wertungen.h"

#include "dsv7/Werte.h"

namespace dsv7 {

std::vector<Wertungsliste> WertungenJeWettkampf(const Definitionsliste& d) {
  std::vector<Wertungsliste> wertungen(d.Wettkaempfe.size());
  for (const Wertung& r : d.Wertungen) wertungen[d.Verzeichnis.at({r.Wettkampf, r.Art})].push_back(&r);
  return wertungen;
}

Jahrgangsbereich Jahrgaenge(const Wertungsklasse& r) {
  Jahrgangsbereich j;
  j.Von = Ziffernwert(r.Von);
  // Without an upper limit a Von of 0 is copied, which leaves both ends open.
  j.Bis = r.Bis.empty() ? j.Von : Ziffernwert(r.Bis);
  j.UntenOffen = j.Von == 0;
  j.ObenOffen = j.Bis == 0 || j.Bis == 9999;
  return j;
}

}  // namespace dsv7
