#pragma once
// The texts the entry form states and the transfer dialog sums up: the amounts, the
// summary of the counts and the three declarations.

#include <array>
#include <string>

#include "basis/Real48.h"
#include "meldestand/Meldestand.h"

namespace meldestand {

// The total with two decimals in a field of 10, a decimal comma for 'D' and 'F'.
std::string Betragstext(const basis::Real48& betrag, char sprache);
// An amount of the entry form, printed and RTF alike: two decimals and a decimal point in
// every language, in a field of 10, then " Euro".
std::string Formularbetrag(const basis::Real48& betrag);

// The six lines of the summary memo; six empty lines for an unknown language.
std::array<std::string, 6> Angaben(const Meldezahlen& zahlen, char sprache);

// The captions of the declaration labels Versicherung1 .. Versicherung5.
const std::array<std::string, 5>& Versicherungstexte(char sprache);

}  // namespace meldestand
