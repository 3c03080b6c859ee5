#include "transfer/Archiv.h"

#include <zip.h>

#include <cerrno>
#include <filesystem>
#include <system_error>

#include "shell/Datei.h"

namespace {

constexpr zip_uint32_t Kompressionsstufe = 6;

[[noreturn]] void ArchivFehler(const std::string& pfad, zip_error_t* fehler) {
  const int systemfehler = zip_error_code_system(fehler);
  const std::string text = "Schreiben des Zip-Archivs " + pfad + ": " + zip_error_strerror(fehler);
  zip_error_fini(fehler);
  throw std::system_error(systemfehler > 0 ? systemfehler : EIO, std::generic_category(), text);
}

std::string Dateiname(const std::string& pfad) { return std::filesystem::path(pfad).filename().string(); }

// Adds one file; the file itself is read when the archive is closed.
void FuegeHinzu(zip_t* archiv, const std::string& datei) {
  if (!DateiExistiert(datei))
    throw std::system_error(ENOENT, std::generic_category(), "Zip-Archiv: Datei fehlt: " + datei);
  zip_source_t* quelle = zip_source_file(archiv, datei.c_str(), 0, -1);
  if (!quelle) ArchivFehler(datei, zip_get_error(archiv));
  const zip_int64_t index = zip_file_add(archiv, Dateiname(datei).c_str(), quelle, ZIP_FL_OVERWRITE | ZIP_FL_ENC_RAW);
  if (index < 0) {
    zip_source_free(quelle);
    ArchivFehler(datei, zip_get_error(archiv));
  }
  if (zip_set_file_compression(archiv, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, Kompressionsstufe) < 0)
    ArchivFehler(datei, zip_get_error(archiv));
}

}  // namespace

void SchreibeArchiv(const std::string& archivpfad, const std::vector<std::string>& dateien) {
  const std::string neu = archivpfad + ".neu";
  int code = 0;
  zip_t* archiv = zip_open(neu.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
  if (!archiv) {
    zip_error_t fehler;
    zip_error_init_with_code(&fehler, code);
    ArchivFehler(neu, &fehler);
  }
  try {
    for (const std::string& datei : dateien) FuegeHinzu(archiv, datei);
  } catch (...) {
    zip_discard(archiv);
    throw;
  }
  if (zip_close(archiv) < 0) {
    zip_error_t fehler;
    zip_error_init(&fehler);
    zip_error_set(&fehler, zip_error_code_zip(zip_get_error(archiv)), zip_error_code_system(zip_get_error(archiv)));
    zip_discard(archiv);
    std::error_code egal;
    std::filesystem::remove(neu, egal);
    ArchivFehler(archivpfad, &fehler);
  }
  BenenneUm(neu, archivpfad);
}
