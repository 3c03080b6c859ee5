/*
 * Checks the folder at start-up and words what is wrong with it. Fehlende does the looking for
 * both missing-file functions and joins the list texts, so an empty result means that nothing is
 * missing. PruefeMeldeordner goes through the same table of meet files but returns nothing, so a
 * failure can reach its caller only as an exception. The remaining functions supply the message
 * texts and the scale pair.
 */
#include "meet/Startpruefung.h"

#include "basis/Datei.h"
#include "basis/Texte.h"
#include "meet/Dateinamen.h"

using namespace basis;

namespace meet {

namespace {

struct Pruefdatei {
  std::string datei, listentext;
};

// The organizer's data files in check order, under the names every other part looks for,
// with their list texts.
const Pruefdatei Meetdateien[] = {
    {std::string(Dateiname::Verein), "m-Verein.dat  "},
    {std::string(Dateiname::Meldegeld), "MeldGeld.dat  "},
    {std::string(Dateiname::Veranstaltung), "Veranst.Tit  "},
    {std::string(Dateiname::Wettkaempfe), "WkTitel.dat  "},
};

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

bool PfadZuLang(const std::filesystem::path& verzeichnis) {
  // Measures the folder with a 120-character name below Export, not alone, so room for the files
  // written there counts too.
  return !PfadMoeglich(verzeichnis / "Export" / std::string(120, 'x'));
}

void PruefeMeldeordner(const std::filesystem::path& ordner) {
  for (const Pruefdatei& p : Meetdateien) Datei(FindeDatei(ordner, p.datei)).Schliesse();
  PruefeSchreibbar(ordner);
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

// The screen size picks the side, the client size gives the numerator. 1920 x 1080 compares 691200
// < 794880 and scales by client height over 414; 1024 x 768 compares 491520 with 423936 and scales
// by client width over 640, as a tie would.
Skalierungspaar BerechneSkalierung(int schirmBreite, int schirmHoehe, int clientBreite, int clientHoehe) {
  // H / 414 < W / 640 without division
  if (static_cast<long long>(schirmHoehe) * 640 < static_cast<long long>(schirmBreite) * 414)
    return {clientHoehe, 414};
  return {clientBreite, 640};
}

}  // namespace meet
