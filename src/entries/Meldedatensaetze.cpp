/*
 * Builds the blank records for swimmers and teams and tells filled records from blank or deleted
 * ones. IstGemeldet compares with the very marker texts the templates set, so the two must change
 * together.
 */
#include "entries/Meldedatensaetze.h"

#include "basis/Zeiten.h"
#include "meet/Anwendung.h"

using namespace basis;

namespace entries {

namespace {
Meldungsliste LeereMeldungen() {
  Meldungsliste m;
  for (Meldung& slot : m) slot = Meldung{0, NullzeitGespeichert(meet::ZeitenMitStunden())};
  return m;
}
}  // namespace

EinzelDatensatz EinzelVorlage() {
  EinzelDatensatz s;
  s.SatzNr = 0;
  s.Familienname = OffenerName;
  s.Vorname = OffenerName;
  s.WkPass = "";
  s.Jahrgang = OffenerJahrgang;
  s.Geschlecht = 'M';
  s.Meldungen = LeereMeldungen();
  return s;
}

StaffelDatensatz StaffelVorlage() {
  StaffelDatensatz s;
  s.SatzNr = 0;
  s.StaffelNummer = 1;
  s.Altersklasse = KeineAltersklasse;
  s.Geschlecht = 'M';
  s.Meldungen = LeereMeldungen();
  return s;
}

bool IstGemeldet(const EinzelDatensatz& satz) { return satz.SatzNr >= 0 && satz.Familienname != OffenerName; }
bool IstGemeldet(const StaffelDatensatz& satz) { return satz.SatzNr >= 0 && satz.Altersklasse != KeineAltersklasse; }

}  // namespace entries
