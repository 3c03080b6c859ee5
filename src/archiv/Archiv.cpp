/*
 * Reads and builds Zip archives with libzip wholly in memory, from and to byte strings. Unpacking
 * counts the entries that matter, checks the stated size of the single one and only then unpacks
 * it; a bad archive comes back as a result value. Packing adds each file to an archive on a memory
 * source, closes it and reads the finished bytes back out, and a failing libzip step there throws
 * Archivfehler.
 */
#include "archiv/Archiv.h"

#include <zip.h>

#include <memory>
#include <optional>
#include <stdexcept>

namespace archiv {

namespace {

constexpr zip_uint32_t Kompressionsstufe = 6;

// libzip builds the archive in memory; the transfer saves it through the file module like
// every other file of the program.
[[noreturn]] void ArchivFehler(Archivfehler::Schritt schritt, const std::string& eintrag, zip_error_t* fehler) {
  // Copied before the error is released, since libzip's text belongs to it.
  const std::string system = zip_error_strerror(fehler);
  zip_error_fini(fehler);
  throw Archivfehler(schritt, eintrag, system);
}

// The archive keeps its own error, so its two codes are copied into a separate one, which the
// overload above may release.
[[noreturn]] void ArchivFehler(Archivfehler::Schritt schritt, const std::string& eintrag, zip_t* archiv) {
  zip_error_t fehler;
  zip_error_init(&fehler);
  zip_error_set(&fehler, zip_error_code_zip(zip_get_error(archiv)), zip_error_code_system(zip_get_error(archiv)));
  ArchivFehler(schritt, eintrag, &fehler);
}

// The word list follows the order of Schritt: Schreiben is 3 and gives "Zip-Archiv schreiben:
// ...". Slot 0 stays empty because Eintrag puts the entry's name there.
std::string Wortlaut(Archivfehler::Schritt schritt, const std::string& eintrag, const std::string& system) {
  const char* was[] = {"", "lesen", "anlegen", "schreiben"};
  return "Zip-Archiv " + (schritt == Archivfehler::Schritt::Eintrag ? eintrag : was[static_cast<int>(schritt)]) + ": " +
         system;
}

struct Verwerfen {
  void operator()(zip_t* archiv) const { zip_discard(archiv); }
};
struct Freigeben {
  void operator()(zip_source_t* quelle) const { zip_source_free(quelle); }
};

// The bytes are not copied: libzip reads them at zip_close, so inhalt must stay valid until then.
// A name added twice leaves one entry, with the later bytes.
void FuegeHinzu(zip_t* archiv, const std::string& name, std::string_view inhalt) {
  zip_source_t* quelle = zip_source_buffer(archiv, inhalt.data(), inhalt.size(), 0);
  if (!quelle) ArchivFehler(Archivfehler::Schritt::Eintrag, name, archiv);
  const zip_int64_t index = zip_file_add(archiv, name.c_str(), quelle, ZIP_FL_OVERWRITE | ZIP_FL_ENC_RAW);
  if (index < 0) {
    // Only a successful zip_file_add takes the source over; after a failure it is still ours to
    // free.
    zip_source_free(quelle);
    ArchivFehler(Archivfehler::Schritt::Eintrag, name, archiv);
  }
  if (zip_set_file_compression(archiv, static_cast<zip_uint64_t>(index), ZIP_CM_DEFLATE, Kompressionsstufe) < 0)
    ArchivFehler(Archivfehler::Schritt::Eintrag, name, archiv);
}

// The bytes of the finished archive in the memory source.
std::string Bytes(zip_source_t* quelle) {
  zip_stat_t angaben;
  zip_stat_init(&angaben);
  if (zip_source_stat(quelle, &angaben) < 0 || !(angaben.valid & ZIP_STAT_SIZE) || zip_source_open(quelle) < 0)
    ArchivFehler(Archivfehler::Schritt::Lesen, "", zip_source_error(quelle));
  std::string bytes(angaben.size, '\0');
  const zip_int64_t gelesen = zip_source_read(quelle, bytes.data(), bytes.size());
  zip_source_close(quelle);
  // A failed read (-1) and a short one both differ from the size.
  if (gelesen != static_cast<zip_int64_t>(bytes.size()))
    ArchivFehler(Archivfehler::Schritt::Lesen, "", zip_source_error(quelle));
  return bytes;
}

// "liste.txt" and "ordner/liste.txt" count; "ordner/" and "__MACOSX/._liste.txt" do not, nor does
// an entry whose name libzip cannot give (null).
bool ZaehltMit(const char* name) {
  const std::string_view n = name ? name : "";
  return !n.empty() && !n.ends_with('/') && !n.starts_with("__MACOSX/");
}

// The entry's bytes, or nothing where the archive is damaged (a wrong checksum among it).
std::optional<std::string> Eintrag(zip_t* archiv, zip_uint64_t index, zip_uint64_t groesse) {
  zip_file_t* datei = zip_fopen_index(archiv, index, 0);
  if (!datei) return std::nullopt;
  std::string inhalt(groesse, '\0');
  const zip_int64_t gelesen = zip_fread(datei, inhalt.data(), groesse);
  // The close stands first in the condition so that it also runs after a failed read.
  const bool ganz = zip_fclose(datei) == 0 && gelesen == static_cast<zip_int64_t>(groesse);
  return ganz ? std::optional(std::move(inhalt)) : std::nullopt;
}

}  // namespace

// The base is built before the members, so Wortlaut reads both strings before they are moved from.
Archivfehler::Archivfehler(Schritt schritt, std::string eintrag, std::string system)
    : std::runtime_error(Wortlaut(schritt, eintrag, system)),
      schritt_(schritt),
      eintrag_(std::move(eintrag)),
      system_(std::move(system)) {}

Entpackt EinzigeDatei(std::string_view bytes, std::uint64_t hoechstens) {
  Entpackt e;
  zip_error_t fehler;
  zip_error_init(&fehler);
  zip_source_t* quelle = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &fehler);
  zip_t* offen = quelle ? zip_open_from_source(quelle, ZIP_RDONLY, &fehler) : nullptr;
  zip_error_fini(&fehler);
  if (!offen) {
    // An archive that failed to open has not taken the source over; an opened one frees it itself.
    if (quelle) zip_source_free(quelle);
    e.Ergebnis = Entpackt::Ergebnis::Beschaedigt;
    return e;
  }
  std::unique_ptr<zip_t, Verwerfen> archiv(offen);
  std::optional<zip_uint64_t> einzige;
  const zip_int64_t anzahl = zip_get_num_entries(archiv.get(), 0);
  for (zip_int64_t i = 0; i < anzahl; ++i)
    if (ZaehltMit(zip_get_name(archiv.get(), static_cast<zip_uint64_t>(i), ZIP_FL_ENC_RAW))) {
      ++e.Dateien;
      // Holds the last entry that counts, and is used only where Dateien is 1.
      einzige = static_cast<zip_uint64_t>(i);
    }
  zip_stat_t angaben;
  zip_stat_init(&angaben);
  if (e.Dateien != 1) {
    e.Ergebnis = Entpackt::Ergebnis::NichtEineDatei;
  } else if (zip_stat_index(archiv.get(), *einzige, 0, &angaben) < 0 || !(angaben.valid & ZIP_STAT_SIZE)) {
    e.Ergebnis = Entpackt::Ergebnis::Beschaedigt;
  } else if (angaben.size > hoechstens) {
    // Checked before Eintrag allocates that many bytes: with hoechstens 1000, an entry of 1000 is
    // unpacked and one of 1001 is not.
    e.Ergebnis = Entpackt::Ergebnis::ZuGross;
  } else if (std::optional<std::string> inhalt = Eintrag(archiv.get(), *einzige, angaben.size)) {
    e.Inhalt = std::move(*inhalt);
  } else {
    e.Ergebnis = Entpackt::Ergebnis::Beschaedigt;
  }
  return e;
}

