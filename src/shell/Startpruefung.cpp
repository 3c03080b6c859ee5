/*
 * Decides at start-up what is missing from the program's folder, whether its path leaves room for
 * written files and how the design is scaled. The completeness check runs tables of file names
 * through one shared search and returns a text to display, not an error. Folder check and lock
 * touch the file system; the message, scale and version functions compute from their arguments
 * alone.
 */
#include "shell/Startpruefung.h"

#include <cstdio>

#include "basis/Datei.h"
#include "basis/Texte.h"
#include "meet/Anwendung.h"
#include "transfer/Exportnamen.h"

using namespace basis;

namespace shell {

namespace {

struct Pruefdatei {
  std::string datei, listentext;
};

// The organizer's data files in check order, under the names every other part looks for,
// with their list texts.
const Pruefdatei Meetdateien[] = {
    {std::string(meet::Dateiname::Verein), "m-Verein.dat  "},
    {std::string(meet::Dateiname::Meldegeld), "MeldGeld.dat  "},
    {std::string(meet::Dateiname::Veranstaltung), "Veranst.Tit  "},
    {std::string(meet::Dateiname::Wettkaempfe), "WkTitel.dat  "},
};

// Joins the list texts of the names not found. Each text brings its own trailing blanks, so no
// separator is added, and an empty result means that nothing is missing.
template <class Liste>
std::string Fehlende(const std::filesystem::path& ordner, const Liste& pruefliste) {
  std::string liste;
  for (const Pruefdatei& p : pruefliste)
    if (!Belegt(FindeDatei(ordner, p.datei))) liste += p.listentext;
  return liste;
}

}  // namespace

std::string FehlendeDateien(const std::filesystem::path& ordner, const std::string& programmdatei) {
  // The library file of the old Zip component is no longer needed: the archive code is
  // part of the program.
  const Pruefdatei programm[] = {
      {programmdatei, programmdatei + "  "},
      {"Trans-D.hlp", "Trans-D.hlp  "},
      {"Trans-E.hlp", "Trans-E.hlp  "},
      {"Trans-F.hlp", "Trans-F.hlp  "},
  };
  return Fehlende(ordner, programm) + FehlendeMeetdateien(ordner);
}

std::string FehlendeMeetdateien(const std::filesystem::path& ordner) { return Fehlende(ordner, Meetdateien); }

// Tests a made-up path and creates nothing.
bool PfadZuLang(const std::filesystem::path& verzeichnis) {
  return !PfadMoeglich(verzeichnis / "Export" / std::string(120, 'x'));
}

void PruefeMeldeordner(const std::filesystem::path& ordner) {
  for (const Pruefdatei& p : Meetdateien) Datei(FindeDatei(ordner, p.datei)).Schliesse();
  PruefeSchreibbar(ordner);
}

std::unique_ptr<Ordnersperre> BelegeMeldeordner(const std::filesystem::path& ordner) {
  // The clean-up goes to the lock as a callback, since leftovers may only be removed when no other
  // instance works in the folder.
  return std::make_unique<Ordnersperre>(ordner, [&] {
    RaeumeReste(ordner);
    if (const std::filesystem::path exportordner = transfer::Exportordner(ordner); OrdnerExistiert(exportordner))
      RaeumeReste(exportordner);
  });
}

std::string FehlendeDateienText(std::string_view verzeichnis, std::string_view liste) {
  return "Directory of TRANSFER.EXE\nwas not found correctly !\n\n( " + std::string(verzeichnis) + " )\n(  " +
         std::string(liste) + " )";
}

std::string PfadZuLangText(std::string_view verzeichnis) {
  return "Path of TRANSFER.EXE\nis too long !\n\n( " + std::string(verzeichnis) +
         " )\nPlease choose a shorter Pathname.";
}

std::string ArialFehltText() { return "The Windows-Font ARIAL was not found.\n\nPlease install this font."; }

// Example: for 1920 x 1080, 1080 * 640 = 691200 is less than 1920 * 414 = 794880, so the height
// limits. For 1024 x 768, 491520 is not less than 423936, so the width does; a tie also goes to
// the width.
Skalierungspaar BerechneSkalierung(int schirmBreite, int schirmHoehe, int clientBreite, int clientHoehe) {
  // H / 414 < W / 640 without division
  if (static_cast<long long>(schirmHoehe) * 640 < static_cast<long long>(schirmBreite) * 414)
    return {clientHoehe, 414};
  return {clientBreite, 640};
}

std::string Versionstext(double version) {
  char zahl[32];
  std::snprintf(zahl, sizeof zahl, "%.3f", version);
  std::string text = zahl;
  // "3.101" has its point at 1, so the second one goes in at 3. Without a '.' in the number the
  // text stays as printed.
  const std::size_t punkt = text.find('.');
  if (punkt != std::string::npos && punkt + 2 <= text.size()) text.insert(punkt + 2, ".");
  return text;
}

}  // namespace shell
