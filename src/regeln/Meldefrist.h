#pragma once
// The entry deadline against the computer's clock: open, near (its last three days) or
// passed, and how the program says so. The clock is handed in, so that what it shows
// depends on nothing else.

#include <functional>
#include <string>

#include "basis/Sprache.h"
#include "regeln/Regeln.h"

namespace regeln {

// The computer's local time now.
Zeitpunkt Jetzt();
// Where the time comes from: Jetzt in the program, a fixed moment in the tests.
using Uhr = std::function<Zeitpunkt()>;

enum class Fristlage { Offen, Bald, Vorbei };
// Near within the three days before the deadline; passed from its minute on.
Fristlage LageDerFrist(Zeitpunkt schluss, Zeitpunkt jetzt);

// "01.03.2027, 18:00".
std::string Zeitpunkttext(Zeitpunkt zeitpunkt);
// "Meldeschluss: 01.03.2027, 18:00" in the language (UTF-8); near it with the time left
// (" – noch 2 Tage", " – noch 5 Stunden"), after it with " – abgelaufen".
std::string Meldeschlusstext(Zeitpunkt schluss, Zeitpunkt jetzt, basis::Sprache sprache);
// "Der Meldeschluss war am 01.03.2027, 18:00." (UTF-8).
std::string Fristvermerk(Zeitpunkt schluss, basis::Sprache sprache);

}  // namespace regeln
