#pragma once
// One builder per record kind for tests, fuzz targets, tools and benchmarks: a valid
// record by default, changed by naming the fields that differ, e.g.
//   SchwimmerSatz({.Familienname = "Müller", .Meldungen = {{1, " 1:05,30"}}})
// Texts are UTF-8 here; the records hold them in Windows-1252.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "officials/Kampfrichter.h"

// Entry slots from the first on: (record number in WkTitel.Dat, time as stored).
using Startliste = std::vector<std::pair<int, std::string>>;

struct Musterschwimmer {
  int SatzNr = 1;
  std::string Familienname = "Muster", Vorname = "Lisa", WkPass = "", Jahrgang = "1990";
  char Geschlecht = 'W';
  Startliste Meldungen{};
  bool ZeitMitStunden = false;  // the meet's time form, for the slots without a start
};

struct Musterstaffel {
  int SatzNr = 1;
  int StaffelNummer = 1;
  std::string Altersklasse = "offen";
  char Geschlecht = 'X';
  Startliste Meldungen{};
  bool ZeitMitStunden = false;
};

struct Musterverein {
  std::string Vereinsname = "SV Beispiel 09", Verband = "#05", Partner = "Erika Muster", Strasse = "Hauptstr. 1",
              PLZ = "12345", Ort = "Musterstadt", Land = "Germany", Telefon = "+49 123 456789", Fax = "???",
              eMail = "???", ID = "1234";
};

// Built on the template record: the slots after the entries hold the zero time of the
// time form given.
entries::EinzelDatensatz SchwimmerSatz(const Musterschwimmer& s = {});
entries::StaffelDatensatz StaffelSatz(const Musterstaffel& s = {});
club::VereinsDatensatz VereinsSatz(const Musterverein& v = {});

// An official as the officials dialog stores it, deployable in the sections given.
officials::KampfrichterDatensatz KampfrichterSatz(const std::string& name, int gruppe, const std::vector<int>& abschnitte);
