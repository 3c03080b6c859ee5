#pragma once
// A meet folder made from an organizer's definition list: the meet files, the list itself
// and the links to the program and its help files.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dsv7/Definitionsliste.h"

namespace dsv7 {

// The definition list a meet folder keeps (found whatever its version), read; none where the
// folder was not made from one. A list that can no longer be read throws as reading it did
// at first.
std::optional<Definitionsliste> BewahrteDefinition(const std::filesystem::path& ordner, char sprache);

// A symbolic link the folder gets (on Windows, without the right to make one, a hard
// link): its name there and the file it points to, in UTF-8.
struct Verweis {
  std::string Name, Ziel;
};

// The folder to work in, and the notes of what was read over or had to change when it was
// made (UTF-8, each with its lines).
struct Meldeordner {
  std::filesystem::path Pfad;
  std::vector<std::string> Hinweise;
};

// Reads and checks the definition list at quelle, the user's own file wherever it lies
// (plain or packed), then writes the folder ziel: Veranst.Tit, WkTitel.Dat, MeldGeld.Dat,
// M_Verein.dat (the entry address as record 0), the list unpacked under
// Definitionsdateiname of its version, and the links. Nothing is written when the list is
// faulty (Formatfehler), when ziel exists, is not given, or its parent folder does not
// exist (std::runtime_error, as for the faults of the list's file); a trailing "/" of ziel
// is no fault. The folder is built under a new name beside ziel and renamed into place
// only when complete, so a failure leaves no half folder behind; a failed file step there
// is a Dateifehler about ziel.
Meldeordner LegeMeldeordnerAn(const std::filesystem::path& quelle, const std::filesystem::path& ziel, char sprache,
                                           const std::vector<Verweis>& verweise);

// The meet folder in which to work on a list, as the launcher opens it: for the copy a
// meet folder keeps, that folder; else ziel, or without one the folder beside the list
// named after it. A folder that keeps the same list is used as it is; one that does not
// is refused (std::runtime_error); where there is none, it is made (LegeMeldeordnerAn).
Meldeordner OeffneMeldeordner(const std::filesystem::path& liste, const std::filesystem::path& ziel, char sprache,
                              const std::vector<Verweis>& verweise);

}  // namespace dsv7
