/*
 * Both ways of reading, one record at a time from an open file or the whole file as one string, go
 * through the same size check. Replacing a record loads all bytes, changes them in memory and
 * hands the result to ErsetzeDatei, so a file refused on reading is never rewritten.
 */
#include "basis/Datensatzdatei.h"

#include "basis/Pfade.h"

#include <algorithm>
#include <stdexcept>

namespace basis {

namespace {

// The record count of a file of the size, or why the file is refused.
std::size_t Satzzahl(std::uint64_t bytes, std::size_t satzgroesse, const std::filesystem::path& pfad) {
  // Records 0 to 32767 make 32768 allowed. The division drops a partial record, so 32768 records
  // and a few bytes pass here and are refused below as cut short. satzgroesse must not be 0.
  if (bytes / satzgroesse > HoechsteSatznummer + 1)
    throw Dateifehler(Dateischritt::Lesen, pfad, Dateiproblem::ZuVieleSaetze);
  if (bytes % satzgroesse != 0) throw Dateifehler(Dateischritt::Lesen, pfad, Dateiproblem::Abgeschnitten);
  return static_cast<std::size_t>(bytes / satzgroesse);
}

}  // namespace

Datensatzdatei::Datensatzdatei(const std::filesystem::path& pfad, std::size_t satzgroesse)
    : datei_(pfad), groesse_(satzgroesse) {
  // Called only for its exceptions; the count is dropped.
  Satzzahl(datei_.Groesse(), groesse_, pfad);
}

std::size_t Datensatzdatei::Anzahl() { return Satzzahl(datei_.Groesse(), groesse_, datei_.Pfad()); }

Bytefolge Datensatzdatei::LiesRoh(std::size_t n) {
  Bytefolge satz(groesse_);
  // Widened before multiplying, so the offset is computed in 64 bits even where std::size_t has
  // 32.
  datei_.Suche(static_cast<std::uint64_t>(n) * groesse_);
  datei_.Lies(satz.data(), groesse_);
  return satz;
}

std::string LiesSatzdatei(const std::filesystem::path& pfad, std::size_t satzgroesse) {
  Datei datei(pfad);
  std::string inhalt(Satzzahl(datei.Groesse(), satzgroesse, pfad) * satzgroesse, '\0');
  datei.Lies(reinterpret_cast<std::uint8_t*>(inhalt.data()), inhalt.size());
  datei.Schliesse();
  return inhalt;
}

Satzdateiinhalt::Satzdateiinhalt(const std::filesystem::path& pfad, std::size_t satzgroesse)
    : bytes_(LiesSatzdatei(pfad, satzgroesse)), groesse_(satzgroesse) {}

void SetzeSatzEin(std::string& inhalt, std::size_t satzgroesse, std::size_t n, const Bytefolge& satz) {
  if (satz.size() != satzgroesse) throw std::length_error("Datensatz hat die falsche Größe");
  const std::size_t anfang = n * satzgroesse;
  // A record beyond the end first fills the gap with zero bytes.
  if (inhalt.size() < anfang) inhalt.resize(anfang, '\0');
  // The replaced length shrinks to what is there: with 100-byte records and 300 bytes, n = 1
  // overwrites bytes 100 to 199, while n = 3 replaces nothing and appends 100.
  inhalt.replace(anfang, std::min(satzgroesse, inhalt.size() - anfang), reinterpret_cast<const char*>(satz.data()),
                 satzgroesse);
}

void ErsetzeSatzRoh(const std::filesystem::path& pfad, std::size_t satzgroesse, std::size_t n, const Bytefolge& satz) {
  std::string inhalt = LiesSatzdatei(pfad, satzgroesse);
  SetzeSatzEin(inhalt, satzgroesse, n, satz);
  ErsetzeDatei(pfad, inhalt);
}

void SchreibeSatzdateiRoh(const std::filesystem::path& pfad, std::size_t satzgroesse, std::string_view inhalt) {
  if (inhalt.size() % satzgroesse != 0) throw std::length_error("Datensätze haben die falsche Größe für " + PfadAlsUtf8(pfad));
  ErsetzeDatei(pfad, inhalt);
}

}  // namespace basis
