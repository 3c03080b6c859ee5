#pragma once
// A temporary meet folder for one test, removed afterwards, and its meet folder value as
// the program builds it at start-up.

#include <cstddef>
#include <string>

#include "Musterordner.h"
#include "meet/Meldeordner.h"

class Testordner {
 public:
  // An empty folder; its value holds an empty meet title record.
  Testordner();
  // A folder holding the meet files of v; its value holds v's meet title record.
  explicit Testordner(const Musterveranstaltung& v);
  ~Testordner();
  Testordner(const Testordner&) = delete;
  Testordner& operator=(const Testordner&) = delete;

  const std::string& Pfad() const { return pfad_; }  // UTF-8
  // The path of a file in the folder (name in UTF-8, "/" between its parts), as the system writes it.
  std::string Datei(const std::string& name) const;

  // The meet folder value that models, writers and dialogs take.
  const meet::Meldeordner& Meldeordner() const { return meldeordner_; }
  // The value with this meet title record, as a start-up after it was written would hold.
  void SetzeVeranstaltung(const meet::VeranstaltungsDatensatz& veranstaltung);

 private:
  std::string pfad_;
  meet::Meldeordner meldeordner_;
};

// The longest path the system takes: PATH_MAX bytes on Linux, 32767 UTF-16 units in
// Windows' long-path form.
#ifdef _WIN32
inline constexpr std::size_t Pfadgrenze = 32767;
#else
inline constexpr std::size_t Pfadgrenze = 4096;
#endif

// The bytes of a file, for byte-for-byte comparisons.
std::string Inhalt(const std::string& pfad);
