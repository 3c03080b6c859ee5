#pragma once
// The platform's file calls: the one place where the file module meets the system.
// DateisystemPosix.cpp holds them for POSIX systems, DateisystemWindows.cpp for Windows
// (CreateFileW with CREATE_NEW, FlushFileBuffers, MoveFileExW with MOVEFILE_WRITE_THROUGH);
// nothing else in the core calls the system. scripts/windows-kern.sh builds the core for
// Windows and runs its tests there.
// Tests put one in its place that fails or ends the process at a chosen call.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <system_error>

namespace basis {

using Dateigriff = std::intptr_t;

// Each call returns the system's error, or nothing on success.
class Dateisystem {
 public:
  virtual ~Dateisystem() = default;

  // An existing regular file for reading. A link as the last part of the path is not
  // followed, and opening never waits (a FIFO); anything but a regular file is refused
  // with Dateiproblem::KeineNormaleDatei.
  virtual std::error_code OeffneZumLesen(const std::filesystem::path& pfad, Dateigriff& griff) = 0;
  // A file the user names himself, for reading from its start to its end: links are
  // followed wherever they lead, and a pipe or a terminal will do as well as a regular file
  // (/dev/stdin); Lies then reads on where it stopped, whatever the position. A folder is
  // refused with Dateiproblem::KeineNormaleDatei.
  virtual std::error_code OeffneNutzerdatei(const std::filesystem::path& pfad, Dateigriff& griff) = 0;
  // A new file for writing; refused (file_exists) when anything, a link too, has the name.
  // Where rechteVon names a file, the new one gets its access rights before anything is
  // written into it (a save keeps who may read the file); otherwise the system's default.
  virtual std::error_code LegeNeuAn(const std::filesystem::path& pfad, Dateigriff& griff,
                                    const std::filesystem::path& rechteVon) = 0;
  virtual std::error_code Groesse(Dateigriff griff, std::uint64_t& groesse) = 0;
  // Up to anzahl bytes from the position; fewer only at the end of the file.
  virtual std::error_code Lies(Dateigriff griff, std::uint64_t position, void* ziel, std::size_t anzahl,
                               std::size_t& gelesen) = 0;
  // All the bytes, at the end of what was written so far.
  virtual std::error_code Schreibe(Dateigriff griff, const void* daten, std::size_t anzahl) = 0;
  // The file's content on the disk itself, not only in the system's cache.
  virtual std::error_code Sichere(Dateigriff griff) = 0;
  virtual std::error_code Schliesse(Dateigriff griff) = 0;
  // In one step, replacing a file of the target name.
  virtual std::error_code BenenneUm(const std::filesystem::path& von, const std::filesystem::path& nach) = 0;
  // In one step; refused (file_exists) when anything, a link too, has the target name.
  virtual std::error_code BenenneUmOhneErsetzen(const std::filesystem::path& von, const std::filesystem::path& nach) = 0;
  // A file, a link or an empty folder; never what a link points to.
  virtual std::error_code Loesche(const std::filesystem::path& pfad) = 0;
  virtual std::error_code LegeOrdnerAn(const std::filesystem::path& pfad) = 0;
  // A symbolic link at pfad to ziel.
  virtual std::error_code LegeVerweisAn(const std::filesystem::path& ziel, const std::filesystem::path& pfad) = 0;
  // The folder's entries (a rename, a new file) on the disk; nothing where the system
  // keeps them safe by itself.
  virtual std::error_code SichereOrdner(const std::filesystem::path& pfad) = 0;
  // What has the name, a link not followed (on Windows a junction is one too): not_found
  // where nothing has it, none where it cannot be looked at.
  virtual std::filesystem::file_type Art(const std::filesystem::path& pfad) = 0;
  // Whether the system can take the path at all, or finds it too long (whatever is there).
  virtual bool PfadMoeglich(const std::filesystem::path& pfad) = 0;
  // The path with every link on it followed (on Windows junctions too), as the system
  // resolves it; an error where it leads to nothing.
  virtual std::error_code Echtpfad(const std::filesystem::path& pfad, std::filesystem::path& echt) = 0;
  // The lock file of the instances working in one folder, opened for locking and created
  // where it is missing; a link or anything but a regular file under the name is refused
  // (Dateiproblem::KeineNormaleDatei). Closing it gives up its lock.
  virtual std::error_code OeffneSperrdatei(const std::filesystem::path& pfad, Dateigriff& griff) = 0;
  // Geteilt waits until the lock is shared with the other instances; Allein takes it only
  // when no other instance holds it, else bekommen stays false. An instance holding it
  // alone may share it afterwards.
  enum class Sperrart { Geteilt, Allein };
  virtual std::error_code Sperre(Dateigriff griff, Sperrart art, bool& bekommen) = 0;
};

#ifdef _WIN32
// The path as the Windows calls take it: absolute, "\\" between its parts, in the long-path
// form ("\\?\C:\...", "\\?\UNC\server\share\...").
std::wstring Systempfad(const std::filesystem::path& pfad);
#endif

// The system's file calls.
Dateisystem& Systemdateisystem();

// A folder the environment variable names; empty where it is unset or empty.
std::filesystem::path Umgebungsordner(const char* variable);
// Where the user's programs keep their data: $XDG_DATA_HOME, else ~/.local/share; on
// Windows %APPDATA%. Empty where the environment names none.
std::filesystem::path Benutzerdatenordner();

// The file calls the file module uses: the system's, unless another is put in place.
Dateisystem& AktivesDateisystem();
// Puts another in place (nullptr: the system's again) and returns the one before.
Dateisystem* SetzeDateisystem(Dateisystem* dateisystem);

}  // namespace basis
