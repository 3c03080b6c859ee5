#pragma once
// The one place where an error becomes words for the user, in the chosen language. The
// program's error guard, the start-up, the transfer dialog and transfer-export all show
// what this makes of an error.

#include <exception>
#include <filesystem>
#include <string>

#include "basis/Sprache.h"
#include "transfer/Druckfehler.h"

namespace fehlermeldung {

// The longest message the message dialog shows whole.
inline constexpr std::size_t LaengsteMeldung = 255;

// The message (Windows-1252, lines separated by line feeds) in the language; in English
// before one is chosen. A file error names the file under
// its real name (relative to the meet folder where it lies inside it; without a meet folder,
// a file that is missing is missing from none), says in plain words what is wrong with it
// and what to do, and ends with the system's own text where the
// system gave one and the message stays within LaengsteMeldung. A print error names the
// printer; any other error gives its own text after a line saying that the step failed.
std::string Fehlermeldung(const std::exception& fehler, basis::Sprache sprache, const std::filesystem::path& meldeordner);

// The error's own words, without the line Fehlermeldung puts before them: a typed error of
// a list, a meet folder, an entry list or the archive in the language (as raised where none
// is chosen), any other its own text. UTF-8.
std::string Fehlertext(const std::exception& fehler, basis::Sprache sprache);

// A printer that failed while the transfer went on: what went wrong, that the copies it did
// not print are PDF files in Export, and what to do; then the print system's text where it
// gave one and the message stays within LaengsteMeldung.
std::string Ersatzdruckmeldung(const transfer::Druckfehler& fehler, basis::Sprache sprache);

}  // namespace fehlermeldung
