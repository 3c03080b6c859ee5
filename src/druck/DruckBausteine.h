#pragma once
// Pieces that the printed entry form and entry list share: the font codes of their layout
// tables, the title lines and the club's address rows.

#include <array>
#include <string>
#include <vector>

#include "club/Verein.h"
#include "druck/prn_glob.h"

namespace druck {

// Arial in units: N normal, B bold, U underlined, followed by the height.
enum class Schriftart { N40, U40, N45, B45, N50, B50, N80, B110 };
void WaehleSchrift(Druckauftrag& auftrag, Schriftart art);

struct Textzeile {
  int x, y;
  Schriftart schrift;
  std::string text;  // Windows-1252
  basis::Ausrichtung ausrichtung = basis::Ausrichtung::Links;
};
// Draws the rows; afterwards the alignment is left again.
void DruckeZeilen(Druckauftrag& auftrag, const std::vector<Textzeile>& zeilen);

// The three title lines, centred on x = 1200 from y = 70.
void DruckeTitel(Druckauftrag& auftrag, const std::string& deutsch, const std::string& englisch,
                 const std::string& franzoesisch);

// Name, partner, street in N50, postcode with town and country in B50, at the five y,
// trimmed and clipped at rechts.
void DruckeAnschrift(Druckauftrag& auftrag, int x, const std::array<int, 5>& y, int rechts,
                     const club::VereinsDatensatz& verein);
// "Tel.:", "Fax:", "eMail:" at x0 and the numbers at x1 (clipped at rechts) in N45.
void DruckeVerbindungen(Druckauftrag& auftrag, int x0, int x1, const std::array<int, 3>& y, int rechts,
                        const club::VereinsDatensatz& verein);
// The federation and the club number: "DSV - Westfalen [16]   ID: 4711".
std::string VerbandUndID(const club::VereinsDatensatz& verein);

}  // namespace druck
