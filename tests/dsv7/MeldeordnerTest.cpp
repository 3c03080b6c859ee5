#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>

#include "Beispiele.h"
#include "Fehlerinjektion.h"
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

// The order of the members matters: quelle and ziel are built from basis, which must therefore be
// declared first. Only the list is written; ziel is a name until the import creates it.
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
  // the lock the import held while it built the folder stays for the program's instances
  EXPECT_EQ(Namen(i.ziel), (std::vector<std::string>{".Transfer-Sperre", "M_Verein.dat", "MeldGeld.Dat", "Transfer",
                                                      "Veranst.Tit", "Wettkampfdefinitionsliste.DSV7", "WkTitel.Dat"}));
  EXPECT_EQ(Inhalt(i.ziel + "/Wettkampfdefinitionsliste.DSV7"), Definitionsbeispiel());
  EXPECT_EQ(fs::read_symlink(i.ziel + "/Transfer"), programm);
  EXPECT_EQ(fs::file_size(i.ziel + "/WkTitel.Dat"), 7u * 774);
  EXPECT_EQ(fs::file_size(i.ziel + "/MeldGeld.Dat"), 7u * 6);
  EXPECT_EQ(fs::file_size(i.ziel + "/M_Verein.dat"), 380u);
  EXPECT_EQ(fs::file_size(i.ziel + "/Veranst.Tit"), 562u);
}

TEST(Meldeordner, NichtsGeschriebenBeiFehlerhafterListeOderBestehendemOrdner) {
  {
    // One changed letter in a WERTUNG line makes the list invalid, and the import has to find it
    // before it writes anything.
    Import i(Ersetzt(Definitionsbeispiel(), "WERTUNG:5;E;7;", "WERTUNG:5;F;7;"));
    EXPECT_THROW(LegeMeldeordnerAn(i.quelle, i.ziel, 'D', {}), Formatfehler);
    EXPECT_EQ(Namen(i.basis.Pfad()), std::vector<std::string>{"2002-03-10-Duisburg-Wk.DSV7"});
  }
  // A plain file in the way has to stop the import just as a folder does.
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
    // The two entries are the list and what stood at the target; a third would be a remnant of the
    // import.
    EXPECT_EQ(Namen(i.basis.Pfad()).size(), 2u);
    if (datei) EXPECT_EQ(Inhalt(i.ziel), "meins");
    else EXPECT_TRUE(fs::is_empty(i.ziel));
  }
}

// Every failing file operation is reported and leaves no half folder, but giving up the
// lock, which a failing close gives up as well; killed anywhere, the import leaves the
// folder whole or not at all, and the next import removes what the killed one left.
TEST(Meldeordner, JedeScheiterndeDateioperationLaesstKeinenHalbenOrdner) {
  Import i;
  Fehlerinjektion::Zaehle();
  LegeMeldeordnerAn(i.quelle, i.ziel, 'D', {{"Trans-D.hlp", "/nirgends/Trans-D.hlp"}});
  const long operationen = Fehlerinjektion::Operationen();
  long sperreZu = 0;
  for (long n = 1; n <= operationen; ++n) {
    const Fehlerinjektion::Eintrag& e = Fehlerinjektion::Protokoll()[static_cast<std::size_t>(n - 1)];
    if (e.aufruf == Fehlerinjektion::Aufruf::Schliessen && e.pfad.ends_with(".Transfer-Sperre")) sperreZu = n;
  }
  ASSERT_GT(sperreZu, 0);
  Fehlerinjektion::Aus();
  const std::vector<std::string> vollstaendig = Namen(i.ziel);
  fs::remove_all(i.ziel);
  long gemeldet = 0;
  for (long n = 1; n <= operationen; ++n) {
    Fehlerinjektion::Scharf(n, ENOSPC);
    try {
      LegeMeldeordnerAn(i.quelle, i.ziel, 'D', {{"Trans-D.hlp", "/nirgends/Trans-D.hlp"}});
    } catch (const basis::Dateifehler& e) {
      ++gemeldet;
      // the file the user knows: the list read, or the folder, never the name it is built under
      EXPECT_TRUE(e.Datei() == i.quelle || e.Datei() == i.ziel) << e.Datei();
    }
    Fehlerinjektion::Aus();
    // Only the flush after the rename into place fails on a folder that is already whole.
    if (fs::exists(i.ziel)) {
      EXPECT_TRUE(n == operationen || n == sperreZu) << n;
      EXPECT_EQ(Namen(i.ziel), vollstaendig);
      fs::remove_all(i.ziel);
    }
    EXPECT_EQ(Namen(i.basis.Pfad()), std::vector<std::string>{"2002-03-10-Duisburg-Wk.DSV7"}) << "Operation " << n;
  }
  EXPECT_EQ(gemeldet, operationen - 1);
  // Killed before any of its operations, the import leaves the folder whole or not at all.
  long ganz = 0;
  for (long n = 1; n <= operationen + 1; ++n) {
    const pid_t kind = fork();
    if (kind == 0) {
      Fehlerinjektion::Toete(n);
      LegeMeldeordnerAn(i.quelle, i.ziel, 'D', {{"Trans-D.hlp", "/nirgends/Trans-D.hlp"}});
      _exit(0);
    }
    int status = 0;
    waitpid(kind, &status, 0);
    if (fs::exists(i.ziel)) {
      ++ganz;
      EXPECT_EQ(Namen(i.ziel), vollstaendig) << "getötet vor Operation " << n;
    } else {
      LegeMeldeordnerAn(i.quelle, i.ziel, 'D', {{"Trans-D.hlp", "/nirgends/Trans-D.hlp"}});
    }
    EXPECT_EQ(Namen(i.basis.Pfad()), (std::vector<std::string>{"2002-03-10-Duisburg-Wk.DSV7", "Duisburg"}))
        << "getötet vor Operation " << n;
    fs::remove_all(i.ziel);
  }
  std::printf("Import: %ld Dateioperationen, %ld Fehler gemeldet; %ld Abbrüche (SIGKILL): %ld ganz, %ld ohne Ordner\n",
              operationen, gemeldet, operationen + 1, ganz, operationen + 1 - ganz);
}
