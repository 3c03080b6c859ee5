/*
 * Decides which events suit a swimmer or team and turns them into the items of a selection list.
 * Angeboten judges one record; AngeboteneWettkaempfe applies it to the whole list, sorts the items
 * and puts the empty one in front. An item's text is also its key: to find an event again with
 * Eintragsposition, its number must first pass through Listeneintrag.
 */
#include "entries/Eignung.h"

#include <algorithm>

#include "basis/Texte.h"
#include "entries/Sortierung.h"

using namespace basis;

namespace entries {

namespace {

// Small letters mark relays, capitals individual events.
bool IstStaffelart(char art) { return art == 'm' || art == 'w' || art == 'x'; }
bool IstEinzelart(char art) { return art == 'M' || art == 'W' || art == 'X'; }

bool FuerSchwimmer(const meet::WettkampfDatensatz& wk, const Meldender& wer) {
  if (IstStaffelart(wk.WkArt)) return false;
  if (wk.WkArt == 'M' && wer.Geschlecht != 0) return false;
  // A swimmer without a sex (-1) fails 'M' and 'W' alike, but still passes 'X', which asks only
  // for the year.
  if (wk.WkArt == 'W' && wer.Geschlecht != 1) return false;
  return meet::JahrgangZugelassen(wk, wer.Jahrgang);
}

bool FuerStaffel(const meet::WettkampfDatensatz& wk, const Meldender& wer) {
  if (IstEinzelart(wk.WkArt)) return false;
  if (wk.WkArt == 'm' && wer.Geschlecht != 0) return false;
  if (wk.WkArt == 'w' && wer.Geschlecht != 1) return false;
  // Unlike 'X' for swimmers, 'x' asks for a team that is itself mixed.
  if (wk.WkArt == 'x' && wer.Geschlecht != 2) return false;
  return std::find(wk.Altersklassen.begin(), wk.Altersklassen.end(), wer.Altersklasse) != wk.Altersklassen.end();
}

bool IstBelegt(const std::vector<std::string>& klassen, const std::string& klasse) {
  return std::any_of(klassen.begin(), klassen.end(),
                     [&](const std::string& k) { return GleichOhneGrossKlein(k, klasse); });
}

}  // namespace

bool Angeboten(const meet::WettkampfDatensatz& wk, const Meldender& wer) {
  if (wk.Gesperrt) return false;
  return wer.Staffel ? FuerStaffel(wk, wer) : FuerSchwimmer(wk, wer);
}

std::string Listeneintrag(const std::string& wkNr) { return LinksAuffuellen(Gekuerzt(wkNr, meet::WkNrBreite), meet::WkNrBreite); }

std::vector<std::string> AngeboteneWettkaempfe(const meet::Wettkampfliste& liste, const Meldender& wer) {
  std::vector<std::string> eintraege;
  // Record 0 is passed over, since 0 in an entry slot means no event.
  for (std::size_t n = 1; n < liste.Anzahl(); ++n)
    if (Angeboten(liste.Saetze()[n], wer)) eintraege.push_back(Listeneintrag(liste.Saetze()[n].WkNr));
  std::stable_sort(eintraege.begin(), eintraege.end(), ListenVergleich());
  // Inserted after sorting, so that position 0 means "no event" whatever the comparison does.
  eintraege.insert(eintraege.begin(), KeinWettkampf);
  return eintraege;
}

int Eintragsposition(const std::vector<std::string>& eintraege, const std::string& text) {
  for (std::size_t i = 0; i < eintraege.size(); ++i)
    if (GleichOhneGrossKlein(eintraege[i], text)) return static_cast<int>(i);
  return -1;
}

std::vector<std::string> Altersklassenliste(const meet::Wettkampfliste& liste) {
  std::vector<std::string> klassen;
  for (std::size_t n = 1; n < liste.Anzahl(); ++n) {
    const meet::WettkampfDatensatz& wk = liste.Saetze()[n];
    if (!IstStaffelart(wk.WkArt)) continue;
    for (const std::string& klasse : wk.Altersklassen)
      if (klasse != meet::FreieAltersklasse && !IstBelegt(klassen, klasse)) klassen.push_back(klasse);
  }
  return klassen;
}

}  // namespace entries
