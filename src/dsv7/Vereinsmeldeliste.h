#pragma once
// The club's entry list in format 7 (Vereinsmeldeliste), UTF-8 with CR LF, written from
// the loaded meet folder, and its file name by the standard's rule.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "club/Verein.h"
#include "dsv7/Definitionsliste.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Veranstaltung.h"
#include "meet/Wettkampf.h"
#include "officials/Kampfrichter.h"

namespace dsv7 {

// Who wrote the list: this program, its version and the address to write to about it.
inline constexpr std::string_view Programmname = "Orvalt-Transfer";
inline constexpr std::string_view Kontaktadresse = "kontakt@orvalt-transfer.example";

// What the list is written from: the meet folder as loaded. The record lists are the
// files as read, record 0 included.
struct Meldedaten {
  std::optional<Definitionsliste> Definition;  // the organizer's list the folder was made from
  VeranstaltungsDatensatz Veranstaltung;
  Wettkampfliste Wettkaempfe;
  VereinsDatensatz Verein;  // record 1, the entering club
  std::vector<KampfrichterDatensatz> Kampfrichter;
  std::vector<EinzelDatensatz> Einzel;
  std::vector<StaffelDatensatz> Staffeln;
};

struct Meldeliste {
  std::string Dateiname;
  std::string Inhalt;  // UTF-8, CR LF
};

// The elements in the standard's order: FORMAT, ERZEUGER, VERANSTALTUNG, ABSCHNITT and
// WETTKAMPF (the definition's own, or without one derived from the event records),
// VEREIN, ANSPRECHPARTNER, KARIMELDUNG each with its KARIABSCHNITT, PNMELDUNG each with
// its STARTPN, STMELDUNG each with its STARTST, DATEIENDE. Swimmers and teams share one
// running ID. Event records the format cannot express (derived only) throw
// std::runtime_error naming the event, in the language.
Meldeliste SchreibeVereinsmeldeliste(const Meldedaten& daten, char sprache);

// "JJJJ-MM-TT-Ort-Verein-Me.DSV7" from a date "TT.MM.JJJJ", the venue and the club name
// (Windows-1252): blanks and hyphens dropped, umlauts and ß spelled out, anything but
// letters A-Z and digits dropped too; the venue cut to 8, the club to 16 characters.
std::string Meldelistenname(const std::string& datum, const std::string& ort, const std::string& verein);

// Loads what the list is written from out of the meet folder; the definition list is
// the one kept in the folder, if any.
Meldedaten LadeMeldedaten(const std::string& ordner, char sprache);

// The transfer's step: for a folder made from a definition list (for any folder when
// asked to) the list is written into the folder's Export, which exists. Returns its path,
// "" when no list was to be written.
std::string SchreibeMeldelisteInExport(const std::string& ordner, char sprache, bool auchOhneDefinition);

}  // namespace dsv7
