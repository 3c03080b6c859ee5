/*
 * Turns a parsed definition list into the records of a meet folder: the meet itself, its events,
 * their fees and the club the entries go to. BaueVeranstaltungsdateien drives the work and writes
 * nothing to disk. One Umsetzer passes through the helpers and gathers the notes on whatever had
 * to be altered, so its notes are read only after the last helper has run. Events and fees are
 * appended in step, which keeps the same index in both lists on the same event.
 */
#include "ordnerbau/Veranstaltungsdateien.h"

#include <algorithm>
#include <limits>
#include <map>
#include <optional>

#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "dsv7/Fehlertexte.h"
#include "dsv7/Werte.h"
#include "dsv7/Wertungen.h"
#include "entries/Altersklassen.h"
#include "ordnerbau/Wettkampftitel.h"

using namespace basis;
using namespace dsv7;

namespace ordnerbau {

namespace {

// Turns the list's texts into record fields and notes what had to change, after the
// notes of the reader.
class Umsetzer {
 public:
  explicit Umsetzer(const Hinweisliste& hinweise) : hinweise_(hinweise) {}

  // AlsFeld converts and cuts in one go, so one text can raise both notes. They quote the text as
  // it is stored, turned back into UTF-8, so the user sees the result and not the input.
  std::string Feld(const std::string& utf8, std::size_t breite, int zeile) {
    const Feldtext feld = AlsFeld(utf8, breite);
    if (feld.Ersetzt) Hinweis(zeile, Textart::ZeichenErsetzt, {Utf8(feld.Text)});
    if (feld.Gekuerzt) Hinweis(zeile, Textart::Gekuerzt, {std::to_string(breite), Utf8(feld.Text)});
    return feld.Text;
  }
  void Hinweis(int zeile, Textart art, const std::vector<std::string>& werte) { hinweise_.Neu(zeile, art, werte); }
  std::vector<std::string> Hinweise() const { return hinweise_.Texte(); }

