/*
 * Supplies the drawing steps shared by the printed entry form and entry list. Layout tables of
 * Textzeile rows go through DruckeZeilen, which sets font and alignment for each row; the address
 * and connection rows choose their fonts themselves but rely on left alignment being in force.
 * Font settings persist in the Druckauftrag, so whatever was chosen last applies to text drawn
 * afterwards.
 */
#include "druck/DruckBausteine.h"

#include "basis/Texte.h"
#include "club/Verbaende.h"

using namespace basis;

namespace druck {

void WaehleSchrift(Druckauftrag& a, Schriftart art) {
  switch (art) {
    case Schriftart::N40: case Schriftart::U40: a.SchriftKlein(); break;
    case Schriftart::N45: case Schriftart::B45: a.SchriftNormal(); break;
    case Schriftart::N50: case Schriftart::B50: a.SchriftHoehe(50); break;
    case Schriftart::N80: a.SchriftGross(); break;
    case Schriftart::B110: a.SchriftHoehe(110); break;
  }
  // Bold and underline are set or cleared on each call, so nothing carries over from the text
  // before.
  const bool fett = art == Schriftart::B45 || art == Schriftart::B50 || art == Schriftart::B110;
  fett ? a.FettEin() : a.FettAus();
  art == Schriftart::U40 ? a.UnterstrichEin() : a.UnterstrichAus();
}

void DruckeZeilen(Druckauftrag& a, const std::vector<Textzeile>& zeilen) {
  for (const Textzeile& z : zeilen) {
    WaehleSchrift(a, z.schrift);
    a.SetzeAusrichtung(z.ausrichtung);
    a.DruckeText(z.x, z.y, z.text);
  }
  // Only the alignment is restored; the font of the last row stays selected.
  a.SetzeAusrichtung(Ausrichtung::Links);
}

void DruckeTitel(Druckauftrag& a, const std::string& deutsch, const std::string& englisch,
                 const std::string& franzoesisch) {
  // The rows touch without overlapping: 70 plus a height of 110 is 180, and 180 plus 45 is 225.
  DruckeZeilen(a, {{1200, 70, Schriftart::B110, deutsch, Ausrichtung::Mitte},
                   {1200, 180, Schriftart::N45, englisch, Ausrichtung::Mitte},
                   {1200, 225, Schriftart::N45, franzoesisch, Ausrichtung::Mitte}});
}

void DruckeAnschrift(Druckauftrag& a, int x, const std::array<int, 5>& y, int rechts, const club::VereinsDatensatz& verein) {
  const std::array<std::string, 5> texte = {Trimme(verein.Vereinsname), Trimme(verein.Partner),
                                            Trimme(verein.Strasse), Trimme(verein.PLZ) + " " + Trimme(verein.Ort),
                                            Trimme(verein.Land)};
  // Each field has its fixed y, so an empty partner leaves a gap and the rows below do not move
  // up.
  for (std::size_t i = 0; i < texte.size(); ++i) {
    WaehleSchrift(a, i < 3 ? Schriftart::N50 : Schriftart::B50);
    a.DruckeTextBegrenzt(x, y[i], rechts, texte[i]);
  }
}

void DruckeVerbindungen(Druckauftrag& a, int x0, int x1, const std::array<int, 3>& y, int rechts,
                        const club::VereinsDatensatz& verein) {
  const std::array<std::string, 3> bezeichnungen = {"Tel.:", "Fax:", "eMail:"};
  const std::array<std::string, 3> werte = {verein.Telefon, verein.Fax, verein.eMail};
  WaehleSchrift(a, Schriftart::N45);
  for (std::size_t i = 0; i < y.size(); ++i) {
    a.DruckeText(x0, y[i], bezeichnungen[i]);
    a.DruckeTextBegrenzt(x1, y[i], rechts, Trimme(werte[i]));
  }
}

// For "#16" and club number 4711 this gives "DSV - Nordrhein-Westfalen [17]   ID: 4711".
std::string VerbandUndID(const club::VereinsDatensatz& verein) {
  return Trimme(club::VerbandText(verein.Verband)) + "   ID: " + Trimme(verein.ID);
}

}  // namespace druck
