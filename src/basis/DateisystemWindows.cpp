// The file calls on Windows: the paths go to the system as UTF-16, the form they hold there.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <string>
#include <vector>

#include "basis/Dateifehler.h"
#include "basis/Dateisystem.h"

namespace basis {

#ifndef SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
#define SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE 0x2
#endif

namespace {

// The file module and its messages speak in the portable error numbers.
std::error_code Uebersetzt(DWORD fehler) {
  switch (fehler) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE: return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return std::make_error_code(std::errc::permission_denied);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return std::make_error_code(std::errc::file_exists);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_WRITE_PROTECT: return std::make_error_code(std::errc::read_only_file_system);
    case ERROR_DIR_NOT_EMPTY: return std::make_error_code(std::errc::directory_not_empty);
    case ERROR_FILENAME_EXCED_RANGE: return std::make_error_code(std::errc::filename_too_long);
    case ERROR_NO_UNICODE_TRANSLATION: return std::make_error_code(std::errc::illegal_byte_sequence);
    default: return std::make_error_code(std::errc::io_error);
  }
}

std::error_code Fehler() { return Uebersetzt(GetLastError()); }
std::error_code Ergebnis(BOOL gelungen) { return gelungen ? std::error_code{} : Fehler(); }

HANDLE Griff(Dateigriff griff) { return reinterpret_cast<HANDLE>(griff); }
Dateigriff Griff(HANDLE handle) { return reinterpret_cast<Dateigriff>(handle); }

// Reads and writes go in pieces a DWORD can count.
constexpr std::size_t Stueck = 1u << 30;

class Windowsdateisystem : public Dateisystem {
 public:
  std::error_code OeffneZumLesen(const std::filesystem::path& pfad, Dateigriff& griff) override {
    return OeffneNormaleDatei(pfad, GENERIC_READ, OPEN_EXISTING, 0, griff);
  }

