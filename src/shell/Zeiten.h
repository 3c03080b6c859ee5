#pragma once
// Entry times in their three forms: display text with separators, the stored 8-character
// text of the entry files and the bare digits typed into the masked field. Whether times
// carry hours is read from the meet title record held in memory (ZeitMitStunden).

#include <string>

#include "shell/Hinweis.h"

bool ZeitenMitStunden();

std::string ZeitEntpacken(const std::string& gespeichert);  // stored -> display
// The same for a meet whose time form is given rather than held in memory.
std::string ZeitEntpacken(const std::string& gespeichert, bool mitStunden);
// display -> stored; with hours, characters 1-2 must be a number (std::invalid_argument otherwise)
std::string ZeitPacken(const std::string& anzeige);
std::string ZeitOhneTrenner(const std::string& anzeige);    // display -> digits

struct FormatierteZeit {
  std::string text;  // display text, also when not valid
  bool gueltig;
};
// digits -> display text and validity, without asking anybody.
FormatierteZeit ZeitFormatieren(const std::string& ziffern);

// digits -> display text; an invalid time is reported through the message dialog
// ("Syntax-Error !", OK and Help), after which the help topic "Zeiteingabe" opens.
std::string ZeitMitTrenner(const std::string& ziffern, bool& gueltig, char sprache,
                           const basis::Hinweisfunktion& hinweis, const basis::Hilfefunktion& hilfe);

std::string NullzeitAnzeige();      // " 0:00,00" or " 0:00:00,00"
std::string NullzeitGespeichert();  // ZeitPacken of the above
