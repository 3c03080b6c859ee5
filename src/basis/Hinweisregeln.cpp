#include "basis/Hinweisregeln.h"

#include "basis/Hinweis.h"
#include "basis/Win1252.h"

using namespace basis;

namespace {
std::size_t LeerzeilenOben(std::size_t zeilen) {
  if (zeilen <= 1) return 3;
  if (zeilen <= 3) return 2;
  if (zeilen <= 5) return 1;
  return 0;
}

struct Beschriftung {
  const char* d;
  const char* e;
  const char* f1;  // French on Schalter1
  const char* f;   // French on Schalter2 and Schalter3
};

const Beschriftung* BeschriftungFuer(int art) {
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
}  // namespace

std::vector<std::string> Hinweiszeilen(const std::string& text) {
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

Schalterbelegung Belegung(int schalterzahl, int vorgabe, int art1, int art2, int art3) {
  Schalterbelegung b;
  switch (schalterzahl) {
    case 1:
      b.Arten = {0, art1, 0};
      b.Vorgabe = 1;
      break;
    case 2:
      b.Arten = {art1, 0, art2};
      if (vorgabe == 1) b.Vorgabe = 0;
      if (vorgabe == 2) b.Vorgabe = 2;
      break;
    case 3:
      b.Arten = {art1, art2, art3};
      if (vorgabe >= 1 && vorgabe <= 3) b.Vorgabe = vorgabe - 1;
      break;
  }
  return b;
}

std::string Schalterbeschriftung(int art, char sprache, int position) {
  const Beschriftung* b = BeschriftungFuer(art);
  if (!b) return {};
  switch (sprache) {
    case 'D': return basis::Win1252(b->d);
    case 'E': return Win1252(b->e);
    case 'F': return Win1252(position == 0 ? b->f1 : b->f);
  }
  return {};
}

std::string Hinweistitel(char symbol, char sprache) {
  if (sprache != 'D' && sprache != 'E' && sprache != 'F') return {};
  switch (symbol) {
    case 'C': return sprache == 'D' ? "Frage" : "Question";
    case 'E': return sprache == 'D' ? "Fehler" : sprache == 'E' ? "Error" : "Faute";
    case 'I': return "Information";
    case 'W': return sprache == 'D' ? "Warnung" : sprache == 'E' ? "Warning" : "Avertissement";
  }
  return {};
}

int Ergebnis(int art) {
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
  }
  return 0;
}

bool BeendetMitEsc(int art) { return art == SchalterartNein || art == SchalterartAbbruch; }
