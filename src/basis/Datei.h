#pragma once
// Every file operation of the program goes through this module, and every step is
// checked: a failure throws Dateifehler. The program reads and writes only regular files.
// A symbolic link is followed where it leads to a file in the folder it stands in, for
// reading and for saving alike (the file it names is read and replaced; the link stays);
// a link out of the folder or to nothing is refused. A file is saved by creating a new
// one of its own beside it and renaming that over the old one: never into a FIFO or a
// device, never with more readers than the old file had.

#include <cstdint>
#include <filesystem>
#include <functional>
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

// A new content for a file, written into a new file of a name of its own beside it (the
// name, ".neu-" and six letters or digits) with the old file's access rights, and flushed
// to the disk. Setze() renames it over the file and flushes the folder; until then the
// file stays as it was, and a Neufassung dropped unset removes its new file. Several of
// them set one after the other change several files, each of them whole.
class Neufassung {
 public:
  // A link or anything but a regular file under the name is refused.
  Neufassung(const std::filesystem::path& pfad, std::string_view inhalt);
  ~Neufassung();
  Neufassung(Neufassung&& andere) noexcept;
  Neufassung& operator=(Neufassung&&) = delete;

  void Setze();

 private:
  std::filesystem::path pfad_;  // as the caller named it, for the messages
  std::filesystem::path ziel_;  // the file replaced: the name, or the file a link under it names
  std::filesystem::path neu_;   // empty once set
};

// Saves the content under the name in one step: a Neufassung set at once. A failure
// removes the new file, and the file stays as it was.
void ErsetzeDatei(const std::filesystem::path& pfad, std::string_view inhalt);

// A note in a folder that several of its files are being changed one after the other, so
// that a folder a crash left half changed is known as such. It is created where nothing has
// its name (one an earlier change left stays) and not flushed by itself: Beginne() flushes
// the folder before the first change, so that the note is on the disk before what it warns
// of. Beende() removes it. Dropped before Beginne() (a failure that changed nothing), it
// goes again when it made the note.
class Aenderungsvermerk {
 public:
  Aenderungsvermerk(const std::filesystem::path& pfad, std::string_view text);
  ~Aenderungsvermerk();
  Aenderungsvermerk(const Aenderungsvermerk&) = delete;
  Aenderungsvermerk& operator=(const Aenderungsvermerk&) = delete;

  void Beginne();
  void Beende();

 private:
  std::filesystem::path pfad_;
  bool eigen_ = false, begonnen_ = false, offen_ = true;
};

// Renames in one step where nothing has the target name (else it fails with
// std::errc::file_exists, whatever is there); then flushes the folder.
void BenenneUmOhneErsetzen(const std::filesystem::path& von, const std::filesystem::path& nach);
// Removes a file, a link (never what it points to) or an empty folder.
void Loesche(const std::filesystem::path& pfad);
// Creates a real folder where nothing has the name yet; keeps one that is there (or that
// a link under the name names in the same folder); refuses a file under the name.
// Returns the folder.
std::filesystem::path LegeOrdnerAn(const std::filesystem::path& pfad);
// Creates the folder and every folder above it that is missing. Links on the way are
// followed: a folder of the user's own (not a meet folder) lies where his links lead.
void LegeOrdnerpfadAn(const std::filesystem::path& pfad);
// Creates a new folder beside pfad under a name of its own (pfad + ".neu-" and six
// letters), in which what is to go under pfad is built; a failure is reported for pfad.
// Returns its name.
std::filesystem::path LegeBauordnerAn(const std::filesystem::path& pfad);
// Removes a folder LegeBauordnerAn made, with what is in it, as far as it can: what
// cannot be removed stays under its ".neu-" name, where it disturbs nothing.
void EntferneBauordner(const std::filesystem::path& bauordner) noexcept;
// A symbolic link at pfad to ziel; then flushes the folder.
void LegeVerweisAn(const std::filesystem::path& ziel, const std::filesystem::path& pfad);
// Whether new files can be saved in the folder: creates one and removes it again.
void PruefeSchreibbar(const std::filesystem::path& ordner);

// The names of the regular files in a folder; links and everything else are left out.
std::vector<std::string> NormaleDateien(const std::filesystem::path& ordner);

// The path of a file in a folder, for reading and writing alike, as the folder's listing
// spells it: the entry of exactly this name, else the one entry that differs from it only
// in case, else the name as given (a new file). Two entries that differ from it only in
// case are refused (Namensdoppel).
std::filesystem::path FindeDatei(const std::filesystem::path& ordner, std::string_view name);

// The lock of the instances of the program working in one folder: the file
// ".Transfer-Sperre" in it, locked shared from the constructor to the destructor. An
// instance that finds no other at work there holds it alone for a moment first and runs
// alleinDarin: what it removes then (RaeumeReste) no running instance uses.
class Ordnersperre {
 public:
  explicit Ordnersperre(const std::filesystem::path& ordner, const std::function<void()>& alleinDarin = {});
  ~Ordnersperre();
  Ordnersperre(const Ordnersperre&) = delete;
  Ordnersperre& operator=(const Ordnersperre&) = delete;

 private:
  Dateigriff griff_ = 0;
};

// Removes what killed saves of the program left in the folder: its new files (a name,
// ".neu-" and six letters or digits) and its probes of the folder, regular files only.
// What cannot be removed stays. Only under an Ordnersperre held alone.
void RaeumeReste(const std::filesystem::path& ordner);
// Removes the folders a killed LegeBauordnerAn for ziel left beside it, where no one
// works in them any more.
void RaeumeBauordnerReste(const std::filesystem::path& ziel);

}  // namespace basis