std::string Archivinhalt(const std::vector<Archivdatei>& dateien) {
  zip_error_t fehler;
  zip_error_init(&fehler);
  // Declared before archiv, so it is released after it on every way out.
  std::unique_ptr<zip_source_t, Freigeben> speicher(zip_source_buffer_create(nullptr, 0, 0, &fehler));
  if (!speicher) ArchivFehler(Archivfehler::Schritt::Anlegen, "", &fehler);
  zip_source_keep(speicher.get());  // stays when the archive is closed, to be read out
  std::unique_ptr<zip_t, Verwerfen> archiv(zip_open_from_source(speicher.get(), ZIP_TRUNCATE, &fehler));
  if (!archiv) {
    zip_source_free(speicher.get());  // the reference the archive would have taken
    ArchivFehler(Archivfehler::Schritt::Anlegen, "", &fehler);
  }
  zip_error_fini(&fehler);
  for (const Archivdatei& datei : dateien) FuegeHinzu(archiv.get(), datei.name, datei.inhalt);
  // The packing itself happens here. A failed close leaves the archive open, so its error can
  // still be read and archiv discards it.
  if (zip_close(archiv.get()) < 0) ArchivFehler(Archivfehler::Schritt::Schreiben, "", archiv.get());
  archiv.release();  // closed: nothing left to discard
  return Bytes(speicher.get());
}

}  // namespace archiv
