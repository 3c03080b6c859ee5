/*
 * Counts file operations and, at the armed number, throws, kills the process or marks the write
 * that is to fail. The state is shared by the whole process; Toete, Zaehle and Aus reset the count
 * through Scharf.
 */
#include "shell/Fehlerinjektion.h"

#include <csignal>
#include <string>
#include <system_error>

namespace {
long zaehler = 0;
long ziel = 0;  // 0: nothing fails
int fehler = 0;
bool schreibenScheitert = false;
bool toeten = false;
}  // namespace

namespace Fehlerinjektion {

void Scharf(long n, int fehlernummer) {
  zaehler = 0;
  ziel = n;
  fehler = fehlernummer;
  toeten = false;
}

void Toete(long n) {
  Scharf(n, 0);
  // Set after Scharf(), which clears it.
  toeten = true;
}

void Zaehle() { Scharf(0, 0); }
void Aus() { Scharf(0, 0); }
long Operationen() { return zaehler; }

bool SchreibenScheitert() {
  const bool ja = schreibenScheitert;
  // Asking takes the mark away, so one armed failure hits one write.
  schreibenScheitert = false;
  return ja;
}

void VorOperation(const char* schritt, const char* pfad) {
  ++zaehler;
  if (ziel == 0 || zaehler != ziel) return;
  if (toeten) std::raise(SIGKILL);
  if (std::string(schritt) == "Schreiben in") {
    schreibenScheitert = true;  // the write itself reports it after half the bytes
    return;
  }
  throw std::system_error(fehler, std::generic_category(), std::string(schritt) + " " + pfad);
}

}  // namespace Fehlerinjektion
