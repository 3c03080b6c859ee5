#pragma once
// The entry file in the DSV entry-list format, version 5: Export/<base name>.DSV,
// Windows-1252, every line ended by CR LF.

#include <string>

#include "transfer/Transferzustand.h"

// Writes the whole file anew from the meet, club, officials and entry files and counts
// AnzahlKampfrichter and AnzahlMeldesaetze (from 0). A file error or a slot pointing
// past the last event throws; the file is then not written at all.
void SchreibeMeldedatei(const std::string& basisname, Transferzustand& zustand);
