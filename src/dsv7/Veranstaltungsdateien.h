#pragma once
// The meet files the program works from (Veranst.Tit, WkTitel.Dat, MeldGeld.Dat and the
// recipient record of M_Verein.dat), made from an organizer's definition list.

#include <string>
#include <vector>

#include "club/Verein.h"
#include "dsv7/Definitionsliste.h"
#include "meet/Meldegeld.h"
#include "meet/Veranstaltung.h"
#include "meet/Wettkampf.h"

namespace dsv7 {

struct Veranstaltungsdateien {
  meet::VeranstaltungsDatensatz Veranstaltung;
  std::vector<meet::WettkampfDatensatz> Wettkaempfe;  // record 0, then the events in section order
  std::vector<meet::MeldegeldDatensatz> Meldegelder;  // record 0 the flat fee, then one per event
  club::VereinsDatensatz Empfaenger;                  // record 0: the entry address
  std::vector<std::string> Hinweise;  // what the reader read over and what had to change, each with its lines (UTF-8)
};

// The places of the events in the list, in the order of their records in WkTitel.Dat
// (record n holds the event at place n - 1 of this): by section, in file order within one.
std::vector<std::size_t> Satzfolge(const Definitionsliste& liste);

// Titles and venue cut to their fields (characters the fields cannot hold become '?', and
// both are noted); every 20 entry rows; times with hours for open water or an event
// longer than 1500 m. One event record per WETTKAMPF, sorted by section (file order within
// one); events reached by qualification take no entries. The record's kind (WkArt) knows
// no sex D: an event of sex D is kept as X (x for a relay), and only the kept definition
// (Wettkampf::Geschlecht, Wertung::Geschlecht) tells that it is one for divers swimmers. Years from the JG ratings (the
// widest range, "u.ä." / "u.j." for open ends), relay age classes from the ratings' names.
// Fees: the flat fee, then per event its WKMELDEGELD, else EINZELMELDEGELD or
// STAFFELMELDEGELD by kind; the first of each counts.
// The notes in the list's language.
Veranstaltungsdateien BaueVeranstaltungsdateien(const Definitionsliste& liste);

}  // namespace dsv7
