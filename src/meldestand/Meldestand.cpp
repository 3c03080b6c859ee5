/*
 * Loads a meet folder into one Meldestand and adds up its starts and fees. LadeMeldestand reads
 * events, fees, clubs, officials and entries, keeps the live entries, and throws when a file it
 * needs is too short or a start names an event or fee record that is not there. ZaehleMeldungen
 * relies on those checks and looks up the fee and section of a start without repeating them. The
 * fees per swimmer, section and team come from the kept definition list, if there is one.
 */
#include "meldestand/Meldestand.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "club/Verbaende.h"
#include "dsv7/Definitionsdatei.h"
#include "entries/Namenliste.h"
#include "meet/Dateinamen.h"
#include "meldestand/Bemerkungen.h"

using namespace basis;

namespace meldestand {

namespace {

// The records from position 1 on that the rule for a live entry keeps.
template <class Satz>
std::vector<Satz> Gemeldete(const std::vector<Satz>& saetze) {
  std::vector<Satz> gemeldet;
  // Record 0 is passed over, and an empty file simply gives an empty list. The order of the file
  // is kept, but positions shift: element 0 of the result is the first live record, not record 0.
  for (std::size_t n = 1; n < saetze.size(); ++n)
    if (IstGemeldet(saetze[n])) gemeldet.push_back(saetze[n]);
  return gemeldet;
}

// The two overloads let PruefeSlots name an entry of either kind; the language matters only for a
// relay.
std::string Meldungsname(const entries::EinzelDatensatz& satz, Sprache) { return entries::NamensteileVon(satz).text; }
std::string Meldungsname(const entries::StaffelDatensatz& satz, Sprache sprache) {
  return entries::NamensteileVon(satz, sprache).text;
}

// Every filled slot names an event and a fee that are there; else the entry is named with
// the file that lacks the record (an organizer who sent a shorter event file).
template <class Satz>
void PruefeSlots(const std::vector<Satz>& saetze, const Meldestand& stand, const std::filesystem::path& wettkaempfe,
                 const std::filesystem::path& meldegelder) {
  for (const Satz& satz : saetze)
    for (const entries::Meldung& slot : satz.Meldungen) {
      // A slot without a start is passed over before its event number is looked at, so that number
      // need not lead to a record.
      if (!HaeltStart(slot)) continue;
      // Fehlt always throws, so the fee is checked only once the event is known to exist; where
      // both are lacking, the event file is the one named.
      const auto Fehlt = [&](const std::filesystem::path& datei, Dateiproblem problem, std::size_t saetze) {
        throw Meldungsfehler(datei, problem, Meldungsname(satz, stand.Sprache), slot.WkNum, saetze);
      };
      if (!stand.Wettkaempfe.Wettkampf(slot.WkNum))
        Fehlt(wettkaempfe, Dateiproblem::FehlenderWettkampf, stand.Wettkaempfe.Anzahl());
      // Fees are stored at the position of the event number, behind the flat fee in record 0.
      // Event 12 therefore needs at least 13 records; with 12 the test 12 >= 12 reports the fee
      // file.
      if (static_cast<std::size_t>(slot.WkNum) >= stand.Meldegelder.Anzahl())
        Fehlt(meldegelder, Dateiproblem::FehlendesMeldegeld, stand.Meldegelder.Anzahl());
    }
}

void PruefeMindestens(std::size_t anzahl, std::size_t noetig, const std::filesystem::path& pfad) {
  if (anzahl < noetig) throw Dateifehler(Dateischritt::Lesen, pfad, Dateiproblem::ZuKurz);
}

// The writers take the federation apart; a code the club dialog never stores is a damaged
// club file.
void PruefeVerband(const club::VereinsDatensatz& verein, const std::filesystem::path& pfad) {
  if (!club::ZugehoerigkeitAus(verein.Verband)) throw Dateifehler(Dateischritt::Lesen, pfad, Dateiproblem::Beschaedigt);
}

std::optional<Real48> Betrag(const std::optional<long>& cent) {
  if (!cent) return std::nullopt;
  // Dividing by a long double keeps the cents: 1250 becomes 12.5, where a whole-number division
  // would give 12. A fee of 0 stays a fee and differs from none at all.
  return Real48::Aus(*cent / 100.0L);
}

}  // namespace

const meet::WettkampfDatensatz& Meldestand::Wettkampf(const entries::Meldung& slot) const {
  const meet::WettkampfDatensatz* w = Wettkaempfe.Wettkampf(slot.WkNum);
  // PruefeSlots has already checked the starts of a loaded meet, so coming here means a slot from
  // elsewhere or lists changed after loading.
  if (!w) throw std::logic_error("a slot without its event in the loaded meet");
  return *w;
}

Meldestand LadeMeldestand(const meet::Meldeordner& ordner, Sprache sprache) {
  const auto pfad = [&](std::string_view name) { return ordner.Datei(name); };
  Meldestand s;
  s.Ordner = ordner.Ordner();
  // Set before the entries are checked, because PruefeSlots uses it to name a faulty relay.
  s.Sprache = sprache;
  s.Veranstaltung = meet::LiesVeranstaltung(pfad(meet::Dateiname::Veranstaltung));
  const std::filesystem::path wettkaempfe = pfad(meet::Dateiname::Wettkaempfe);
  s.Wettkaempfe = meet::Wettkampfliste::Lies(wettkaempfe);
  PruefeMindestens(s.Wettkaempfe.Anzahl(), 1, wettkaempfe);  // the export names take the last record's date
  const std::filesystem::path meldegelder = pfad(meet::Dateiname::Meldegeld);
  s.Meldegelder = meet::Meldegeldliste::Lies(meldegelder);
  s.Meldegelder.Pauschale();  // record 0, or the file is too short
  const std::filesystem::path vereine = pfad(meet::Dateiname::Verein);
  const auto vereinssaetze = LiesAlleSaetze<club::VereinsDatensatz>(vereine);
  // The index counts from 0, so reading that record takes one more record than its number.
  PruefeMindestens(vereinssaetze.size(), club::SatzMeldenderVerein + 1, vereine);
  s.Empfaenger = vereinssaetze[club::SatzEmpfaenger];
  s.Verein = vereinssaetze[club::SatzMeldenderVerein];
  PruefeVerband(s.Verein, vereine);
  const auto kampfrichter = LiesAlleSaetze<officials::KampfrichterDatensatz>(pfad(meet::Dateiname::Kampfrichter));
  // Record 0 is left out here too. The test for an empty file is needed because begin() + 1 would
  // step past the end.
  if (!kampfrichter.empty()) s.Kampfrichter.assign(kampfrichter.begin() + 1, kampfrichter.end());
  s.Einzel = Gemeldete(LiesAlleSaetze<entries::EinzelDatensatz>(pfad(meet::Dateiname::Einzelmeldungen)));
  s.Staffeln = Gemeldete(LiesAlleSaetze<entries::StaffelDatensatz>(pfad(meet::Dateiname::Staffelmeldungen)));
  // Runs only after events, fees and entries are all in place, and sees only the live entries: a
  // withdrawn one with a bad event number does not stop the loading.
  PruefeSlots(s.Einzel, s, wettkaempfe, meldegelder);
  PruefeSlots(s.Staffeln, s, wettkaempfe, meldegelder);
  // Anything under the name is read, so a FIFO or a link out of the folder is refused here.
  s.Bemerkungen = Belegt(pfad(meet::Dateiname::Bemerkungen)) ? Begrenzt(LiesBemerkungen(ordner.Ordner())) : std::vector<std::string>{""};
  s.Definition = dsv7::BewahrteDefinition(ordner.Ordner(), sprache);
  // Without a definition list the three fees stay unset, which later means not charged rather than
  // zero.
  if (s.Definition) {
    const dsv7::Gebuehren gebuehren = dsv7::GebuehrenDer(*s.Definition);
    s.Teilnehmermeldegeld = Betrag(gebuehren.Teilnehmer);
    s.Abschnittspauschale = Betrag(gebuehren.Abschnitt);
    s.Mannschaftmeldegeld = Betrag(gebuehren.Mannschaft);
  }
  return s;
}

namespace {

template <class Satz>
void Zaehle(const std::vector<Satz>& saetze, const meet::Meldegeldliste& gebuehren, std::int32_t& anzahl, Real48& summe) {
  for (const Satz& satz : saetze)
    for (const entries::Meldung& slot : satz.Meldungen)
      if (HaeltStart(slot)) {
        // Adds to what the caller passes in, so count and sum have to start at zero.
        ++anzahl;
        summe = summe + gebuehren.Gebuehr(slot.WkNum);
      }
}

template <class Satz>
bool HatStart(const Satz& satz) {
  return std::any_of(satz.Meldungen.begin(), satz.Meldungen.end(), HaeltStart);
}

template <class Satz>
void SammleAbschnitte(const std::vector<Satz>& saetze, const Meldestand& stand, std::set<int>& abschnitte) {
  for (const Satz& satz : saetze)
    for (const entries::Meldung& slot : satz.Meldungen)
      if (HaeltStart(slot)) abschnitte.insert(stand.Wettkampf(slot).Abschnitt);
}

// The sections in which the club has a start, individual or relay.
std::set<int> GemeldeteAbschnitte(const Meldestand& stand) {
  std::set<int> abschnitte;
  SammleAbschnitte(stand.Einzel, stand, abschnitte);
  SammleAbschnitte(stand.Staffeln, stand, abschnitte);
  return abschnitte;
}

}  // namespace

Meldezahlen ZaehleMeldungen(const Meldestand& stand) {
  Meldezahlen z;
  Zaehle(stand.Einzel, stand.Meldegelder, z.AnzahlEinzelstarts, z.MeldegeldEinzel);
  Zaehle(stand.Staffeln, stand.Meldegelder, z.AnzahlStaffelstarts, z.MeldegeldStaffel);
  z.MeldegeldPauschale = stand.Meldegelder.Pauschale();
  // Has to be set before the calls of posten below, which add to it. A flat fee of 10, three
  // individual starts at 5 and one relay at 8 give 33.
  z.MeldegeldGesamt = (z.MeldegeldPauschale + z.MeldegeldEinzel) + z.MeldegeldStaffel;
  // Does two things at once: it returns the item for its own row and adds its amount to the total.
  // Two swimmers at 2 raise the 33 to 37.
  const auto posten = [&](const std::optional<Real48>& gebuehr, std::size_t anzahl) -> std::optional<Meldezahlen::Pauschalposten> {
    if (!gebuehr) return std::nullopt;
    const Meldezahlen::Pauschalposten p{static_cast<std::int32_t>(anzahl), Real48::Aus(gebuehr->Wert() * anzahl)};
    z.MeldegeldGesamt = z.MeldegeldGesamt + p.Meldegeld;
    return p;
  };
  // Counts individual records with at least one start, however many starts each has; relay records
  // do not add to it.
  z.Teilnehmer = posten(stand.Teilnehmermeldegeld, static_cast<std::size_t>(std::count_if(
                                                       stand.Einzel.begin(), stand.Einzel.end(), HatStart<entries::EinzelDatensatz>)));
  z.Abschnitte = posten(stand.Abschnittspauschale, GemeldeteAbschnitte(stand).size());
  // Only passed on and deliberately kept out of the total; the form and the payment lines say so
  // in a note of their own.
  z.Mannschaftmeldegeld = stand.Mannschaftmeldegeld;
  return z;
}

}  // namespace meldestand
