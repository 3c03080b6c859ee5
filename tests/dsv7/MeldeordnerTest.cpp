#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "Beispiele.h"
#include "Fehlerinjektion.h"
#include "Kindprozess.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "dsv7/Fehlertexte.h"
#include "dsv7/Meldeordner.h"

using namespace dsv7;
namespace fs = std::filesystem;

namespace {

const std::vector<std::string> Meetdateien{"Veranst.Tit", "WkTitel.Dat", "MeldGeld.Dat", "M_Verein.dat",
                                           std::string(Definitionsdatei)};

// The names in the folder, sorted.
std::vector<std::string> Namen(const std::string& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// In a process of its own: the import from the list to the folder (the argument's lines),
// with the help file of the third line, killed before file call n (its first line).
const bool ImportAngemeldet = MeldeKindschrittAn("Import", [](const std::string& argument) {
  std::istringstream zeilen(argument);
  long n = 0;
  std::string quelle, ziel, hilfe;
  zeilen >> n;
  zeilen.ignore();
  std::getline(zeilen, quelle);
  std::getline(zeilen, ziel);
  std::getline(zeilen, hilfe);
  Fehlerinjektion::Toete(n);
  LegeMeldeordnerAn(quelle, ziel, 'D', {{"Trans-D.hlp", hilfe}});
  return 0;
});

struct Import {
  Testordner basis;
  std::string quelle = basis.Datei("2002-03-10-Duisburg-Wk.DSV7"), ziel = basis.Datei("Duisburg");
  explicit Import(const std::string& liste = Definitionsbeispiel()) { basis::ErsetzeDatei(quelle, liste); }
};

}  // namespace

TEST(Meldeordner, EinVollstaendigerOrdnerMitVerweisen) {
  Import i;
  const std::string programm = i.basis.Datei("Transfer-Programm");
  basis::ErsetzeDatei(programm, "#!");
  const auto hinweise = LegeMeldeordnerAn(i.quelle, i.ziel, 'D', {{"Transfer", programm}});
  EXPECT_TRUE(hinweise.empty());
  EXPECT_EQ(Namen(i.ziel), (std::vector<std::string>{"M_Verein.dat", "MeldGeld.Dat", "Transfer", "Veranst.Tit",
                                                      "Wettkampfdefinitionsliste.DSV7", "WkTitel.Dat"}));
  EXPECT_EQ(Inhalt(i.ziel + "/Wettkampfdefinitionsliste.DSV7"), Definitionsbeispiel());
#ifndef _WIN32  // on Windows the same file's second name, where a link is not allowed
  EXPECT_EQ(fs::read_symlink(i.ziel + "/Transfer"), programm);
#endif
  EXPECT_EQ(basis::LiesGanzeDatei(i.ziel + "/Transfer", basis::Lage::Beliebig), "#!");
  EXPECT_EQ(fs::file_size(i.ziel + "/WkTitel.Dat"), 7u * 774);
  EXPECT_EQ(fs::file_size(i.ziel + "/MeldGeld.Dat"), 7u * 6);
  EXPECT_EQ(fs::file_size(i.ziel + "/M_Verein.dat"), 380u);
  EXPECT_EQ(fs::file_size(i.ziel + "/Veranst.Tit"), 562u);
}

TEST(Meldeordner, NichtsGeschriebenBeiFehlerhafterListeOderBestehendemOrdner) {
  {
    Import i(Ersetzt(Definitionsbeispiel(), "WERTUNG:5;E;7;", "WERTUNG:5;F;7;"));
    EXPECT_THROW(LegeMeldeordnerAn(i.quelle, i.ziel, 'D', {}), Formatfehler);
    EXPECT_EQ(Namen(i.basis.Pfad()), std::vector<std::string>{"2002-03-10-Duisburg-Wk.DSV7"});
  }
  for (const bool datei : {false, true}) {
    Import i;
    if (datei) basis::ErsetzeDatei(i.ziel, "meins");
    else basis::LegeOrdnerAn(i.ziel);
    try {
      LegeMeldeordnerAn(i.quelle, i.ziel, 'E', {});
      ADD_FAILURE();
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "The folder " + i.ziel + " exists already; it is not overwritten.");
    }
    EXPECT_EQ(Namen(i.basis.Pfad()).size(), 2u);
    if (datei) EXPECT_EQ(Inhalt(i.ziel), "meins");
    else EXPECT_TRUE(fs::is_empty(i.ziel));
  }
}

TEST(Meldeordner, JedeScheiterndeDateioperationLaesstKeinenHalbenOrdner) {
  const Testordner installiert;  // made first: the list's folder becomes the program folder
  basis::ErsetzeDatei(installiert.Datei("Trans-D.hlp"), "<html>");
  const std::vector<Verweis> hilfe{{"Trans-D.hlp", installiert.Datei("Trans-D.hlp")}};
  Import i;
  Fehlerinjektion::Zaehle();
  LegeMeldeordnerAn(i.quelle, i.ziel, 'D', hilfe);
  const long operationen = Fehlerinjektion::Operationen();
  Fehlerinjektion::Aus();
  const std::vector<std::string> vollstaendig = Namen(i.ziel);
  fs::remove_all(i.ziel);
  long gemeldet = 0;
  for (long n = 1; n <= operationen; ++n) {
    Fehlerinjektion::Scharf(n, ENOSPC);
    try {
      LegeMeldeordnerAn(i.quelle, i.ziel, 'D', hilfe);
    } catch (const basis::Dateifehler& e) {
      ++gemeldet;
      // the file the user knows: the list read, or the folder, never the name it is built under
      EXPECT_TRUE(e.Datei() == i.quelle || e.Datei() == i.ziel) << e.Datei();
    }
    Fehlerinjektion::Aus();
    // Only the flush after the rename into place fails on a folder that is already whole.
    if (fs::exists(i.ziel)) {
      EXPECT_EQ(n, operationen);
      EXPECT_EQ(Namen(i.ziel), vollstaendig);
      fs::remove_all(i.ziel);
    }
    EXPECT_EQ(Namen(i.basis.Pfad()), std::vector<std::string>{"2002-03-10-Duisburg-Wk.DSV7"}) << "Operation " << n;
  }
  EXPECT_EQ(gemeldet, operationen);
  // Killed before any of its operations, the import leaves the folder whole or not at all.
  long ganz = 0;
  for (long n = 1; n <= operationen + 1; ++n) {
    LaufeImKind("Import", std::to_string(n) + "\n" + i.quelle + "\n" + i.ziel + "\n" + hilfe[0].Ziel);
    if (fs::exists(i.ziel)) {
      ++ganz;
      EXPECT_EQ(Namen(i.ziel), vollstaendig) << "getötet vor Operation " << n;
      fs::remove_all(i.ziel);
    }
    for (const auto& e : fs::directory_iterator(i.basis.Pfad()))
      if (e.path() != i.quelle) fs::remove_all(e.path());
  }
  std::printf("Import: %ld Dateioperationen, %ld Fehler gemeldet; %ld Abbrüche: %ld ganz, %ld ohne Ordner\n",
              operationen, gemeldet, operationen + 1, ganz, operationen + 1 - ganz);
}
