#pragma once
// The pages of the entry list, planned once from the loaded meet and drawn alike by the
// printed list and the RTF list (one RTF file a page): which line stands where, where the
// pages break and where a name line comes again. Every page holds at most ZeilenJeSeite
// body lines under the same header.

#include <cstddef>
#include <string>
#include <vector>

#include "meldestand/Meldestand.h"

namespace meldestand {

inline constexpr std::size_t ZeilenJeSeite = 50;

struct Listenzeile {
  enum class Art {
    Leer,
    Kampfrichterkopf,  // "Kampfrichter / Officials / Arbitres"
    Meldungskopf,      // "Meldungen / Entries / Inscriptions"
    Kampfrichter,      // an official, or the rest of its sections on a line of its own
    Einzel,            // a start of a swimmer
    Staffel,           // a start of a relay team
  };
  // Which name an official's or entry's line begins with.
  enum class Name {
    Keiner,
    Erster,        // with the registration "ID: "; an official's line with name and group
    Wiederholung,  // a swimmer or team carried over onto a new page
  };
  Art art = Art::Leer;
  std::size_t satz = 0;  // the official, swimmer or team in the loaded meet
  Name name = Name::Keiner;
  std::size_t slot = 0;    // Einzel, Staffel: the slot of the start on this line
  std::string abschnitte;  // Kampfrichter: its part of the section list
};

struct Seitenplan {
  std::vector<std::vector<Listenzeile>> Seiten;  // at least one page
};

// The officials under their heading, then the swimmers and teams with at least one start
// under theirs, an empty line after each. A heading never ends a page; an official's lines
// stay together; a page never begins with an empty line; a swimmer or team whose starts
// go on on the next page begins it with its name again.
Seitenplan PlaneMeldeliste(const Meldestand& stand);

// The sections of an official ("1, 2, 3"; two blanks for none), cut into lines that fit
// beside the official in both documents; every line but the last ends in ",".
std::vector<std::string> Einsatzzeilen(const officials::KampfrichterDatensatz& kampfrichter);

}  // namespace meldestand
