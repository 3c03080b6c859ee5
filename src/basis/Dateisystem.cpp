/*
 * Keeps an unowned pointer to a substitute for the file calls; while it is null, the system's are
 * used.
 */
#include "basis/Dateisystem.h"

namespace basis {

namespace {
Dateisystem* eingesetzt = nullptr;
}  // namespace

Dateisystem& AktivesDateisystem() { return eingesetzt ? *eingesetzt : Systemdateisystem(); }

Dateisystem* SetzeDateisystem(Dateisystem* dateisystem) {
  Dateisystem* vorher = eingesetzt;
  eingesetzt = dateisystem;
  return vorher;
}

}  // namespace basis
