// The printed entry form: the one-page cover sheet the club signs and sends.

#include "basis/Win1252.h"
#include "druck/DruckBausteine.h"
#include "druck/Druckdokumente.h"
#include "meldestand/Exportnamen.h"
#include "meldestand/Formulartexte.h"

using namespace basis;

namespace druck {

using meldestand::Meldestand;

namespace {

using enum Schriftart;
constexpr Ausrichtung rechts = Ausrichtung::Rechts;

void DruckeHaelfte(Druckauftrag& a, int x0, int x1, int kante, const std::string& ueberschrift,
                   const club::VereinsDatensatz& verein) {
  DruckeZeilen(a, {{x0, 500, N40, ueberschrift}});
  DruckeAnschrift(a, x0, {600, 650, 700, 800, 850}, kante, verein);
  DruckeVerbindungen(a, x0, x1, {990, 1035, 1080}, kante, verein);
}

void DruckeAnschriften(Druckauftrag& a, const Meldestand& stand) {
  a.DruckeRahmen(100, 470, 2300, 1140);
  a.DruckeLinie(1200, 470, 1200, 1140);
  a.DruckeLinie(100, 970, 2300, 970);
  DruckeHaelfte(a, 200, 350, 1150, Win1252("an / to / à"), stand.Empfaenger);
  DruckeHaelfte(a, 1300, 1450, 2250, "von / from / de", stand.Verein);
  DruckeZeilen(a, {{1300, 900, N45, VerbandUndID(stand.Verein)}});
}

void DruckeUebersicht(Druckauftrag& a, const Meldestand& stand) {
  const meet::VeranstaltungsDatensatz& veranstaltung = stand.Veranstaltung;
  const std::string zeitraum = Datumsbereich(stand.Wettkaempfe);
  const std::string basisname = Basisname(stand);
  const meldestand::Meldezahlen zahlen = ZaehleMeldungen(stand);

  a.DruckeRahmen(100, 1180, 2300, 2155);
  for (int y : {1340, 1695, 2000}) a.DruckeLinie(100, y, 2300, y);
  DruckeZeilen(a, {
      {150, 1190, B45, "Veranstaltung"},
      {150, 1235, N40, "Competition"},
      {150, 1275, N40, "Organisation"},
      {600, 1190, N45, veranstaltung.Bezeichnung},
      {600, 1235, N45, zeitraum},
      {600, 1280, N45, veranstaltung.Veranstaltungsort},
      {150, 1350, B45, "Datei"},
      {150, 1395, N40, "File"},
      {150, 1435, N40, "Fichier"},
      {600, 1350, B45, basisname + ".Zip"},
      {650, 1395, N40, "( gepackte Zip-Datei / packed Zip-File / Zip-Fichier empaquetier )"},
      {600, 1450, U40, "Inhalt / Contents / Contenu"},
      {600, 1500, B45, basisname + ".DSV"},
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
      {970, 1705, N45, std::to_string(zahlen.AnzahlEinzelstarts), rechts},
      {970, 1800, N45, std::to_string(zahlen.AnzahlStaffelstarts), rechts},
      {970, 1895, N45, "1", rechts},
      {2200, 1705, N45, meldestand::Formularbetrag(zahlen.MeldegeldEinzel), rechts},
      {2200, 1800, N45, meldestand::Formularbetrag(zahlen.MeldegeldStaffel), rechts},
      {2200, 1895, N45, meldestand::Formularbetrag(zahlen.Pauschale()), rechts},
      {150, 2010, B45, "Meldegeld"},
      {150, 2055, N40, "Entering-Fee"},
      {150, 2095, N40, "Droits d'inscription"},
      {2200, 2055, N45, meldestand::Formularbetrag(zahlen.MeldegeldGesamt), rechts},
  });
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
  WaehleSchrift(a, N45);
  for (std::size_t i = 0; i < stand.Bemerkungen.size() && i < 10; ++i)
    a.DruckeTextTabuliert(150, 2360 + 45 * static_cast<int>(i), stand.Bemerkungen[i]);

  const auto& v = meldestand::Versicherungstexte(stand.Sprache);
  DruckeZeilen(a, {{150, 2810, B45, v[0] + "   " + v[1]},
                {150, 2855, B45, "- " + v[2]},
                {150, 2900, B45, "- " + v[3]},
                {150, 2945, B45, "- " + v[4]}});
}

}  // namespace

void DruckeMeldebogen(QPagedPaintDevice& geraet, int k, int n, const Meldestand& stand) {
  Druckauftrag auftrag(geraet, {meldestand::MeldebogenDruck, k, n});
  auftrag.DruckeEmblem();
  auftrag.SchwarzerStift();
  DruckeTitel(auftrag, "Meldebogen", "Entering-Form", "Formulaire de inscription");
  DruckeAnschriften(auftrag, stand);
  DruckeUebersicht(auftrag, stand);
  DruckeUnterschriftsfeld(auftrag);
  DruckeBemerkungen(auftrag, stand);
  auftrag.Beende();
}

}  // namespace druck
