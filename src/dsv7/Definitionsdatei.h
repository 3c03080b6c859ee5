#pragma once
// A definition list as a file: the user's own, plain or packed (a Zip archive holding the
// one list, as .DSV8z or .DSV7z; the "PK" at its start tells, never the name), or the copy
// a meet folder keeps under a name by its version.

#include <cstdint>
#include <filesystem>
#include <string>

#include "basis/Datei.h"
#include "dsv7/Definitionsliste.h"

namespace dsv7 {

// Far beyond any meet (real lists stay under 100 KB), so that a wrong file is refused at
// once instead of filling the memory.
inline constexpr std::uint64_t GroessteListe = 16 * 1024 * 1024;

// The name a meet folder keeps its list under: "Wettkampfdefinitionsliste.DSV7" or ".DSV8".
std::string Definitionsdateiname(int version);
// Whether a file name (whatever its case) is one of those.
bool IstDefinitionsdateiname(const std::filesystem::path& name);
// The list a meet folder keeps, whatever its version (format 8's first); an empty path
// where it keeps none.
std::filesystem::path FindeDefinitionsdatei(const std::filesystem::path& ordner);

// The text of a list from the bytes of its file: unpacked where they begin with "PK".
// A packed file that holds no list, or more than one, and a list above GroessteListe throw
// std::runtime_error naming the file, in the language.
std::string Listentext(std::string bytes, const std::filesystem::path& pfad, char sprache);

struct Definitionsdatei {
  std::string Text;  // the list itself, unpacked
  Definitionsliste Liste;
};
// Reads and checks the list in the file: the user's own (Lage::Nutzerdatei) or a meet
// folder's (Lage::ImOrdner). Besides the faults of Listentext and the list's own
// (Formatfehler) and a failed file step (Dateifehler): memory that does not suffice throws
// std::runtime_error naming the file.
Definitionsdatei LiesDefinitionsdatei(const std::filesystem::path& pfad, basis::Lage lage, char sprache);

// Out of memory, said as std::runtime_error naming the list's file, in the language.
[[noreturn]] void ZuWenigSpeicher(const std::filesystem::path& pfad, char sprache);

}  // namespace dsv7
