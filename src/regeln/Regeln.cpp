#include "regeln/Regeln.h"

#include <cstdio>
#include <map>

#include "basis/Texte.h"
#include "dsv7/Definitionsdatei.h"

using basis::Dreisprachig;

namespace regeln {

namespace {

const struct {
  Dreisprachig Ab{"Nachweis ab %1", "Qualifying times swum from %1", "Temps de qualification réalisés à partir du %1"};
  Dreisprachig VonBis{"Nachweis vom %1 bis %2", "Qualifying times swum from %1 to %2",
                      "Temps de qualification réalisés du %1 au %2"};
  Dreisprachig Bahn25{", 25-m-Bahn", ", 25 m course", ", bassin de 25 m"};
  Dreisprachig Bahn50{", 50-m-Bahn", ", 50 m course", ", bassin de 50 m"};
  Dreisprachig Freiwasser{", Freiwasser", ", open water", ", eau libre"};
  Dreisprachig Alle{", jede Bahn", ", any course", ", tout bassin"};
} Texte;

// The events as the meet folder numbers them, each with the year of its section's day and
// its qualifying times.
std::vector<Wettkampfregeln> JeWettkampf(const dsv7::Definitionsliste& d) {
  std::map<int, int> jahre;  // section -> year of its day
  for (const dsv7::Abschnitt& s : d.Abschnitte) jahre.emplace(s.Nummer, static_cast<int>(dsv7::AlsTag(s.Datum)->year()));
  std::vector<Wettkampfregeln> regeln(1);
  std::vector<std::size_t> satz(d.Wettkaempfe.size());  // place in the list -> record number
  for (std::size_t i : dsv7::Satzfolge(d)) {
    satz[i] = regeln.size();
    regeln.push_back({jahre.at(d.Wettkaempfe[i].Abschnitt), {}});
  }
  for (const dsv7::Pflichtzeit& p : d.Pflichtzeiten)
    regeln[satz[d.Verzeichnis.at({p.Wettkampf, p.Art})]].Pflichtzeiten.push_back(p);
  return regeln;
}

}  // namespace

Regeln RegelnAus(const dsv7::Definitionsliste& d) {
  Regeln r;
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

std::string Datumstext(Tag tag) {
  char text[16];
  std::snprintf(text, sizeof text, "%02u.%02u.%04d", static_cast<unsigned>(tag.day()), static_cast<unsigned>(tag.month()),
                static_cast<int>(tag.year()));
  return text;
}

bool ZaehltAlsNachweis(const Regeln& regeln, Tag geschwommen, std::string_view bahn) {
  if (!regeln.Nachweis) return basis::GleichOhneGrossKlein(bahn, regeln.Bahn);
  const dsv7::Nachweis& n = *regeln.Nachweis;
  if (geschwommen < n.Von || (n.Bis && geschwommen > *n.Bis)) return false;
  return n.Bahn == "AL" || basis::GleichOhneGrossKlein(bahn, n.Bahn);
}

std::string Nachweistext(const dsv7::Nachweis& n, basis::Sprache sprache) {
  const std::string text = basis::MitWerten(n.Bis ? Texte.VonBis.In(sprache) : Texte.Ab.In(sprache),
                                            {Datumstext(n.Von), n.Bis ? Datumstext(*n.Bis) : ""});
  const Dreisprachig& bahn = n.Bahn == "25" ? Texte.Bahn25 : n.Bahn == "50" ? Texte.Bahn50 : n.Bahn == "FW" ? Texte.Freiwasser : Texte.Alle;
  return text + bahn.In(sprache);
}

}  // namespace regeln
