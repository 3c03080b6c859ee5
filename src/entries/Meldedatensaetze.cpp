/*
 * Supplies the template records for swimmers and relay teams and tells live entries from the rest.
 * Both sides rely on the same marker texts, so they must change together.
 */
#include "entries/Meldedatensaetze.h"

#include "basis/Zeiten.h"

using namespace basis;

namespace entries {

namespace {
Meldungsliste LeereMeldungen(bool mitStunden) {
  Meldungsliste m;
  // Slots hold event 0 and a zero time whose stored form depends on mitStunden.
  for (Meldung& slot : m) slot = Meldung{0, NullzeitGespeichert(mitStunden)};
  return m;
}
}  // namespace

EinzelDatensatz EinzelVorlage(bool mitStunden) {
  EinzelDatensatz s;
  s.SatzNr = 0;
  s.Familienname = OffenerName;
  s.Vorname = OffenerName;
  s.WkPass = "";
  s.Jahrgang = OffenerJahrgang;
  s.Geschlecht = 'M';
  s.Meldungen = LeereMeldungen(mitStunden);
  return s;
}

StaffelDatensatz StaffelVorlage(bool mitStunden) {
  StaffelDatensatz s;
  s.SatzNr = 0;
  s.StaffelNummer = 1;
  s.Altersklasse = KeineAltersklasse;
  s.Geschlecht = 'M';
  s.Meldungen = LeereMeldungen(mitStunden);
  return s;
}

bool IstGemeldet(const EinzelDatensatz& satz) { return satz.SatzNr >= 0 && satz.Familienname != OffenerName; }
bool IstGemeldet(const StaffelDatensatz& satz) { return satz.SatzNr >= 0 && satz.Altersklasse != KeineAltersklasse; }

}  // namespace entries
