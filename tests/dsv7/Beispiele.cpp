/*
 * Supplies list texts for tests: sample files read from the DSV7_BEISPIELE folder, a minimal list
 * built in memory, and a version 8 list derived from the version 7 definition sample by checked
 * replacements.
 */
#include "Beispiele.h"

#include <stdexcept>

#include "basis/Datei.h"

using namespace basis;

std::string Beispiel(const std::string& name) { return LiesGanzeDatei(std::string(DSV7_BEISPIELE) + "/" + name); }

std::string Definitionsbeispiel() { return Beispiel("2002-03-10-Duisburg-Wk.DSV7"); }
std::string Meldelistenbeispiel() { return Beispiel("2002-03-10-Duisburg-SVHansaAdorf-Me.DSV7"); }

// Throws unless alt occurs exactly once, so a changed sample stops the test instead of leaving an
// edit out or ambiguous. The second search starts one character further and also sees overlaps:
// "aa" in "aaa" is refused.
std::string Ersetzt(std::string text, const std::string& alt, const std::string& neu) {
  const std::size_t pos = text.find(alt);
  if (pos == std::string::npos || text.find(alt, pos + 1) != std::string::npos)
    throw std::logic_error("nicht genau einmal im Text: " + alt);
  return text.replace(pos, alt.size(), neu);
}

std::string CrLfZeilen(const std::vector<std::string>& zeilen) {
  std::string text;
  for (const std::string& z : zeilen) text += z + "\r\n";
  return text;
}

// Expects bare line feeds; an existing "\r\n" would become "\r\r\n".
std::string MitCrLf(const std::string& text) {
  std::string mit;
  for (char c : text) mit += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return mit;
}

// mitte has to end with its own line feed unless it is empty, because DATEIENDE follows directly.
// Lines end in "\n" alone; MitCrLf converts them.
std::string Kurzliste(const std::string& mitte, int version) {
  return "FORMAT:Wettkampfdefinitionsliste;" + std::to_string(version) + ";\n"
         "VERANSTALTUNG:Kurztest;Adorf;25;AUTOMATISCH;\n"
         "MELDEADRESSE:Meldestelle;;;;;;;melden@adorf.example;\n"
         "ABSCHNITT:1;09.03.2002;;;10:00;;\n" +
         mitte + "DATEIENDE\n";
}

std::string Format8Beispiel() {
  std::string liste = Ersetzt(Definitionsbeispiel(), "FORMAT:Wettkampfdefinitionsliste;7;", "FORMAT:Wettkampfdefinitionsliste;8;");
  // The anchors here include "\r\n", so the sample must keep its CRLF line ends. Each replacement
  // repeats its anchor, which keeps the original line beside the added ones.
  liste = Ersetzt(liste, "MELDESCHLUSS:01.03.2002;18:00;\r\n",
                  "MELDESCHLUSS:01.03.2002;18:00;\r\n"
                  "BANKVERBINDUNG:Sparkasse Duisburg;DE12350500000000123456;DUISDE33XXX;SC Duisburg;\r\n"
                  "LASTSCHRIFT:J;\r\n");
  liste = Ersetzt(liste, "WETTKAMPF:101;F;1;;100;F;GL;W;SW;1;V;\r\n",
                  "WETTKAMPF:101;F;1;;100;F;GL;W;SW;1;V;\r\n"
                  "WETTKAMPF:6;E;2;;25;S;KB;X;KG;;;\r\n"
                  "WETTKAMPF:7;E;2;;25;S;KR;X;KG;;;\r\n"
                  "WETTKAMPF:8;E;2;;100;F;GL;D;SW;;;\r\n");
  // This anchor is just the start of a line, so the new lines go in front and the rest of the old
  // line still follows it. They refer to competition 8, added in the step before.
  liste = Ersetzt(liste, "PFLICHTZEIT:1;V;JG;0;1990;",
                  "WERTUNG:101;F;8;JG;0;9999;;OFFENE WERTUNG;\r\n"
                  "WERTUNG:8;E;9;JG;0;9999;D;OFFENE WERTUNG DIVERS;\r\n"
                  "PFLICHTZEIT:8;E;JG;0;9999;00:01:30,00;D;\r\n"
                  "PFLICHTZEIT:1;V;JG;0;1990;");
  liste = Ersetzt(liste, "MELDEGELD:WKMELDEGELD;6,00;3;\r\n",
                  "MELDEGELD:WKMELDEGELD;6,00;3;\r\n"
                  "MELDEGELD:TEILNEHMERMELDEGELD;1,50;;\r\n"
                  "MELDEGELD:ABSCHNITTSPAUSCHALE;3,00;;\r\n");
  return liste;
}
