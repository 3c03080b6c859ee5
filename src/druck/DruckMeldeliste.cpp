// The printed entry list: the pages of the list's plan, each under the same header.

#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "basis/Zeiten.h"
#include "druck/DruckBausteine.h"
#include "druck/Druckdokumente.h"
#include "meldestand/Exportnamen.h"

using namespace basis;

namespace druck {

using meldestand::Listenzeile;
using meldestand::Meldestand;

namespace {

using enum Schriftart;
constexpr Ausrichtung mitte = Ausrichtung::Mitte;
// The body: line i of a page stands at y = 1000 + 45 i.
constexpr int Kopfende = 1000, Zeilenhoehe = 45;

// Draws the list line by line into one running job. Font and alignment belong to the job and carry
// over from call to call: the header leaves N45 and left alignment, the rows rely on both, and a
// method that changes style or alignment sets it back before it returns. Job and meet are held by
// reference and must outlive the object.
class Listendruck {
 public:
  // The page total and the date range are the same in every header, so they are worked out once
  // here.
  Listendruck(Druckauftrag& auftrag, const Meldestand& stand, std::size_t seitenzahl)
      : a_(auftrag), stand_(stand), seitenzahl_(static_cast<long>(seitenzahl)), zeitraum_(Datumsbereich(stand.Wettkaempfe)) {}

  void DruckeListenkopf(long seite);
  void DruckeZeile(int y, const Listenzeile& zeile);

 private:
  void DruckeUeberschrift(int y, const std::string& text);
  void DruckeKampfrichter(int y, const Listenzeile& zeile);
  void DruckeMeldung(int y, const Listenzeile& zeile);

