#pragma once
// The meet files: the demo meet for trying the program, and the meets of the tests.
// Texts given here are UTF-8; the files get them in Windows-1252.

#include <string>
#include <vector>

#include "Mustersaetze.h"
#include "basis/Real48.h"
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

// The demo meet: two days, three sections, events of every kind.
Musterveranstaltung Demoveranstaltung(bool zeitMitStunden);

// A small meet for tests: one section a day, a few individual and relay events.
Musterveranstaltung KleineVeranstaltung(bool mitStunden = false);
// The small meet with these events in place of its own; an event without a number gets
// its place, counted from 1.
Musterveranstaltung KleineVeranstaltungMit(std::vector<Musterwettkampf> wettkaempfe);
