#pragma once
// The three description lines of an entry row: title; sex and admitted years; date,
// section and fee.

#include <array>
#include <string>

#include "basis/Real48.h"
#include "meet/Wettkampf.h"

namespace entries {

using Beschreibung = std::array<std::string, 3>;

// Lines in Windows-1252 for the language; relay rows show the sex word alone in line 2. The
// sex word follows the event's kind, or geschlecht where that says more (D: an event the
// meet's list has for divers swimmers alone, which the record keeps as X).
Beschreibung Meldeangaben(const meet::WettkampfDatensatz& wk, const basis::Real48& gebuehr, char sprache, bool staffel,
                          char geschlecht = 0);

// The admitted years as the description shows them ("alle Jahrgänge", "1990 und jünger" ...).
std::string Jahrgangstext(const meet::WettkampfDatensatz& wk, char sprache);

// The fee with two decimals, a decimal comma in German and French.
std::string Gebuehrtext(const basis::Real48& gebuehr, char sprache);

}  // namespace entries
