// The saving paths of the dialogs on a fuzzed meet folder (packed as for fuzz_ausgabe,
// links out, FIFOs and folders included; nothing outside may change):
// a swimmer and a relay team changed, added and deleted, the sorted rewrite at the
// dialog's close, an official added, changed and deleted, the club saved. Bad content may
// end a step only as Erwartet allows; after the sorted rewrite every record from 1 on is
// live and carries its own position.

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "Fuzzordner.h"
#include "basis/Datensatzdatei.h"
#include "club/MeldenderVerein.h"
#include "entries/Slotordnung.h"
#include "entries/Sortierung.h"
#include "entries/Speichern.h"
#include "meet/Anwendung.h"
#include "meet/Veranstaltung.h"
#include "officials/Kampfrichter.h"

using namespace basis;
using namespace meet;
using namespace club;
using namespace entries;
using namespace officials;

namespace {

Hinweisergebnis Ja(const Hinweis& hinweis) {
  return hinweis.Schalter.size() > 1 ? ErgebnisJa : ErgebnisOK;
}

const Speicherfragen Fragen{"?", "?"};

void Aendere(EinzelDatensatz& s) { s.Familienname = "Neu"; }
void Aendere(StaffelDatensatz& s) { s.Altersklasse = "Neu"; }
int Speichere(EinzelDatensatz& s, std::vector<EinzelDatensatz>& b) { return DatensatzSpeichernEinzel(s, b, Fragen, Ja); }
int Speichere(StaffelDatensatz& s, std::vector<StaffelDatensatz>& b) { return DatensatzSpeichernStaffel(s, b, Fragen, Ja); }
void Loesche(std::vector<EinzelDatensatz>& b, int position) { LoescheEinzelmeldung(position, b); }
void Loesche(std::vector<StaffelDatensatz>& b, int position) { LoescheStaffelmeldung(position, b); }
void Sortiere(EinzelDatensatz*) { SortiereEinzelmeldungen(); }
void Sortiere(StaffelDatensatz*) { SortiereStaffelmeldungen(); }

template <class Satz>
void Meldungen(std::string_view datei) {
  const std::string pfad = Pfad(datei);
  std::vector<Satz> bestand = LiesAlleSaetze<Satz>(pfad);  // as the dialog keeps it
  const std::size_t anzahl = bestand.size();
  for (std::size_t position : {std::size_t{0}, std::size_t{1}, anzahl - 1}) {
    if (position >= anzahl) continue;
    Satz s = bestand[position];
    OrdneMeldungen(s.Meldungen);
    HatDoppelteMeldung(s.Meldungen);
    Aendere(s);
    Speichere(s, bestand);
  }
  if (anzahl > 1) Loesche(bestand, 1);
  Sortiere(static_cast<Satz*>(nullptr));
  const std::vector<Satz> sortiert = LiesAlleSaetze<Satz>(pfad);
  for (std::size_t n = 1; n < sortiert.size(); ++n)
    if (sortiert[n].SatzNr != static_cast<std::int16_t>(n)) std::abort();
}

void Kampfrichter(char sprache) {
  std::size_t position = 0;
  AngabenSpeichern(position, {"Neu", 2, {true, false, true}}, sprache, Ja);
  position = 1;
  AngabenSpeichern(position, {"Anders", 4, {false, true}}, sprache, Ja);
  const std::size_t vorher = LiesKampfrichter().size();
  if (LoescheKampfrichter(1, sprache, Ja) && LiesKampfrichter().size() != vorher - 1) std::abort();
}

void Verein() {
  const std::string pfad = Pfad(Dateiname::Verein);
  VereinsDatensatz v = LiesMeldendenVerein(pfad).value_or(VereinsDatensatz{});
  v.Vereinsname = "Neu";
  SpeichereMeldendenVerein(pfad, v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 1) return 0;
  LeererProgrammordner();
  const char sprache = "DEFX"[daten[0] & 3];
  Anwendung().Sprache = sprache;
  Anwendung().Veranstaltung = {};
  LegeOrdnerAn(ZerlegeOrdner(daten + 1, groesse - 1));
  Erwartet([] { Anwendung().Veranstaltung = LiesVeranstaltung(Pfad(Dateiname::Veranstaltung)); });
  Erwartet([] { Meldungen<EinzelDatensatz>(Dateiname::Einzelmeldungen); });
  Erwartet([] { Meldungen<StaffelDatensatz>(Dateiname::Staffelmeldungen); });
  Erwartet([sprache] { Kampfrichter(sprache); });
  Erwartet(Verein);
  PruefeDraussen();
  return 0;
}
