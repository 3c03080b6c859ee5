#pragma once
// The meet folder as the transfer's outputs see it: every file read once, from the folder
// the caller names, into one value. The entry file, the RTF documents, the printed
// documents and the club's entry list are functions of it; none of them reads a file
// or the program's global state.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "basis/Real48.h"
#include "club/Verein.h"
#include "dsv7/Definitionsliste.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Meldegeld.h"
#include "meet/Veranstaltung.h"
#include "meet/Wettkampf.h"
#include "officials/Kampfrichter.h"

namespace transfer {

struct Meldestand {
  std::filesystem::path Ordner;  // the meet folder, whole
  char Sprache = 'D';  // of the declarations and the messages
  meet::VeranstaltungsDatensatz Veranstaltung;  // with the time form of the entry times
  meet::Wettkampfliste Wettkaempfe;             // record 0 included, as read
  meet::Meldegeldliste Meldegelder;
  club::VereinsDatensatz Empfaenger;  // club record 0
  club::VereinsDatensatz Verein;      // club record 1, the entering club
  std::vector<officials::KampfrichterDatensatz> Kampfrichter;  // records 1 to the last
  // The swimmers and teams the club enters (IstGemeldet), in file order. Every filled
  // slot of theirs names an event and a fee that exist.
  std::vector<entries::EinzelDatensatz> Einzel;
  std::vector<entries::StaffelDatensatz> Staffeln;
  std::vector<std::string> Bemerkungen;  // at most 10 lines of at most 90 characters
  // The club allows its fees to be collected by direct debit (the entry list of format 8
  // says so); the transfer dialog's answer, false as loaded.
  bool Lastschrift = false;
  std::optional<dsv7::Definitionsliste> Definition;  // the organizer's list the folder was made from
  // The fees the fee file cannot hold, from that list: per swimmer with an individual
  // entry, per section the club enters, and the team fee of team competitions (not charged).
  std::optional<basis::Real48> Teilnehmermeldegeld, Abschnittspauschale, Mannschaftmeldegeld;

  // The event of a filled slot.
  const meet::WettkampfDatensatz& Wettkampf(const entries::Meldung& slot) const;
};

// Reads the folder. A file that cannot be read, one too short for the records the outputs
// need (record 0 of the meet files, club record 1), or a slot of an entered swimmer or team
// naming an event or fee that is not there throws Dateifehler about that meet file. A
// missing Bemerk.Dat is one empty line of remarks.
Meldestand LadeMeldestand(const std::filesystem::path& ordner, char sprache);

// Whether a slot holds a start.
inline bool HaeltStart(const entries::Meldung& slot) { return slot.WkNum > 0; }

// The starts and fees the transfer dialog shows and the entry form states: each sum in
// extended precision stored back as a 6-byte real; the total starts at the flat fee, which
// is charged once per club.
struct Meldezahlen {
  std::int32_t AnzahlEinzelstarts = 0;
  std::int32_t AnzahlStaffelstarts = 0;
  basis::Real48 MeldegeldEinzel;
  basis::Real48 MeldegeldStaffel;
  basis::Real48 MeldegeldGesamt;
  basis::Real48 MeldegeldPauschale;
  // Where the meet charges them: the swimmers with an individual entry and the sections the
  // club enters, each with its fee times their number.
  struct Pauschalposten {
    std::int32_t Anzahl = 0;
    basis::Real48 Meldegeld;
  };
  std::optional<Pauschalposten> Teilnehmer, Abschnitte;
  std::optional<basis::Real48> Mannschaftmeldegeld;  // per team of a team competition, not in the total
  basis::Real48 Pauschale() const { return MeldegeldPauschale; }
};
Meldezahlen ZaehleMeldungen(const Meldestand& stand);

}  // namespace transfer
