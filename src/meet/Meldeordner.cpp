/*
 * Builds the meet folder value by reading the title record out of a folder, finds data files in it
 * by name, and normalises the working directory path.
 */
#include "meet/Meldeordner.h"

#include "basis/Datei.h"

using namespace basis;

namespace meet {

Meldeordner Meldeordner::Oeffne(std::filesystem::path ordner) {
  VeranstaltungsDatensatz veranstaltung = LiesVeranstaltung(FindeDatei(ordner, Dateiname::Veranstaltung));
  return Meldeordner(std::move(ordner), std::move(veranstaltung));
}

std::filesystem::path Meldeordner::Datei(std::string_view dateiname) const { return FindeDatei(ordner_, dateiname); }

std::filesystem::path ProgrammordnerAus(const std::filesystem::path& arbeitsverzeichnis) {
  // "C:\Meet\" has no filename part and loses its separator through parent_path(); "C:\" has no
  // relative path and stays whole.
  const bool mitTrenner = !arbeitsverzeichnis.has_filename() && arbeitsverzeichnis.has_relative_path();
  return mitTrenner ? arbeitsverzeichnis.parent_path() : arbeitsverzeichnis;
}

}  // namespace meet
