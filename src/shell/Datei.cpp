/*
 * Wraps C streams and std::filesystem calls so that a failing operation ends in std::system_error
 * with the step and the path in its text. The operations that can throw this also report to
 * Fehlerinjektion::VorOperation, which may throw in their place; the existence checks and
 * FindeDatei do neither. The usual path is constructor, reading or writing, then Schliesse, whose
 * failure has to be known before a rename, as in ErsetzeDatei.
 */
#include "shell/Datei.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <system_error>

#include "shell/Fehlerinjektion.h"
#include "shell/Texte.h"

namespace fs = std::filesystem;

namespace {

[[noreturn]] void WirfFehler(const std::string& was, int fehlernummer) {
  throw std::system_error(fehlernummer, std::generic_category(), was);
}

[[noreturn]] void WirfFehler(const std::string& was, const std::error_code& code) { throw std::system_error(code, was); }

const char* Modustext(Dateimodus modus) {
  switch (modus) {
    case Dateimodus::Lesen: return "rb";
    case Dateimodus::Aendern: return "r+b";
    case Dateimodus::Anlegen: return "w+b";
  }
  return "rb";
}

}  // namespace

Datei::Datei(std::string pfad, Dateimodus modus) : pfad_(std::move(pfad)) {
  Fehlerinjektion::VorOperation("Öffnen von", pfad_.c_str());
  // errno is cleared first because stdio need not set it: if it is still 0 after a failure, the
  // cause is unknown and EIO is reported. The other stream methods do the same.
  errno = 0;
  datei_ = std::fopen(pfad_.c_str(), Modustext(modus));
  if (!datei_) Fehler("Öffnen von", errno ? errno : EIO);
}

Datei::~Datei() {
  // Null after Schliesse(), so the stream is not closed twice.
  if (datei_) std::fclose(datei_);
}

void Datei::Fehler(const char* schritt, int fehlernummer) const {
  WirfFehler(std::string(schritt) + " " + pfad_, fehlernummer);
}

// Measures by seeking to the end and then goes back to the position held before, so it can be
// called between two reads.
std::uint64_t Datei::Groesse() {
  Fehlerinjektion::VorOperation("Positionieren in", pfad_.c_str());
  errno = 0;
  const long merke = std::ftell(datei_);
  if (merke < 0 || std::fseek(datei_, 0, SEEK_END) != 0) Fehler("Positionieren in", errno ? errno : EIO);
  const long ende = std::ftell(datei_);
  if (ende < 0 || std::fseek(datei_, merke, SEEK_SET) != 0) Fehler("Positionieren in", errno ? errno : EIO);
  return static_cast<std::uint64_t>(ende);
}

void Datei::Suche(std::uint64_t position) {
  Fehlerinjektion::VorOperation("Positionieren in", pfad_.c_str());
  errno = 0;
  if (std::fseek(datei_, static_cast<long>(position), SEEK_SET) != 0) Fehler("Positionieren in", errno ? errno : EIO);
}

void Datei::Lies(std::uint8_t* ziel, std::size_t anzahl) {
  Fehlerinjektion::VorOperation("Lesen von", pfad_.c_str());
  errno = 0;
  // A short count comes from an error as well as from the end of the file; ferror tells them
  // apart. With anzahl 0 the counts agree and the call succeeds.
  if (std::fread(ziel, 1, anzahl, datei_) != anzahl) {
    if (std::ferror(datei_)) Fehler("Lesen von", errno ? errno : EIO);
    WirfFehler("Lesen über das Dateiende von " + pfad_, EIO);
  }
}

void Datei::Schreibe(const void* daten, std::size_t anzahl) {
  Fehlerinjektion::VorOperation("Schreiben in", pfad_.c_str());
  // The injected full disk: of 100 bytes 50 are written and flushed, then ENOSPC is thrown,
  // whatever error number was armed.
  if (Fehlerinjektion::SchreibenScheitert()) {
    std::fwrite(daten, 1, anzahl / 2, datei_);
    std::fflush(datei_);
    Fehler("Schreiben in", ENOSPC);
  }
  errno = 0;
  // Flushing at once makes a full disk fail here, at the write, not later.
  if (std::fwrite(daten, 1, anzahl, datei_) != anzahl || std::fflush(datei_) != 0)
    Fehler("Schreiben in", errno ? errno : EIO);
}

