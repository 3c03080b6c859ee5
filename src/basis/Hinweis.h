#pragma once
// How the core asks the user: a message is a value, and whoever asks gets a function
// that shows it and returns the answer (the message dialog in the program, a script in
// the tests).

#include <cstddef>
#include <functional>
#include <string>
#include <vector>
#include "basis/Sprache.h"

namespace basis {

// Button kinds of the message dialog.
enum Schalterart : int {
  KeinSchalter = 0,
  SchalterartOK = 1,
  SchalterartAbbruch = 2,
  SchalterartHilfe = 3,
  SchalterartJa = 4,
  SchalterartNein = 5,
  SchalterartSchliessen = 6,
  SchalterartAbbrechen = 7,
  SchalterartWiederholen = 8,
  SchalterartIgnorieren = 9,
  SchalterartAlle = 10,
};

// Results of the message dialog, as the callers compare them.
enum Hinweisergebnis : int {
  ErgebnisOK = 1,
  ErgebnisAbbruch = 2,
  ErgebnisAbbrechen = 3,
  ErgebnisWiederholen = 4,
  ErgebnisIgnorieren = 5,
  ErgebnisJa = 6,
  ErgebnisNein = 7,
  ErgebnisAlle = 8,
};

enum class Hinweissymbol { Frage, Fehler, Auskunft, Warnung };

struct Hinweis {
  std::string Text;                              // Windows-1252, lines separated by line feeds
  std::vector<Schalterart> Schalter{SchalterartOK};  // one to three, left to right
  std::size_t Vorgabe = 0;                       // index into Schalter of the default button
  Hinweissymbol Symbol = Hinweissymbol::Auskunft;
  basis::Sprache Sprache = basis::Sprache::Keine;  // the captions' language; Keine leaves them empty
  // A message is cut to 255 characters; a list the user must read whole (the dialog
  // scrolls it) is not.
  bool Ungekuerzt = false;
};

// Shows the message and returns the result of the button pressed.
using Hinweisfunktion = std::function<Hinweisergebnis(const Hinweis&)>;

// Opens a topic of the current help file.
using Hilfefunktion = std::function<void(const std::string& thema)>;

}  // namespace basis
