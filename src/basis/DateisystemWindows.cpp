// The file calls on Windows: the paths go to the system as UTF-16, the form they hold there,
// absolute and in the long-path form ("\\?\C:\...", "\\?\UNC\server\share\..."), so that a
// folder deeper than MAX_PATH works as any other.

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <algorithm>
#include <string>

#include "basis/Dateifehler.h"
#include "basis/Dateisystem.h"

namespace basis {

#ifndef SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE
#define SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE 0x2
#endif

std::wstring Systempfad(const std::filesystem::path& pfad) {
  const std::wstring& name = pfad.native();
  if (name.starts_with(L"\\\\?\\")) return name;
  // GetFullPathNameW makes the path absolute, turns "/" into "\" and resolves "." and
  // "..", which the long-path form leaves to the caller.
  std::wstring voll(std::max<std::size_t>(name.size() + MAX_PATH, 1), L'\0');
  DWORD laenge = GetFullPathNameW(name.c_str(), static_cast<DWORD>(voll.size()), voll.data(), nullptr);
  if (laenge >= voll.size()) {
    voll.resize(laenge);
    laenge = GetFullPathNameW(name.c_str(), static_cast<DWORD>(voll.size()), voll.data(), nullptr);
  }
  if (laenge == 0 || laenge >= voll.size()) return name;  // the call itself then reports what is wrong
  voll.resize(laenge);
  if (voll.starts_with(L"\\\\.\\")) return voll;  // a device
  if (voll.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + voll.substr(2);
  return L"\\\\?\\" + voll;
}

namespace {

// The file module and its messages speak in the portable error numbers.
std::error_code Uebersetzt(DWORD fehler) {
  switch (fehler) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_DRIVE: return std::make_error_code(std::errc::no_such_file_or_directory);
    case ERROR_ACCESS_DENIED:
    case ERROR_PRIVILEGE_NOT_HELD: return std::make_error_code(std::errc::permission_denied);
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION: return std::make_error_code(std::errc::device_or_resource_busy);
    case ERROR_FILE_EXISTS:
    case ERROR_ALREADY_EXISTS: return std::make_error_code(std::errc::file_exists);
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL: return std::make_error_code(std::errc::no_space_on_device);
    case ERROR_WRITE_PROTECT: return std::make_error_code(std::errc::read_only_file_system);
    case ERROR_DIR_NOT_EMPTY: return std::make_error_code(std::errc::directory_not_empty);
    case ERROR_FILENAME_EXCED_RANGE: return std::make_error_code(std::errc::filename_too_long);
    case ERROR_INVALID_NAME: return std::make_error_code(std::errc::invalid_argument);
    case ERROR_NO_UNICODE_TRANSLATION: return std::make_error_code(std::errc::illegal_byte_sequence);
    default: return std::make_error_code(std::errc::io_error);
  }
}

// GetLastError holds the error of the latest call on this thread, so this must run before any
// other system call.
std::error_code Fehler() { return Uebersetzt(GetLastError()); }
std::error_code Ergebnis(BOOL gelungen) { return gelungen ? std::error_code{} : Fehler(); }

HANDLE Griff(Dateigriff griff) { return reinterpret_cast<HANDLE>(griff); }
Dateigriff Griff(HANDLE handle) { return reinterpret_cast<Dateigriff>(handle); }

// Reads and writes go in pieces a DWORD can count.
constexpr std::size_t Stueck = 1u << 30;

// A reparse point that stands for another name (a symbolic link, a junction) is a link; one
// that is the file itself (a cloud file kept in sync, a deduplicated one) is not. Wine shows
// a Unix link to a folder as a reparse point without a tag.
bool IstVerweis(const std::wstring& name, DWORD art) {
  if (!(art & FILE_ATTRIBUTE_REPARSE_POINT)) return false;
  WIN32_FIND_DATAW angaben{};
  const HANDLE suche = FindFirstFileW(name.c_str(), &angaben);
  if (suche == INVALID_HANDLE_VALUE) return true;
  FindClose(suche);
  return angaben.dwReserved0 == 0 || IsReparseTagNameSurrogate(angaben.dwReserved0);
}

// Why replacing the file under the name was refused: Windows says "access denied" also
// where another program holds the file open, which opening it alone tells apart.
std::error_code ErsetzenVerweigert(const std::wstring& name) {
  const HANDLE handle = CreateFileW(name.c_str(), DELETE, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  const bool offen = handle == INVALID_HANDLE_VALUE && GetLastError() == ERROR_SHARING_VIOLATION;
  if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  return Uebersetzt(offen ? ERROR_SHARING_VIOLATION : ERROR_ACCESS_DENIED);
}

class Windowsdateisystem : public Dateisystem {
 public:
  std::error_code OeffneZumLesen(const std::filesystem::path& pfad, Dateigriff& griff) override {
    return OeffneNormaleDatei(pfad, GENERIC_READ, OPEN_EXISTING, 0, griff);
  }

  std::error_code OeffneNutzerdatei(const std::filesystem::path& pfad, Dateigriff& griff) override {
    const std::wstring name = Systempfad(pfad);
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

  // Who may read a file on Windows is the access list it inherits from its folder, the same
  // for the new file beside it as for the old one; what a file carries of its own are its
  // hidden and system marks, which the new file takes over. (The read-only mark is not
  // taken: such a file is not replaced, see BenenneUm.)
  std::error_code LegeNeuAn(const std::filesystem::path& pfad, Dateigriff& griff,
                            const std::filesystem::path& rechteVon) override {
    DWORD merkmale = FILE_ATTRIBUTE_NORMAL;
    if (!rechteVon.empty()) {
      const DWORD art = GetFileAttributesW(Systempfad(rechteVon).c_str());
      if (art != INVALID_FILE_ATTRIBUTES)
        merkmale = (art & (FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM)) | FILE_ATTRIBUTE_ARCHIVE;
    }
    // CREATE_NEW refuses any existing name, a link too.
    const HANDLE handle = CreateFileW(Systempfad(pfad).c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      merkmale | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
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
      // No position is given, so each piece goes where the last one ended, at the handle's own
      // file pointer.
      if (!WriteFile(Griff(griff), rest, static_cast<DWORD>(std::min(anzahl, Stueck)), &n, nullptr)) return Fehler();
      // A success without a written byte would repeat forever, and GetLastError has nothing to say
      // about it.
      if (n == 0) return std::make_error_code(std::errc::io_error);
      rest += n;
      anzahl -= n;
    }
    return {};
  }

  std::error_code Sichere(Dateigriff griff) override { return Ergebnis(FlushFileBuffers(Griff(griff))); }

  std::error_code Schliesse(Dateigriff griff) override { return Ergebnis(CloseHandle(Griff(griff))); }

  // MOVEFILE_WRITE_THROUGH returns only once the new name is on the disk. Windows refuses
  // to replace a file marked read-only; Wine would replace it, so the refusal is made here
  // for both, before anything moves.
  std::error_code BenenneUm(const std::filesystem::path& von, const std::filesystem::path& nach) override {
    const std::wstring ziel = Systempfad(nach);
    const DWORD art = GetFileAttributesW(ziel.c_str());
    if (art != INVALID_FILE_ATTRIBUTES && (art & FILE_ATTRIBUTE_READONLY)) return make_error_code(Dateiproblem::NurLesbar);
    if (MoveFileExW(Systempfad(von).c_str(), ziel.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH)) return {};
    return GetLastError() == ERROR_ACCESS_DENIED ? ErsetzenVerweigert(ziel) : Fehler();
  }

  std::error_code BenenneUmOhneErsetzen(const std::filesystem::path& von, const std::filesystem::path& nach) override {
    return Ergebnis(MoveFileExW(Systempfad(von).c_str(), Systempfad(nach).c_str(), MOVEFILE_WRITE_THROUGH));
  }

  // Deleting a link (a junction too) removes the link, never what it points to.
  std::error_code Loesche(const std::filesystem::path& pfad) override {
    const std::wstring name = Systempfad(pfad);
    const DWORD art = GetFileAttributesW(name.c_str());
    if (art == INVALID_FILE_ATTRIBUTES) return Fehler();
    return Ergebnis((art & FILE_ATTRIBUTE_DIRECTORY) ? RemoveDirectoryW(name.c_str()) : DeleteFileW(name.c_str()));
  }

  std::error_code LegeOrdnerAn(const std::filesystem::path& pfad) override {
    return Ergebnis(CreateDirectoryW(Systempfad(pfad).c_str(), nullptr));
  }

  // The program links files only (the program and the help files into a meet folder). A
  // symbolic link needs a right most users lack, so without it the file gets a hard link
  // (the same file under a second name, on the same disk). Wine answers a symbolic link
  // with success and makes none: whether it is there is looked at.
  std::error_code LegeVerweisAn(const std::filesystem::path& ziel, const std::filesystem::path& pfad) override {
    const std::wstring name = Systempfad(pfad);
    const std::filesystem::path systemziel = std::filesystem::path(ziel).make_preferred();
    if (CreateSymbolicLinkW(name.c_str(), systemziel.c_str(), SYMBOLIC_LINK_FLAG_ALLOW_UNPRIVILEGED_CREATE) &&
        GetFileAttributesW(name.c_str()) != INVALID_FILE_ATTRIBUTES)
      return {};
    // A relative target counts from the link's folder, as a symbolic link's does.
    const std::filesystem::path echt = ziel.is_absolute() ? ziel : pfad.parent_path() / ziel;
    return Ergebnis(CreateHardLinkW(name.c_str(), Systempfad(echt).c_str(), nullptr));
  }

  // NTFS keeps its folder entries in its journal, and the renames above wait for the disk.
  std::error_code SichereOrdner(const std::filesystem::path&) override { return {}; }

  std::filesystem::file_type Art(const std::filesystem::path& pfad) override {
    const std::wstring name = Systempfad(pfad);
    const DWORD art = GetFileAttributesW(name.c_str());
    if (art == INVALID_FILE_ATTRIBUTES) {
      const DWORD fehler = GetLastError();
      const bool fehlt = fehler == ERROR_FILE_NOT_FOUND || fehler == ERROR_PATH_NOT_FOUND || fehler == ERROR_INVALID_NAME;
      return fehlt ? std::filesystem::file_type::not_found : std::filesystem::file_type::none;
    }
    if (IstVerweis(name, art)) return std::filesystem::file_type::symlink;
    return (art & FILE_ATTRIBUTE_DIRECTORY) ? std::filesystem::file_type::directory : std::filesystem::file_type::regular;
  }

  // Windows' own limits in the long-path form, which Wine does not report: at most 32767
  // UTF-16 units in all, 255 in a part.
  bool PfadMoeglich(const std::filesystem::path& pfad) override {
    const std::wstring name = Systempfad(pfad);
    if (name.size() > 32767) return false;
    for (std::size_t anfang = 0, ende = 0; ende != std::wstring::npos; anfang = ende + 1) {
      ende = name.find(L'\\', anfang);
      if ((ende == std::wstring::npos ? name.size() : ende) - anfang > 255) return false;
    }
    return true;
  }

  // The name the system ends at once every link and junction on the way is followed, in the
  // long-path form.
  std::error_code Echtpfad(const std::filesystem::path& pfad, std::filesystem::path& echt) override {
    const HANDLE handle = CreateFileW(Systempfad(pfad).c_str(), 0, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, OPEN_EXISTING, FILE_FLAG_BACKUP_SEMANTICS, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return Fehler();
    std::wstring name(32768, L'\0');  // the longest path Windows takes
    const DWORD laenge =
        GetFinalPathNameByHandleW(handle, name.data(), static_cast<DWORD>(name.size()), FILE_NAME_NORMALIZED);
    const std::error_code code = laenge == 0 || laenge >= name.size() ? Fehler() : std::error_code{};
    CloseHandle(handle);
    if (code) return code;
    name.resize(laenge);
    echt = name;
    return {};
  }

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
  // is missing, with the marks given. A reparse point that is the file itself opens as the
  // file.
  static std::error_code OeffneNormaleDatei(const std::filesystem::path& pfad, DWORD zugriff, DWORD erstellung,
                                            DWORD merkmale, Dateigriff& griff) {
    const std::wstring name = Systempfad(pfad);
    const DWORD art = GetFileAttributesW(name.c_str());
    if (art == INVALID_FILE_ATTRIBUTES && erstellung == OPEN_EXISTING) return Fehler();
    const bool da = art != INVALID_FILE_ATTRIBUTES;
    if (da && ((art & FILE_ATTRIBUTE_DIRECTORY) || IstVerweis(name, art)))
      return make_error_code(Dateiproblem::KeineNormaleDatei);
    const DWORD wie = da && (art & FILE_ATTRIBUTE_REPARSE_POINT) ? 0 : FILE_FLAG_OPEN_REPARSE_POINT;
    const HANDLE handle = CreateFileW(name.c_str(), zugriff, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                                      nullptr, erstellung, merkmale | wie, nullptr);
    if (handle == INVALID_HANDLE_VALUE) return Fehler();
    // Devices (CON, NUL, a pipe) open like files but are none.
    if (GetFileType(handle) != FILE_TYPE_DISK) {
      CloseHandle(handle);
      return make_error_code(Dateiproblem::KeineNormaleDatei);
    }
    griff = Griff(handle);
    return {};
  }
};

}  // namespace

Dateisystem& Systemdateisystem() {
  static Windowsdateisystem system;
  return system;
}

std::filesystem::path Umgebungsordner(const char* variable) {
  const std::wstring name(variable, variable + std::char_traits<char>::length(variable));
  std::wstring wert(32768, L'\0');  // the most an environment variable holds
  const DWORD laenge = GetEnvironmentVariableW(name.c_str(), wert.data(), static_cast<DWORD>(wert.size()));
  wert.resize(laenge < wert.size() ? laenge : 0);
  return std::filesystem::path(wert);
}

std::filesystem::path Benutzerdatenordner() { return Umgebungsordner("APPDATA"); }

}  // namespace basis
