/*
 * Assembles the list in one growing string: a fixed head, the section lines, whole events until
 * the size is reached or the event numbers run out, and the end line.
 */
#include "Definitionslisten.h"

#include <algorithm>

std::string GrosseDefinitionsliste(std::size_t bytes) {
  // With 4,500,000 bytes the division by 9999 * 45 = 449,955 gives 10 ratings an event; below
  // 449,955 it gives 0, which max lifts to 1.
  constexpr int Abschnitte = 20, HoechsteNummer = 9999;
  // about 45 bytes a rating: as many per event as make the size within the event numbers
  const std::size_t wertungen = std::max<std::size_t>(1, bytes / (HoechsteNummer * 45));
  std::string liste =
      "FORMAT:Wettkampfdefinitionsliste;8;\r\n"
      "ERZEUGER:Lastprobe;1.0;lastprobe@example.org;\r\n"
      "VERANSTALTUNG:Großes Schwimmfest;Adorf;50;AUTOMATISCH;\r\n"
      "MELDEADRESSE:Meldestelle;;;;;;;melden@adorf.example;\r\n"
      "LASTSCHRIFT:N;\r\n";
  for (int a = 1; a <= Abschnitte; ++a)
    liste += "ABSCHNITT:" + std::to_string(a) + ";" + (a < 10 ? "0" : "") + std::to_string(a) + ".03.2027;;;10:00;;\r\n";
  // The size is tested only between events, so the last event keeps all its ratings and its fee.
  for (int n = 1; n <= HoechsteNummer && liste.size() < bytes; ++n) {
    const std::string nummer = std::to_string(n);
    // Event 20, for example, is a relay in section 1 + 20 % 20 = 1, and 20 % 3 == 2 makes it M.
    const bool staffel = n % 10 == 0;
    liste += "WETTKAMPF:" + nummer + ";E;" + std::to_string(1 + n % Abschnitte) + (staffel ? ";4;" : ";;") +
             "100;F;GL;" + (n % 3 == 0 ? "X" : n % 3 == 1 ? "W" : "M") + ";SW;;;\r\n";
    for (std::size_t w = 0; w < (staffel ? 4 : wertungen); ++w) {
      const std::string jahr = std::to_string(1950 + w);
      liste += "WERTUNG:" + nummer + ";E;" + std::to_string(w + 1) + ";JG;" + jahr + ";" + jahr + ";;Jahrgang " + jahr + ";\r\n";
    }
    liste += "MELDEGELD:WKMELDEGELD;4,50;" + nummer + ";\r\n";
  }
  return liste + "DATEIENDE\r\n";
}
