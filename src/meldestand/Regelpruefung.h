#pragma once
// What the transfer checks against the meet's rules before it sends: a deadline that has
// passed and the entries that miss their qualifying times. The transfer dialog asks about
// them, transfer-export warns of them; a meet without rules has neither.

#include <optional>
#include <string>
#include <vector>

#include "basis/Hinweis.h"
#include "basis/Sprache.h"
#include "meldestand/Meldestand.h"
#include "regeln/Regeln.h"

namespace meldestand {

// A start whose entry time misses its qualifying time: slower, or none.
struct VerfehltePflichtzeit {
  std::string Name;  // as the entry dialog's name list shows it (Windows-1252)
  std::string WkNr;  // the event's number
  long Meldezeit = 0, Pflichtzeit = 0;  // hundredths; an entry time of 0 is none
};
// The swimmers' starts in file order, then the teams'.
std::vector<VerfehltePflichtzeit> VerfehltePflichtzeiten(const Meldestand& stand);

// "Meier, Anna, Wk 12: 1:10,00 (Pflichtzeit 1:05,00)" (Windows-1252).
std::string Pflichtzeitzeile(const VerfehltePflichtzeit& start, basis::Sprache sprache);

// The meet's deadline where it has passed at the moment.
std::optional<regeln::Zeitpunkt> VerpassterMeldeschluss(const Meldestand& stand, regeln::Zeitpunkt jetzt);

// The questions before the transfer goes on, in the loaded meet's language, each to be
// answered Yes: a deadline passed (naming it), then the entries below their times (listing
// them); none where neither applies.
std::vector<basis::Hinweis> Transferfragen(const Meldestand& stand, regeln::Zeitpunkt jetzt);

// The same as one line each (Windows-1252), for a warning.
std::vector<std::string> Regelwarnungen(const Meldestand& stand, regeln::Zeitpunkt jetzt);

}  // namespace meldestand
