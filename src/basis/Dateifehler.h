#pragma once
// The error of every failed file step: which step, which of the meet's files (under its
// real name, never a temporary one) and why: the system's error or one of the program's
// own refusals below. Fehlermeldung turns it into words for the user.

#include <filesystem>
#include <string>
#include <system_error>

namespace basis {

enum class Dateischritt {
  Oeffnen,        // opening a file to read it
  Lesen,
  Schreiben,      // creating, writing and closing the new content
  Sichern,        // flushing it to the disk
  Umbenennen,     // putting it in place under its name
  Loeschen,
  OrdnerAnlegen,
  OrdnerPruefen,  // whether the folder can take new files
};

// What the program refuses on its own, as error codes of their own kind.
enum class Dateiproblem {
  ZuKurz = 1,            // the file ends before the record or byte the step needs
  Beschaedigt,           // a record holds what no program writes there
  KeineNormaleDatei,     // a folder, a FIFO or a device where a file should be
  KeinOrdner,            // a file where a folder should be
  Verweis,               // a symbolic link to nothing where the program would write
  AusserhalbDesOrdners,  // a link leading out of the file's folder
  NurLesbar,             // a file marked read-only (Windows), which the program does not replace
  Abgeschnitten,         // a record file that ends inside a record
  ZuVieleSaetze,         // a record file with more records than a record number can count
  Doppelt,               // two names in the folder that differ only in case (Namensdoppel)
  FehlenderWettkampf,    // an entry naming an event the event file lacks (Meldungsfehler)
  FehlendesMeldegeld,    // an entry naming an event whose fee the fee file lacks (Meldungsfehler)
};

const std::error_category& Dateiproblemkategorie();
std::error_code make_error_code(Dateiproblem problem);

}  // namespace basis

template <>
struct std::is_error_code_enum<basis::Dateiproblem> : std::true_type {};

namespace basis {

class Dateifehler : public std::system_error {
 public:
  // what(): the step and the path for a developer, followed by the error's text.
  Dateifehler(Dateischritt schritt, const std::filesystem::path& datei, std::error_code code);

  Dateischritt Schritt() const { return schritt_; }
  const std::string& Datei() const { return datei_; }  // UTF-8

 private:
  Dateischritt schritt_;
  std::string datei_;
};

// Where the program looks for a file of one name and finds two that differ from it only
// in case: it cannot tell which is meant. Datei() is one of them, Andere() the other.
class Namensdoppel : public Dateifehler {
 public:
  Namensdoppel(const std::filesystem::path& eine, const std::filesystem::path& andere);
  const std::string& Andere() const { return andere_; }  // UTF-8

 private:
  std::string andere_;
};

// An entry of the club names a record the organizer's file (Datei()) does not hold: an
// event beyond the end of WkTitel.Dat (Dateiproblem::FehlenderWettkampf) or the fee of
// an event beyond the end of MeldGeld.Dat (FehlendesMeldegeld).
class Meldungsfehler : public Dateifehler {
 public:
  Meldungsfehler(const std::filesystem::path& datei, Dateiproblem problem, std::string meldung, long satz,
                 std::size_t saetze);
  // The swimmer or team as the name list shows it (Windows-1252), the record the entry
  // names, and the records the file holds, record 0 included.
  const std::string& Meldung() const { return meldung_; }
  long Satz() const { return satz_; }
  std::size_t Saetze() const { return saetze_; }

 private:
  std::string meldung_;
  long satz_;
  std::size_t saetze_;
};

}  // namespace basis