 private:
  // A copy of its own: the definition list is const and keeps the reader's notes as they were.
  Hinweisliste hinweise_;
};

std::string Name(const Wettkampf& w) { return std::to_string(w.Nummer) + " " + w.Art; }

// The widest range of years over the JG ratings.
void SetzeJahrgaenge(meet::WettkampfDatensatz& satz, const Wertungsliste& wertungen) {
  bool jahrgaenge = false, untenOffen = false, obenOffen = false;
  // Starting from the extremes lets the first closed limit win each comparison. The extremes never
  // reach the record: they remain only if no JG rating came or each one was open at that end, and
  // both cases are written as text below. Ratings 2008–2009 and 2011–2012 give 2008 to 2012.
  long unten = std::numeric_limits<long>::max(), oben = std::numeric_limits<long>::min();
  for (const Wertung* r : wertungen) {
    if (r->Typ != "JG") continue;
    jahrgaenge = true;
    const Jahrgangsbereich j = Jahrgaenge(*r);
    if (j.UntenOffen) untenOffen = true;
    else unten = std::min(unten, j.Von);
    if (j.ObenOffen) obenOffen = true;
    else oben = std::max(oben, j.Bis);
  }
  // An event without JG ratings is open at both ends. Only this text needs Win1252, because of its
  // umlaut.
  satz.JahrgangVon = !jahrgaenge || untenOffen ? Win1252("u.ä.") : std::to_string(unten);
  satz.JahrgangBis = !jahrgaenge || obenOffen ? "u.j." : std::to_string(oben);
}

void SetzeAltersklassen(meet::WettkampfDatensatz& satz, const Wettkampf& w, const Wertungsliste& wertungen,
                        Umsetzer& umsetzer) {
  // Each slot is marked free first, so those the loop does not reach hold the marker and no
  // leftover text.
  for (auto& klasse : satz.Altersklassen) klasse = std::string(meet::FreieAltersklasse);
  if (wertungen.empty()) umsetzer.Hinweis(w.Zeile, Textart::StaffelOhneWertung, {Name(w)});
  // Read in parallel with the ratings: klassen[i] belongs to wertungen[i].
  const std::vector<entries::Altersklasse> klassen = entries::Altersklassen(wertungen);
  std::size_t belegt = 0;
  for (std::size_t i = 0; i < wertungen.size(); ++i) {
    const entries::Altersklasse& klasse = klassen[i];
    const int zeile = wertungen[i]->Zeile;
    // Only the slots filled so far are searched for duplicates, not the free markers behind them.
    const auto ende = satz.Altersklassen.begin() + static_cast<long>(belegt);
    if (klasse.Text.empty() || std::any_of(satz.Altersklassen.begin(), ende,
                                           [&](const std::string& k) { return GleichOhneGrossKlein(k, klasse.Text); }))
      continue;
    // Tested after empty and repeated classes are skipped, so a repeat met when the slots are full
    // raises no note. The break leaves a single note however many ratings remain.
    if (belegt == satz.Altersklassen.size()) {
      umsetzer.Hinweis(w.Zeile, Textart::ZuVieleWertungen, {Name(w), std::to_string(belegt)});
      break;
    }
    if (klasse.Ersetzt) umsetzer.Hinweis(zeile, Textart::ZeichenErsetzt, {Utf8(klasse.Text)});
    if (klasse.Kurzform) umsetzer.Hinweis(zeile, Textart::AltersklasseKurz, {wertungen[i]->Name, Utf8(klasse.Text)});
    satz.Altersklassen[belegt++] = klasse.Text;
  }
}

// The record knows M, W and X (m, w, x for a relay): an event of sex D is kept as X, open
// to every swimmer there; that only divers swimmers may enter it the kept definition says.
char Wettkampfart(const Wettkampf& w) {
  // Sex D in a relay thus becomes X and then x. The shift to lower case relies on the letter being
  // a capital.
  const char art = w.Geschlecht == 'D' ? 'X' : w.Geschlecht;
  return w.Staffel() ? static_cast<char>(art - 'A' + 'a') : art;
}

meet::WettkampfDatensatz Wettkampfsatz(const Wettkampf& w, const std::string& datum, const Wertungsliste& wertungen,
                                       Umsetzer& umsetzer) {
  meet::WettkampfDatensatz satz;
  satz.WkNr = std::to_string(w.Nummer);
  satz.Gesperrt = w.Qualifikation;
  const Titel titel = Wettkampftitel(w.AnzahlStarter, w.Strecke, w.Technik, w.Ausuebung);
  satz.BezeichnungD = titel.D;
  satz.BezeichnungE = titel.E;
  satz.BezeichnungF = titel.F;
  satz.Abschnitt = static_cast<std::uint8_t>(w.Abschnitt);
  satz.Datum = datum;
  satz.WkArt = Wettkampfart(w);
  SetzeJahrgaenge(satz, wertungen);
  // Only a relay carries its ratings as age classes; an individual event gets free markers
  // throughout.
  if (w.Staffel()) SetzeAltersklassen(satz, w, wertungen, umsetzer);
  else
    for (auto& klasse : satz.Altersklassen) klasse = std::string(meet::FreieAltersklasse);
  return satz;
}

// The fees by type. The fee file holds the flat fee and one per event; the fees per
// swimmer and per section stay in the kept definition, from which the transfer charges them.
Gebuehren SammleGebuehren(const Definitionsliste& d, Umsetzer& umsetzer) {
  Gebuehren g = GebuehrenDer(d);
  // The amounts are already settled by GebuehrenDer; this loop only adds notes. The type is tested
  // first, so such a fee is reported as unknown and not as a duplicate as well. The binary search
  // needs Uebergangen in ascending order of lines.
  for (const Meldegeld& m : d.Meldegelder) {
    if (m.Typ == "MANNSCHAFTMELDEGELD") umsetzer.Hinweis(m.Zeile, Textart::MeldegeldUnbekannt, {m.Typ});
    else if (std::binary_search(g.Uebergangen.begin(), g.Uebergangen.end(), m.Zeile))
      umsetzer.Hinweis(m.Zeile, Textart::MeldegeldDoppelt, {m.Typ});
  }
  return g;
}

// The long double divisor keeps the fraction that integer division would drop: 1250 cents become
// 12.5.
meet::MeldegeldDatensatz Betrag(long cent) { return meet::MeldegeldDatensatz{Real48::Aus(cent / 100.0L)}; }

bool BrauchtStunden(const Definitionsliste& d) {
  if (GleichOhneGrossKlein(d.Veranstaltung.Bahnlaenge, "FW")) return true;
  // The whole distance of a relay counts: 4 x 400 = 1600 needs hours, a single 1500 does not. The
  // cast widens the factor before the multiplication.
  return std::any_of(d.Wettkaempfe.begin(), d.Wettkaempfe.end(),
                     [](const Wettkampf& w) { return static_cast<long>(w.Strecke) * w.AnzahlStarter > 1500; });
}

club::VereinsDatensatz Empfaenger(const Anschrift& a, Umsetzer& u) {
  club::VereinsDatensatz e;
  e.Vereinsname = u.Feld(a.Name, club::Vereinsfeldbreite, a.Zeile);
  e.Strasse = u.Feld(a.Strasse, club::Vereinsfeldbreite, a.Zeile);
  e.PLZ = u.Feld(a.PLZ, club::Vereinsfeldbreite, a.Zeile);
  e.Ort = u.Feld(a.Ort, club::Vereinsfeldbreite, a.Zeile);
  e.Land = u.Feld(a.Land, club::Vereinsfeldbreite, a.Zeile);
  e.Telefon = u.Feld(a.Telefon, club::Vereinsfeldbreite, a.Zeile);
  e.Fax = u.Feld(a.Fax, club::Vereinsfeldbreite, a.Zeile);
  e.eMail = u.Feld(a.eMail, club::Vereinsfeldbreite, a.Zeile);
  return e;
}

}  // namespace

Veranstaltungsdateien BaueVeranstaltungsdateien(const Definitionsliste& d) {
  Umsetzer umsetzer(d.Hinweise);
  Veranstaltungsdateien dateien;
  dateien.Veranstaltung.Bezeichnung = umsetzer.Feld(d.Veranstaltung.Bezeichnung, meet::VeranstaltungstitelBreite, d.Veranstaltung.Zeile);
  dateien.Veranstaltung.Veranstaltungsort = umsetzer.Feld(d.Veranstaltung.Ort, meet::VeranstaltungsortBreite, d.Veranstaltung.Zeile);
  dateien.Veranstaltung.Meldezahl = 0;
  dateien.Veranstaltung.ZeitMitStunden = BrauchtStunden(d);

  std::map<int, std::string> daten;
  // emplace keeps the first date if a section number comes twice.
  for (const Abschnitt& s : d.Abschnitte) daten.emplace(s.Nummer, s.Datum);
  const std::vector<Wertungsliste> wertungen = WertungenJeWettkampf(d);

  const Gebuehren gebuehren = SammleGebuehren(d, umsetzer);
  // Record 0 is no event: the event list has a blank there, the fee list the flat fee. Both must
  // be added before the loop, or events and fees would shift.
  dateien.Wettkaempfe.push_back(meet::WettkampfDatensatz{});
  dateien.Meldegelder.push_back(Betrag(gebuehren.Pauschale.value_or(0)));
  for (std::size_t i : Satzfolge(d)) {
    const Wettkampf* w = &d.Wettkaempfe[i];
    // The ratings are indexed by the event's place in the list, not by its record. The event's
    // section must be among the list's sections, since at() throws otherwise.
    dateien.Wettkaempfe.push_back(Wettkampfsatz(*w, daten.at(w->Abschnitt), wertungen[i], umsetzer));
    const auto eigene = gebuehren.JeWettkampf.find(w->Nummer);
    const std::optional<long>& nachArt = w->Staffel() ? gebuehren.Staffel : gebuehren.Einzel;
    // The event's own fee goes before the one for its kind, and without either it is 0. With 400
    // cents for individual events and 600 for event 7, event 7 costs 6.0 and the others 4.0.
    dateien.Meldegelder.push_back(Betrag(eigene != gebuehren.JeWettkampf.end() ? eigene->second : nachArt.value_or(0)));
  }
  dateien.Empfaenger = Empfaenger(d.Meldeadresse, umsetzer);
  dateien.Hinweise = umsetzer.Hinweise();
  return dateien;
}

}  // namespace ordnerbau
