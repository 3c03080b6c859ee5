#pragma once
// The club's entry list (Vereinsmeldeliste) in format 7 or 8, UTF-8 with CR LF, written
// from the loaded meet folder, and its file name by the standard's rule.

#include <stdexcept>
#include <string>
#include <string_view>

#include "transfer/Meldestand.h"

namespace dsv7 {

// Who wrote the list: this program, its version and the address to write to about it.
inline constexpr std::string_view Programmname = "Orvalt-Transfer";
inline constexpr std::string_view Kontaktadresse = "kontakt@orvalt-transfer.example";

struct Meldeliste {
  std::string Dateiname;
  std::string Inhalt;  // UTF-8, CR LF
};

// An event record the entry list's format cannot express; the message names it.
class NichtDarstellbar : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The format the folder is answered in: that of the definition list it was made from;
// without one the format asked for (7 or 8), or 0 where none is asked for.
int Meldelistenformat(const transfer::Meldestand& stand, int erbeten);

// The elements in the standard's order: FORMAT, ERZEUGER, VERANSTALTUNG, ABSCHNITT and
// WETTKAMPF (the definition's own, or without one derived from the event records),
// VEREIN, ANSPRECHPARTNER, KARIMELDUNG each with its KARIABSCHNITT, PNMELDUNG each with
// its STARTPN, STMELDUNG each with its STARTST, DATEIENDE. Swimmers and teams share one
// running ID. Format 8 adds to VEREIN whether the club allows its fees to be collected by
// direct debit (J or N, Meldestand::Lastschrift) and to KARIMELDUNG the official's sex,
// which the program does not know (empty). Event records the format cannot express
// (derived only) throw NichtDarstellbar, in the meet's language.
Meldeliste SchreibeVereinsmeldeliste(const transfer::Meldestand& stand, int format);

// "JJJJ-MM-TT-Ort-Verein-Me.DSV7" (or .DSV8) from a date "TT.MM.JJJJ", the venue and the
// club name (Windows-1252): blanks and hyphens dropped, umlauts and ß spelled out, anything
// but letters A-Z and digits dropped too, in the date's parts as well; the venue cut to 8,
// the club to 16 characters. A name every system keeps as it is.
std::string Meldelistenname(const std::string& datum, const std::string& ort, const std::string& verein, int format);
// Whether the name ends as Meldelistenname's do, in either format.
bool IstMeldelistenname(std::string_view name);

}  // namespace dsv7
