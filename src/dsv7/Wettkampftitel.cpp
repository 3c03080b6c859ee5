/*
 * Builds event titles from word tables and finds the exercise in a German title. Both directions
 * use the table Ausuebungen, so a changed German word changes what is written and what is
 * recognised. The tables are UTF-8, and words are converted to Windows-1252 before they leave or
 * are compared with a title.
 */
#include "dsv7/Wettkampftitel.h"

#include "basis/Win1252.h"
#include "meet/Wettkampf.h"

using namespace basis;

namespace dsv7 {

namespace {

struct Worte {
  const char* Kennung;
  const char *D, *E, *F;  // UTF-8
};

// The German stroke words are those the entry files look for; no exercise word holds one
// (the kicks on the back are "rücklings", since "Rückenlage" would read as backstroke).
const Worte Techniken[] = {
    {"F", "Freistil", "Freestyle", "Nage libre"},     {"R", "Rücken", "Backstroke", "Dos"},
    {"B", "Brust", "Breaststroke", "Brasse"},         {"S", "Schmetterling", "Butterfly", "Papillon"},
    {"L", "Lagen", "Individual Medley", "4 nages"},   {"X", "Sonderform", "Special", "Forme spéciale"},
};
const Worte Ausuebungen[] = {
    {"KB", "Kicks Bauchlage", "Kicks prone", "Ondulations ventrales"},
    {"KR", "Kicks rücklings", "Kicks supine", "Ondulations dorsales"},
    {"BE", "Beine", "Kick", "Jambes"}, {"AR", "Arme", "Arms", "Bras"},   {"ST", "Start", "Start", "Départ"},
    {"WE", "Wende", "Turn", "Virage"}, {"GB", "Gleitübung", "Glide", "Glisse"}, {"X", "Sonderform", "Special", "Forme spéciale"},
};

template <std::size_t N>
const Worte* Suche(const Worte (&tabelle)[N], const std::string& kennung) {
  for (const Worte& w : tabelle)
    if (kennung == w.Kennung) return &w;
  // Null is a regular result: the caller falls back to X for a stroke and to no word for an
  // exercise.
  return nullptr;
}

std::string Titeltext(const std::string& strecke, const char* technik, const char* ausuebung) {
  std::string text = strecke.empty() ? technik : strecke + " m " + technik;
  // A word equal to the stroke is not repeated: stroke X with exercise X gives "50 m Sonderform".
  if (ausuebung && std::string(ausuebung) != technik) text += std::string(" ") + ausuebung;
  return Win1252(text);
}

}  // namespace

Titel Wettkampftitel(int anzahlStarter, int strecke, char technik, const std::string& ausuebung) {
  const std::string meter = strecke == 0 ? "" : std::to_string(strecke);
  // Without a distance the number of swimmers is dropped too; 4 and 100 give "4x100".
  const std::string laenge = anzahlStarter > 1 && strecke != 0 ? std::to_string(anzahlStarter) + "x" + meter : meter;
  const Worte* t = Suche(Techniken, std::string(1, technik));
  if (!t) t = Suche(Techniken, "X");
  // GL has no row, so the whole stroke adds no word to the title.
  const Worte* a = Suche(Ausuebungen, ausuebung);
  // A relay is a medley, not an individual medley.
  const char* englisch = anzahlStarter > 1 && technik == 'L' ? "Medley" : t->E;
  return {Titeltext(laenge, t->D, a ? a->D : nullptr), Titeltext(laenge, englisch, a ? a->E : nullptr),
          Titeltext(laenge, t->F, a ? a->F : nullptr)};
}

std::string AusuebungAusTitel(const std::string& titelD) {
  for (const Worte& a : Ausuebungen) {
    // "Sonderform" may stand for the stroke. Where the title's stroke reads as X, the word is not
    // taken as the exercise, and without another match the result is GL.
    const bool eigeneTechnik = std::string(a.Kennung) == "X" && meet::LageAusTitel(titelD) == 'X';
    // The title is Windows-1252, so the UTF-8 bytes of "Kicks rücklings" would not be found in it
    // unconverted.
    if (!eigeneTechnik && titelD.find(Win1252(a.D)) != std::string::npos) return a.Kennung;
  }
  return "GL";
}

}  // namespace dsv7
