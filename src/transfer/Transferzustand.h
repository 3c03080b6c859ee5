#pragma once
// What a transfer knows while it runs: counts, fees, the writers' counters, the export
// names and the texts of the transfer dialog. Filled by the transfer dialog, read by the
// entry file, the RTF documents and the printed documents.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "shell/Real48.h"

struct Transferzustand {
  std::int32_t AnzahlEinzelstarts = 0;
  std::int32_t AnzahlStaffelstarts = 0;
  Real48 MeldegeldEinzel;
  Real48 MeldegeldStaffel;
  Real48 MeldegeldGesamt;
  std::int32_t AnzahlKampfrichter = 0;  // set by the entry file writer
  std::int32_t AnzahlMeldesaetze = 0;   // set by the entry file writer
  std::string Basisname;                // export base name
  std::string Vereinsteil;              // the base name after its first "-Me-"
  std::int32_t AnzahlListendateien = 0; // set by the RTF entry list
  std::vector<std::string> Bemerkungen;           // lines of the remarks memo (at most 10)
  std::array<std::string, 5> Versicherungen;      // captions of Versicherung1 .. Versicherung5
  bool MeldelisteFormat7 = false;  // the entry list of format 7 also where no definition list asks for it
  std::string Format7Datei;        // set by the transfer: the entry list of format 7 left in Export, or ""
};
