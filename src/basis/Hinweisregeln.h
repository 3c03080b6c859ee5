#pragma once
// The rules of the message dialog that need no window: the lines it shows, which buttons
// carry which kinds, their captions, the dialog caption and the results.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "basis/Hinweis.h"

namespace basis {

// From this many lines on the text field gets its vertical scroll bar.
inline constexpr std::size_t ZeilenMitRollbalken = 8;

// What the message dialog shows for a message. Texts in Windows-1252.
struct Hinweisansicht {
  // The text cut to 255 characters (unless the message says otherwise), split at every line feed (a text ending with one
  // ends with an empty line), with empty lines on top that centre short texts.
  std::vector<std::string> Zeilen;
  // The kinds of Schalter1..3 (KeinSchalter: hidden) and their captions: one button sits
  // in the middle, two on the outer places. No language chosen leaves the captions empty.
  std::array<Schalterart, 3> Arten{};
  std::array<std::string, 3> Beschriftungen;
  int Vorgabe = -1;   // index (0..2) of the default Schalter, -1 for none
  std::string Titel;  // empty without a language: the caption then stays as it was
};

Hinweisansicht Ansicht(const Hinweis& hinweis);

// The dialog result of a button kind; none for Help, which does not close the dialog.
std::optional<Hinweisergebnis> Ergebnis(Schalterart art);

// Esc presses a button of these kinds.
bool BeendetMitEsc(Schalterart art);

}  // namespace basis
