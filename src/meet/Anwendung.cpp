/*
 * Keeps the program's one state object as a function-local static, created at the first call, and
 * finds data files through the folder stored in it.
 */
#include "meet/Anwendung.h"

#include "basis/Datei.h"

using namespace basis;

namespace meet {

Anwendungszustand& Anwendung() {
  static Anwendungszustand zustand;
  return zustand;
}

std::filesystem::path ProgrammordnerAus(const std::filesystem::path& arbeitsverzeichnis) {
  // "C:/meet/" loses its final separator here; "C:/" has no relative part and stays.
  const bool mitTrenner = !arbeitsverzeichnis.has_filename() && arbeitsverzeichnis.has_relative_path();
  return mitTrenner ? arbeitsverzeichnis.parent_path() : arbeitsverzeichnis;
}

std::filesystem::path Pfad(std::string_view dateiname) { return FindeDatei(Anwendung().Programmordner, dateiname); }

bool ZeitenMitStunden() { return Anwendung().Veranstaltung.ZeitMitStunden; }

}  // namespace meet
