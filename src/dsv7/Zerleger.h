#pragma once
// The lines of a format-7 list as elements: "NAME:" followed by attributes, each ended by
// ";". UTF-8 with or without byte-order mark, lines ended by CR LF or LF, comments
// (* ... *) anywhere in a line, blank lines. FORMAT comes first, DATEIENDE last.

#include <string>
#include <string_view>
#include <vector>

namespace dsv7 {

struct Element {
  std::string Name;                    // in capitals
  std::vector<std::string> Attribute;  // UTF-8, without leading and trailing blanks
  int Zeile = 0;                       // counted from 1
};

// The elements in file order, DATEIENDE last. A list that breaks these rules throws
// Formatfehler naming the line, in the language ('D', 'E', 'F').
std::vector<Element> Zerlege(std::string_view inhalt, char sprache);

// Whether the text is well-formed UTF-8 (no overlong forms, no surrogates, at most U+10FFFF).
bool IstUtf8(std::string_view text);

}  // namespace dsv7
