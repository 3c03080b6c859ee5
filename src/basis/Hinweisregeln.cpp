/*
 * Turns a message value into what the dialog displays, and a pressed button's kind into a result.
 * Ansicht combines the helpers: the text becomes padded lines, the number of buttons decides their
 * places, and a place in turn influences the French caption. Nothing here keeps state; the caption
 * tables are constant.
 */
#include "basis/Hinweisregeln.h"

#include "basis/Hinweis.h"
#include "basis/Win1252.h"

namespace basis {

namespace {

// A button's caption; in French the left button of three names some kinds otherwise.
struct Beschriftung {
  Dreisprachig Text;
  const char* FranzoesischLinks;
};

// Rows are found by enum value alone, so their order must follow Schalterart and Hinweissymbol
// exactly.
const struct {
  // by Schalterart, from SchalterartOK
  Beschriftung Schalter[10]{
      {{"OK", "OK", "OK"}, "OK"},
      {{"stornieren", "cancel", "annuler"}, "annuler"},
      {{"Hilfe", "Help", "Appui"}, "Appui"},
      {{"ja", "yes", "oui"}, "oui"},
      {{"nein", "no", "non"}, "non"},
      {{"schließen", "close", "fermé"}, "fermé"},
      {{"abbrechen", "abort", "arréter"}, "arrêter"},
      {{"wiederholen", "retry", "répéter"}, "répéter"},
      {{"ignorieren", "ignore", "négliger"}, "ignorer??"},
      {{"alle", "all", "tout"}, "tout"},
  };
  // by Hinweissymbol
  Dreisprachig Titel[4]{{"Frage", "Question", "Question"},
                        {"Fehler", "Error", "Faute"},
                        {"Information", "Information", "Information"},
                        {"Warnung", "Warning", "Avertissement"}};
} Texte;

// Padding brings short texts to four to six lines in total (1 + 3, 3 + 2, 5 + 1), so it never
// reaches ZeilenMitRollbalken by itself.
std::size_t LeerzeilenOben(std::size_t zeilen) {
  if (zeilen <= 1) return 3;
  if (zeilen <= 3) return 2;
  if (zeilen <= 5) return 1;
  return 0;
}

// The cut comes before the split, so line feeds count towards the 255.
std::vector<std::string> Zeilen(const std::string& text, bool ungekuerzt) {
  const std::string gekuerzt = ungekuerzt ? text : text.substr(0, 255);
  std::vector<std::string> stuecke;
  std::size_t anfang = 0;
  for (std::size_t lf; (lf = gekuerzt.find('\n', anfang)) != std::string::npos; anfang = lf + 1)
    stuecke.push_back(gekuerzt.substr(anfang, lf - anfang));
  // Added even when empty: an empty text still yields one line, below three blank ones.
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
  // With no buttons or more than three, Ansicht places none and leaves no default.
  return {};
}

std::string Schalterbeschriftung(Schalterart art, Sprache sprache, int platz) {
  // Must precede the lookup: KeinSchalter is 0 and would index row -1.
  if (art < SchalterartOK || art > SchalterartAlle || !BekannteSprache(sprache)) return {};
  const Beschriftung& b = Texte.Schalter[art - 1];
  // Place 0 is filled with two buttons as well as three, so both get the left variant:
  // SchalterartAbbrechen reads "arrêter" there and "arréter" elsewhere. A single button sits in
  // place 1 and takes the ordinary text.
  return Win1252(sprache == Sprache::Franzoesisch && platz == 0 ? b.FranzoesischLinks : b.Text.In(sprache));
}

std::string Titel(Hinweissymbol symbol, Sprache sprache) {
  if (!BekannteSprache(sprache)) return {};
  // The titles are plain ASCII, the same bytes in Windows-1252, and need no conversion.
  return Texte.Titel[static_cast<std::size_t>(symbol)].In(sprache);
}

}  // namespace

Hinweisansicht Ansicht(const Hinweis& hinweis) {
  Hinweisansicht a;
  a.Zeilen = Zeilen(hinweis.Text, hinweis.Ungekuerzt);
  const std::vector<int> plaetze = Plaetze(hinweis.Schalter.size());
  for (std::size_t i = 0; i < plaetze.size(); ++i) {
    const int platz = plaetze[i];
    a.Arten[platz] = hinweis.Schalter[i];
    a.Beschriftungen[platz] = Schalterbeschriftung(hinweis.Schalter[i], hinweis.Sprache, platz);
  }
  // a single button is the default whatever the message names
  const std::size_t vorgabe = plaetze.size() == 1 ? 0 : hinweis.Vorgabe;
  // Translates an index into Schalter to a place: of two buttons, index 1 becomes place 2. An
  // index out of range leaves -1.
  if (vorgabe < plaetze.size() && a.Arten[plaetze[vorgabe]] != KeinSchalter) a.Vorgabe = plaetze[vorgabe];
  a.Titel = Titel(hinweis.Symbol, hinweis.Sprache);
  return a;
}

// SchalterartSchliessen shares its result with SchalterartAbbruch, so callers cannot tell the two
// apart.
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
