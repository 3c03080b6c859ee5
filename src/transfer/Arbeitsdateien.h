#pragma once
// The working files the dialogs expect, what the user has entered in them, which task
// buttons the data allow, and the folder's lock under which the leftovers of killed saves
// and transfers are cleared.

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "basis/Datei.h"
#include "meet/Meldeordner.h"

namespace transfer {

// Creates each missing working file of the meet folder: EMeldung.Dat and SMeldung.Dat
// with their template record (in the meet's time form), Bemerk.Dat from the remarks lines,
// Kari.Dat with its filler record. Existing files, even empty ones, are left alone.
void LegeArbeitsdateienAn(const meet::Meldeordner& ordner, const std::vector<std::string>& bemerkungszeilen);

// What the user has entered in a meet folder: a record beyond the template or filler of
// its file, remarks that are more than blanks. A missing file holds nothing; anything else
// under the name is read, and a file that cannot be read is reported (Dateifehler).
struct Eingaben {
  bool Verein = false;        // M_Verein.dat: the entering club (record 1)
  bool Meldungen = false;     // EMeldung.Dat or SMeldung.Dat
  bool Kampfrichter = false;  // Kari.Dat
  bool Bemerkungen = false;   // Bemerk.Dat
  bool Irgendwelche() const { return Verein || Meldungen || Kampfrichter || Bemerkungen; }
};
Eingaben EingabenIn(const std::filesystem::path& ordner);

struct Schaltersicht {
  bool Meldungen = false;  // individual entries, relay entries, officials: once the club is there
  bool Transfer = false;   // once the club and an entry are there
};
Schaltersicht SichtbareSchalter(const meet::Meldeordner& ordner);

// The folder's lock, held for as long as the program works there. The first instance in
// the folder removes what killed saves and transfers left in it and in its Export.
std::unique_ptr<basis::Ordnersperre> BelegeMeldeordner(const std::filesystem::path& ordner);

}  // namespace transfer
