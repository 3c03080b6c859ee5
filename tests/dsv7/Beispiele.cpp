/*
 * Supplies lists for the tests: example files read from the directory DSV7_BEISPIELE, and variants
 * built from strings.
 */
#include "Beispiele.h"

#include <stdexcept>

#include "basis/Datei.h"

using namespace basis;

std::string Beispiel(const std::string& name) { return LiesGanzeDatei(std::string(DSV7_BEISPIELE) + "/" + name); }

std::string Definitionsbeispiel() { return Beispiel("2002-03-10-Duisburg-Wk.DSV7"); }
std::string Meldelistenbeispiel() { return Beispiel("2002-03-10-Duisburg-SVHansaAdorf-Me.DSV7"); }

std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
  const std::size_t pos = text.find(alt);
  // Searching again from pos + 1 finds a second occurrence. A replacement that hit nothing would
  // leave a test checking the unchanged list.
  if (pos == std::string::npos || text.find(alt, pos + 1) != std::string::npos)
    throw std::logic_error("nicht genau einmal im Text: " + alt);
  return text.replace(pos, alt.size(), neu);
}

std::string CrLfZeilen(const std::vector<std::string>& zeilen) {
  std::string text;
  for (const std::string& z : zeilen) text += z + "\r\n";
  return text;
}

std::string MitCrLf(const std::string& text) {
  std::string mit;
  for (char c : text) mit += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return mit;
}

std::string Kurzliste(const std::string& mitte) {
  return "FORMAT:Wettkampfdefinitionsliste;7;\n"
         "VERANSTALTUNG:Kurztest;Adorf;25;AUTOMATISCH;\n"
         "MELDEADRESSE:Meldestelle;;;;;;;melden@adorf.example;\n"
         "ABSCHNITT:1;09.03.2002;;;10:00;;\n" +
         mitte + "DATEIENDE\n";
}
