// The file calls on POSIX systems.

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>

#include "basis/Dateifehler.h"
#include "basis/Dateisystem.h"

namespace basis {

namespace {

// Must run before another call can change errno. A code of value 0 would read as success, so an
// errno of 0 becomes EIO.
std::error_code Fehler() { return {errno ? errno : EIO, std::generic_category()}; }
std::error_code Ergebnis(bool gelungen) { return gelungen ? std::error_code{} : Fehler(); }
int Nummer(Dateigriff griff) { return static_cast<int>(griff); }

class Posixdateisystem : public Dateisystem {
 public:
  std::error_code OeffneZumLesen(const std::filesystem::path& pfad, Dateigriff& griff) override {
    return OeffneNormaleDatei(pfad, O_RDONLY, griff);
  }

  std::error_code OeffneNutzerdatei(const std::filesystem::path& pfad, Dateigriff& griff) override {
    const int nummer = ::open(pfad.c_str(), O_RDONLY | O_CLOEXEC);
    if (nummer < 0) return Fehler();
    struct stat angaben {};
    const std::error_code code = ::fstat(nummer, &angaben) != 0 ? Fehler()
                                 : S_ISDIR(angaben.st_mode)     ? make_error_code(Dateiproblem::KeineNormaleDatei)
                                                                : std::error_code{};
    // The code was taken before close, which may set errno itself; griff stays untouched on
    // failure.
    if (code) {
      ::close(nummer);
      return code;
    }
    griff = nummer;
    return {};
  }

  std::error_code LegeNeuAn(const std::filesystem::path& pfad, Dateigriff& griff,
                            const std::filesystem::path& rechteVon) override {
    struct stat vorbild {};
    // A model that cannot be looked at counts as none: the file then gets 0666 less the umask.
    const bool mitVorbild = !rechteVon.empty() && ::stat(rechteVon.c_str(), &vorbild) == 0;
    // With a model the new file is its owner's alone until it has the model's rights, so
    // its content is never open to more people than the file it replaces.
    const int nummer =
        ::open(pfad.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mitVorbild ? 0600 : 0666);
    if (nummer < 0) return Fehler();
    // fchmod ignores the umask, so the model's bits arrive whole. The mask keeps only the read,
    // write and execute bits: a mode of 0100640 gives 0640.
    if (mitVorbild && ::fchmod(nummer, vorbild.st_mode & 0777) != 0) {
      const std::error_code code = Fehler();
      ::close(nummer);
      ::unlink(pfad.c_str());
      return code;
    }
    griff = nummer;
    return {};
  }

  std::error_code Groesse(Dateigriff griff, std::uint64_t& groesse) override {
    struct stat angaben {};
    if (::fstat(Nummer(griff), &angaben) != 0) return Fehler();
    groesse = static_cast<std::uint64_t>(angaben.st_size);
    return {};
  }

  std::error_code Lies(Dateigriff griff, std::uint64_t position, void* ziel, std::size_t anzahl,
                       std::size_t& gelesen) override {
    // An interrupted call starts over with pread; 0 bytes is a success and means the end of the
    // file.
    for (;;) {
      ssize_t n = ::pread(Nummer(griff), ziel, anzahl, static_cast<off_t>(position));
      if (n < 0 && errno == ESPIPE) n = ::read(Nummer(griff), ziel, anzahl);  // a pipe or a terminal reads on
      if (n >= 0) {
        gelesen = static_cast<std::size_t>(n);
        return {};
      }
      if (errno != EINTR) return Fehler();
    }
  }

  std::error_code Schreibe(Dateigriff griff, const void* daten, std::size_t anzahl) override {
    const char* rest = static_cast<const char*>(daten);
    // write may take only part of the bytes: if 6 of 10 go out, rest moves on by 6 and the loop
    // writes the other 4. With anzahl 0 nothing is called.
    while (anzahl > 0) {
      const ssize_t n = ::write(Nummer(griff), rest, anzahl);
      if (n < 0 && errno == EINTR) continue;
      // A return of 0 sets no errno and could repeat forever, so it ends the loop as EIO.
      if (n <= 0) return n == 0 ? std::error_code(EIO, std::generic_category()) : Fehler();
      rest += n;
      anzahl -= static_cast<std::size_t>(n);
    }
    return {};
  }

  std::error_code Sichere(Dateigriff griff) override { return Ergebnis(::fsync(Nummer(griff)) == 0); }

  // On Linux the descriptor is gone even when close reports an error, so it must not be closed a
  // second time.
  std::error_code Schliesse(Dateigriff griff) override { return Ergebnis(::close(Nummer(griff)) == 0); }

  std::error_code BenenneUm(const std::filesystem::path& von, const std::filesystem::path& nach) override {
    return Ergebnis(std::rename(von.c_str(), nach.c_str()) == 0);
  }

  std::error_code BenenneUmOhneErsetzen(const std::filesystem::path& von, const std::filesystem::path& nach) override {
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, von.c_str(), AT_FDCWD, nach.c_str(), RENAME_NOREPLACE) == 0) return {};
    // EINVAL and ENOSYS lead on to the fallback; anything else, EEXIST for a taken name included,
    // is the final answer.
    if (errno != EINVAL && errno != ENOSYS) return Fehler();
#endif
    // A system or file system without the flag (NFS, some FUSE ones): look, then rename;
    // only a name taken in between slips through.
    struct stat angaben {};
    if (::lstat(nach.c_str(), &angaben) == 0) return std::make_error_code(std::errc::file_exists);
    // Only ENOENT shows that the name is free. After another error, such as a folder that may not
    // be searched, renaming could replace something unseen.
    if (errno != ENOENT) return Fehler();
    return BenenneUm(von, nach);
  }

