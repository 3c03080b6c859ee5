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
  Verweis,               // a symbolic link where the program would write
  AusserhalbDesOrdners,  // a link leading out of the file's folder
  NurLesbar,             // a file marked read-only (Windows), which the program does not replace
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

}  // namespace basis
