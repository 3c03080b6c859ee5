#include "transfer/Archiv.h"

#include <zip.h>

#include <memory>
#include <stdexcept>

namespace transfer {

namespace {

constexpr zip_uint32_t Kompressionsstufe = 6;

// libzip builds the archive in memory; the transfer saves it through the file module like
// every other file of the program.
[[noreturn]] void ArchivFehler(const std::string& was, zip_error_t* fehler) {
  // The message is copied before zip_error_fini, which frees the text zip_error_strerror may have
  // built.
  const std::string text = "Zip-Archiv " + was + ": " + zip_error_strerror(fehler);
  zip_error_fini(fehler);
  throw std::runtime_error(text);
}

[[noreturn]] void ArchivFehler(const std::string& was, zip_t* archiv) {
  zip_error_t fehler;
  zip_error_init(&fehler);
  zip_error_set(&fehler, zip_error_code_zip(zip_get_error(archiv)), zip_error_code_system(zip_get_error(archiv)));
  ArchivFehler(was, &fehler);
}

struct Verwerfen {
  void operator()(zip_t* archiv) const { zip_discard(archiv); }
};
struct Freigeben {
  void operator()(zip_source_t* quelle) const { zip_source_free(quelle); }
};

void FuegeHinzu(zip_t* archiv, const std::string& name, std::string_view inhalt) {
  // The 0 leaves the buffer with the caller: libzip neither copies nor frees it, so inhalt must
  // stay valid until zip_close has read it.
  zip_source_t* quelle = zip_source_buffer(archiv, inhalt.data(), inhalt.size(), 0);
  if (!quelle) ArchivFehler(name, archiv);
  const zip_int64_t index = zip_file_add(archiv, name.c_str(), quelle, ZIP_FL_OVERWRITE | ZIP_FL_ENC_RAW);
  if (index < 0) {
    // Only a successful zip_file_add takes over the source; after a failure it still has to be
    // freed here.
    zip_source_free(quelle);
    ArchivFehler(name, archiv);
  }
  if (zip_set_file_compression(archiv, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, Kompressionsstufe) < 0)
    ArchivFehler(name, archiv);
}

// The bytes of the finished archive in the memory source.
std::string Bytes(zip_source_t* quelle) {
  zip_stat_t angaben;
  zip_stat_init(&angaben);
  // The size may be used only if its bit in valid is set.
  if (zip_source_stat(quelle, &angaben) < 0 || !(angaben.valid & ZIP_STAT_SIZE) || zip_source_open(quelle) < 0)
    ArchivFehler("lesen", zip_source_error(quelle));
  std::string bytes(angaben.size, '\0');
  const zip_int64_t gelesen = zip_source_read(quelle, bytes.data(), bytes.size());
  zip_source_close(quelle);
  if (gelesen != static_cast<zip_int64_t>(bytes.size())) ArchivFehler("lesen", zip_source_error(quelle));
  return bytes;
}

}  // namespace

std::string Archivinhalt(const std::vector<Archivdatei>& dateien) {
  zip_error_t fehler;
  zip_error_init(&fehler);
  std::unique_ptr<zip_source_t, Freigeben> speicher(zip_source_buffer_create(nullptr, 0, 0, &fehler));
  if (!speicher) ArchivFehler("anlegen", &fehler);
  zip_source_keep(speicher.get());  // stays when the archive is closed, to be read out
  std::unique_ptr<zip_t, Verwerfen> archiv(zip_open_from_source(speicher.get(), ZIP_TRUNCATE, &fehler));
  if (!archiv) {
    zip_source_free(speicher.get());  // the reference the archive would have taken
    ArchivFehler("anlegen", &fehler);
  }
  zip_error_fini(&fehler);
  for (const Archivdatei& datei : dateien) FuegeHinzu(archiv.get(), datei.name, datei.inhalt);
  if (zip_close(archiv.get()) < 0) ArchivFehler("schreiben", archiv.get());
  archiv.release();  // closed: nothing left to discard
  return Bytes(speicher.get());
}

}  // namespace transfer
