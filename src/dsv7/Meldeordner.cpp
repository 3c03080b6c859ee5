#include "dsv7/Meldeordner.h"

#include <filesystem>
#include <stdexcept>

#include "dsv7/Definitionsliste.h"
#include "dsv7/Fehlertexte.h"
#include "dsv7/Veranstaltungsdateien.h"
#include "shell/Anwendung.h"
#include "shell/Datei.h"
#include "shell/Datensatzdatei.h"

namespace dsv7 {

namespace {

bool Belegt(const std::string& pfad) {
  std::error_code code;
  return std::filesystem::exists(std::filesystem::symlink_status(pfad, code));
}

// A name beside ziel that nothing uses yet.
std::string Bauname(const std::string& ziel) {
  for (int n = 1;; ++n) {
    const std::string name = ziel + ".neu" + (n == 1 ? "" : std::to_string(n));
    if (!Belegt(name)) return name;
  }
}

void SchreibeInhalt(const std::string& ordner, const Veranstaltungsdateien& d, const std::string& liste,
                    const std::vector<Verweis>& verweise) {
  const auto datei = [&](std::string_view name) { return ordner + "/" + std::string(name); };
  LegeSatzdateiAn(datei(Dateiname::Veranstaltung), std::vector{d.Veranstaltung});
  LegeSatzdateiAn(datei(Dateiname::Wettkaempfe), d.Wettkaempfe);
  LegeSatzdateiAn(datei(Dateiname::Meldegeld), d.Meldegelder);
  LegeSatzdateiAn(datei(Dateiname::Verein), std::vector{d.Empfaenger});
  ErsetzeDatei(datei(Definitionsdatei), liste);
  for (const Verweis& v : verweise) LegeVerweisAn(v.Ziel, datei(v.Name));
}

// After a failure: the half-built folder goes. What cannot be removed stays under its
// ".neu" name, where it disturbs nothing; the failure itself is what the user hears of.
void Raeume(const std::string& ordner) noexcept {
  std::error_code code;
  for (std::filesystem::directory_iterator it(ordner, code), ende; !code && it != ende; it.increment(code)) {
    try {
      Loesche(it->path().string());
    } catch (const std::exception&) {
    }
  }
  try {
    Loesche(ordner);
  } catch (const std::exception&) {
  }
}

}  // namespace

std::vector<std::string> LegeMeldeordnerAn(const std::string& quelle, const std::string& ziel, char sprache,
                                           const std::vector<Verweis>& verweise) {
  if (Belegt(ziel)) throw std::runtime_error(Text(Textart::OrdnerBesteht, sprache, {ziel}));
  const std::string liste = LiesGanzeDatei(quelle);
  const Veranstaltungsdateien dateien = BaueVeranstaltungsdateien(LiesDefinitionsliste(liste, sprache), sprache);
  const std::string bau = Bauname(ziel);
  LegeOrdnerAn(bau);
  try {
    SchreibeInhalt(bau, dateien, liste, verweise);
    BenenneUmOhneErsetzen(bau, ziel);
  } catch (const std::system_error& fehler) {
    Raeume(bau);
    if (fehler.code() == std::errc::file_exists) throw std::runtime_error(Text(Textart::OrdnerBesteht, sprache, {ziel}));
    throw;
  } catch (...) {
    Raeume(bau);
    throw;
  }
  return dateien.Hinweise;
}

}  // namespace dsv7
