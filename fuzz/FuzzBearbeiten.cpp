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
#include "meet/Meldeordner.h"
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
int Speichere(const std::string& p, EinzelDatensatz& s, std::vector<EinzelDatensatz>& b) {
  return DatensatzSpeichernEinzel(p, s, b, Fragen, Ja);
}
int Speichere(const std::string& p, StaffelDatensatz& s, std::vector<StaffelDatensatz>& b) {
  return DatensatzSpeichernStaffel(p, s, b, Fragen, Ja);
}
void Loesche(const std::string& p, std::vector<EinzelDatensatz>& b, int position) { LoescheEinzelmeldung(p, position, b); }
void Loesche(const std::string& p, std::vector<StaffelDatensatz>& b, int position) { LoescheStaffelmeldung(p, position, b); }
void Sortiere(const std::string& p, EinzelDatensatz*) { SortiereEinzelmeldungen(p); }
void Sortiere(const std::string& p, StaffelDatensatz*) { SortiereStaffelmeldungen(p); }

template <class Satz>
void Meldungen(const Meldeordner& o, std::string_view datei) {
  const std::string pfad = o.Datei(datei);
  std::vector<Satz> bestand = LiesAlleSaetze<Satz>(pfad);  // as the dialog keeps it
  const std::size_t anzahl = bestand.size();
  for (std::size_t position : {std::size_t{0}, std::size_t{1}, anzahl - 1}) {
    if (position >= anzahl) continue;
    Satz s = bestand[position];
    OrdneMeldungen(s.Meldungen);
    HatDoppelteMeldung(s.Meldungen);
    Aendere(s);
    Speichere(pfad, s, bestand);
  }
  if (anzahl > 1) Loesche(pfad, bestand, 1);
  Sortiere(pfad, static_cast<Satz*>(nullptr));
  const std::vector<Satz> sortiert = LiesAlleSaetze<Satz>(pfad);
  for (std::size_t n = 1; n < sortiert.size(); ++n)
    if (sortiert[n].SatzNr != static_cast<std::int16_t>(n)) std::abort();
}

void Kampfrichter(const Meldeordner& o, Sprache sprache) {
  const std::string pfad = o.Datei(Dateiname::Kampfrichter);
  std::size_t position = 0;
  AngabenSpeichern(pfad, position, {"Neu", 2, {true, false, true}}, sprache, Ja);
  position = 1;
  AngabenSpeichern(pfad, position, {"Anders", 4, {false, true}}, sprache, Ja);
  const std::size_t vorher = LiesKampfrichter(pfad).size();
  if (LoescheKampfrichter(pfad, 1, sprache, Ja) && LiesKampfrichter(pfad).size() != vorher - 1) std::abort();
}

void Verein(const Meldeordner& o) {
  const std::string pfad = o.Datei(Dateiname::Verein);
  VereinsDatensatz v = LiesMeldendenVerein(pfad).value_or(VereinsDatensatz{});
  v.Vereinsname = "Neu";
  SpeichereMeldendenVerein(pfad, v);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 1) return 0;
  const std::string& ordner = LeererProgrammordner();
  const Sprache sprache = basis::SpracheAus("DEFX"[daten[0] & 3]);
  LegeOrdnerAn(ZerlegeOrdner(daten + 1, groesse - 1));
  // The meet title record as start-up reads it; without one, the empty record.
  Meldeordner o(ordner, {});
  Erwartet([&] { o = Meldeordner::Oeffne(ordner); });
  Erwartet([&] { Meldungen<EinzelDatensatz>(o, Dateiname::Einzelmeldungen); });
  Erwartet([&] { Meldungen<StaffelDatensatz>(o, Dateiname::Staffelmeldungen); });
  Erwartet([&] { Kampfrichter(o, sprache); });
  Erwartet([&] { Verein(o); });
  PruefeDraussen();
  return 0;
}
