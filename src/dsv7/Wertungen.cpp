#include "dsv7/Wertungen.h"

#include <algorithm>

#include "basis/Texte.h"
#include "dsv7/Werte.h"
#include "entries/Meldedatensaetze.h"

using namespace basis;

namespace dsv7 {

namespace {

bool Vergeben(const std::vector<Altersklasse>& klassen, const std::string& text) {
  return std::any_of(klassen.begin(), klassen.end(),
                     [&](const Altersklasse& k) { return GleichOhneGrossKlein(k.Text, text); });
}

std::string Kurzform(const Wertung& r) {
  if (r.Typ != "JG") return "AK " + r.Von + (r.Bis.empty() || r.Bis == r.Von ? "" : "-" + r.Bis);
  const Jahrgangsbereich j = Jahrgaenge(r);
  if (j.UntenOffen && j.ObenOffen) return "Jg. offen";
  if (j.UntenOffen) return "Jg. bis " + std::to_string(j.Bis);
  if (j.ObenOffen) return "Jg. ab " + std::to_string(j.Von);
  return "Jg. " + std::to_string(j.Von) + (j.Bis == j.Von ? "" : "-" + std::to_string(j.Bis));
}

// The short text, or with " (2)", " (3)", ... at its end the first that no class has yet.
std::string FreieKurzform(const Wertung& r, const std::vector<Altersklasse>& klassen) {
  const std::string text = Trimme(AlsFeld(Kurzform(r), entries::AltersklasseBreite).Text);
  std::string frei = text;
  for (int n = 2; Vergeben(klassen, frei); ++n) {
    const std::string zusatz = " (" + std::to_string(n) + ")";
    frei = Gekuerzt(text, entries::AltersklasseBreite - zusatz.size()) + zusatz;
  }
  return frei;
}

}  // namespace

std::vector<Wertungsliste> WertungenJeWettkampf(const Definitionsliste& d) {
  std::vector<Wertungsliste> wertungen(d.Wettkaempfe.size());
  for (const Wertung& r : d.Wertungen) wertungen[d.Verzeichnis.at({r.Wettkampf, r.Art})].push_back(&r);
  return wertungen;
}

Jahrgangsbereich Jahrgaenge(const Wertung& r) {
  Jahrgangsbereich j;
  j.Von = Ziffernwert(r.Von);
  j.Bis = r.Bis.empty() ? j.Von : Ziffernwert(r.Bis);
  j.UntenOffen = j.Von == 0;
  j.ObenOffen = j.Bis == 0 || j.Bis == 9999;
  return j;
}

std::vector<Altersklasse> Altersklassen(const Wertungsliste& wertungen) {
  std::vector<Altersklasse> klassen(wertungen.size());
  std::vector<Altersklasse> vergeben;  // the classes of the names that fit, then the short ones
  for (std::size_t i = 0; i < wertungen.size(); ++i) {
    const Feldtext feld = AlsFeld(Trimme(wertungen[i]->Name), entries::AltersklasseBreite);
    klassen[i] = {Trimme(feld.Text), feld.Ersetzt, feld.Gekuerzt};
    if (!feld.Gekuerzt) vergeben.push_back(klassen[i]);
  }
  for (std::size_t i = 0; i < wertungen.size(); ++i) {
    if (!klassen[i].Kurzform) continue;
    std::size_t gleich = 0;
    while (gleich < i && !GleichOhneGrossKlein(Trimme(wertungen[gleich]->Name), Trimme(wertungen[i]->Name))) ++gleich;
    klassen[i].Text = gleich < i ? klassen[gleich].Text : FreieKurzform(*wertungen[i], vergeben);
    vergeben.push_back(klassen[i]);
  }
  return klassen;
}

}  // namespace dsv7
