// The demo meet: written into a new folder, and again into one where nothing was entered;
// a folder holding the user's entries is refused, named, and left as it was, unless a
// fresh one is asked for.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Programmlauf.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"

using namespace basis;

namespace {

Lauf DemoMeet(const std::string& ordner, const std::string& optionen = "") {
  return Starte(std::string(DEMO_MEET) + " '" + ordner + "' " + optionen);
}

}  // namespace

TEST(DemoMeet, BehaeltEingegebenes) {
  const Testordner hier;
  const std::string ordner = hier.Pfad() + "/Demo";
  ASSERT_EQ(DemoMeet(ordner).status, 0);
  EXPECT_TRUE(DateiExistiert(ordner + "/Veranst.Tit"));
  EXPECT_EQ(SatzAnzahl<club::VereinsDatensatz>(ordner + "/M_Verein.dat"), 1u);

  // only the templates the program creates: nothing entered, the meet is written anew
  LegeSatzdateiAn(ordner + "/EMeldung.Dat", std::vector<entries::EinzelDatensatz>{entries::EinzelVorlage()});
  ErsetzeDatei(ordner + "/Bemerk.Dat", "\r\n");
  ASSERT_EQ(DemoMeet(ordner, "--stunden").status, 0);

  // a club and a swimmer entered: refused, the folder named, nothing changed
  SchreibeSatz(ordner + "/M_Verein.dat", 1, club::VereinsDatensatz{});
  SchreibeSatz(ordner + "/EMeldung.Dat", 1, SchwimmerSatz());
  const std::string verein = LiesGanzeDatei(ordner + "/M_Verein.dat");
  const std::string veranstaltung = LiesGanzeDatei(ordner + "/Veranst.Tit");
  const Lauf abgewiesen = DemoMeet(ordner);
  EXPECT_EQ(abgewiesen.status, 1);
  EXPECT_NE(abgewiesen.fehler.find(ordner), std::string::npos) << abgewiesen.fehler;
  EXPECT_NE(abgewiesen.fehler.find("--neu"), std::string::npos) << abgewiesen.fehler;
  EXPECT_EQ(LiesGanzeDatei(ordner + "/M_Verein.dat"), verein);
  EXPECT_EQ(LiesGanzeDatei(ordner + "/Veranst.Tit"), veranstaltung);
  EXPECT_EQ(SatzAnzahl<entries::EinzelDatensatz>(ordner + "/EMeldung.Dat"), 2u);

  // asked for a fresh folder: the entries are gone, the meet is the demo meet again
  ASSERT_EQ(DemoMeet(ordner, "--neu").status, 0);
  EXPECT_EQ(SatzAnzahl<club::VereinsDatensatz>(ordner + "/M_Verein.dat"), 1u);
  for (const char* name : {"EMeldung.Dat", "Bemerk.Dat"}) EXPECT_FALSE(Belegt(ordner + "/" + name)) << name;
  EXPECT_NE(LiesGanzeDatei(ordner + "/Veranst.Tit"), veranstaltung);  // without hours again
}
