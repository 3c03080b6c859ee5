#pragma once
// The failure of the print function the transfer calls for each copy.

#include <stdexcept>
#include <string>

namespace transfer {

// A print job the printer did not take: it could not be opened, refused a page, or could
// not finish; or the print system's queue is gone, refuses jobs, or did not take one.
class Druckfehler : public std::runtime_error {
 public:
  enum class Art { Oeffnen, Seite, Abschluss, Fehlt, NimmtNichtAn, Abgelehnt };
  Druckfehler(Art art, std::string drucker, std::string system = "")
      : std::runtime_error("Druckauftrag auf " + drucker),
        art_(art),
        drucker_(std::move(drucker)),
        system_(std::move(system)) {}
  Art Wie() const { return art_; }
  const std::string& Drucker() const { return drucker_; }  // the printer's name, UTF-8
  const std::string& System() const { return system_; }    // the print system's own text, UTF-8

 private:
  Art art_;
  std::string drucker_, system_;
};

}  // namespace transfer
