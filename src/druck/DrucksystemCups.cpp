#include <cups/cups.h>

#include <memory>

#include "basis/Fehlermeldung.h"
#include "druck/Drucksystem.h"

namespace druck {

namespace {

struct Ziel {
  void operator()(cups_dest_t* ziel) const { cupsFreeDests(1, ziel); }
};
using Zielzeiger = std::unique_ptr<cups_dest_t, Ziel>;

// The queue as the print system reports it now; nothing for an unknown name.
Zielzeiger Frage(const char* name) { return Zielzeiger(cupsGetNamedDest(CUPS_HTTP_DEFAULT, name, nullptr)); }

std::string Wert(const cups_dest_t& ziel, const char* name) {
  const char* wert = cupsGetOption(name, ziel.num_options, ziel.options);
  return wert ? wert : "";
}

// The refusal in the print system's own words, as its last answer gave them.
basis::Druckfehler Ablehnung(const std::string& drucker) {
  return basis::Druckfehler(basis::Druckfehler::Art::Abgelehnt, drucker, cupsLastErrorString());
}

}  // namespace

std::string Standarddrucker() {
  const Zielzeiger ziel = Frage(nullptr);
  return ziel ? ziel->name : "";
}

Druckerzustand ZustandVon(const std::string& drucker) {
  const Zielzeiger ziel = Frage(drucker.c_str());
  if (!ziel) return Druckerzustand::Fehlt;
  if (Wert(*ziel, "printer-is-accepting-jobs") == "false") return Druckerzustand::NimmtNichtAn;
  if (Wert(*ziel, "printer-state") == std::to_string(IPP_PSTATE_STOPPED)) return Druckerzustand::Angehalten;
  return Druckerzustand::Bereit;
}

// The job is made first and gets its document after; a job the system made and then did
// not take whole goes again.
int SendePdf(const std::string& drucker, const std::string& titel, std::string_view pdf) {
  const char* name = drucker.c_str();
  const int auftrag = cupsCreateJob(CUPS_HTTP_DEFAULT, name, titel.c_str(), 0, nullptr);
  if (auftrag == 0) throw Ablehnung(drucker);
  const bool begonnen =
      cupsStartDocument(CUPS_HTTP_DEFAULT, name, auftrag, titel.c_str(), CUPS_FORMAT_PDF, 1) == HTTP_STATUS_CONTINUE;
  const bool geschrieben =
      begonnen && cupsWriteRequestData(CUPS_HTTP_DEFAULT, pdf.data(), pdf.size()) == HTTP_STATUS_CONTINUE;
  const bool angenommen = begonnen && cupsFinishDocument(CUPS_HTTP_DEFAULT, name) <= IPP_STATUS_OK_EVENTS_COMPLETE;
  if (!geschrieben || !angenommen) {
    const basis::Druckfehler fehler = Ablehnung(drucker);
    cupsCancelJob2(CUPS_HTTP_DEFAULT, name, auftrag, 0);
    throw fehler;
  }
  return auftrag;
}

}  // namespace druck
