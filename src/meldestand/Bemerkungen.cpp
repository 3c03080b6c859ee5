/*
 * Loads, limits and saves the remarks as a list of lines. Reading and writing do not apply the
 * limits themselves, so a caller that needs them must pass the lines through Begrenzt.
 */
#include "meldestand/Bemerkungen.h"

#include "basis/Datei.h"
#include "basis/Texte.h"
#include "meet/Dateinamen.h"

using namespace basis;

namespace meldestand {

std::vector<std::string> Begrenzt(std::vector<std::string> zeilen) {
  if (zeilen.size() > BemerkungszeilenHoechstens) zeilen.resize(BemerkungszeilenHoechstens);
  for (std::string& zeile : zeilen) zeile = Gekuerzt(zeile, BemerkungslaengeHoechstens);
  return zeilen;
}

std::vector<std::string> LiesBemerkungen(const std::filesystem::path& ordner) {
  const std::string inhalt = LiesGanzeDatei(FindeDatei(ordner, meet::Dateiname::Bemerkungen));
  std::vector<std::string> zeilen;
  std::size_t anfang = 0;
  while (anfang < inhalt.size()) {
    std::size_t ende = inhalt.find('\n', anfang);
    if (ende == std::string::npos) ende = inhalt.size();
    std::string zeile = inhalt.substr(anfang, ende - anfang);
    if (!zeile.empty() && zeile.back() == '\r') zeile.pop_back();
    zeilen.push_back(std::move(zeile));
    // Steps over the line feed, so a closing one adds no empty last line, while "a\r\n\r\nb" keeps
    // the blank line between "a" and "b".
    anfang = ende + 1;
  }
  return zeilen;
}

void SchreibeBemerkungen(const std::filesystem::path& ordner, const std::vector<std::string>& zeilen) {
  std::string inhalt;
  for (const std::string& zeile : zeilen) inhalt += zeile + "\r\n";
  const std::filesystem::path pfad = FindeDatei(ordner, meet::Dateiname::Bemerkungen);
  // Compares bytes, so a file with bare LF endings counts as changed and is rewritten with CR LF.
  if (DateiExistiert(pfad) && LiesGanzeDatei(pfad) == inhalt) return;  // every transfer saves them, most unchanged
  ErsetzeDatei(pfad, inhalt);
}

}  // namespace meldestand
