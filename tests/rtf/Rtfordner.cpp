/*
 * Prepares the folder the RTF tests work in and runs the outside programs that read the results.
 * The conversion and the page count go through the shell with paths in single quotes, so a path
 * must not contain one itself. A failed conversion throws, while a failed page count shows as -1.
 */
#include "Rtfordner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <stdexcept>

#include "basis/Datei.h"

namespace fs = std::filesystem;

Meldeszenario Rtfszenario() {
  Meldeszenario s;
  // Backslash, braces and umlaut in the club name make every document built from this scenario
  // exercise the escaping.
  s.verein = VereinsSatz({.Vereinsname = "SC \\Möwe{1921} e.V.",
                          .Verband = "#17",
                          .Partner = "Jörg Übel",
                          .Strasse = "Am Bad 3",
                          .PLZ = "06108",
                          .Ort = "Halle",
                          .Telefon = "+49 345 1234",
                          .eMail = "meldung@scmoewe.example"});
  s.kampfrichter.clear();
  s.einzel.clear();
  s.staffel.clear();
  return s;
}

void SchreibeSzenario(const Testordner& ordner, const Meldeszenario& s) {
  SchreibeMeldungen(ordner, s);

using namespace basis;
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
  // Removed before the result is checked, so a failed run leaves no profile behind; the error code
  // keeps a failed removal from throwing.
  fs::remove_all(profil, egal);
  if (ergebnis != 0) throw std::runtime_error("soffice failed: " + befehl);
  std::vector<std::string> ausgaben;
  // soffice names its output after the input's stem, so Export/Liste-1.rtf becomes
  // ziel/Liste-1.pdf. Inputs need different stems.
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
