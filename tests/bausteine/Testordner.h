#pragma once
// A temporary meet folder for one test, removed afterwards, and its meet folder value as
// the program builds it at start-up.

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

  const std::string& Pfad() const { return pfad_; }
  std::string Datei(const std::string& name) const { return pfad_ + "/" + name; }

  // The meet folder value that models, writers and dialogs take.
  const meet::Meldeordner& Meldeordner() const { return meldeordner_; }
  // The value with this meet title record, as a start-up after it was written would hold.
  void SetzeVeranstaltung(const meet::VeranstaltungsDatensatz& veranstaltung);

 private:
  std::string pfad_;
  meet::Meldeordner meldeordner_;
};

// The bytes of a file, for byte-for-byte comparisons.
std::string Inhalt(const std::string& pfad);
