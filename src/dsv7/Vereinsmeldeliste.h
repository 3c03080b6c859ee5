#pragma once
// The club's entry list in format 7 (Vereinsmeldeliste), UTF-8 with CR LF, written from
// the loaded meet folder, and its file name by the standard's rule.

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

// The elements in the standard's order: FORMAT, ERZEUGER, VERANSTALTUNG, ABSCHNITT and
// WETTKAMPF (the definition's own, or without one derived from the event records),
// VEREIN, ANSPRECHPARTNER, KARIMELDUNG each with its KARIABSCHNITT, PNMELDUNG each with
// its STARTPN, STMELDUNG each with its STARTST, DATEIENDE. Swimmers and teams share one
// running ID. Event records the format cannot express (derived only) throw
// std::runtime_error naming the event, in the meet's language.
Meldeliste SchreibeVereinsmeldeliste(const transfer::Meldestand& stand);

// "JJJJ-MM-TT-Ort-Verein-Me.DSV7" from a date "TT.MM.JJJJ", the venue and the club name
// (Windows-1252): blanks and hyphens dropped, umlauts and ß spelled out, anything but
// letters A-Z and digits dropped too; the venue cut to 8, the club to 16 characters.
std::string Meldelistenname(const std::string& datum, const std::string& ort, const std::string& verein);
// Whether the name ends as Meldelistenname's do.
bool IstMeldelistenname(std::string_view name);

}  // namespace dsv7
