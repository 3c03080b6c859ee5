#pragma once
// The start-up rules that need no window: the distribution check, the path length, the
// texts of the start-up messages, the scale pair and the version text.

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "basis/Datei.h"

namespace shell {

// The list of missing distribution files of the folder, in check order, each list
// text followed by two blanks; empty when the distribution is complete. programmdatei
// is the running program's own file name. Names are found whatever their case; a name
// that is there counts, whatever stands under it (PruefeMeldeordner looks closer).
std::string FehlendeDateien(const std::filesystem::path& ordner, const std::string& programmdatei);
// The same for the organizer's four data files alone.
std::string FehlendeMeetdateien(const std::filesystem::path& ordner);

// Whether the system finds the paths of the files the program writes in the folder too
// long (the longest, in Export, stood in for by a name of 120 characters). The program has
// no limit of its own: the folder may lie as deep as the system allows.
bool PfadZuLang(const std::filesystem::path& verzeichnis);

// Whether the meet folder can be worked in: the organizer's data files are regular files
// inside it, and new files can be saved in it. Throws Dateifehler otherwise.
void PruefeMeldeordner(const std::filesystem::path& ordner);

// The folder's lock, held for as long as the program works there. The first instance in
// the folder removes what killed saves and transfers left in it and in its Export.
std::unique_ptr<basis::Ordnersperre> BelegeMeldeordner(const std::filesystem::path& ordner);

// The start-up messages; lines separated by line feeds; verzeichnis in Windows-1252.
std::string FehlendeDateienText(std::string_view verzeichnis, std::string_view liste);
std::string PfadZuLangText(std::string_view verzeichnis);
std::string ArialFehltText();

struct Skalierungspaar {
  int Zaehler, Nenner;
};
// From the full screen size and the maximized main screen's client size: the limiting
// dimension of the screen maps the 640 x 414 design onto it.
Skalierungspaar BerechneSkalierung(int schirmBreite, int schirmHoehe, int clientBreite, int clientHoehe);

// The version number with three decimals and a point after the first one: 3.101 -> "3.1.01".
std::string Versionstext(double version);
inline constexpr double Programmversion = 3.101;

}  // namespace shell