  Druckauftrag& a_;
  const Meldestand& stand_;
  const long seitenzahl_;
  const std::string zeitraum_;
};

void Listendruck::DruckeListenkopf(long seite) {
  const club::VereinsDatensatz& verein = stand_.Verein;
  a_.DruckeEmblem();
  a_.SchwarzerStift();
  DruckeTitel(a_, "Meldeliste", "Entering-List", "Liste d'inscriptions");
  a_.DruckeRahmen(100, 290, 2300, 960);
  a_.DruckeLinie(1200, 290, 1200, 580);
  a_.DruckeLinie(100, 580, 2300, 580);
  a_.DruckeLinie(100, 770, 2300, 770);

  DruckeAnschrift(a_, 200, {310, 360, 410, 460, 510}, 1150, verein);
  DruckeVerbindungen(a_, 1300, 1450, {315, 365, 415}, 2250, verein);
  DruckeZeilen(a_, {
      {1300, 510, N45, VerbandUndID(verein)},
      {200, 610, N45, "Veranstaltung"},
      {200, 660, N40, "Competition"},
      {200, 710, N40, "Organisation"},
      {600, 610, N45, stand_.Veranstaltung.Bezeichnung},
      {600, 660, N45, zeitraum_},
      {600, 710, N45, stand_.Veranstaltung.Veranstaltungsort},
      {200, 810, N45, "Seite"},
      {500, 810, N45, "von"},
      {1800, 810, N45, "Wk-Nr.", mitte},
      {2110, 810, N45, "Meldezeit", mitte},
      {1800, 855, N40, "Event-No", mitte},
      {1800, 900, N40, Win1252("No de compétition"), mitte},
      {2110, 855, N40, "Entering Time", mitte},
      {2110, 900, N40, "temps d'inscription", mitte},
      {200, 855, N40, "Page"},
      {500, 855, N40, "from"},
      {200, 900, N40, "Page"},
      {500, 900, N40, "sur"},
  });
  WaehleSchrift(a_, N80);
  a_.SetzeAusrichtung(mitte);
  a_.DruckeZahl(400, 838, seite);
  a_.DruckeZahl(700, 838, seitenzahl_);
  // The body's lines draw in whatever is set here; without these two steps their text would come
  // out centred and in the large font of the page numbers.
  a_.SetzeAusrichtung(Ausrichtung::Links);
  WaehleSchrift(a_, N45);
}

// An empty line draws nothing but keeps its place, since y comes from the line's index in the
// page. There is no default: a further Art would print nothing until it gets a case.
void Listendruck::DruckeZeile(int y, const Listenzeile& zeile) {
  switch (zeile.art) {
    case Listenzeile::Art::Leer: return;
    case Listenzeile::Art::Kampfrichterkopf: return DruckeUeberschrift(y, "Kampfrichter / Officials / Arbitres");
    case Listenzeile::Art::Meldungskopf: return DruckeUeberschrift(y, "Meldungen / Entries / Inscriptions");
    case Listenzeile::Art::Kampfrichter: return DruckeKampfrichter(y, zeile);
    case Listenzeile::Art::Einzel:
    case Listenzeile::Art::Staffel: return DruckeMeldung(y, zeile);
  }
}

void Listendruck::DruckeUeberschrift(int y, const std::string& text) {
  a_.FettEin();
  a_.UnterstrichEin();
  a_.DruckeText(150, y, text);
  a_.FettAus();
  a_.UnterstrichAus();
}

// A further line of sections stands under "Abschnitte:", as in the RTF list.
void Listendruck::DruckeKampfrichter(int y, const Listenzeile& zeile) {
  if (zeile.name == Listenzeile::Name::Keiner) return a_.DruckeText(1100, y, zeile.abschnitte);
  // satz is an index into the loaded officials, so the plan has to be built from this same meet,
  // with its records in unchanged order.
  const officials::KampfrichterDatensatz& kari = stand_.Kampfrichter[zeile.satz];
  a_.DruckeText(200, y, kari.Name);
  a_.DruckeText(800, y, "( Gruppe " + std::to_string(kari.Gruppe) + " )");
  a_.DruckeText(1100, y, "Abschnitte: " + zeile.abschnitte);
}

// The name line carries the registration with "ID: " the first time, without it when the
// swimmer is carried over onto a new page; a team's line is the same both times.
void Listendruck::DruckeMeldung(int y, const Listenzeile& zeile) {
  // Decides which vector satz points into, for the name and for the entry below: 0 is the first
  // team in one case, the first swimmer in the other.
  const bool staffel = zeile.art == Listenzeile::Art::Staffel;
  if (zeile.name != Listenzeile::Name::Keiner) {
    if (staffel) {
      const entries::StaffelDatensatz& s = stand_.Staffeln[zeile.satz];
      a_.DruckeTextBegrenzt(200, y, 1150, Win1252("Mannschaft / Team / Équipe ") + std::to_string(s.StaffelNummer));
      a_.DruckeText(1200, y, "(" + Trimme(s.Altersklasse) + ")");
    } else {
      const entries::EinzelDatensatz& e = stand_.Einzel[zeile.satz];
      const bool erster = zeile.name == Listenzeile::Name::Erster;
      // Cut at 1150, so a long name cannot run into the bracket at 1200.
      a_.DruckeTextBegrenzt(200, y, 1150, Trimme(e.Familienname) + ", " + Trimme(e.Vorname));
      a_.DruckeText(1200, y, "(" + e.Jahrgang + ")   " + (erster ? "ID: " : "") + e.WkPass);
    }
  }
  // satz chooses the record and slot the entry inside it, so the lines of one swimmer share satz
  // and differ in slot.
  const entries::Meldung& m = (staffel ? stand_.Staffeln[zeile.satz].Meldungen : stand_.Einzel[zeile.satz].Meldungen)[zeile.slot];
  // Right-aligned, so that numbers and times of different length end at one edge below the centred
  // column heads; a team's time ends 10 units further left.
  a_.SetzeAusrichtung(Ausrichtung::Rechts);
  a_.DruckeText(1830, y, stand_.Wettkampf(m).WkNr);
  a_.DruckeText(staffel ? 2180 : 2190, y, ZeitEntpacken(m.Meldezeit, stand_.Veranstaltung.ZeitMitStunden));
  a_.SetzeAusrichtung(Ausrichtung::Links);
}

}  // namespace

// The plan has already set the page breaks: its pages are printed as they stand, and their number
// gives the total shown in the header.
void DruckeMeldeliste(QPagedPaintDevice& geraet, int k, int n, const Meldestand& stand,
                      const meldestand::Seitenplan& plan) {
  Druckauftrag auftrag(geraet, {meldestand::MeldelisteDruck, k, n});
  Listendruck liste(auftrag, stand, plan.Seiten.size());
  for (std::size_t s = 0; s < plan.Seiten.size(); ++s) {
    // The job begins on its first page, so a new one is asked for from the second on; the header
    // then follows on the fresh page and sets the font for its lines.
    if (s > 0) auftrag.NeueSeite();
    liste.DruckeListenkopf(static_cast<long>(s + 1));
    for (std::size_t i = 0; i < plan.Seiten[s].size(); ++i)
      liste.DruckeZeile(Kopfende + Zeilenhoehe * static_cast<int>(i), plan.Seiten[s][i]);
  }
  auftrag.Beende();
}

}  // namespace druck
