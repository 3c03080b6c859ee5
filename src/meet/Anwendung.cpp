#include "meet/Anwendung.h"

#include "basis/Datei.h"
#include "basis/Pfade.h"

using namespace basis;

namespace meet {

Anwendungszustand& Anwendung() {
  static Anwendungszustand zustand;
  return zustand;
}

std::filesystem::path ProgrammordnerAus(std::string_view arbeitsverzeichnis) {
  if (arbeitsverzeichnis.size() > 1 && arbeitsverzeichnis.back() == '/') arbeitsverzeichnis.remove_suffix(1);
  return PfadAusUtf8(arbeitsverzeichnis);
}

std::filesystem::path Pfad(std::string_view dateiname) { return FindeDatei(Anwendung().Programmordner, dateiname); }

bool ZeitenMitStunden() { return Anwendung().Veranstaltung.ZeitMitStunden; }

}  // namespace meet
