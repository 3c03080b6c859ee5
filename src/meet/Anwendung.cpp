#include "meet/Anwendung.h"

#include "basis/Datei.h"

using namespace basis;

namespace meet {

Anwendungszustand& Anwendung() {
  static Anwendungszustand zustand;
  return zustand;
}

std::string ProgrammordnerAus(std::string_view arbeitsverzeichnis) {
  std::string ordner(arbeitsverzeichnis);
  if (!ordner.empty() && ordner.back() == '/') ordner.pop_back();
  return ordner;
}

std::string Pfad(std::string_view dateiname) { return FindeDatei(Anwendung().Programmordner, dateiname); }

bool ZeitenMitStunden() { return Anwendung().Veranstaltung.ZeitMitStunden; }

}  // namespace meet
