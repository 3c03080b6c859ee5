#pragma once
// The working files the dialogs expect, and which task buttons the data allow.

#include <string>
#include <vector>

#include "meet/Meldeordner.h"

namespace transfer {

// Creates each missing working file of the meet folder: EMeldung.Dat and SMeldung.Dat
// with their template record (in the meet's time form), Bemerk.Dat from the remarks lines,
// Kari.Dat with its filler record. Existing files, even empty ones, are left alone.
void LegeArbeitsdateienAn(const meet::Meldeordner& ordner, const std::vector<std::string>& bemerkungszeilen);

struct Schaltersicht {
  bool Meldungen = false;  // individual entries, relay entries, officials
  bool Transfer = false;
};
// From the record counts of M_Verein.dat, EMeldung.Dat and SMeldung.Dat.
Schaltersicht SichtbareSchalter(const meet::Meldeordner& ordner);

}  // namespace transfer
