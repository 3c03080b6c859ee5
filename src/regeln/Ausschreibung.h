#pragma once
// What the invitation says, as the Info dialog shows it: the meet, its deadline and proof
// window, the web address, the venue, the organizer, the special rules and the sections'
// times.

#include <optional>
#include <string>
#include <vector>

#include "basis/Sprache.h"
#include "regeln/Regeln.h"

namespace regeln {

// A caption and its text (UTF-8); the text may run over several lines. The invitation's
// web address is a link where it may be opened (Webadresse).
struct Angabe {
  std::string Titel, Text;
  std::string Link;  // "" none
};
// In the order the dialog shows them; what the list leaves out is left out.
std::vector<Angabe> Ausschreibungsangaben(const Regeln& regeln, basis::Sprache sprache);

// The web address as a link may open it: http or https (one beginning with "www." is
// taken as http); none for anything else (a file, a program, another scheme), which is
// then only shown as text.
std::optional<std::string> Webadresse(const std::string& adresse);

}  // namespace regeln
