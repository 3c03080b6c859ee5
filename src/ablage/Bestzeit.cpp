/*
 * Picks the best time of a discipline in one pass, the caller's test deciding for which of two
 * places a result competes; ZaehltFuer supplies such a test for a meet's rules.
 */
#include "ablage/Bestzeit.h"

#include "dsv7/Werte.h"

namespace ablage {

namespace {

bool Vor(const Ergebnis& a, const Ergebnis& b) {
  if (a.Hundertstel != b.Hundertstel) return a.Hundertstel < b.Hundertstel;
  return dsv7::Datumsschluessel(a.Datum) < dsv7::Datumsschluessel(b.Datum);
}

}  // namespace

Bestzeitwahl WaehleBestzeit(const std::vector<Ergebnis>& ergebnisse, const Disziplin& d,
                            const std::function<bool(const Ergebnis&)>& zaehlt) {
  Bestzeitwahl wahl;
  for (const Ergebnis& e : ergebnisse) {
    if (e.Strecke != d.Strecke || e.Technik != d.Technik || e.Ausuebung != d.Ausuebung) continue;
    std::optional<Ergebnis>& platz = zaehlt(e) ? wahl.Zaehlt : wahl.Andere;
    // Vor is strict, so at equal time and date the one earlier in the list stays.
    if (!platz || Vor(e, *platz)) platz = e;
  }
  return wahl;
}

bool ZaehltFuer(const regeln::Regeln& regeln, const Ergebnis& ergebnis) {
  const std::optional<dsv7::Tag> tag = dsv7::AlsTag(ergebnis.Datum);
  // A date that yields no day does not count.
  return tag && regeln::ZaehltAlsNachweis(regeln, *tag, ergebnis.Bahn);
}

}  // namespace ablage
