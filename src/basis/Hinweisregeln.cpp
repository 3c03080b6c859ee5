#include "basis/Hinweisregeln.h"

#include "basis/Hinweis.h"
#include "basis/Win1252.h"

namespace basis {

namespace {
std::size_t LeerzeilenOben(std::size_t zeilen) {
  if (zeilen <= 1) return 3;
  if (zeilen <= 3) return 2;
  if (zeilen <= 5) return 1;
  return 0;
}

std::vector<std::string> Zeilen(const std::string& text) {
  const std::string gekuerzt = text.substr(0, 255);
  std::vector<std::string> stuecke;
  std::size_t anfang = 0;
  for (std::size_t lf; (lf = gekuerzt.find('\n', anfang)) != std::string::npos; anfang = lf + 1)
    stuecke.push_back(gekuerzt.substr(anfang, lf - anfang));
  stuecke.push_back(gekuerzt.substr(anfang));
  std::vector<std::string> zeilen(LeerzeilenOben(stuecke.size()));
  zeilen.insert(zeilen.end(), stuecke.begin(), stuecke.end());
  return zeilen;
}

// Places of the buttons on Schalter1..3 by their number: one in the middle, two outside.
std::vector<int> Plaetze(std::size_t anzahl) {
  switch (anzahl) {
    case 1: return {1};
    case 2: return {0, 2};
    case 3: return {0, 1, 2};
  }
  return {};
}

struct Beschriftung {
  const char* d;
  const char* e;
  const char* f1;  // French on Schalter1
  const char* f;   // French on Schalter2 and Schalter3
};

const Beschriftung* BeschriftungFuer(Schalterart art) {
  static const Beschriftung tabelle[] = {
      {"OK", "OK", "OK", "OK"},
      {"stornieren", "cancel", "annuler", "annuler"},
      {"Hilfe", "Help", "Appui", "Appui"},
      {"ja", "yes", "oui", "oui"},
      {"nein", "no", "non", "non"},
      {"schließen", "close", "fermé", "fermé"},
      {"abbrechen", "abort", "arrêter", "arréter"},
      {"wiederholen", "retry", "répéter", "répéter"},
      {"ignorieren", "ignore", "ignorer??", "négliger"},
      {"alle", "all", "tout", "tout"},
  };
  return art >= SchalterartOK && art <= SchalterartAlle ? &tabelle[art - 1] : nullptr;
}

std::string Schalterbeschriftung(Schalterart art, Sprache sprache, int platz) {
  const Beschriftung* b = BeschriftungFuer(art);
  if (!b) return {};
  switch (sprache) {
    case Sprache::Deutsch: return Win1252(b->d);
    case Sprache::Englisch: return Win1252(b->e);
    case Sprache::Franzoesisch: return Win1252(platz == 0 ? b->f1 : b->f);
    case Sprache::Keine: break;
  }
  return {};
}

std::string Titel(Hinweissymbol symbol, Sprache sprache) {
  if (sprache != Sprache::Deutsch && sprache != Sprache::Englisch && sprache != Sprache::Franzoesisch) return {};
  switch (symbol) {
    case Hinweissymbol::Frage: return sprache == Sprache::Deutsch ? "Frage" : "Question";
    case Hinweissymbol::Fehler: return sprache == Sprache::Deutsch ? "Fehler" : sprache == Sprache::Englisch ? "Error" : "Faute";
    case Hinweissymbol::Auskunft: return "Information";
    case Hinweissymbol::Warnung: return sprache == Sprache::Deutsch ? "Warnung" : sprache == Sprache::Englisch ? "Warning" : "Avertissement";
  }
  return {};
}
}  // namespace

Hinweisansicht Ansicht(const Hinweis& hinweis) {
  Hinweisansicht a;
  a.Zeilen = Zeilen(hinweis.Text);
  const std::vector<int> plaetze = Plaetze(hinweis.Schalter.size());
  for (std::size_t i = 0; i < plaetze.size(); ++i) {
    const int platz = plaetze[i];
    a.Arten[platz] = hinweis.Schalter[i];
    a.Beschriftungen[platz] = Schalterbeschriftung(hinweis.Schalter[i], hinweis.Sprache, platz);
  }
  // a single button is the default whatever the message names
  const std::size_t vorgabe = plaetze.size() == 1 ? 0 : hinweis.Vorgabe;
  if (vorgabe < plaetze.size() && a.Arten[plaetze[vorgabe]] != KeinSchalter) a.Vorgabe = plaetze[vorgabe];
  a.Titel = Titel(hinweis.Symbol, hinweis.Sprache);
  return a;
}

std::optional<Hinweisergebnis> Ergebnis(Schalterart art) {
  switch (art) {
    case SchalterartOK: return ErgebnisOK;
    case SchalterartAbbruch: return ErgebnisAbbruch;
    case SchalterartJa: return ErgebnisJa;
    case SchalterartNein: return ErgebnisNein;
    case SchalterartSchliessen: return ErgebnisAbbruch;
    case SchalterartAbbrechen: return ErgebnisAbbrechen;
    case SchalterartWiederholen: return ErgebnisWiederholen;
    case SchalterartIgnorieren: return ErgebnisIgnorieren;
    case SchalterartAlle: return ErgebnisAlle;
    case KeinSchalter:
    case SchalterartHilfe: break;
  }
  return std::nullopt;
}

bool BeendetMitEsc(Schalterart art) { return art == SchalterartNein || art == SchalterartAbbruch; }

}  // namespace basis
