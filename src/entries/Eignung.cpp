/*
 * Decides which events a swimmer or relay team is offered and builds the lists to choose from.
 * Geschlechterzulassung first works out, per event record, the sexes the definition list admits;
 * Angeboten combines these letters with the record's kind, the year of birth or the age class.
 * AngeboteneWettkaempfe runs that test over the records and turns the hits into sorted items.
 * Loops over event records begin at 1, so record 0 is never offered.
 */
#include "entries/Eignung.h"

#include <algorithm>

#include "basis/Texte.h"
#include "dsv7/Veranstaltungsdateien.h"
#include "dsv7/Wertungen.h"
#include "entries/Sortierung.h"

using namespace basis;

namespace entries {

namespace {

// The case of the kind separates relays (small letters) from individual events (capitals).
bool IstStaffelart(char art) { return art == 'm' || art == 'w' || art == 'x'; }
bool IstEinzelart(char art) { return art == 'M' || art == 'W' || art == 'X'; }

// The letters of the swimmers' sexes by list position.
constexpr std::string_view Schwimmergeschlechter = "MWD";

// Without a definition list: M and W by the kind, every other kind for both; divers
// swimmers only where a list admits them.
std::string NachArt(char art) { return art == 'M' ? "M" : art == 'W' ? "W" : "MW"; }

bool FuerSchwimmer(const meet::WettkampfDatensatz& wk, const Meldender& wer, const std::string& zugelassen) {
  // The range test also catches -1, no sex chosen, before Geschlecht serves as an index.
  if (IstStaffelart(wk.WkArt) || wer.Geschlecht < 0 || wer.Geschlecht >= static_cast<int>(Schwimmergeschlechter.size()))
    return false;
  // Letters from the definition list take precedence; an empty text leaves the decision to the
  // record's kind.
  const std::string geschlechter = zugelassen.empty() ? NachArt(wk.WkArt) : zugelassen;
  if (geschlechter.find(Schwimmergeschlechter[static_cast<std::size_t>(wer.Geschlecht)]) == std::string::npos) return false;
  return meet::JahrgangZugelassen(wk, wer.Jahrgang);
}

// What the list admits to one of its individual events.
std::string Geschlechter(const dsv7::Wettkampf& w, const std::vector<const dsv7::Wertung*>& wertungen) {
  if (w.Geschlecht == 'D') return "D";
  if (w.Geschlecht == 'X') return "MWD";
  // One rating for divers swimmers opens the event to them: sex W with such a rating gives "WD".
  const bool divers = std::any_of(wertungen.begin(), wertungen.end(), [](const dsv7::Wertung* r) { return r->Geschlecht == 'D'; });
  return std::string(1, w.Geschlecht) + (divers ? "D" : "");
}

bool FuerStaffel(const meet::WettkampfDatensatz& wk, const Meldender& wer) {
  if (IstEinzelart(wk.WkArt)) return false;
  // The kinds m, w and x demand the list positions 0, 1 and 2.
  if (wk.WkArt == 'm' && wer.Geschlecht != 0) return false;
  if (wk.WkArt == 'w' && wer.Geschlecht != 1) return false;
  if (wk.WkArt == 'x' && wer.Geschlecht != 2) return false;
  // The sex alone is not enough: the event must also hold the team's age class.
  return std::find(wk.Altersklassen.begin(), wk.Altersklassen.end(), wer.Altersklasse) != wk.Altersklassen.end();
}

bool IstBelegt(const std::vector<std::string>& klassen, const std::string& klasse) {
  return std::any_of(klassen.begin(), klassen.end(),
                     [&](const std::string& k) { return GleichOhneGrossKlein(k, klasse); });
}

}  // namespace

Geschlechterzulassung::Geschlechterzulassung(const meet::Wettkampfliste& wettkaempfe, const dsv7::Definitionsliste& liste)
    : zugelassen_(wettkaempfe.Anzahl()) {
  const std::vector<std::size_t> folge = dsv7::Satzfolge(liste);
  const std::vector<dsv7::Wertungsliste> wertungen = dsv7::WertungenJeWettkampf(liste);
  // Record n belongs to folge[n - 1], an index into the list's events. The loop ends with the
  // shorter of the two, and records beyond it keep "".
  for (std::size_t n = 1; n < wettkaempfe.Anzahl() && n <= folge.size(); ++n) {
    const meet::WettkampfDatensatz& satz = wettkaempfe.Saetze()[n];
    const dsv7::Wettkampf& w = liste.Wettkaempfe[folge[n - 1]];
    // A record that is not the list's event (the folder changed since) goes by its kind.
    if (w.Staffel() || Trimme(satz.WkNr) != std::to_string(w.Nummer)) continue;
    zugelassen_[n] = Geschlechter(w, wertungen[folge[n - 1]]);
    // A blocked event is not offered, so it must not make the sex D available.
    divers_ = divers_ || (!satz.Gesperrt && zugelassen_[n].find('D') != std::string::npos);
  }
}

const std::string& Geschlechterzulassung::Zugelassen(std::size_t n) const {
  // Static because a reference is returned; it also serves the default-constructed object, whose
  // vector is empty.
  static const std::string nachArt;
  return n < zugelassen_.size() ? zugelassen_[n] : nachArt;
}

bool Angeboten(const meet::WettkampfDatensatz& wk, const Meldender& wer, const std::string& zugelassen) {
  if (wk.Gesperrt) return false;
  return wer.Staffel ? FuerStaffel(wk, wer) : FuerSchwimmer(wk, wer, zugelassen);
}

// Number "7" becomes "   7", the same width as KeinWettkampf.
std::string Listeneintrag(const std::string& wkNr) { return LinksAuffuellen(Gekuerzt(wkNr, meet::WkNrBreite), meet::WkNrBreite); }

std::vector<std::string> AngeboteneWettkaempfe(const meet::Wettkampfliste& liste, const Meldender& wer,
                                               const Geschlechterzulassung& zulassung) {
  std::vector<std::string> eintraege;
  for (std::size_t n = 1; n < liste.Anzahl(); ++n)
    if (Angeboten(liste.Saetze()[n], wer, zulassung.Zugelassen(n))) eintraege.push_back(Listeneintrag(liste.Saetze()[n].WkNr));
  std::stable_sort(eintraege.begin(), eintraege.end(), ListenVergleich());
  // Inserted after sorting, so that it stays first whatever the comparison says.
  eintraege.insert(eintraege.begin(), KeinWettkampf);
  return eintraege;
}

int Eintragsposition(const std::vector<std::string>& eintraege, const std::string& text) {
  // Returns the first match when several items are equal.
  for (std::size_t i = 0; i < eintraege.size(); ++i)
    if (GleichOhneGrossKlein(eintraege[i], text)) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> Altersklassenliste(const meet::Wettkampfliste& liste) {
  std::vector<std::string> klassen;
  for (std::size_t n = 1; n < liste.Anzahl(); ++n) {
    const meet::WettkampfDatensatz& wk = liste.Saetze()[n];
    if (!IstStaffelart(wk.WkArt)) continue;
    // The spelling met first is kept; later ones differing only in case are dropped.
    for (const std::string& klasse : wk.Altersklassen)
      if (klasse != meet::FreieAltersklasse && !IstBelegt(klassen, klasse)) klassen.push_back(klasse);
  }
  return klassen;
}

}  // namespace entries
