#pragma once
// The one place where an error becomes words for the user, in the chosen language. The
// program's error guard, the start-up, the transfer dialog and transfer-export all show
// what this makes of an error.

#include <exception>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace basis {

// A print job the printer did not take: it could not be opened, refused a page, or could
// not finish; or the print system's queue is gone, refuses jobs, or did not take one.
class Druckfehler : public std::runtime_error {
 public:
  enum class Art { Oeffnen, Seite, Abschluss, Fehlt, NimmtNichtAn, Abgelehnt };
  Druckfehler(Art art, std::string drucker, std::string system = "");
  Art Wie() const { return art_; }
  const std::string& Drucker() const { return drucker_; }  // the printer's name, UTF-8
  const std::string& System() const { return system_; }    // the print system's own text, UTF-8

 private:
  Art art_;
  std::string drucker_, system_;
};

// The longest message the message dialog shows whole.
inline constexpr std::size_t LaengsteMeldung = 255;

// The message (Windows-1252, lines separated by line feeds) in 'D', 'E' or 'F'; any other
// letter gives English, as before a language is chosen. A file error names the file under
// its real name (relative to the meet folder where it lies inside it; without a meet folder,
// a file that is missing is missing from none), says in plain words what is wrong with it
// and what to do, and ends with the system's own text where the
// system gave one and the message stays within LaengsteMeldung. A print error names the
// printer; any other error gives its own text after a line saying that the step failed.
std::string Fehlermeldung(const std::exception& fehler, char sprache, const std::filesystem::path& meldeordner);

// A printer that failed while the transfer went on: what went wrong, that the copies it did
// not print are PDF files in Export, and what to do; then the print system's text where it
// gave one and the message stays within LaengsteMeldung.
std::string Ersatzdruckmeldung(const Druckfehler& fehler, char sprache);

}  // namespace basis
