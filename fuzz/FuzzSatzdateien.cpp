// The readers of every record file and of Bemerk.Dat on hostile content. Input: the file
// (index into Fuzzdateien) plus AnzahlFuzzdateien times its Fuzzart, an options byte (bit
// 0 times with hours, bits 1-2 the language), then the file's bytes. Bad content may end
// a step only as Erwartet allows; a link's target outside stays as it was.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <type_traits>

#include "Fuzzordner.h"
#include "basis/Datensatzdatei.h"
#include "basis/Real48.h"
#include "basis/Zeiten.h"
#include "club/MeldenderVerein.h"
#include "club/Verbaende.h"
#include "club/Verein.h"
#include "entries/Eignung.h"
#include "entries/Meldeangaben.h"
#include "entries/Meldedatensaetze.h"
#include "entries/Meldeerfassung.h"
#include "entries/Namenliste.h"
#include "entries/Sortierung.h"
#include "meet/Anwendung.h"
#include "meet/Meldegeld.h"
#include "meet/Veranstaltung.h"
#include "meet/Wettkampf.h"
#include "meldestand/Bemerkungen.h"
#include "officials/Kampfrichter.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace meet;
using namespace club;
using namespace entries;
using namespace officials;
using namespace meldestand;

namespace {

void Veranstaltung() {
  Anwendung().Veranstaltung = LiesVeranstaltung(Pfad(Dateiname::Veranstaltung));
  NullzeitAnzeige(meet::ZeitenMitStunden());
  NullzeitGespeichert(meet::ZeitenMitStunden());
}

void Wettkaempfe(char sprache) {
  const Wettkampfliste liste = Wettkampfliste::Lies(Pfad(Dateiname::Wettkaempfe));
  Datumsbereich(liste);
  for (std::size_t n = 1; n < liste.Anzahl(); ++n) {
    const WettkampfDatensatz& wk = *liste.Wettkampf(static_cast<long>(n));
    Titel(wk, sprache);
    JahrgangZugelassen(wk, "1990");
    liste.SucheWkNrNum(wk.WkNr);
  }
  Abschnittszeilen(liste, sprache);
  const std::vector<std::string> klassen = Altersklassenliste(liste);
  for (int geschlecht = -1; geschlecht <= 2; ++geschlecht) {
    AngeboteneWettkaempfe(liste, {false, geschlecht, "1990", ""});
    AngeboteneWettkaempfe(liste, {true, geschlecht, "", klassen.empty() ? "????" : klassen.front()});
  }
  for (std::size_t n = 1; n < liste.Anzahl(); ++n) {
    const WettkampfDatensatz& wk = liste.Saetze()[n];
    Meldeangaben(wk, Real48{}, sprache, wk.WkArt >= 'a');
  }
}

void Gebuehren() {
  const Meldegeldliste liste = Meldegeldliste::Lies(Pfad(Dateiname::Meldegeld));
  Real48 summe;
  for (std::size_t n = 0; n < liste.Anzahl(); ++n) {
    summe = summe + liste.Gebuehr(static_cast<long>(n));
    MitZweiDezimalen(liste.Gebuehr(static_cast<long>(n)), 10);
  }
  MitZweiDezimalen(summe, 10);
  liste.Gebuehr(static_cast<long>(liste.Anzahl()));  // past the end: the input/output error
}

void Vereine() {
  for (const VereinsDatensatz& v : LiesAlleSaetze<VereinsDatensatz>(Pfad(Dateiname::Verein))) VerbandText(v.Verband);
  LiesMeldendenVerein(Pfad(Dateiname::Verein));
}

Hinweisergebnis Ok(const Hinweis&) { return ErgebnisOK; }

// The entry dialog's model opening every listed entry and building its rows.
void Erfassung(Meldeart art, char sprache) {
  const auto modell = Meldeerfassung::Oeffne(art, sprache, 2024, Ok);
  for (std::size_t i = 0; i < modell->Namen().Anzahl(); ++i) {
    const Personenangaben angaben = modell->Lade(modell->Namen()[i].SatzNr);
    modell->Aktualisiere(angaben);
    for (int k = 1; k <= AnzahlMeldungen; ++k) modell->Zeile(k);
  }
}

// The readers of the entry dialog, then the sorted rewrite at its close: afterwards the
// live records are numbered 1 .. n behind record 0.
template <class Satz>
void Meldungen(std::string_view datei, char sprache) {
  const std::string pfad = Pfad(datei);
  for (const Satz& s : LiesAlleSaetze<Satz>(pfad))
    for (const Meldung& m : s.Meldungen) ZeitEntpacken(m.Meldezeit, meet::ZeitenMitStunden());
  if constexpr (std::is_same_v<Satz, EinzelDatensatz>) {
    Erfassung(Meldeart::Einzel, sprache);
    SortiereEinzelmeldungen();
  } else {
    Erfassung(Meldeart::Staffel, sprache);
    SortiereStaffelmeldungen();
  }
  const std::vector<Satz> sortiert = LiesAlleSaetze<Satz>(pfad);
  for (std::size_t n = 1; n < sortiert.size(); ++n)
    if (sortiert[n].SatzNr != static_cast<std::int16_t>(n)) std::abort();
}

void Kampfrichter() { KampfrichterNamen(LiesKampfrichter()); }

void Bemerkungen() { Begrenzt(LiesBemerkungen(Anwendung().Programmordner)); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 2) return 0;
  LeererProgrammordner();
  const std::size_t datei = daten[0] % AnzahlFuzzdateien;
  const auto art = static_cast<Fuzzart>(daten[0] / AnzahlFuzzdateien % AnzahlFuzzarten);
  Anwendung().Veranstaltung.ZeitMitStunden = daten[1] & 1;
  const char sprache = "DEFX"[(daten[1] >> 1) & 3];
  Anwendung().Sprache = sprache;
  LegeFuzzdateiAn(Fuzzdateien[datei], art, std::string_view(reinterpret_cast<const char*>(daten + 2), groesse - 2));
  Erwartet([&] {
    switch (datei) {
      case 0: Veranstaltung(); break;
      case 1: Wettkaempfe(sprache); break;
      case 2: Gebuehren(); break;
      case 3: Vereine(); break;
      case 4: Meldungen<EinzelDatensatz>(Dateiname::Einzelmeldungen, sprache); break;
      case 5: Meldungen<StaffelDatensatz>(Dateiname::Staffelmeldungen, sprache); break;
      case 6: Kampfrichter(); break;
      case 7: Bemerkungen(); break;
    }
  });
  PruefeDraussen();
  return 0;
}
