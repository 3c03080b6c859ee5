#pragma once
// The little state the whole program shares: the program folder, the language, the scale
// pair and the meet title record read at start-up.

#include <filesystem>
#include <string>
#include <string_view>

#include "basis/Texte.h"
#include "meet/Dateinamen.h"
#include "meet/Veranstaltung.h"

namespace meet {

struct Anwendungszustand {
  std::filesystem::path Programmordner;  // every data file lies in it
  char Sprache = 0;            // 'D', 'E', 'F'; 0 until the user chooses a flag
  int SkalierungZaehler = 1;
  int SkalierungNenner = 1;
  VeranstaltungsDatensatz Veranstaltung;
};

Anwendungszustand& Anwendung();

// The program folder from the working directory, whole, a trailing separator removed
// unless it is the root.
std::filesystem::path ProgrammordnerAus(const std::filesystem::path& arbeitsverzeichnis);

// Path of a data file in the program folder; an existing file is found whatever the
// case of its name, a new one gets the name as given.
std::filesystem::path Pfad(std::string_view dateiname);

// The time form of the meet held in memory: whether its times carry hours.
bool ZeitenMitStunden();

}  // namespace meet
