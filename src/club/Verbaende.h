#pragma once
// The federations a club can belong to: 19 German state federations (with the
// selection team), a separator, and 49 nations by their FINA code, in three languages.
// All texts Windows-1252.

#include <optional>
#include <string>
#include <vector>
#include "basis/Sprache.h"

namespace club {

inline constexpr int PositionNordrheinWestfalen = 9;
inline constexpr int PositionAuswahlmannschaft = 18;
inline constexpr int PositionTrenner = 19;
inline constexpr int ErsteNation = 20;
inline constexpr int Verbandsanzahl = 69;  // the table's items, without one added for an unlisted code

// The 69 items of the federation list in the language.
std::vector<std::string> Verbandsliste(basis::Sprache sprache);

// The stored code of a list position 0 .. 18 ("#00" .. "#17", "#98"); for positions from 20
// on the FINA code of the item text; "" for the separator.
std::string VerbandscodeAusPosition(int position, const std::string& eintrag);

// The list position of a "#" code (0 .. 18), or -1 for nation codes and unknown codes.
int PositionAusVerbandscode(const std::string& code);

// The display text of a stored code: "DSV - Baden [01]" ..., "FINA-Code:  \"AUT\"".
std::string VerbandText(const std::string& code);

// A club's federation as the entry files give it: a "#nn" code is the German state
// federation nn + 1, any other code the nation itself (federation number 0). A "#" code
// without a number, which only a damaged club file holds, gives none.
struct Zugehoerigkeit {
  bool Landesverband = false;  // a German state federation
  long Nummer = 0;             // its number (1 .. 18, 99 for the selection team); 0 for a nation
  std::string Nation;          // "GER" or the stored nation code
};
std::optional<Zugehoerigkeit> ZugehoerigkeitAus(const std::string& verband);

}  // namespace club
