#pragma once
// The system's print queues, as the transfer needs them: the default printer, the state
// of a printer, and one job handed over as a PDF document. Queue names are UTF-8, as the
// system names them. DrucksystemCups.cpp holds the calls of the print system (CUPS); a
// Windows counterpart would go beside it.

#include <string>
#include <string_view>

namespace druck {

enum class Druckerzustand {
  Bereit,        // takes jobs and prints them
  Angehalten,    // takes jobs and holds them until it is started again
  NimmtNichtAn,  // refuses every job
  Fehlt          // no such printer (removed, or the print system not running)
};

// The system's default printer; empty when there is none.
std::string Standarddrucker();

Druckerzustand ZustandVon(const std::string& drucker);

// Hands one PDF document to the printer as one job titled as the queue shall show it; the
// job's number. A job the print system does not take throws basis::Druckfehler (Abgelehnt)
// with the system's own text, and leaves no job behind.
int SendePdf(const std::string& drucker, const std::string& titel, std::string_view pdf);

}  // namespace druck
