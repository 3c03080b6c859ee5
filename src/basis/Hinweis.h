#pragma once
// How the core asks the user: a callback with the shape of the message dialog.

#include <functional>
#include <string>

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

// Symbols: 'C' question, 'E' error, 'I' information, 'W' warning.
// (text in Windows-1252, Schalterzahl, Vorgabe, Art1, Art2, Art3, Symbol) -> result.
using Hinweisfunktion =
    std::function<int(const std::string& text, int schalterzahl, int vorgabe, int art1, int art2, int art3, char symbol)>;

// Opens a topic of the current help file.
using Hilfefunktion = std::function<void(const std::string& thema)>;
