// The printed entry form: the one-page cover sheet the club signs and sends.

#include "meet/Veranstaltung.h"
#include "meet/Wettkampf.h"
#include "shell/Anwendung.h"
#include "shell/Datensatzdatei.h"
#include "shell/Texte.h"
#include "shell/Win1252.h"
#include "transfer/DruckBausteine.h"
#include "transfer/Druckdokumente.h"
#include "transfer/Exportnamen.h"

namespace {

using enum Schriftart;
// For the counts and amounts in the table below, whose x is the right edge of the text.
constexpr Ausrichtung rechts = Ausrichtung::Rechts;

// Two decimals with a decimal point in every language, in a field of 10 characters.
std::string Betrag(const Real48& wert) { return MitZweiDezimalen(wert, 10) + " Euro"; }

// Both halves share these line heights, so the two addresses stand level. The caller shifts only
// the x values, by 1100: 200, 350, 1150 on the left and 1300, 1450, 2250 on the right.
void DruckeHaelfte(int x0, int x1, int kante, const std::string& ueberschrift, const VereinsDatensatz& verein) {
  DruckeZeilen({{x0, 500, N40, ueberschrift}});
  DruckeAnschrift(x0, {600, 650, 700, 800, 850}, kante, verein);
  DruckeVerbindungen(x0, x1, {990, 1035, 1080}, kante, verein);
}

void DruckeAnschriften() {
  // Recipient and sender are two fixed records of the same file, read in one opening and closed
  // before anything is drawn.
  Datensatzdatei datei(Pfad(Dateiname::Verein), VereinsDatensatz::Groesse);
  const auto empfaenger = datei.Lies<VereinsDatensatz>(SatzEmpfaenger);
  const auto absender = datei.Lies<VereinsDatensatz>(SatzMeldenderVerein);
  datei.Schliesse();

  DruckeRahmen(100, 470, 2300, 1140);
  DruckeLinie(1200, 470, 1200, 1140);
  // Divides the postal address, whose last line starts at 850, from the connection lines, which
  // begin at 990.
  DruckeLinie(100, 970, 2300, 970);
  DruckeHaelfte(200, 350, 1150, Win1252("an / to / à"), empfaenger);
  DruckeHaelfte(1300, 1450, 2250, "von / from / de", absender);
  // Printed for the sender alone, in the gap between the address and the dividing line at 970.
  DruckeZeilen({{1300, 900, N45, VerbandUndID(absender)}});
}

// Counts, fees, remarks and the base name must already stand in zustand; only the competition's
// name, place and dates are read from the files here.
void DruckeUebersicht(const Transferzustand& zustand) {
  const VeranstaltungsDatensatz veranstaltung = LiesVeranstaltung(Pfad(Dateiname::Veranstaltung));
  const std::string zeitraum = Datumsbereich(Wettkampfliste::Lies(Pfad(Dateiname::Wettkaempfe)));
  // The flat rate is what remains of the total: 100 in all with 60 for individual and 25 for relay
  // entries leaves 15.
  const Real48 pauschale = zustand.MeldegeldGesamt - zustand.MeldegeldEinzel - zustand.MeldegeldStaffel;

  DruckeRahmen(100, 1180, 2300, 2155);
  // Three lines cut the frame into four blocks: competition down to 1340, files to 1695, entries
  // to 2000, and the fee below. The y values of the rows depend on these limits.
  for (int y : {1340, 1695, 2000}) DruckeLinie(100, y, 2300, y);
  // Counts end at 970, just before their captions at 1000, and all amounts end at 2200, so that
  // they form columns. The flat rate has the fixed count "1".
  DruckeZeilen({
      {150, 1190, B45, "Veranstaltung"},
      {150, 1235, N40, "Competition"},
      {150, 1275, N40, "Organisation"},
      {600, 1190, N45, veranstaltung.Bezeichnung},
      {600, 1235, N45, zeitraum},
      {600, 1280, N45, veranstaltung.Veranstaltungsort},
      {150, 1350, B45, "Datei"},
      {150, 1395, N40, "File"},
      {150, 1435, N40, "Fichier"},
      {600, 1350, B45, zustand.Basisname + ".Zip"},
      {650, 1395, N40, "( gepackte Zip-Datei / packed Zip-File / Zip-Fichier empaquetier )"},
      {600, 1450, U40, "Inhalt / Contents / Contenu"},
      {600, 1500, B45, zustand.Basisname + ".DSV"},
      {650, 1545, N40, "( Meldungen / Entries / Annonces )"},
      {600, 1590, N45, "MeldeBogen.rtf"},
      {650, 1635, N40, "( Meldebogen / Entering-Form / Formulaire des inscriptions )"},
      {150, 1705, B45, "Meldungen"},
      {150, 1750, N40, "Entries"},
      {150, 1790, N40, "Inscriptions"},
      {1000, 1705, N45, "Einzelmeldungen"},
      {1000, 1750, N40, "individual entries / inscriptions individuelles"},
      {1000, 1800, N45, "Staffelmeldungen"},
      {1000, 1845, N40, "relay-entries / inscriptions de relais"},
      {1000, 1895, N45, "Pauschale"},
      {1000, 1940, N40, "flat-rate / somme forfaitaire"},
      {970, 1705, N45, std::to_string(zustand.AnzahlEinzelstarts), rechts},
      {970, 1800, N45, std::to_string(zustand.AnzahlStaffelstarts), rechts},
      {970, 1895, N45, "1", rechts},
      {2200, 1705, N45, Betrag(zustand.MeldegeldEinzel), rechts},
      {2200, 1800, N45, Betrag(zustand.MeldegeldStaffel), rechts},
      {2200, 1895, N45, Betrag(pauschale), rechts},
      {150, 2010, B45, "Meldegeld"},
      {150, 2055, N40, "Entering-Fee"},
      {150, 2095, N40, "Droits d'inscription"},
      {2200, 2055, N45, Betrag(zustand.MeldegeldGesamt), rechts},
  });
}

void DruckeUnterschriftsfeld() {
  DruckeRahmen(100, 3045, 2300, 3260);
  // The captions stand low in the frame, which begins at 3045, and leave the room above them for
  // writing.
  DruckeZeilen({{500, 3200, N40, "Datum / Date / Date", Ausrichtung::Mitte},
                {1800, 3200, N40, "Unterschrift / Signature / Signature", Ausrichtung::Mitte}});
}

void DruckeBemerkungen(const Transferzustand& zustand) {
  DruckeRahmen(100, 2195, 2300, 3005);
  DruckeZeilen({{150, 2205, B45, "Bemerkungen"}, {150, 2250, N40, "Comments"}, {150, 2290, N40, "Remarques"}});
  DruckeLinie(100, 2350, 2300, 2350);
  // DruckeTextTabuliert is given no font, so it is chosen once before the loop.
  WaehleSchrift(N45);
  // Ten lines fill the room: the tenth stands at 2360 + 9 * 45 = 2765, an eleventh would fall on
  // 2810, where the insurance texts begin. Further remarks are left out.
  for (std::size_t i = 0; i < zustand.Bemerkungen.size() && i < 10; ++i)
    DruckeTextTabuliert(150, 2360 + 45 * static_cast<int>(i), zustand.Bemerkungen[i]);

  // Five texts are expected, the first two sharing a line; the last line, at 2945, still lies
  // inside the frame, which ends at 3005.
  const auto& v = zustand.Versicherungen;
  DruckeZeilen({{150, 2810, B45, v[0] + "   " + v[1]},
                {150, 2855, B45, "- " + v[2]},
                {150, 2900, B45, "- " + v[3]},
                {150, 2945, B45, "- " + v[4]}});
}

}  // namespace

// The drawing calls name no device, so the job is opened before the first and ended after the
// last. The four frames, 470 to 1140, 1180 to 2155, 2195 to 3005 and 3045 to 3260, don't overlap,
// so a block that grows has to take its room from the next.
void DruckeMeldebogen(QPagedPaintDevice& geraet, int k, int n, const Transferzustand& zustand) {
  Druckauftrag auftrag(geraet, {MeldebogenDruck, k, n});
  DruckeEmblem();
  SchwarzerStift();
  DruckeTitel("Meldebogen", "Entering-Form", "Formulaire de inscription");
  DruckeAnschriften();
  DruckeUebersicht(zustand);
  DruckeUnterschriftsfeld();
  DruckeBemerkungen(zustand);
  auftrag.Beende();
}
