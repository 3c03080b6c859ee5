#pragma once
// A meet folder made from an organizer's definition list: the meet files, the list itself
// and the links to the program and its help files.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace dsv7 {

// The name under which the folder keeps the definition list it was made from; the entry
// list of format 7 repeats its sections and events.
inline constexpr std::string_view Definitionsdatei = "Wettkampfdefinitionsliste.DSV7";

// A symbolic link the folder gets (on Windows, without the right to make one, a hard
// link): its name there and the file it points to, in UTF-8.
struct Verweis {
  std::string Name, Ziel;
};

// Reads and checks the definition list at quelle, then writes the folder ziel: Veranst.Tit,
// WkTitel.Dat, MeldGeld.Dat, M_Verein.dat (the entry address as record 0), the list under
// Definitionsdatei and the links. Nothing is written when the list is faulty (Formatfehler)
// or ziel exists (std::runtime_error); the folder is built under a new name beside ziel
// and renamed into place only when complete, so a failure leaves no half folder behind;
// a failed file step there is a Dateifehler about ziel.
// Returns the notes of what had to change (UTF-8, each with its line).
std::vector<std::string> LegeMeldeordnerAn(const std::filesystem::path& quelle, const std::filesystem::path& ziel, char sprache,
                                           const std::vector<Verweis>& verweise);

}  // namespace dsv7