  // remove() unlinks a file or a link and takes away an empty folder.
  std::error_code Loesche(const std::filesystem::path& pfad) override { return Ergebnis(std::remove(pfad.c_str()) == 0); }

  std::error_code LegeOrdnerAn(const std::filesystem::path& pfad) override { return Ergebnis(::mkdir(pfad.c_str(), 0777) == 0); }

  std::error_code LegeVerweisAn(const std::filesystem::path& ziel, const std::filesystem::path& pfad) override {
    return Ergebnis(::symlink(ziel.c_str(), pfad.c_str()) == 0);
  }

  std::error_code SichereOrdner(const std::filesystem::path& pfad) override {
    const int nummer = ::open(pfad.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (nummer < 0) return Fehler();
    // Some file systems cannot flush a folder and say so; their entries are as safe as they get.
    const bool gesichert = ::fsync(nummer) == 0 || errno == EINVAL;
    // With EINVAL gesichert is already true, so errno is not turned into an error here.
    const std::error_code code = Ergebnis(gesichert);
    ::close(nummer);
    return code;
  }

  std::filesystem::file_type Art(const std::filesystem::path& pfad) override {
    struct stat angaben {};
    // ENOTDIR means that a part of the path before the last is no folder, so nothing can have the
    // name. Other errors leave the question open and give none.
    if (::lstat(pfad.c_str(), &angaben) != 0)
      return errno == ENOENT || errno == ENOTDIR ? std::filesystem::file_type::not_found : std::filesystem::file_type::none;
    if (S_ISREG(angaben.st_mode)) return std::filesystem::file_type::regular;
    if (S_ISDIR(angaben.st_mode)) return std::filesystem::file_type::directory;
    if (S_ISLNK(angaben.st_mode)) return std::filesystem::file_type::symlink;
    if (S_ISFIFO(angaben.st_mode)) return std::filesystem::file_type::fifo;
    if (S_ISSOCK(angaben.st_mode)) return std::filesystem::file_type::socket;
    return S_ISBLK(angaben.st_mode) ? std::filesystem::file_type::block : std::filesystem::file_type::character;
  }

  bool PfadMoeglich(const std::filesystem::path& pfad) override {
    struct stat angaben {};
    // Any failure but ENAMETOOLONG still counts as possible, so a missing file or a closed folder
    // gives true.
    return ::lstat(pfad.c_str(), &angaben) == 0 || errno != ENAMETOOLONG;
  }

  std::error_code Echtpfad(const std::filesystem::path& pfad, std::filesystem::path& echt) override {
    // Given nullptr, realpath allocates the result itself; it is copied into echt and then has to
    // be freed here.
    char* aufgeloest = ::realpath(pfad.c_str(), nullptr);
    if (!aufgeloest) return Fehler();
    echt = aufgeloest;
    std::free(aufgeloest);
    return {};
  }

  std::error_code OeffneSperrdatei(const std::filesystem::path& pfad, Dateigriff& griff) override {
    // Without O_EXCL an existing lock file is opened as it is, so the instances meet on the same
    // file.
    return OeffneNormaleDatei(pfad, O_RDWR | O_CREAT, griff);
  }

  // flock locks belong to the open file, so two instances are told apart even within one
  // process, and they work on network folders too.
  std::error_code Sperre(Dateigriff griff, Sperrart art, bool& bekommen) override {
    // Only the exclusive request carries LOCK_NB; the shared one blocks. A further flock on the
    // same descriptor converts the lock it holds, which lets a sole holder go over to sharing.
    const int wie = art == Sperrart::Geteilt ? LOCK_SH : LOCK_EX | LOCK_NB;
    int ergebnis = 0;
    while ((ergebnis = ::flock(Nummer(griff), wie)) != 0 && errno == EINTR) {
    }
    bekommen = ergebnis == 0;
    // A lock held elsewhere is no error: the code is empty and bekommen false, so callers have to
    // check both.
    return bekommen || errno == EWOULDBLOCK ? std::error_code{} : Fehler();
  }

 private:
  // O_NOFOLLOW refuses a link; O_NONBLOCK lets a FIFO open at once instead of waiting for
  // the other end, to be refused as no regular file.
  static std::error_code OeffneNormaleDatei(const std::filesystem::path& pfad, int art, Dateigriff& griff) {
    const int nummer = ::open(pfad.c_str(), art | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (nummer < 0) return Fehler();
    struct stat angaben {};
    // fstat asks about the opened descriptor, not the path, so the answer holds for this very file
    // even if the name changes hands meanwhile.
    const std::error_code code = ::fstat(nummer, &angaben) != 0 ? Fehler()
                                 : S_ISREG(angaben.st_mode)     ? std::error_code{}
                                                                : make_error_code(Dateiproblem::KeineNormaleDatei);
    if (code) {
      ::close(nummer);
      return code;
    }
    griff = nummer;
    return {};
  }
};

}  // namespace

Dateisystem& Systemdateisystem() {
  // The object holds no data of its own, so one instance serves all callers.
  static Posixdateisystem system;
  return system;
}

std::filesystem::path Umgebungsordner(const char* variable) {
  const char* wert = std::getenv(variable);
  return wert ? std::filesystem::path(wert) : std::filesystem::path();
}

std::filesystem::path Benutzerdatenordner() {
  // An unset variable gives an empty path, which is not absolute, so it is passed over just like a
  // relative one.
  if (std::filesystem::path xdg = Umgebungsordner("XDG_DATA_HOME"); xdg.is_absolute()) return xdg;
  const std::filesystem::path heim = Umgebungsordner("HOME");
  // Without the check an empty HOME would give the relative path .local/share, which depends on
  // the current folder.
  return heim.empty() ? heim : heim / ".local" / "share";
}

}  // namespace basis
