#pragma once
// A file of fixed-size records without header: record n starts at n x size, the record
// count is the file size divided by the size. A file that ends inside a record
// (Dateiproblem::Abgeschnitten) or holds more records than a record number can count
// (Dateiproblem::ZuVieleSaetze) is refused before a record of it is read.
// Datensatzdatei reads single records, open for reading for the lifetime of the object;
// Schliesse() checks the close. Satzdateiinhalt reads the whole file in one read. Records
// are written through SchreibeSatz and LegeSatzdateiAn, which save the whole file anew,
// built in memory and written in one go.

#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "basis/Datei.h"
#include "basis/Felder.h"

namespace basis {

// Record numbers (SatzNr, an entry's WkNum) are signed 16-bit values: a record file holds
// record 0 and at most this many records after it.
inline constexpr std::size_t HoechsteSatznummer = 32767;

class Datensatzdatei {
 public:
  Datensatzdatei(const std::filesystem::path& pfad, std::size_t satzgroesse);

  std::size_t Anzahl();
  Bytefolge LiesRoh(std::size_t n);
  void Schliesse() { datei_.Schliesse(); }
  const std::filesystem::path& Pfad() const { return datei_.Pfad(); }

  template <class Satz> Satz Lies(std::size_t n) { return Entpacke<Satz>(LiesRoh(n)); }

 private:
  Datei datei_;
  std::size_t groesse_;
};

// Convenience for the many places that open a file, read what they need and close it.
template <class Satz>
std::size_t SatzAnzahl(const std::filesystem::path& pfad) {
  Datensatzdatei d(pfad, Satz::Groesse);
  const std::size_t n = d.Anzahl();
  d.Schliesse();
  return n;
}

template <class Satz>
Satz LiesSatz(const std::filesystem::path& pfad, std::size_t n) {
  Datensatzdatei d(pfad, Satz::Groesse);
  Satz s = d.Lies<Satz>(n);
  d.Schliesse();
  return s;
}

// The bytes of a whole record file, in one read.
std::string LiesSatzdatei(const std::filesystem::path& pfad, std::size_t satzgroesse);

// A whole record file read in one go: record n is the bytes from n x size.
class Satzdateiinhalt {
 public:
  Satzdateiinhalt(const std::filesystem::path& pfad, std::size_t satzgroesse);
  Satzdateiinhalt(std::string bytes, std::size_t satzgroesse) : bytes_(std::move(bytes)), groesse_(satzgroesse) {}

  std::size_t Anzahl() const { return bytes_.size() / groesse_; }
  std::string_view Roh(std::size_t n) const { return std::string_view(bytes_).substr(n * groesse_, groesse_); }
  template <class Satz> Satz Lies(std::size_t n) const {
    return Entpacke<Satz>(std::span(reinterpret_cast<const std::uint8_t*>(bytes_.data()) + n * groesse_, groesse_));
  }

 private:
  std::string bytes_;
  std::size_t groesse_;
};

// Every record of the file, record 0 included, in one read.
template <class Satz>
std::vector<Satz> LiesAlleSaetze(const std::filesystem::path& pfad) {
  const Satzdateiinhalt inhalt(pfad, Satz::Groesse);
  std::vector<Satz> saetze;
  saetze.reserve(inhalt.Anzahl());
  for (std::size_t n = 0; n < inhalt.Anzahl(); ++n) saetze.push_back(inhalt.Lies<Satz>(n));
  return saetze;
}

// Puts the record in as record n of the file's bytes (appends when n is the record count).
void SetzeSatzEin(std::string& inhalt, std::size_t satzgroesse, std::size_t n, const Bytefolge& satz);

// Writes record n of an existing file (appends when n is the record count) in one step
// for the file: it is written anew beside the old one and renamed over it, so a failure
// leaves the old file whole and never a record half old, half new.
void ErsetzeSatzRoh(const std::filesystem::path& pfad, std::size_t satzgroesse, std::size_t n, const Bytefolge& satz);

template <class Satz>
void SchreibeSatz(const std::filesystem::path& pfad, std::size_t n, const Satz& s) {
  ErsetzeSatzRoh(pfad, Satz::Groesse, n, Verpacke(s));
}

// Saves the file with exactly these bytes, a whole number of records (used for missing
// working files and every file rewritten whole). Like every save it is written beside the
// file and renamed into place: a file cut short under the real name would count as present
// at the next start and never be created whole.
void SchreibeSatzdateiRoh(const std::filesystem::path& pfad, std::size_t satzgroesse, std::string_view inhalt);

template <class Satz>
void LegeSatzdateiAn(const std::filesystem::path& pfad, const std::vector<Satz>& saetze) {
  std::string inhalt(saetze.size() * Satz::Groesse, '\0');
  for (std::size_t n = 0; n < saetze.size(); ++n)
    VerpackeIn(saetze[n], reinterpret_cast<std::uint8_t*>(inhalt.data()) + n * Satz::Groesse);
  SchreibeSatzdateiRoh(pfad, Satz::Groesse, inhalt);
}

}  // namespace basis
