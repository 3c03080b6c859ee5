#pragma once
// The texts the entry form states and the transfer dialog sums up: the amounts, the
// summary of the counts and the three declarations.

#include <array>
#include <string>
#include <vector>

#include "basis/Real48.h"
#include "basis/Sprache.h"
#include "meldestand/Meldestand.h"

namespace meldestand {

// The total with two decimals in a field of 10, a decimal comma in German and French.
std::string Betragstext(const basis::Real48& betrag, basis::Sprache sprache);
// An amount of the entry form, printed and RTF alike: two decimals and a decimal point in
// every language, in a field of 10, then " Euro".
std::string Formularbetrag(const basis::Real48& betrag);

// The rows of starts and fees of the entry form, printed and RTF alike: count, caption in
// German and in English and French, amount. The starts, the flat fee, and the fees per
// swimmer and per section where the meet charges them.
struct Gebuehrenzeile {
  std::string Anzahl;
  const char *Deutsch, *EnglischFranzoesisch;  // Windows-1252
  basis::Real48 Betrag;
};
std::vector<Gebuehrenzeile> Gebuehrenzeilen(const Meldezahlen& zahlen);
// The note of a team fee the total leaves out, in three lines (German; English and French;
// "not included"); none without such a fee.
std::vector<std::string> Mannschaftshinweis(const Meldezahlen& zahlen);

// The six lines of the summary memo; six empty lines for an unknown language.
std::array<std::string, 6> Angaben(const Meldezahlen& zahlen, basis::Sprache sprache);

// How the fees are paid, as the shipping dialog shows it, in the loaded meet's language
// (UTF-8): the total, then the account to transfer it to with the intended purpose ("club,
// meet"), or that the meet collects it by direct debit and whether the club allowed it.
// None for a meet folder made without a definition list.
std::vector<std::string> Zahlungszeilen(const Meldestand& stand);

// The captions of the declaration labels Versicherung1 .. Versicherung5.
std::array<std::string, 5> Versicherungstexte(basis::Sprache sprache);

}  // namespace meldestand
