#pragma once
// The lines of a list of formats 7 and 8 as elements: "NAME:" followed by attributes, each
// ended by ";". UTF-8, lines ended by CR LF or LF, comments (* ... *) anywhere in a line,
// blank lines. FORMAT comes first, DATEIENDE last. Read over with a note: a byte-order
// mark, a missing last ";" (the text after the last one is the last attribute), and
// whatever follows DATEIENDE.

#include <string>
#include <string_view>
#include <vector>

#include "dsv7/Fehlertexte.h"

namespace dsv7 {

struct Element {
  std::string Name;                    // in capitals
  std::vector<std::string> Attribute;  // UTF-8, without leading and trailing blanks
  int Zeile = 0;                       // counted from 1
};

// Hands out the elements one by one, so that a list is never held twice. A list that
// breaks the rules above throws Formatfehler naming the line, in the language of the notes.
class Zerleger {
 public:
  Zerleger(std::string_view inhalt, Hinweisliste& hinweise, char sprache);
  // The next element; false after DATEIENDE.
  bool Naechstes(Element& element);

 private:
  std::string_view rest_;
  Hinweisliste& hinweise_;
  char sprache_;
  int zeile_ = 0;
  bool begonnen_ = false, beendet_ = false;
};

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IstUtf8(std::string_view text);

}  // namespace dsv7
