#pragma once
// A meet folder with a club, officials and entries, for the transfer tests. The
// defaults are the small example the entry file's description walks through.

#include <string>
#include <vector>

#include "Testordner.h"
#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "officials/Kampfrichter.h"
#include "transfer/Transfer.h"

struct Meldeszenario {
  Musterveranstaltung veranstaltung = KleineVeranstaltung();
  club::VereinsDatensatz verein;
  std::vector<officials::KampfrichterDatensatz> kampfrichter;
  std::vector<entries::EinzelDatensatz> einzel;
  std::vector<entries::StaffelDatensatz> staffel;
  Meldeszenario();
};

// Texts in UTF-8; the records hold them in Windows-1252.
entries::EinzelDatensatz SchwimmerSatz(const std::string& familienname, const std::string& vorname, const std::string& pass,
                          const std::string& jahrgang, char geschlecht, std::vector<entries::Meldung> meldungen);
entries::StaffelDatensatz StaffelSatz(int nummer, const std::string& altersklasse, std::vector<entries::Meldung> meldungen);

// Writes the club record 1, Kari.Dat, EMeldung.Dat and SMeldung.Dat (each with a record 0)
// into the folder that already holds the meet files.
void SchreibeMeldungen(const Testordner& ordner, const Meldeszenario& s);

// Cuts MeldGeld.Dat to its first saetze records, so the later events have no fee.
void KuerzeMeldegeld(const Testordner& ordner, std::size_t saetze);

// The folder as the transfer loads it.
transfer::Meldestand Geladen(const Testordner& ordner, char sprache = 'D');

// A transfer that prints nothing.
inline const transfer::Druckfunktion OhneDruck = [](int, int, const transfer::Seitenplan&) {};

// The bytes of the entry file's lines, CR LF joined.
std::string Zeilen(const std::vector<std::string>& zeilen);
