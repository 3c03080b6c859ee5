#include "ordnerbau/Meldeordneranlage.h"

#include <filesystem>
#include <new>
#include <stdexcept>

#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Pfade.h"
#include "dsv7/Definitionsdatei.h"
#include "dsv7/Fehlertexte.h"
#include "meet/Dateinamen.h"
#include "ordnerbau/Veranstaltungsdateien.h"

using namespace basis;
using namespace dsv7;

namespace ordnerbau {

namespace {

void SchreibeInhalt(const std::filesystem::path& ordner, const Veranstaltungsdateien& d, const Definitionsdatei& liste,
                    const std::vector<Verweis>& verweise) {
  const auto datei = [&](std::string_view name) { return ordner / PfadAusUtf8(name); };
  LegeSatzdateiAn(datei(meet::Dateiname::Veranstaltung), std::vector{d.Veranstaltung});
  LegeSatzdateiAn(datei(meet::Dateiname::Wettkaempfe), d.Wettkaempfe);
  LegeSatzdateiAn(datei(meet::Dateiname::Meldegeld), d.Meldegelder);
  LegeSatzdateiAn(datei(meet::Dateiname::Verein), std::vector{d.Empfaenger});
  ErsetzeDatei(datei(Definitionsdateiname(liste.Liste.Version)), liste.Text);
  for (const Verweis& v : verweise) LegeVerweisAn(PfadAusUtf8(v.Ziel), datei(v.Name));
}

// The rename into place found the name taken: someone made the folder meanwhile.
bool OrdnerKamDazwischen(const Dateifehler& fehler) {
  return fehler.Schritt() == Dateischritt::Umbenennen && fehler.code() == std::errc::file_exists;
}

[[noreturn]] void Wirf(Textart art, Sprache sprache, const std::filesystem::path& pfad = {}) {
  throw Listenfehler(art, {PfadAlsUtf8(pfad)}, sprache);
}

// The folder to be made, given as the user may write it ("Meldungen/Adorf/").
std::filesystem::path Zielordner(const std::filesystem::path& ziel, Sprache sprache) {
  if (ziel.empty()) Wirf(Textart::KeinOrdnerAngegeben, sprache);
  const std::filesystem::path ordner = ziel.has_filename() ? ziel : ziel.parent_path();
  if (Belegt(ordner)) Wirf(Textart::OrdnerBesteht, sprache, ordner);
  const std::filesystem::path oben = ordner.has_parent_path() ? ordner.parent_path() : ".";
  if (!OrdnerExistiert(oben)) Wirf(Textart::OberordnerFehlt, sprache, oben);
  return ordner;
}

// Beside the list, named after it.
std::filesystem::path Nebenordner(const std::filesystem::path& liste) {
  std::filesystem::path name = liste.stem();
  if (name == liste.filename()) name += "-Meldeordner";
  return liste.parent_path() / name;
}

}  // namespace

GeoeffneterOrdner LegeMeldeordnerAn(const std::filesystem::path& quelle, const std::filesystem::path& zielAngabe,
                                    Sprache sprache, const std::vector<Verweis>& verweise) {
  if (quelle.empty()) Wirf(Textart::KeineListeAngegeben, sprache);
  const std::filesystem::path ziel = Zielordner(zielAngabe, sprache);
  const Definitionsdatei liste = LiesDefinitionsdatei(quelle, Lage::Nutzerdatei, sprache);
  Veranstaltungsdateien dateien;
  try {
    dateien = BaueVeranstaltungsdateien(liste.Liste);
  } catch (const std::bad_alloc&) {
    ZuWenigSpeicher(quelle, sprache);
  }
  RaeumeBauordnerReste(ziel);  // of imports killed before
  const std::filesystem::path bau = LegeBauordnerAn(ziel);
  try {
    {
      // Held while the folder is built, so that no other import takes it for a leftover;
      // given up before the rename, which Windows refuses for a folder with an open file.
      const Ordnersperre sperre(bau);
      SchreibeInhalt(bau, dateien, liste, verweise);
    }
    BenenneUmOhneErsetzen(bau, ziel);
  } catch (const Dateifehler& fehler) {
    // After a failure the half-built folder goes; the failure itself is what the user hears of.
    EntferneBauordner(bau);
    if (OrdnerKamDazwischen(fehler)) Wirf(Textart::OrdnerBesteht, sprache, ziel);
    // The user knows the folder by the name it was to get, not by the one it was built under.
    throw Dateifehler(Dateischritt::OrdnerAnlegen, ziel, fehler.code());
  } catch (...) {
    EntferneBauordner(bau);
    throw;
  }
  return {ziel, dateien.Hinweise};
}

GeoeffneterOrdner OeffneMeldeordner(const std::filesystem::path& liste, const std::filesystem::path& ziel, Sprache sprache,
                                    const std::vector<Verweis>& verweise) {
  if (liste.empty()) Wirf(Textart::KeineListeAngegeben, sprache);
  const std::filesystem::path eigener = liste.parent_path();
  if (IstDefinitionsdateiname(liste.filename()) && Belegt(FindeDatei(eigener, meet::Dateiname::Veranstaltung)))
    return {eigener, {}};
  const std::filesystem::path ordner = ziel.empty() ? Nebenordner(liste) : ziel;
  if (!Belegt(ordner)) return LegeMeldeordnerAn(liste, ordner, sprache, verweise);
  const std::filesystem::path behalten = FindeDefinitionsdatei(ordner);
  if (behalten.empty() || LiesDefinitionsdatei(liste, Lage::Nutzerdatei, sprache).Text !=
                              LiesDefinitionsdatei(behalten, Lage::ImOrdner, sprache).Text)
    Wirf(Textart::OrdnerNichtAusDerListe, sprache, ordner);
  return {ordner, {}};
}

}  // namespace ordnerbau
