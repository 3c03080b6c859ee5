/*
 * Reads single records by their position and replaces one by rebuilding the whole file.
 * ErsetzeSatzRoh loads all bytes, SetzeSatzEin puts the record in, and ErsetzeDatei saves the
 * result, so a record of the wrong size throws before the disk is touched.
 */
#include "basis/Datensatzdatei.h"

#include "basis/Pfade.h"

#include <algorithm>
#include <stdexcept>

namespace basis {

Datensatzdatei::Datensatzdatei(const std::filesystem::path& pfad, std::size_t satzgroesse)
    : datei_(pfad), groesse_(satzgroesse) {}

std::size_t Datensatzdatei::Anzahl() { return static_cast<std::size_t>(datei_.Groesse() / groesse_); }

Bytefolge Datensatzdatei::LiesRoh(std::size_t n) {
  Bytefolge satz(groesse_);
  // Widened before the multiplication, so the position cannot wrap where size_t has 32 bits.
  datei_.Suche(static_cast<std::uint64_t>(n) * groesse_);
  datei_.Lies(satz.data(), groesse_);
  return satz;
}

Satzdateiinhalt::Satzdateiinhalt(const std::filesystem::path& pfad, std::size_t satzgroesse)
    : bytes_(LiesGanzeDatei(pfad)), groesse_(satzgroesse) {}

void SetzeSatzEin(std::string& inhalt, std::size_t satzgroesse, std::size_t n, const Bytefolge& satz) {
  if (satz.size() != satzgroesse) throw std::length_error("Datensatz hat die falsche Größe");
  const std::size_t anfang = n * satzgroesse;
  if (inhalt.size() < anfang) inhalt.resize(anfang, '\0');
  // With records of 100 bytes, a file of 250 and n = 2, the 50 bytes from 200 on give way to 100
  // new ones: 300 in all.
  inhalt.replace(anfang, std::min(satzgroesse, inhalt.size() - anfang), reinterpret_cast<const char*>(satz.data()),
                 satzgroesse);
}

void ErsetzeSatzRoh(const std::filesystem::path& pfad, std::size_t satzgroesse, std::size_t n, const Bytefolge& satz) {
  std::string inhalt = LiesGanzeDatei(pfad);
  SetzeSatzEin(inhalt, satzgroesse, n, satz);
  ErsetzeDatei(pfad, inhalt);
}

void SchreibeSatzdateiRoh(const std::filesystem::path& pfad, std::size_t satzgroesse, std::string_view inhalt) {
  if (inhalt.size() % satzgroesse != 0) throw std::length_error("Datensätze haben die falsche Größe für " + PfadAlsUtf8(pfad));
  ErsetzeDatei(pfad, inhalt);
}

}  // namespace basis
