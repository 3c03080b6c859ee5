#pragma once
// Every file operation of the program goes through this module, and every step is
// checked: a failure throws Dateifehler. The program reads only regular files, and
// writes a file only by creating a new one of its own beside it and renaming that over
// the old one: never through a link, never into a FIFO or a device.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basis/Dateifehler.h"
#include "basis/Dateisystem.h"

namespace basis {

using Bytefolge = std::vector<std::uint8_t>;

// Where a file that is read may lie once its links are followed.
enum class Lage {
  ImOrdner,  // in the folder its path names: the meet's files, which come from outside
  Beliebig,  // anywhere: the program's own help files, which the launcher links in
  Nutzerdatei,  // anywhere, and a pipe too: a file the user names on the command line
};

// One file open for reading. Schliesse() reports a failing close; the destructor closes
// quietly when an exception is already on its way.
class Datei {
 public:
  explicit Datei(std::filesystem::path pfad, Lage lage = Lage::ImOrdner);
  ~Datei();
  Datei(const Datei&) = delete;
  Datei& operator=(const Datei&) = delete;

  std::uint64_t Groesse();
  void Suche(std::uint64_t position) { position_ = position; }
  // Reads exactly anzahl bytes; a file that ends before is Dateiproblem::ZuKurz.
  void Lies(std::uint8_t* ziel, std::size_t anzahl);
  // Reads up to anzahl bytes; fewer only at the end of the file. Returns how many.
  std::size_t LiesBis(std::uint8_t* ziel, std::size_t anzahl);
  void Schliesse();
  const std::filesystem::path& Pfad() const { return pfad_; }

 private:
  std::filesystem::path pfad_;
  Dateigriff griff_ = 0;
  bool offen_ = false;
  std::uint64_t position_ = 0;
};

// Whether a regular file (or a link to one) has the name.
bool DateiExistiert(const std::filesystem::path& pfad);
// Whether a folder (or a link to one) has the name.
bool OrdnerExistiert(const std::filesystem::path& pfad);
// Whether anything has the name: a file, a folder, a link (a dangling one too), ...
bool Belegt(const std::filesystem::path& pfad);

// The whole content of a file.
std::string LiesGanzeDatei(const std::filesystem::path& pfad, Lage lage = Lage::ImOrdner);
// The content of a file read to its end, or nothing when it holds more than hoechstens
// bytes: a regular file is measured before it is read, a pipe read no further than that.
std::optional<std::string> LiesHoechstens(const std::filesystem::path& pfad, std::uint64_t hoechstens, Lage lage);

// Whether the system can take the path at all, or finds it too long (whatever is there).
bool PfadMoeglich(const std::filesystem::path& pfad);

// How a saved file is kept: flushed to the disk with its folder (everything the user
// relies on), or only whole, for the transfer's loose files, which go into the flushed
// archive and are deleted right after: flushing hundreds of list pages would make a large
// club wait for nothing.
enum class Sicherung { AufDiePlatte, NurGanz };

// Saves the content under the name: it is written into a new file of a name of its own
// beside the target, flushed to the disk, renamed over the target, and the folder is
// flushed; a failure removes the new file, and the target stays as it was. A link or
// anything but a regular file under the name is refused.
void ErsetzeDatei(const std::filesystem::path& pfad, std::string_view inhalt, Sicherung sicherung = Sicherung::AufDiePlatte);

// Renames in one step, replacing a regular file of the target name (not a link); then
// flushes the folder.
void BenenneUm(const std::filesystem::path& von, const std::filesystem::path& nach, Sicherung sicherung = Sicherung::AufDiePlatte);
// Renames in one step where nothing has the target name (else it fails with
// std::errc::file_exists, whatever is there); then flushes the folder.
void BenenneUmOhneErsetzen(const std::filesystem::path& von, const std::filesystem::path& nach);
// Removes a file, a link (never what it points to) or an empty folder.
void Loesche(const std::filesystem::path& pfad);
// Creates a real folder where nothing has the name yet; keeps one that is there; refuses
// a link or a file under the name.
void LegeOrdnerAn(const std::filesystem::path& pfad);
// Creates the folder and every folder above it that is missing. Links on the way are
// followed: a folder of the user's own (not a meet folder) lies where his links lead.
void LegeOrdnerpfadAn(const std::filesystem::path& pfad);
// Creates a new folder beside pfad under a name of its own (pfad + ".neu-" and six
// letters), in which what is to go under pfad is built; a failure is reported for pfad.
// Returns its name.
std::filesystem::path LegeBauordnerAn(const std::filesystem::path& pfad);
// A symbolic link at pfad to ziel; then flushes the folder.
void LegeVerweisAn(const std::filesystem::path& ziel, const std::filesystem::path& pfad);
// Whether new files can be saved in the folder: creates one and removes it again.
void PruefeSchreibbar(const std::filesystem::path& ordner);

// The names of the regular files in a folder; links and everything else are left out.
std::vector<std::string> NormaleDateien(const std::filesystem::path& ordner);

// The path of a file in a folder: an existing file is found whatever the case of its
// name; otherwise the name as given.
std::filesystem::path FindeDatei(const std::filesystem::path& ordner, std::string_view name);

}  // namespace basis
