/*
 * Turns a definition list into the rules kept for a meet and decides whether a swum time counts as
 * proof. LadeRegeln fetches the list a folder keeps and hands it to RegelnAus, which copies the
 * meet's fields and lets JeWettkampf build the table of events. ZaehltAlsNachweis then needs only
 * the finished rules.
 */
#include "regeln/Regeln.h"

#include <map>

#include "basis/Texte.h"
#include "dsv7/Definitionsdatei.h"

namespace regeln {

namespace {

// The events as the meet folder numbers them, each with the year of its section's day and
// its qualifying times.
std::vector<Wettkampfregeln> JeWettkampf(const dsv7::Definitionsliste& d) {
  std::map<int, int> jahre;  // section -> year of its day
  for (const dsv7::Abschnitt& s : d.Abschnitte) jahre.emplace(s.Nummer, static_cast<int>(dsv7::AlsTag(s.Datum)->year()));
  // Element 0 is a blank placeholder, so the size before each push_back is the record number: the
  // first event of Satzfolge gets 1, the next 2.
  std::vector<Wettkampfregeln> regeln(1);
  std::vector<std::size_t> satz(d.Wettkaempfe.size());  // place in the list -> record number
  for (std::size_t i : dsv7::Satzfolge(d)) {
    satz[i] = regeln.size();
    // at() throws if an event names a section that the list does not hold.
    regeln.push_back({jahre.at(d.Wettkaempfe[i].Abschnitt), {}});
  }
  // A qualifying time names its event by number and kind; Verzeichnis gives the place in the list,
  // satz the record. Appending keeps the list's order, on which the choice of the first match
  // rests.
  for (const dsv7::Pflichtzeit& p : d.Pflichtzeiten)
    regeln[satz[d.Verzeichnis.at({p.Wettkampf, p.Art})]].Pflichtzeiten.push_back(p);
  return regeln;
}

}  // namespace

Regeln RegelnAus(const dsv7::Definitionsliste& d) {
  Regeln r;
  // The date counts as local midnight, to which the time of day is added; without a deadline the
  // field stays empty.
  if (d.Meldeschluss) r.Meldeschluss = std::chrono::local_days(d.Meldeschluss->Datum) + d.Meldeschluss->Uhrzeit;
  r.Nachweis = d.Nachweis;
  r.Bahn = d.Veranstaltung.Bahnlaenge;
  r.Wettkaempfe = JeWettkampf(d);
  r.Konto = d.Bankverbindung;
  r.Lastschrift = d.Lastschrift;
  r.Bezeichnung = d.Veranstaltung.Bezeichnung;
  r.Ausschreibung = d.Ausschreibung;
  r.Veranstalter = d.Veranstalter;
  r.Besonderes = d.Besonderes;
  r.Veranstaltungsort = d.Veranstaltungsort;
  r.Ausrichter = d.Ausrichter;
  r.Abschnitte = d.Abschnitte;
  return r;
}

std::optional<Regeln> LadeRegeln(const meet::Meldeordner& ordner, basis::Sprache sprache) {
  const std::optional<dsv7::Definitionsliste> liste = dsv7::BewahrteDefinition(ordner.Ordner(), sprache);
  if (!liste) return std::nullopt;
  return RegelnAus(*liste);
}

bool ZaehltAlsNachweis(const Regeln& regeln, Tag geschwommen, std::string_view bahn) {
  if (!regeln.Nachweis) return basis::GleichOhneGrossKlein(bahn, regeln.Bahn);
  const dsv7::Nachweis& n = *regeln.Nachweis;
  if (geschwommen < n.Von || (n.Bis && geschwommen > *n.Bis)) return false;
  return n.Bahn == "AL" || basis::GleichOhneGrossKlein(bahn, n.Bahn);
}

}  // namespace regeln
