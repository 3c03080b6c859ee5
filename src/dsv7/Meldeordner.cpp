#include "dsv7/Meldeordner.h"

#include <filesystem>
#include <stdexcept>

#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Pfade.h"
#include "dsv7/Definitionsliste.h"
#include "dsv7/Fehlertexte.h"
#include "dsv7/Veranstaltungsdateien.h"
#include "meet/Anwendung.h"

using namespace basis;

namespace dsv7 {

namespace {

void SchreibeInhalt(const std::filesystem::path& ordner, const Veranstaltungsdateien& d, const std::string& liste,
                    const std::vector<Verweis>& verweise) {
  const auto datei = [&](std::string_view name) { return ordner / name; };
  LegeSatzdateiAn(datei(meet::Dateiname::Veranstaltung), std::vector{d.Veranstaltung});
  LegeSatzdateiAn(datei(meet::Dateiname::Wettkaempfe), d.Wettkaempfe);
  LegeSatzdateiAn(datei(meet::Dateiname::Meldegeld), d.Meldegelder);
  LegeSatzdateiAn(datei(meet::Dateiname::Verein), std::vector{d.Empfaenger});
  ErsetzeDatei(datei(Definitionsdatei), liste);
  for (const Verweis& v : verweise) LegeVerweisAn(v.Ziel, datei(v.Name));
}

// The rename into place found the name taken: someone made the folder meanwhile.
bool OrdnerKamDazwischen(const Dateifehler& fehler) {
  return fehler.Schritt() == Dateischritt::Umbenennen && fehler.code() == std::errc::file_exists;
}

}  // namespace

std::vector<std::string> LegeMeldeordnerAn(const std::filesystem::path& quelle, const std::filesystem::path& ziel, char sprache,
                                           const std::vector<Verweis>& verweise) {
  if (Belegt(ziel)) throw std::runtime_error(Text(Textart::OrdnerBesteht, sprache, {PfadAlsUtf8(ziel)}));
  const std::string liste = LiesGanzeDatei(quelle);
  const Veranstaltungsdateien dateien = BaueVeranstaltungsdateien(LiesDefinitionsliste(liste, sprache), sprache);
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
    if (OrdnerKamDazwischen(fehler)) throw std::runtime_error(Text(Textart::OrdnerBesteht, sprache, {PfadAlsUtf8(ziel)}));
    // The user knows the folder by the name it was to get, not by the one it was built under.
    throw Dateifehler(Dateischritt::OrdnerAnlegen, ziel, fehler.code());
  } catch (...) {
    EntferneBauordner(bau);
    throw;
  }
  return dateien.Hinweise;
}

}  // namespace dsv7
