// The printed entry form: the one-page cover sheet the club signs and sends.

#include "basis/Win1252.h"
#include "druck/DruckBausteine.h"
#include "druck/Druckdokumente.h"
#include "transfer/Exportnamen.h"
#include "transfer/Transfer.h"

using namespace basis;

namespace druck {

using transfer::Meldestand;

namespace {

using enum Schriftart;
constexpr Ausrichtung rechts = Ausrichtung::Rechts;

// Each row of starts and fees beyond the standard three takes the height of one, which the
// address and summary boxes give up above them: the rest of the page stays where it is.
constexpr int Postenhoehe = 95;

// One half of the address box: heading, address and connection rows, with captions and text at x0
// and the numbers at x1. The y values are those of a form with three fee rows; hoch lifts them
// together, and kante is where long text is cut.
void DruckeHaelfte(Druckauftrag& a, int x0, int x1, int kante, int hoch, const std::string& ueberschrift,
                   const club::VereinsDatensatz& verein) {
  DruckeZeilen(a, {{x0, 500 - hoch, N40, ueberschrift}});
  DruckeAnschrift(a, x0, {600 - hoch, 650 - hoch, 700 - hoch, 800 - hoch, 850 - hoch}, kante, verein);
  DruckeVerbindungen(a, x0, x1, {990 - hoch, 1035 - hoch, 1080 - hoch}, kante, verein);
}

void DruckeAnschriften(Druckauftrag& a, const Meldestand& stand, int hoch) {
  a.DruckeRahmen(100, 470 - hoch, 2300, 1140 - hoch);
  a.DruckeLinie(1200, 470 - hoch, 1200, 1140 - hoch);
  a.DruckeLinie(100, 970 - hoch, 2300, 970 - hoch);
  // The text rows are Windows-1252, so the à has to be converted; the sender's heading is plain
  // ASCII and goes in as it is.
  DruckeHaelfte(a, 200, 350, 1150, hoch, Win1252("an / to / à"), stand.Empfaenger);
  DruckeHaelfte(a, 1300, 1450, 2250, hoch, "von / from / de", stand.Verein);
  // Only the sender's half gets this row; 900 lies between the town row at 850 and the dividing
  // line at 970.
  DruckeZeilen(a, {{1300, 900 - hoch, N45, VerbandUndID(stand.Verein)}});
}

void DruckeUebersicht(Druckauftrag& a, const Meldestand& stand, const transfer::Meldezahlen& zahlen,
                      const std::vector<transfer::Gebuehrenzeile>& posten, int hoch) {
  const meet::VeranstaltungsDatensatz& veranstaltung = stand.Veranstaltung;
  const std::string zeitraum = Datumsbereich(stand.Wettkaempfe);
  const std::string basisname = Basisname(stand);

  // Only the upper edge rises. The lower edge at 2155 and the line at 2000 stay, so the box grows
  // upwards into the room the address box has left.
  a.DruckeRahmen(100, 1180 - hoch, 2300, 2155);
  for (int y : {1340 - hoch, 1695 - hoch, 2000}) a.DruckeLinie(100, y, 2300, y);
  // For the rows above the line at 2000, which move with hoch; the rows of the total below it are
  // written without it.
  const auto oben = [&](int x, int y, Schriftart schrift, std::string text) {
    return Textzeile{x, y - hoch, schrift, std::move(text)};
  };
  std::vector<Textzeile> zeilen{
      oben(150, 1190, B45, "Veranstaltung"),
      oben(150, 1235, N40, "Competition"),
      oben(150, 1275, N40, "Organisation"),
      oben(600, 1190, N45, veranstaltung.Bezeichnung),
      oben(600, 1235, N45, zeitraum),
      oben(600, 1280, N45, veranstaltung.Veranstaltungsort),
      oben(150, 1350, B45, "Datei"),
      oben(150, 1395, N40, "File"),
      oben(150, 1435, N40, "Fichier"),
      oben(600, 1350, B45, basisname + ".Zip"),
      oben(650, 1395, N40, "( gepackte Zip-Datei / packed Zip-File / Zip-Fichier empaquetier )"),
      oben(600, 1450, U40, "Inhalt / Contents / Contenu"),
      oben(600, 1500, B45, basisname + ".DSV"),
      oben(650, 1545, N40, "( Meldungen / Entries / Annonces )"),
      oben(600, 1590, N45, "MeldeBogen.rtf"),
      oben(650, 1635, N40, "( Meldebogen / Entering-Form / Formulaire des inscriptions )"),
      oben(150, 1705, B45, "Meldungen"),
      oben(150, 1750, N40, "Entries"),
      oben(150, 1790, N40, "Inscriptions"),
      {150, 2010, B45, "Meldegeld"},
      {150, 2055, N40, "Entering-Fee"},
      {150, 2095, N40, "Droits d'inscription"},
      {2200, 2055, N45, transfer::Formularbetrag(zahlen.MeldegeldGesamt), rechts},
  };
  // The last row stands at 1895 whatever their number: three rows are at 1705, 1800 and 1895,
  // while with four hoch is 95 and they start at 1610. Without hoch the fourth would fall at 1990,
  // onto the line at 2000.
  for (std::size_t i = 0; i < posten.size(); ++i) {
    const int y = 1705 - hoch + Postenhoehe * static_cast<int>(i);
    zeilen.push_back({1000, y, N45, posten[i].Deutsch});
    zeilen.push_back({1000, y + 45, N40, posten[i].EnglischFranzoesisch});
    zeilen.push_back({970, y, N45, posten[i].Anzahl, rechts});
    zeilen.push_back({2200, y, N45, transfer::Formularbetrag(posten[i].Betrag), rechts});
  }
  const std::vector<std::string> hinweis = transfer::Mannschaftshinweis(zahlen);
  // There is place for three lines, level with the captions of the total at the left; an empty
  // list prints nothing.
  for (std::size_t i = 0; i < hinweis.size(); ++i)
    zeilen.push_back({600, i == 0 ? 2010 : i == 1 ? 2055 : 2095, i == 0 ? N45 : N40, hinweis[i]});
  DruckeZeilen(a, zeilen);
}

void DruckeUnterschriftsfeld(Druckauftrag& a) {
  a.DruckeRahmen(100, 3045, 2300, 3260);
  DruckeZeilen(a, {{500, 3200, N40, "Datum / Date / Date", Ausrichtung::Mitte},
                {1800, 3200, N40, "Unterschrift / Signature / Signature", Ausrichtung::Mitte}});
}

void DruckeBemerkungen(Druckauftrag& a, const Meldestand& stand) {
  a.DruckeRahmen(100, 2195, 2300, 3005);
  DruckeZeilen(a, {{150, 2205, B45, "Bemerkungen"}, {150, 2250, N40, "Comments"}, {150, 2290, N40, "Remarques"}});
  a.DruckeLinie(100, 2350, 2300, 2350);
  // The remark lines bring no font of their own, unlike the rows of DruckeZeilen, so it is chosen
  // after those captions are drawn.
  WaehleSchrift(a, N45);
  // Ten lines fit: the tenth stands at 2360 + 45 * 9 = 2765, and an eleventh would fall on 2810,
  // where the insurance texts begin. Further remarks are not printed.
  for (std::size_t i = 0; i < stand.Bemerkungen.size() && i < 10; ++i)
    a.DruckeTextTabuliert(150, 2360 + 45 * static_cast<int>(i), stand.Bemerkungen[i]);

  const auto& v = transfer::Versicherungstexte(stand.Sprache);
  DruckeZeilen(a, {{150, 2810, B45, v[0] + "   " + v[1]},
                {150, 2855, B45, "- " + v[2]},
                {150, 2900, B45, "- " + v[3]},
                {150, 2945, B45, "- " + v[4]}});
}

}  // namespace

void DruckeMeldebogen(QPagedPaintDevice& geraet, int k, int n, const Meldestand& stand) {
  Druckauftrag auftrag(geraet, {transfer::MeldebogenDruck, k, n});
  auftrag.DruckeEmblem();
  auftrag.SchwarzerStift();
  DruckeTitel(auftrag, "Meldebogen", "Entering-Form", "Formulaire de inscription");
  const transfer::Meldezahlen zahlen = ZaehleMeldungen(stand);
  const std::vector<transfer::Gebuehrenzeile> posten = transfer::Gebuehrenzeilen(zahlen);
  // The number of fee rows has to be known before the address box is drawn, because both boxes
  // shift by it: three rows give 0, five give 190.
  const int hoch = Postenhoehe * static_cast<int>(posten.size() - 3);
  DruckeAnschriften(auftrag, stand, hoch);
  DruckeUebersicht(auftrag, stand, zahlen, posten, hoch);
  DruckeUnterschriftsfeld(auftrag);
  DruckeBemerkungen(auftrag, stand);
  auftrag.Beende();
}

}  // namespace druck
