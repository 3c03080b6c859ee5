#pragma once
// A meet described in a few lines and its files: the demo meet for trying the program, and
// the ground of the tests' meets (tests/bausteine). Texts given here are UTF-8; the files
// get them in Windows-1252.

#include <string>
#include <vector>

#include "basis/Real48.h"
#include "club/Verein.h"
#include "meet/Veranstaltung.h"
#include "meet/Wettkampf.h"

struct Musterwettkampf {
  std::string WkNr{};
  std::string TitelD{}, TitelE{}, TitelF{};  // E and F default to D when empty
  int Abschnitt = 1;
  std::string Datum{};  // "dd.mm.yyyy"
  char WkArt = 'X';
  std::string Von = "u.ä.", Bis = "u.j.";
  bool Gesperrt = false;
  std::vector<std::string> Altersklassen{};  // relay events; the other places stay free
  long double Gebuehr = 0;
};

struct Musterveranstaltung {
  std::string Bezeichnung, Ort;
  int Meldezahl = 0;
  bool ZeitMitStunden = false;
  long double Pauschale = 0;
  std::vector<Musterwettkampf> Wettkaempfe;
  club::VereinsDatensatz Empfaenger;  // already Windows-1252
};

meet::WettkampfDatensatz AlsDatensatz(const Musterwettkampf& wk);
meet::VeranstaltungsDatensatz AlsDatensatz(const Musterveranstaltung& v);

// Writes Veranst.Tit, WkTitel.Dat (a zero record 0 and the events), MeldGeld.Dat
// (the flat fee and one fee per event) and M_Verein.dat (record 0 only) into ordner.
void SchreibeVeranstaltungsdateien(const std::string& ordner, const Musterveranstaltung& v);

// The recipient record of the meet files, as organizers ship it.
club::VereinsDatensatz Musterempfaenger();

// The demo meet: two days, three sections, events of every kind.
Musterveranstaltung Demoveranstaltung(bool zeitMitStunden);
