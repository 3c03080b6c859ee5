/*
 * Takes a definition list from disk to its parsed form: the bytes are read up to a limit, unpacked
 * where they are an archive, then parsed. The same limit is handed to the unpacker, so a small
 * archive cannot grow past it. Faults found here become std::runtime_error texts that name the
 * path.
 */
#include "dsv7/Definitionsdatei.h"

#include <new>
#include <stdexcept>

#include "basis/Pfade.h"
#include "basis/Texte.h"
#include "dsv7/Fehlertexte.h"
#include "transfer/Archiv.h"

using namespace basis;

namespace dsv7 {

namespace {

[[noreturn]] void Wirf(Textart art, const std::filesystem::path& pfad, char sprache, const std::string& wert = "") {
  throw std::runtime_error(Text(art, sprache, {PfadAlsUtf8(pfad), wert}));
}

// Whole megabytes, rounded down: the limit of 16 * 1024 * 1024 bytes reads "16".
std::string Megabyte(std::uint64_t bytes) { return std::to_string(bytes / (1024 * 1024)); }

}  // namespace

std::string Definitionsdateiname(int version) { return "Wettkampfdefinitionsliste.DSV" + std::to_string(version); }

bool IstDefinitionsdateiname(const std::filesystem::path& name) {
  const std::string text = PfadAlsUtf8(name);
  return GleichOhneGrossKlein(text, Definitionsdateiname(7)) || GleichOhneGrossKlein(text, Definitionsdateiname(8));
}

std::filesystem::path FindeDefinitionsdatei(const std::filesystem::path& ordner) {
  for (int version : {8, 7})
    if (const std::filesystem::path pfad = FindeDatei(ordner, Definitionsdateiname(version)); Belegt(pfad)) return pfad;
  return {};
}

std::string Listentext(std::string bytes, const std::filesystem::path& pfad, char sprache) {
  if (bytes.size() > GroessteListe) Wirf(Textart::ListeZuGross, pfad, sprache, Megabyte(GroessteListe));
  if (!bytes.starts_with("PK")) return bytes;
  transfer::Entpackt entpackt = transfer::EinzigeDatei(bytes, GroessteListe);
  // Wirf does not return, so the cases ending in it need no break; ZuGross leaves the switch for
  // the throw below.
  switch (entpackt.Ergebnis) {
    case transfer::Entpackt::Ergebnis::Gelesen: return std::move(entpackt.Inhalt);
    case transfer::Entpackt::Ergebnis::Beschaedigt: Wirf(Textart::ArchivBeschaedigt, pfad, sprache);
    case transfer::Entpackt::Ergebnis::NichtEineDatei:
      Wirf(Textart::ArchivNichtEineListe, pfad, sprache, std::to_string(entpackt.Dateien));
    case transfer::Entpackt::Ergebnis::ZuGross: break;
  }
  Wirf(Textart::ListeZuGross, pfad, sprache, Megabyte(GroessteListe));
}

Definitionsdatei LiesDefinitionsdatei(const std::filesystem::path& pfad, Lage lage, char sprache) {
  try {
    std::optional<std::string> bytes = LiesHoechstens(pfad, GroessteListe, lage);
    // No value means that the file is larger than the limit.
    if (!bytes) Wirf(Textart::ListeZuGross, pfad, sprache, Megabyte(GroessteListe));
    Definitionsdatei datei{Listentext(std::move(*bytes), pfad, sprache), {}};
    // Parsed from the text stored in datei, since the bytes were moved on the way there.
    datei.Liste = LiesDefinitionsliste(datei.Text, sprache);
    return datei;
  } catch (const std::bad_alloc&) {
    // Unwinding has already released the partly built list, which leaves room for the message.
    ZuWenigSpeicher(pfad, sprache);
  }
}

void ZuWenigSpeicher(const std::filesystem::path& pfad, char sprache) { Wirf(Textart::ZuWenigSpeicher, pfad, sprache); }

}  // namespace dsv7
