#pragma once
// The meet folder the program works in, as one value: the folder, its files found by
// name, and the meet title record with the meet's time form. The shell builds it once at
// start-up (the tools when they start) and hands it to every model and writer.

#include <filesystem>
#include <string_view>

#include "meet/Dateinamen.h"
#include "meet/Veranstaltung.h"

namespace meet {

class Meldeordner {
 public:
  Meldeordner() = default;
  Meldeordner(std::filesystem::path ordner, VeranstaltungsDatensatz veranstaltung)
      : ordner_(std::move(ordner)), veranstaltung_(std::move(veranstaltung)) {}
  // The folder with its meet title record, read from Veranst.Tit (Dateifehler when it
  // cannot be read).
  static Meldeordner Oeffne(std::filesystem::path ordner);

  // The folder, whole; every data file lies in it.
  const std::filesystem::path& Ordner() const { return ordner_; }
  // Path of a data file in the folder; an existing file is found whatever the case of its
  // name, a new one gets the name as given.
  std::filesystem::path Datei(std::string_view dateiname) const;
  const VeranstaltungsDatensatz& Veranstaltung() const { return veranstaltung_; }
  // The meet's time form: whether its times carry hours.
  bool ZeitMitStunden() const { return veranstaltung_.ZeitMitStunden; }

 private:
  std::filesystem::path ordner_;
  VeranstaltungsDatensatz veranstaltung_;
};

// The program folder from the working directory, whole, a trailing separator removed
// unless it is the root.
std::filesystem::path ProgrammordnerAus(const std::filesystem::path& arbeitsverzeichnis);

}  // namespace meet