void Datei::Schliesse() {
  std::FILE* d = datei_;
  // Cleared before the close, because fclose gives up the stream even when it fails and the
  // destructor must not touch it again. A second call returns below without doing anything.
  datei_ = nullptr;
  if (!d) return;
  errno = 0;
  const bool geschlossen = std::fclose(d) == 0;
  // Saved now, since the call below may change errno. That call comes after the real fclose, so an
  // injected failure leaves no stream open.
  const int fehlernummer = errno ? errno : EIO;
  Fehlerinjektion::VorOperation("Schließen von", pfad_.c_str());
  if (!geschlossen) Fehler("Schließen von", fehlernummer);
}

bool DateiExistiert(const std::string& pfad) {
  // With an error code nothing is thrown: a path that cannot be examined counts as not there.
  std::error_code code;
  return fs::is_regular_file(pfad, code);
}

bool OrdnerExistiert(const std::string& pfad) {
  std::error_code code;
  return fs::is_directory(pfad, code);
}

void LegeOrdnerAn(const std::string& pfad) {
  Fehlerinjektion::VorOperation("Anlegen des Ordners", pfad.c_str());
  std::error_code code;
  // A folder that already exists leaves the code clear and passes. Missing parent folders are not
  // created and end in the error.
  fs::create_directory(pfad, code);
  if (code) WirfFehler("Anlegen des Ordners " + pfad, code);
}

void BenenneUm(const std::string& von, const std::string& nach) {
  Fehlerinjektion::VorOperation("Umbenennen von", von.c_str());
  std::error_code code;
  fs::rename(von, nach, code);
  if (code) WirfFehler("Umbenennen von " + von + " in " + nach, code);
}

void BenenneUmOhneErsetzen(const std::string& von, const std::string& nach) {
  Fehlerinjektion::VorOperation("Umbenennen von", von.c_str());
  errno = 0;
#ifdef RENAME_NOREPLACE
  const bool umbenannt = renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0;
#else
  std::error_code code;
  // symlink_status does not follow links, so a link pointing nowhere also counts as an existing
  // target.
  const bool frei = !fs::exists(fs::symlink_status(nach, code));
  if (!frei) errno = EEXIST;
  const bool umbenannt = frei && std::rename(von.c_str(), nach.c_str()) == 0;
#endif
  if (!umbenannt) WirfFehler("Umbenennen von " + von + " in " + nach, errno ? errno : EIO);
}

void LegeVerweisAn(const std::string& ziel, const std::string& pfad) {
  Fehlerinjektion::VorOperation("Anlegen des Verweises", pfad.c_str());
  std::error_code code;
  fs::create_symlink(ziel, pfad, code);
  if (code) WirfFehler("Anlegen des Verweises " + pfad, code);
}

void Loesche(const std::string& pfad) {
  Fehlerinjektion::VorOperation("Löschen von", pfad.c_str());
  std::error_code code;
  // remove() returns false without an error when there was nothing to remove; that is turned into
  // an error so that the caller hears of it.
  if (!fs::remove(pfad, code) && !code) code = std::make_error_code(std::errc::no_such_file_or_directory);
  if (code) WirfFehler("Löschen von " + pfad, code);
}

std::string LiesGanzeDatei(const std::string& pfad) {
  Datei datei(pfad, Dateimodus::Lesen);
  // Lies() wants exactly this many bytes, so a file that shrinks after the measuring gives an
  // error, not a text padded with zeros.
  std::string inhalt(datei.Groesse(), '\0');
  datei.Lies(reinterpret_cast<std::uint8_t*>(inhalt.data()), inhalt.size());
  datei.Schliesse();
  return inhalt;
}

void ErsetzeDatei(const std::string& pfad, std::string_view inhalt) {
  // The order matters: the target is touched only after the new file has been written and its
  // close checked. A failure before that throws and may leave the .neu file behind, which the next
  // call empties and uses again.
  const std::string neu = pfad + ".neu";
  Datei datei(neu, Dateimodus::Anlegen);
  datei.Schreibe(inhalt);
  datei.Schliesse();
  BenenneUm(neu, pfad);
}

std::string FindeDatei(const std::string& ordner, std::string_view name) {
  const std::string genau = ordner + "/" + std::string(name);
  std::error_code code;
  if (fs::exists(genau, code)) return genau;
  // The scan runs only when the exact name is missing. The first match in directory order wins and
  // is returned with its spelling on disk. An empty ordner stands for the root, as genau then
  // begins with "/". An unreadable folder ends the loop, and the name comes back as given.
  for (fs::directory_iterator it(ordner.empty() ? "/" : ordner, code), ende; !code && it != ende; it.increment(code)) {
    const std::string kandidat = it->path().filename().string();
    if (GleichOhneGrossKlein(kandidat, name)) return ordner + "/" + kandidat;
  }
  return genau;
}
