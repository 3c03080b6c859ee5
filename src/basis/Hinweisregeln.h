#pragma once
// The rules of the message dialog that need no window: the lines it shows, which buttons
// carry which kinds, their captions and results.

#include <array>
#include <string>
#include <vector>

// The lines of the text field: the text cut to 255 characters, split at every line feed
// (a text ending with one ends with an empty line), with empty lines on top that centre
// short texts.
std::vector<std::string> Hinweiszeilen(const std::string& text);

// From this many lines on the text field gets its vertical scroll bar.
inline constexpr std::size_t ZeilenMitRollbalken = 8;

// The kinds of Schalter1..3 (0 = hidden) and the index (0..2) of the default one.
struct Schalterbelegung {
  std::array<int, 3> Arten{};
  int Vorgabe = -1;
};
Schalterbelegung Belegung(int schalterzahl, int vorgabe, int art1, int art2, int art3);

// The caption of a button kind on Schalter position (0..2) in the language; empty with
// no language chosen. Windows-1252.
std::string Schalterbeschriftung(int art, char sprache, int position);

// The dialog caption for the symbol ('C', 'E', 'I', 'W') in the language; empty when
// symbol or language is unknown (the caption then stays as it was).
std::string Hinweistitel(char symbol, char sprache);

// The dialog result of a button kind; 0 for Help, which does not close the dialog.
int Ergebnis(int art);

// Esc presses a button of these kinds.
bool BeendetMitEsc(int art);
