// The printed entry list: officials, swimmers and relay teams with every start, on pages
// that all carry the same header.

#include <functional>

#include "entries/Meldedatensaetze.h"
#include "meet/Veranstaltung.h"
#include "meet/Wettkampf.h"
#include "officials/Kampfrichter.h"
#include "shell/Anwendung.h"
#include "shell/Datensatzdatei.h"
#include "shell/Texte.h"
#include "shell/Win1252.h"
#include "shell/Zeiten.h"
#include "transfer/DruckBausteine.h"
#include "transfer/Druckdokumente.h"
#include "transfer/Exportnamen.h"

namespace {

using enum Schriftart;
constexpr Ausrichtung mitte = Ausrichtung::Mitte;
// The line pitch fixes the 50 body lines of a page, from 1000 to 1000 + 49 * 45 = 3205. The page
// limit in Seitenpruefung and the 50 in BerechneSeitenzahl must change with it.
constexpr int Zeilenhoehe = 45;

// The index is the section number and index 0 is passed over: marks at 1 and 3 give "1, 3", no
// mark gives two blanks.
std::string Abschnitte(const KampfrichterDatensatz& kari) {
  std::string liste;
  for (std::size_t i = 1; i < kari.Einsaetze.size(); ++i)
    if (kari.Einsaetze[i]) liste += (liste.empty() ? "" : ", ") + std::to_string(i);
  return liste.empty() ? "  " : liste;
}

// ab may be one past the last entry; the answer is then false.
bool WeitererStart(const Meldungsliste& meldungen, std::size_t ab) {
  for (std::size_t i = ab; i < meldungen.size(); ++i)
    if (meldungen[i].WkNum > 0) return true;
  return false;
}

// Deleted records and those without any event stay off the list.
template <class Satz>
bool Gemeldet(const Satz& satz) {
  // Only the first entry slot is looked at, so it decides for the whole record.
  return satz.SatzNr >= 0 && satz.Meldungen[0].WkNum != 0;
}

// Prints the list from top to bottom. zeile_ is the height of the next line and seite_ the current
// page; all sections move them on, so each begins where the one before ended, and the header has
// to be printed first.
class Listendruck {
 public:
  Listendruck(Druckauftrag& auftrag, int seitenzahl)
      : auftrag_(auftrag),
        seitenzahl_(seitenzahl),
        verein_(LiesSatz<VereinsDatensatz>(Pfad(Dateiname::Verein), SatzMeldenderVerein)),
        veranstaltung_(LiesVeranstaltung(Pfad(Dateiname::Veranstaltung))),
        wettkaempfe_(Wettkampfliste::Lies(Pfad(Dateiname::Wettkaempfe))),
        zeitraum_(Datumsbereich(wettkaempfe_)) {}

  void DruckeListenkopf();
  void DruckeKampfrichter();
  void DruckeEinzelmeldungen();
  void DruckeStaffelmeldungen();

 private:
  void DruckeUeberschrift(const std::string& text);
  void DruckeStarts(const Meldungsliste& meldungen, int zeitX, const std::function<void()>& namenszeile);
  void NaechsteZeile();
  bool Seitenpruefung();

