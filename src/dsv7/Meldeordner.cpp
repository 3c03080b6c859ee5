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
  const auto datei = [&](std::string_view name) { return ordner / PfadAusUtf8(name); };
  LegeSatzdateiAn(datei(meet::Dateiname::Veranstaltung), std::vector{d.Veranstaltung});
  LegeSatzdateiAn(datei(meet::Dateiname::Wettkaempfe), d.Wettkaempfe);
  LegeSatzdateiAn(datei(meet::Dateiname::Meldegeld), d.Meldegelder);
  LegeSatzdateiAn(datei(meet::Dateiname::Verein), std::vector{d.Empfaenger});
  ErsetzeDatei(datei(Definitionsdatei), liste);
  for (const Verweis& v : verweise) LegeVerweisAn(PfadAusUtf8(v.Ziel), datei(v.Name));
}

// After a failure: the half-built folder goes. What cannot be removed stays under its
// ".neu-" name, where it disturbs nothing; the failure itself is what the user hears of.
void Raeume(const std::filesystem::path& ordner) noexcept {
  std::error_code code;
  for (std::filesystem::directory_iterator it(ordner, code), ende; !code && it != ende; it.increment(code)) {
    try {
      Loesche(it->path());
    } catch (const Dateifehler&) {
    }
  }
  try {
    Loesche(ordner);
  } catch (const Dateifehler&) {
  }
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
  const std::filesystem::path bau = LegeBauordnerAn(ziel);
  try {
    SchreibeInhalt(bau, dateien, liste, verweise);
    BenenneUmOhneErsetzen(bau, ziel);
  } catch (const Dateifehler& fehler) {
    Raeume(bau);
    if (OrdnerKamDazwischen(fehler)) throw std::runtime_error(Text(Textart::OrdnerBesteht, sprache, {PfadAlsUtf8(ziel)}));
    // The user knows the folder by the name it was to get, not by the one it was built under.
    throw Dateifehler(Dateischritt::OrdnerAnlegen, ziel, fehler.code());
  } catch (...) {
    Raeume(bau);
    throw;
  }
  return dateien.Hinweise;
}

}  // namespace dsv7
