#include <gtest/gtest.h>

#include "Meldebytes.h"
#include "Testordner.h"
#include "entries/Namenliste.h"
#include "shell/Datei.h"
#include "shell/Win1252.h"

namespace {

EinzelDatensatz Schwimmer(int nr, const std::string& familienname, const std::string& vorname) {
  EinzelDatensatz s = EinzelVorlage();
  s.SatzNr = static_cast<std::int16_t>(nr);
  s.Familienname = familienname;
  s.Vorname = vorname;
  return s;
}

TEST(Namenliste, EintraegeDerSchwimmerUndTeams) {
  EXPECT_EQ(Namenseintrag(Schwimmer(3, "Meier", "von#Anna")),
            " Meier, von#Anna" + std::string(68, ' ') + "\t3");
  // Cut to 121 before the tab and the number.
  const std::string lang(25, 'x');
  EXPECT_EQ(Namenseintrag(Schwimmer(12, lang, lang)),
            (" " + lang + ", " + lang + std::string(68, ' ')).substr(0, 121) + "\t12");
  // A "#" in the surname: the part after the last one first, the rest at the end.
  EXPECT_EQ(Namenseintrag(Schwimmer(4, " de # la#Cruz", "Ana")),
            " Cruz, Ana, de  la" + std::string(68, ' ') + "\t4");

  StaffelDatensatz team = StaffelVorlage();
  team.SatzNr = 2;
  team.StaffelNummer = 10;
  team.Altersklasse = "Jugend A";
  team.Geschlecht = 'W';
  EXPECT_EQ(Namenseintrag(team, 'D'), " Mannschaft 10, Jugend A, weiblich" + std::string(80, ' ') + "\t2");
  team.Geschlecht = 'X';
  EXPECT_EQ(Namenseintrag(team, 'F'), Win1252(" Équipe 10, Jugend A, mixed") + std::string(80, ' ') + "\t2");
  team.Geschlecht = 'M';
  EXPECT_EQ(Namenseintrag(team, 'E'), " Team 10, Jugend A, male" + std::string(80, ' ') + "\t2");

  EXPECT_EQ(SatzNrAusEintrag(" Meier, Anna   \t17"), 17);
  EXPECT_EQ(SatzNrAusEintrag(NeuerNameEintrag('D')), 0);
  EXPECT_EQ(SichtbarerTeil(" Meier, Anna   \t17"), " Meier, Anna");
}

TEST(Namenliste, NamenzusatzImVornamen) {
  struct Fall {
    std::string feld, zusatz, vorname;
  } faelle[] = {
      {"von#Anna", "von", "Anna"}, {"Anna", "", "Anna"}, {"a#b#Anna", "ab", "Anna"}, {"#Anna", "", "Anna"},
  };
  for (const Fall& f : faelle) {
    EXPECT_EQ(NamenzusatzAus(f.feld), f.zusatz) << f.feld;
    EXPECT_EQ(VornameAus(f.feld), f.vorname) << f.feld;
  }
  EXPECT_EQ(VornameMitZusatz("von", "Anna"), "von#Anna");
  EXPECT_EQ(VornameMitZusatz("", "Anna"), "Anna");
  EXPECT_EQ(VornameMitZusatz("von und zu", "Annabella Maximiliane"), "von und zu#Annabella Maxi");
  EXPECT_EQ(GespeicherterVorname("von der", "Jan-Hendrik Alexander"), "Jan-Hendrik Alexa");
  EXPECT_EQ(GespeicherterVorname("von", "Jan-Hendrik Alexander"), "Jan-Hendrik Alexander");  // 25 exactly
  EXPECT_EQ(GespeicherterVorname("", std::string(25, 'x')), std::string(25, 'x'));
}

TEST(Namenliste, LebendeSaetzeSortiertNachNeuemNamen) {
  Testordner ordner(KleineVeranstaltung());
  using namespace meldebytes;
  ErsetzeDatei(ordner.Datei("EMeldung.Dat"),
               EinzelVorlageBytes() + Einzel(1, "Zander", "Zoe", "", "1990", 'W') +
                   Einzel(-1, "???", "???", "", "????", 'M') + Einzel(3, Win1252("Müller"), "Max", "", "1991", 'M') +
                   Einzel(4, "maier", "Mia", "", "1992", 'W') + Einzel(5, "Mahler", "Udo", "", "1993", 'M'));
  const auto liste = EinzelNamenliste(ordner.Datei("EMeldung.Dat"), 'D');
  ASSERT_EQ(liste.size(), 5u);
  EXPECT_EQ(liste[0], " ### neuer Name ###");
  EXPECT_EQ(SatzNrAusEintrag(liste[1]), 5);  // Mahler
  EXPECT_EQ(SatzNrAusEintrag(liste[2]), 4);  // maier
  EXPECT_EQ(SatzNrAusEintrag(liste[3]), 3);  // Müller among the M
  EXPECT_EQ(SatzNrAusEintrag(liste[4]), 1);  // Zander
  // A file holding only the template shows only the new-name entry.
  ErsetzeDatei(ordner.Datei("SMeldung.Dat"), StaffelVorlageBytes());
  EXPECT_EQ(StaffelNamenliste(ordner.Datei("SMeldung.Dat"), 'E'), std::vector<std::string>{" ### new name ###"});
}

}  // namespace