  Druckauftrag& auftrag_;
  const int seitenzahl_;
  int seite_ = 1;
  int zeile_ = 1000;
  // The header is the same on every page; its data are read once per job.
  const VereinsDatensatz verein_;
  const VeranstaltungsDatensatz veranstaltung_;
  // Must stay declared before zeitraum_, which is computed from it during construction.
  const Wettkampfliste wettkaempfe_;
  const std::string zeitraum_;
};

void Listendruck::DruckeListenkopf() {
  DruckeEmblem();
  SchwarzerStift();
  DruckeTitel("Meldeliste", "Entering-List", "Liste d'inscriptions");
  DruckeRahmen(100, 290, 2300, 960);
  DruckeLinie(1200, 290, 1200, 580);
  DruckeLinie(100, 580, 2300, 580);
  DruckeLinie(100, 770, 2300, 770);

  DruckeAnschrift(200, {310, 360, 410, 460, 510}, 1150, verein_);
  DruckeVerbindungen(1300, 1450, {315, 365, 415}, 2250, verein_);
  DruckeZeilen({
      {1300, 510, N45, VerbandUndID(verein_)},
      {200, 610, N45, "Veranstaltung"},
      {200, 660, N40, "Competition"},
      {200, 710, N40, "Organisation"},
      {600, 610, N45, veranstaltung_.Bezeichnung},
      {600, 660, N45, zeitraum_},
      {600, 710, N45, veranstaltung_.Veranstaltungsort},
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
  WaehleSchrift(N80);
  SetzeAusrichtung(mitte);
  DruckeZahl(400, 838, seite_);
  DruckeZahl(700, 838, seitenzahl_);
  SetzeAusrichtung(Ausrichtung::Links);
  // The body relies on this state: DruckeText is given neither font nor alignment, so every
  // header, also one printed in the middle of a list, has to end with N45, left-aligned, at the
  // first body line.
  WaehleSchrift(N45);
  zeile_ = 1000;
}

void Listendruck::DruckeUeberschrift(const std::string& text) {
  FettEin();
  UnterstrichEin();
  DruckeText(150, zeile_, text);
  FettAus();
  UnterstrichAus();
  // Two lines on, which leaves one blank line under the heading.
  zeile_ += 2 * Zeilenhoehe;
}

void Listendruck::NaechsteZeile() {
  zeile_ += Zeilenhoehe;
  Seitenpruefung();
}

// After the last body line of a page the list goes on on the next one, except on the last
// page planned, where it runs on below.
bool Listendruck::Seitenpruefung() {
  // A line at 3205 is still printed; the next, at 3250, goes to a new page. The page total already
  // stands in the headers, so no page beyond it is begun.
  if (zeile_ <= 3215 || seite_ >= seitenzahl_) return false;
  auftrag_.NeueSeite();
  ++seite_;
  DruckeListenkopf();
  return true;
}

void Listendruck::DruckeKampfrichter() {
  DruckeUeberschrift("Kampfrichter / Officials / Arbitres");
  const auto kampfrichter = LiesAlleSaetze<KampfrichterDatensatz>(Pfad(Dateiname::Kampfrichter));
  // Record 0 is passed over; the entry lists below begin at 1 as well.
  for (std::size_t n = 1; n < kampfrichter.size(); ++n) {
    const KampfrichterDatensatz& kari = kampfrichter[n];
    DruckeText(200, zeile_, kari.Name);
    DruckeText(800, zeile_, "( Gruppe " + std::to_string(kari.Gruppe) + " )");
    DruckeText(1100, zeile_, "Abschnitte: " + Abschnitte(kari));
    NaechsteZeile();
  }
}

// The first start shares the name line; a page break before a further start repeats it.
void Listendruck::DruckeStarts(const Meldungsliste& meldungen, int zeitX, const std::function<void()>& namenszeile) {
  for (std::size_t i = 0; i < meldungen.size(); ++i) {
    // An empty slot is skipped rather than taken as the end, as later ones may be filled.
    if (meldungen[i].WkNum <= 0) continue;
    const WettkampfDatensatz* wk = wettkaempfe_.Wettkampf(meldungen[i].WkNum);
    SetzeAusrichtung(Ausrichtung::Rechts);
    // If the event isn't in the list, its number stays blank, but the time is printed.
    DruckeText(1830, zeile_, wk ? wk->WkNr : "");
    DruckeText(zeitX, zeile_, ZeitEntpacken(meldungen[i].Meldezeit));
    SetzeAusrichtung(Ausrichtung::Links);
    zeile_ += Zeilenhoehe;
    // The page check comes first because it must happen after every start. The name is repeated
    // only if another start follows; otherwise it would stand on the new page without one.
    if (Seitenpruefung() && WeitererStart(meldungen, i + 1)) namenszeile();
  }
}

void Listendruck::DruckeEinzelmeldungen() {
  zeile_ += Zeilenhoehe;
  DruckeUeberschrift("Meldungen / Entries / Inscriptions");
  // The heading may have used up the page, so this is checked before the first name is printed.
  Seitenpruefung();
  const auto einzel = LiesAlleSaetze<EinzelDatensatz>(Pfad(Dateiname::Einzelmeldungen));
  for (std::size_t n = 1; n < einzel.size(); ++n) {
    const EinzelDatensatz& e = einzel[n];
    if (!Gemeldet(e)) continue;
    const std::string name = Trimme(e.Familienname) + ", " + Trimme(e.Vorname);
    // zeile_ is read when the line is printed, so a repeat after a page break lands at the top of
    // the new page. The repeat shows the number without "ID: ".
    const auto namenszeile = [&](const std::string& kennung) {
      DruckeTextBegrenzt(200, zeile_, 1150, name);
      DruckeText(1200, zeile_, "(" + e.Jahrgang + ")   " + kennung);
    };
    namenszeile("ID: " + e.WkPass);
    DruckeStarts(e.Meldungen, 2190, [&] { namenszeile(e.WkPass); });
    // DruckeStarts already stands below the last start, so this leaves a blank line between two
    // swimmers.
    NaechsteZeile();
  }
}

// Goes on directly below the swimmers, under the same heading.
void Listendruck::DruckeStaffelmeldungen() {
  const auto staffeln = LiesAlleSaetze<StaffelDatensatz>(Pfad(Dateiname::Staffelmeldungen));
  for (std::size_t n = 1; n < staffeln.size(); ++n) {
    const StaffelDatensatz& s = staffeln[n];
    if (!Gemeldet(s)) continue;
    const auto mannschaftszeile = [&] {
      DruckeTextBegrenzt(200, zeile_, 1150, Win1252("Mannschaft / Team / Équipe ") + std::to_string(s.StaffelNummer));
      DruckeText(1200, zeile_, "(" + Trimme(s.Altersklasse) + ")");
    };
    mannschaftszeile();
    // Here the first line and its repeat after a page break are the same, so one function serves
    // both.
    DruckeStarts(s.Meldungen, 2180, mannschaftszeile);
    NaechsteZeile();
  }
}

}  // namespace

int BerechneSeitenzahl(const Transferzustand& zustand) {
  // An official takes one line, an entry record one line for each start and a blank one. The 4
  // covers two headings of two lines and the gap between them, less the blank line after the last
  // record, which needs no room.
  const long zeilen = static_cast<long>(zustand.AnzahlMeldesaetze) + zustand.AnzahlEinzelstarts +
                      zustand.AnzahlStaffelstarts + zustand.AnzahlKampfrichter + 4;
  // Rounds up to full pages of 50 lines: 50 lines give 1, 51 give 2.
  return static_cast<int>((zeilen + 49) / 50);
}

void DruckeMeldeliste(QPagedPaintDevice& geraet, int k, int n, const Transferzustand& zustand) {
  Druckauftrag auftrag(geraet, {MeldelisteDruck, k, n});
  // The page count has to be known before printing, because the first header already shows it.
  Listendruck liste(auftrag, BerechneSeitenzahl(zustand));
  liste.DruckeListenkopf();
  liste.DruckeKampfrichter();
  liste.DruckeEinzelmeldungen();
  liste.DruckeStaffelmeldungen();
  auftrag.Beende();
}
