#pragma once
// A meet folder with a club, officials and entries. The defaults are the small example
// the entry file's description walks through.

#include <string>
#include <vector>

#include "Mustersaetze.h"
#include "Testordner.h"
#include "transfer/Transfer.h"

struct Meldeszenario {
  Musterveranstaltung veranstaltung = KleineVeranstaltung();
  club::VereinsDatensatz verein = VereinsSatz();
  std::vector<officials::KampfrichterDatensatz> kampfrichter{KampfrichterSatz("Muster, Hans", 2, {1, 2})};
  std::vector<entries::EinzelDatensatz> einzel{SchwimmerSatz({.WkPass = "123456", .Meldungen = {{1, " 1:05,30"}}})};
  std::vector<entries::StaffelDatensatz> staffel{StaffelSatz({.Meldungen = {{3, " 2:10,00"}}})};
};

// Writes the club record 1, Kari.Dat, EMeldung.Dat and SMeldung.Dat (each after its
// record 0, in the time form of the scenario's meet) into the folder that already holds
// the meet files.
void SchreibeMeldungen(const std::string& ordner, const Meldeszenario& s);
inline void SchreibeMeldungen(const Testordner& ordner, const Meldeszenario& s) { SchreibeMeldungen(ordner.Pfad(), s); }

// Cuts MeldGeld.Dat to its first saetze records, so the later events have no fee.
void KuerzeMeldegeld(const Testordner& ordner, std::size_t saetze);

// The folder as the transfer loads it.
meldestand::Meldestand Geladen(const Testordner& ordner, basis::Sprache sprache = basis::Sprache::Deutsch);

using transfer::OhneDruck;

// Saves each PDF copy handed over in the meet's Export at once, as the transfer does once
// all its outputs are ready.
transfer::Druckablage InsExport(const meldestand::Meldestand& stand);

// The bytes of the entry file's lines, CR LF joined.
std::string Zeilen(const std::vector<std::string>& zeilen);