  std::error_code OeffneNutzerdatei(const std::filesystem::path& pfad, Dateigriff& griff) override {
    const std::wstring& name = pfad.native();
    const DWORD art = GetFileAttributesW(name.c_str());
    if (art != INVALID_FILE_ATTRIBUTES && (art & FILE_ATTRIBUTE_DIRECTORY))
      return make_error_code(Dateiproblem::KeineNormaleDatei);
    // Without FILE_FLAG_OPEN_REPARSE_POINT a link leads to its file; a pipe opens too.
    const HANDLE handle = CreateFileW(name.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return Fehler();
    griff = Griff(handle);
    return {};
  }

  // The rights of a file on Windows are its access list and its hidden and system marks;
  // the new file takes them over from the model at its creation.
  std::error_code LegeNeuAn(const std::filesystem::path& pfad, Dateigriff& griff,
                            const std::filesystem::path& rechteVon) override {
    DWORD merkmale = FILE_ATTRIBUTE_NORMAL;
    std::vector<unsigned char> zugriff;
    SECURITY_ATTRIBUTES sicherheit{sizeof(SECURITY_ATTRIBUTES), nullptr, FALSE};
    if (!rechteVon.empty()) {
      const DWORD vorbild = GetFileAttributesW(rechteVon.c_str());
      if (vorbild != INVALID_FILE_ATTRIBUTES)
        merkmale = (vorbild & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) | FILE_ATTRIBUTE_ARCHIVE;
      zugriff = Zugriffsliste(rechteVon);
      if (!zugriff.empty()) sicherheit.lpSecurityDescriptor = zugriff.data();
    }
    // CREATE_NEW refuses any existing name, a link too.
    const HANDLE handle = CreateFileW(pfad.c_str(), GENERIC_WRITE, 0, zugriff.empty() ? nullptr : &sicherheit,
                                      CREATE_NEW, merkmale | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return Fehler();
    griff = Griff(handle);
    return {};
  }

  std::error_code Groesse(Dateigriff griff, std::uint64_t& groesse) override {
    LARGE_INTEGER wert{};
    if (!GetFileSizeEx(Griff(griff), &wert)) return Fehler();
    groesse = static_cast<std::uint64_t>(wert.QuadPart);
    return {};
  }

  std::error_code Lies(Dateigriff griff, std::uint64_t position, void* ziel, std::size_t anzahl,
                       std::size_t& gelesen) override {
    gelesen = 0;
    char* weiter = static_cast<char*>(ziel);
    while (gelesen < anzahl) {
      OVERLAPPED stelle{};
      const std::uint64_t ab = position + gelesen;
      stelle.Offset = static_cast<DWORD>(ab & 0xFFFFFFFFu);
      stelle.OffsetHigh = static_cast<DWORD>(ab >> 32);
      DWORD n = 0;
      const DWORD wunsch = static_cast<DWORD>(std::min(anzahl - gelesen, Stueck));
      if (!ReadFile(Griff(griff), weiter + gelesen, wunsch, &n, &stelle)) {
        // a pipe ends when its writer closes it; it reads on whatever the offset says
        if (GetLastError() == ERROR_HANDLE_EOF || GetLastError() == ERROR_BROKEN_PIPE) return {};
        return Fehler();
      }
      if (n == 0) return {};
      gelesen += n;
    }
    return {};
  }

  std::error_code Schreibe(Dateigriff griff, const void* daten, std::size_t anzahl) override {
    const char* rest = static_cast<const char*>(daten);
    while (anzahl > 0) {
      DWORD n = 0;
      if (!WriteFile(Griff(griff), rest, static_cast<DWORD>(std::min(anzahl, Stueck)), &n, nullptr)) return Fehler();
      if (n == 0) return std::make_error_code(std::errc::io_error);
      rest += n;
      anzahl -= n;
    }
    return {};
  }

  std::error_code Sichere(Dateigriff griff) override { return Ergebnis(FlushFileBuffers(Griff(griff))); }

  std::error_code Schliesse(Dateigriff griff) override { return Ergebnis(CloseHandle(Griff(griff))); }

  // MOVEFILE_WRITE_THROUGH returns only once the new name is on the disk.
  std::error_code BenenneUm(const std::filesystem::path& von, const std::filesystem::path& nach) override {
    return Ergebnis(
        MoveFileExW(von.c_str(), nach.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH));
  }

  std::error_code BenenneUmOhneErsetzen(const std::filesystem::path& von, const std::filesystem::path& nach) override {
    return Ergebnis(MoveFileExW(von.c_str(), nach.c_str(), MOVEFILE_WRITE_THROUGH));
  }

  // Deleting a link removes the link, never what it points to.
  std::error_code Loesche(const std::filesystem::path& pfad) override {
    const std::wstring& name = pfad.native();
    const DWORD art = GetFileAttributesW(name.c_str());
    if (art == INVALID_FILE_ATTRIBUTES) return Fehler();
    return Ergebnis((art & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(name.c_str()) : DeleteFileW(name.c_str()));
  }

  std::error_code LegeOrdnerAn(const std::filesystem::path& pfad) override {
    return Ergebnis(CreateDirectoryW(pfad.c_str(), nullptr));
  }

  // The program links files only (the program and the help files into a meet folder).
  std::error_code LegeVerweisAn(const std::filesystem::path& ziel, const std::filesystem::path& pfad) override {
    const std::filesystem::path systemziel = std::filesystem::path(ziel).make_preferred();
    return Ergebnis(CreateSymbolicLinkW(pfad.c_str(), systemziel.c_str(),
                                        SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) != 0);
  }

  // NTFS keeps its folder entries in its journal, and the renames above wait for the disk.
  std::error_code SichereOrdner(const std::filesystem::path&) override { return {}; }

  // Hidden, as its leading dot hides it elsewhere.
  std::error_code OeffneSperrdatei(const std::filesystem::path& pfad, Dateigriff& griff) override {
    return OeffneNormaleDatei(pfad, GENERIC_READ | GENERIC_WRITE, OPEN_ALWAYS, FILE_ATTRIBUTE_HIDDEN, griff);
  }

  // The lock is on the file's first byte. Windows cannot turn a lock held alone into a
  // shared one, so it is given up first.
  std::error_code Sperre(Dateigriff griff, Sperrart art, bool& bekommen) override {
    OVERLAPPED stelle{};
    if (art == Sperrart::Geteilt) {
      UnlockFileEx(Griff(griff), 0, 1, 0, &stelle);  // ERROR_NOT_LOCKED where it was not held
      stelle = {};
      bekommen = LockFileEx(Griff(griff), 0, 0, 1, 0, &stelle) != 0;
      return bekommen ? std::error_code{} : Fehler();
    }
    bekommen = LockFileEx(Griff(griff), LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &stelle) != 0;
    return bekommen || GetLastError() == ERROR_LOCK_VIOLATION ? std::error_code{} : Fehler();
  }

 private:
  // A regular file, never a folder, a link or a device; with OPEN_ALWAYS created where it
  // is missing, with the marks given.
  static std::error_code OeffneNormaleDatei(const std::filesystem::path& pfad, DWORD zugriff, DWORD erstellung,
                                            DWORD merkmale, Dateigriff& griff) {
    const DWORD art = GetFileAttributesW(pfad.c_str());
    if (art == INVALID_FILE_ATTRIBUTES && erstellung == OPEN_EXISTING) return Fehler();
    if (art != INVALID_FILE_ATTRIBUTES && (art & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)))
      return make_error_code(Dateiproblem::KeineNormaleDatei);
    const HANDLE handle = CreateFileW(pfad.c_str(), zugriff, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, erstellung, merkmale | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return Fehler();
    // Devices (CON, NUL, a pipe) open like files but are none.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
      CloseHandle(handle);
      return make_error_code(Dateiproblem::KeineNormaleDatei);
    }
    griff = Griff(handle);
    return {};
  }

  // The access list of a file as a self-contained security descriptor; empty where it
  // cannot be read, and the new file gets its folder's.
  static std::vector<unsigned char> Zugriffsliste(const std::filesystem::path& pfad) {
    DWORD noetig = 0;
    GetFileSecurityW(pfad.c_str(), DACL_SECURITY_INFORMATION, nullptr, 0, &noetig);
    std::vector<unsigned char> beschreibung(noetig);
    if (noetig == 0 || !GetFileSecurityW(pfad.c_str(), DACL_SECURITY_INFORMATION, beschreibung.data(), noetig, &noetig))
      return {};
    return beschreibung;
  }
};

}  // namespace

Dateisystem& Systemdateisystem() {
  static Windowsdateisystem system;
  return system;
}

}  // namespace basis
