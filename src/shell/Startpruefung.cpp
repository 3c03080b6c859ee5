#include "shell/Startpruefung.h"

#include <cstdio>
#include <utility>

#include "shell/Datei.h"

std::string FehlendeDateien(const std::string& ordner, const std::string& programmdatei) {
  // (file, list text); the library file of the old Zip component is no longer needed,
  // the archive code is part of the program.
  const std::pair<std::string, std::string> pruefliste[] = {
      {programmdatei, programmdatei + "  "},
      {"Trans-D.hlp", "Trans-D.hlp  "},
      {"Trans-E.hlp", "Trans-E.hlp  "},
      {"Trans-F.hlp", "Trans-F.hlp  "},
      {"m_Verein.dat", "m-Verein.dat  "},
      {"MeldGeld.dat", "MeldGeld.dat  "},
      {"Veranst.Tit", "Veranst.Tit  "},
      {"WkTitel.dat", "WkTitel.dat  "},
  };
  std::string liste;
  for (const auto& [datei, listentext] : pruefliste)
    if (!DateiExistiert(FindeDatei(ordner, datei))) liste += listentext;
  return liste;
}

bool PfadZuLang(std::string_view verzeichnis) { return verzeichnis.size() > LaengsterPfad; }

std::string FehlendeDateienText(std::string_view verzeichnis, std::string_view liste) {
  return "Directory of TRANSFER.EXE\nwas not found correctly !\n\n( " + std::string(verzeichnis) + " )\n(  " +
         std::string(liste) + " )";
}

std::string PfadZuLangText(std::string_view verzeichnis) {
  return "Path of TRANSFER.EXE\nis too long !\n\n( " + std::string(verzeichnis) +
         " )\nPlease choose a shorter Pathname.";
}

std::string ArialFehltText() { return "The Windows-Font ARIAL was not found.\n\nPlease install this font."; }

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
  const std::size_t punkt = text.find('.');
  if (punkt != std::string::npos && punkt + 2 <= text.size()) text.insert(punkt + 2, ".");
  return text;
}
