#pragma once
// The failure of the print function the transfer calls for each copy.

#include <stdexcept>
#include <string>

namespace transfer {

// A print job the printer did not take: it could not be opened, refused a page, or could
// not finish.
class Druckfehler : public std::runtime_error {
 public:
  enum class Art { Oeffnen, Seite, Abschluss };
  Druckfehler(Art art, std::string drucker)
      : std::runtime_error("Druckauftrag auf " + drucker), art_(art), drucker_(std::move(drucker)) {}
  Art Wie() const { return art_; }
  const std::string& Drucker() const { return drucker_; }  // the printer's name, UTF-8

 private:
  Art art_;
  std::string drucker_;
};

}  // namespace transfer
