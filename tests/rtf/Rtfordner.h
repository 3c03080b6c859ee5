#pragma once
// A meet folder ready for the RTF writers: club record 1, officials, entries and the
// Export folder; and a real RTF reader to look at what they wrote.

#include <string>
#include <vector>

#include "Meldeszenario.h"

// A club record written as the club dialog writes it, no officials, no entries.
Meldeszenario Rtfszenario();

// The scenario's files and the Export folder.
void SchreibeSzenario(const Testordner& ordner, const Meldeszenario& s);

// Converts the files with LibreOffice (a private profile, so runs do not clash) into
// ziel; format as soffice's --convert-to takes it. Returns the converted files' paths.
std::vector<std::string> MitLibreOffice(const std::vector<std::string>& dateien, const std::string& format,
                                        const std::string& endung, const std::string& ziel);

// The number of pages of a PDF file, as pdfinfo reads it.
int PdfSeitenzahl(const std::string& pdf);
