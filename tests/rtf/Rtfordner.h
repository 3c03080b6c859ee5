#pragma once
// A meet folder ready for the RTF writers: club record 1, officials, entries and the
// Export folder; and a real RTF reader to look at what they wrote.

#include <string>
#include <vector>

#include "Testordner.h"
#include "entries/Meldedatensaetze.h"
#include "officials/Kampfrichter.h"

struct Rtfszenario {
  club::VereinsDatensatz verein;  // Windows-1252
  std::vector<officials::KampfrichterDatensatz> kampfrichter;
  std::vector<entries::EinzelDatensatz> einzel;
  std::vector<entries::StaffelDatensatz> staffeln;
  Rtfszenario();
};

// Texts UTF-8 in, Windows-1252 in the record; slots as (record number, display time).
entries::EinzelDatensatz Schwimmer(const std::string& name, const std::string& vorname, const std::string& jahrgang,
                          const std::vector<std::pair<int, std::string>>& starts);
entries::StaffelDatensatz Staffel(int nummer, const std::string& altersklasse, const std::vector<std::pair<int, std::string>>& starts);

void SchreibeSzenario(const Testordner& ordner, const Rtfszenario& s);

// Converts the files with LibreOffice (a private profile, so runs do not clash) into
// ziel; format as soffice's --convert-to takes it. Returns the converted files' paths.
std::vector<std::string> MitLibreOffice(const std::vector<std::string>& dateien, const std::string& format,
                                        const std::string& endung, const std::string& ziel);

// The number of pages of a PDF file, as pdfinfo reads it.
int PdfSeitenzahl(const std::string& pdf);
