#pragma once
// The entry time typed into a row's masked field, as it is left: the digits become the
// display text, and a time that is none is said so.

#include <string>

#include "basis/Hinweis.h"
#include "basis/Sprache.h"

namespace entries {

// digits -> display text; an invalid time is reported through the message dialog
// ("Syntax-Error !", OK and Help), after which the help topic "Zeiteingabe" opens.
std::string ZeitMitTrenner(const std::string& ziffern, bool mitStunden, bool& gueltig, basis::Sprache sprache,
                           const basis::Hinweisfunktion& hinweis, const basis::Hilfefunktion& hilfe);

}  // namespace entries
