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
#include "meet/Meldegeld.h"
#include "meet/Meldeordner.h"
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

// The hour flag here comes from the fuzzed record itself, not from the options byte that set up
// the Meldeordner, so the two can differ within one run. Results are dropped here and in most
// steps below: what counts is that the calls return or end as Erwartet permits.
void Veranstaltung(const Meldeordner& o) {
  const VeranstaltungsDatensatz v = LiesVeranstaltung(o.Datei(Dateiname::Veranstaltung));
  NullzeitAnzeige(v.ZeitMitStunden);
  NullzeitGespeichert(v.ZeitMitStunden);
}

void Wettkaempfe(const Meldeordner& o, Sprache sprache) {
  const Wettkampfliste liste = Wettkampfliste::Lies(o.Datei(Dateiname::Wettkaempfe));
  Datumsbereich(liste);
  // Event n sits at index n, so the walk starts behind record 0; a list with no record or only
  // that one skips the loop.
  for (std::size_t n = 1; n < liste.Anzahl(); ++n) {
    const WettkampfDatensatz& wk = *liste.Wettkampf(static_cast<long>(n));
    Titel(wk, sprache);
    JahrgangZugelassen(wk, "1990");
    liste.SucheWkNrNum(wk.WkNr);
  }
  Abschnittszeilen(liste, sprache);
  const std::vector<std::string> klassen = Altersklassenliste(liste);
  // Four values from -1 to 2, each tried with a birth year and with an age class, make eight
  // selections per list.
  for (int geschlecht = -1; geschlecht <= 2; ++geschlecht) {
    AngeboteneWettkaempfe(liste, {false, geschlecht, "1990", ""});
    // front() on an empty vector is undefined, so a list without age classes gets a placeholder
    // text instead.
    AngeboteneWettkaempfe(liste, {true, geschlecht, "", klassen.empty() ? "????" : klassen.front()});
  }
  for (std::size_t n = 1; n < liste.Anzahl(); ++n) {
    const WettkampfDatensatz& wk = liste.Saetze()[n];
    // Lower-case kinds count as true: 'x' (120) is at least 'a' (97), while 'W' (87) is not.
    Meldeangaben(wk, Real48{}, sprache, wk.WkArt >= 'a');
  }
}

void Gebuehren(const Meldeordner& o) {
  const Meldegeldliste liste = Meldegeldliste::Lies(o.Datei(Dateiname::Meldegeld));
  Real48 summe;
  for (std::size_t n = 0; n < liste.Anzahl(); ++n) {
    summe = summe + liste.Gebuehr(static_cast<long>(n));
    MitZweiDezimalen(liste.Gebuehr(static_cast<long>(n)), 10);
  }
  MitZweiDezimalen(summe, 10);
  // Valid indexes end at Anzahl() - 1. The call stands last because an error thrown here skips
  // whatever would follow it in this function.
  liste.Gebuehr(static_cast<long>(liste.Anzahl()));  // past the end: the input/output error
}

void Vereine(const Meldeordner& o) {
  for (const VereinsDatensatz& v : LiesAlleSaetze<VereinsDatensatz>(o.Datei(Dateiname::Verein))) VerbandText(v.Verband);
  LiesMeldendenVerein(o.Datei(Dateiname::Verein));
}

Hinweisergebnis Ok(const Hinweis&) { return ErgebnisOK; }

// The entry dialog's model opening every listed entry and building its rows.
void Erfassung(const Meldeordner& o, Meldeart art, Sprache sprache) {
  const auto modell = Meldeerfassung::Oeffne(o, art, sprache, 2024, Ok);
  for (std::size_t i = 0; i < modell->Namen().Anzahl(); ++i) {
    // Lade takes the record number held in the name entry, not the list index i, and the two need
    // not match in a fuzzed file.
    const Personenangaben angaben = modell->Lade(modell->Namen()[i].SatzNr);
    modell->Aktualisiere(angaben);
    for (int k = 1; k <= AnzahlMeldungen; ++k) modell->Zeile(k);
  }
}

// The readers of the entry dialog, then the sorted rewrite at its close: afterwards the
// live records are numbered 1 .. n behind record 0.
template <class Satz>
void Meldungen(const Meldeordner& o, std::string_view datei, Sprache sprache) {
  const std::string pfad = o.Datei(datei);
  // Times are unpacked with the flag from the options byte, so the same record bytes can be tried
  // with and without hours.
  for (const Satz& s : LiesAlleSaetze<Satz>(pfad))
    for (const Meldung& m : s.Meldungen) ZeitEntpacken(m.Meldezeit, o.ZeitMitStunden());
  if constexpr (std::is_same_v<Satz, EinzelDatensatz>) {
    // Runs before the sort, so that the model meets the records as the fuzzed file holds them and
    // not the rewritten ones.
    Erfassung(o, Meldeart::Einzel, sprache);
    SortiereEinzelmeldungen(pfad);
  } else {
    Erfassung(o, Meldeart::Staffel, sprache);
    SortiereStaffelmeldungen(pfad);
  }
  const std::vector<Satz> sortiert = LiesAlleSaetze<Satz>(pfad);
  // Three live records give a size of 4 and must carry 1, 2, 3. The cast matches the 16-bit width
  // used for SatzNr; an empty file passes without a comparison.
  for (std::size_t n = 1; n < sortiert.size(); ++n)
    if (sortiert[n].SatzNr != static_cast<std::int16_t>(n)) std::abort();
}

void Kampfrichter(const Meldeordner& o) { KampfrichterNamen(LiesKampfrichter(o.Datei(Dateiname::Kampfrichter))); }

void Bemerkungen(const Meldeordner& o) { Begrenzt(LiesBemerkungen(o.Ordner())); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  // Two control bytes are required; an input of exactly two tests a file with empty content.
  if (groesse < 2) return 0;
  VeranstaltungsDatensatz veranstaltung;
  veranstaltung.ZeitMitStunden = daten[1] & 1;
  const Meldeordner o(LeererProgrammordner(), veranstaltung);
  const std::size_t datei = daten[0] % AnzahlFuzzdateien;
  // With eight files, a first byte of 19 picks file 19 % 8 = 3, the club file, and kind 19 / 8 =
  // 2, reduced modulo AnzahlFuzzarten.
  const auto art = static_cast<Fuzzart>(daten[0] / AnzahlFuzzdateien % AnzahlFuzzarten);
  // An options byte of 5 sets bit 0, times with hours, and gives (5 >> 1) & 3 = 2, the letter F.
  // The mask keeps the index within the four letters.
  const Sprache sprache = basis::SpracheAus("DEFX"[(daten[1] >> 1) & 3]);
  LegeFuzzdateiAn(Fuzzdateien[datei], art, std::string_view(reinterpret_cast<const char*>(daten + 2), groesse - 2));
  Erwartet([&] {
    // The case numbers must follow the order of Fuzzdateien: the same index names the file written
    // above and picks its reader, so a mismatch would leave the reader without the fuzzed bytes.
    switch (datei) {
      case 0: Veranstaltung(o); break;
      case 1: Wettkaempfe(o, sprache); break;
      case 2: Gebuehren(o); break;
      case 3: Vereine(o); break;
      case 4: Meldungen<EinzelDatensatz>(o, Dateiname::Einzelmeldungen, sprache); break;
      case 5: Meldungen<StaffelDatensatz>(o, Dateiname::Staffelmeldungen, sprache); break;
      case 6: Kampfrichter(o); break;
      case 7: Bemerkungen(o); break;
    }
  });
  // Placed outside Erwartet so that it also runs after a step that ended early with a permitted
  // error.
  PruefeDraussen();
  return 0;
}
