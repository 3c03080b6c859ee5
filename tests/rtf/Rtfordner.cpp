#include "Rtfordner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Win1252.h"

using namespace basis;

namespace fs = std::filesystem;

Rtfszenario::Rtfszenario() {
  verein.Vereinsname = Win1252("SC \\Möwe{1921} e.V.");
  verein.Verband = "#17";
  verein.Partner = Win1252("Jörg Übel");
  verein.Strasse = "Am Bad 3";
  verein.PLZ = "06108";
  verein.Ort = "Halle";
  verein.Land = "Germany";
  verein.Telefon = "+49 345 1234";
  verein.Fax = "???";
  verein.eMail = "meldung@scmoewe.example";
  verein.ID = "1234";
}

namespace {

entries::Meldungsliste Slots(const std::vector<std::pair<int, std::string>>& starts, entries::Meldungsliste slots) {
  for (std::size_t i = 0; i < starts.size() && i < slots.size(); ++i)
    slots[i] = {static_cast<std::int16_t>(starts[i].first), starts[i].second};
  return slots;
}

}  // namespace

entries::EinzelDatensatz Schwimmer(const std::string& name, const std::string& vorname, const std::string& jahrgang,
                          const std::vector<std::pair<int, std::string>>& starts) {
  entries::EinzelDatensatz e = entries::EinzelVorlage();
  e.SatzNr = 1;
  e.Familienname = Win1252(name);
  e.Vorname = Win1252(vorname);
  e.WkPass = "P" + jahrgang;
  e.Jahrgang = jahrgang;
  e.Meldungen = Slots(starts, e.Meldungen);
  return e;
}

entries::StaffelDatensatz Staffel(int nummer, const std::string& altersklasse, const std::vector<std::pair<int, std::string>>& starts) {
  entries::StaffelDatensatz s = entries::StaffelVorlage();
  s.SatzNr = 1;
  s.StaffelNummer = static_cast<std::uint8_t>(nummer);
  s.Altersklasse = Win1252(altersklasse);
  s.Geschlecht = 'X';
  s.Meldungen = Slots(starts, s.Meldungen);
  return s;
}

void SchreibeSzenario(const Testordner& ordner, const Rtfszenario& s) {
  SchreibeSatz(ordner.Datei("M_Verein.dat"), 1, s.verein);
  std::vector<officials::KampfrichterDatensatz> kampfrichter{officials::KampfrichterFueller()};
  kampfrichter.insert(kampfrichter.end(), s.kampfrichter.begin(), s.kampfrichter.end());
  LegeSatzdateiAn(ordner.Datei("Kari.Dat"), kampfrichter);
  std::vector<entries::EinzelDatensatz> einzel{entries::EinzelVorlage()};
  einzel.insert(einzel.end(), s.einzel.begin(), s.einzel.end());
  LegeSatzdateiAn(ordner.Datei("EMeldung.Dat"), einzel);
  std::vector<entries::StaffelDatensatz> staffeln{entries::StaffelVorlage()};
  staffeln.insert(staffeln.end(), s.staffeln.begin(), s.staffeln.end());
  LegeSatzdateiAn(ordner.Datei("SMeldung.Dat"), staffeln);
  LegeOrdnerAn(ordner.Datei("Export"));
}

std::vector<std::string> MitLibreOffice(const std::vector<std::string>& dateien, const std::string& format,
                                        const std::string& endung, const std::string& ziel) {
  std::random_device zufall;
  const std::string profil = (fs::temp_directory_path() / ("lo-" + std::to_string(zufall()))).string();
  std::string befehl = "soffice -env:UserInstallation=file://" + profil + " --headless --convert-to '" + format +
                       "' --outdir '" + ziel + "'";
  for (const auto& d : dateien) befehl += " '" + d + "'";
  befehl += " >/dev/null 2>&1";
  const int ergebnis = std::system(befehl.c_str());
  std::error_code egal;
  fs::remove_all(profil, egal);
  if (ergebnis != 0) throw std::runtime_error("soffice failed: " + befehl);
  std::vector<std::string> ausgaben;
  for (const auto& d : dateien) ausgaben.push_back(ziel + "/" + fs::path(d).stem().string() + endung);
  return ausgaben;
}

int PdfSeitenzahl(const std::string& pdf) {
  std::FILE* aus = popen(("pdfinfo '" + pdf + "' 2>/dev/null").c_str(), "r");
  char zeile[256];
  int seiten = -1;
  while (aus && std::fgets(zeile, sizeof zeile, aus))
    if (std::string(zeile).starts_with("Pages:")) seiten = std::atoi(zeile + 6);
  if (aus) pclose(aus);
  return seiten;
}
