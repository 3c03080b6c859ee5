#pragma once
// The order of every sorted list of the program (names, events, the entry files), as a
// German user expects it.

#include <string>
#include <string_view>

namespace basis {

// The text as it is compared: capitals and small letters alike, letters with accents
// or umlauts as their base letters (ä as a, ß as ss), so Müller stands among the M.
std::string Sortierform(std::string_view text);

// Byte order (unsigned) of two texts already in Sortierform.
bool FormVor(std::string_view a, std::string_view b);

// Ascending order of Sortierform, for std::sort and friends.
struct ListenVergleich {
  bool operator()(const std::string& a, const std::string& b) const;
};

}  // namespace basis
