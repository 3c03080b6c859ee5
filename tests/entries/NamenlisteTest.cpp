#include <gtest/gtest.h>

#include "Satzbytes.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Win1252.h"
#include "entries/Namenliste.h"

using namespace basis;
using namespace entries;

namespace {

void PruefeTeile(const Namensteile& teile, const std::string& text, std::size_t luecke) {
  EXPECT_EQ(teile.text, text);
  EXPECT_EQ(teile.luecke, luecke) << text;
}

// An item is the text, blanks, a tab and the SatzNr; the list sorts the whole items.
TEST(Namenliste, EintraegeDerSchwimmerUndTeams) {
  PruefeTeile(NamensteileVon(SchwimmerSatz({.SatzNr = 3, .Familienname = "Meier", .Vorname = "von#Anna"})),
              " Meier, von#Anna", 68);
  // The longest names fill the 121 characters before the tab exactly.
  const std::string lang(25, 'x');
  const Namensteile laengste = NamensteileVon(SchwimmerSatz({.SatzNr = 12, .Familienname = lang, .Vorname = lang}));
  EXPECT_EQ(laengste.text.size() + laengste.luecke, 121u);
  // A "#" in the surname: the part after the last one first, the rest at the end.
  PruefeTeile(NamensteileVon(SchwimmerSatz({.SatzNr = 4, .Familienname = " de # la#Cruz", .Vorname = "Ana"})),
              " Cruz, Ana, de  la", 68);

  StaffelDatensatz team = StaffelVorlage(false);
  team.SatzNr = 2;
  team.StaffelNummer = 10;
  team.Altersklasse = "Jugend A";
  team.Geschlecht = 'W';
  PruefeTeile(NamensteileVon(team, Sprache::Deutsch), " Mannschaft 10, Jugend A, weiblich", 80);
  team.Geschlecht = 'X';
  PruefeTeile(NamensteileVon(team, Sprache::Franzoesisch), Win1252(" Équipe 10, Jugend A, mixed"), 80);
  team.Geschlecht = 'M';
  PruefeTeile(NamensteileVon(team, Sprache::Englisch), " Team 10, Jugend A, male", 80);

  EXPECT_EQ(SichtbarerTeil(" Meier, Anna   \t17"), " Meier, Anna");
}

// Equal names stand by the text of their number, as the whole items sort: 10 before 9;
// a name that is the start of another comes first, its blanks before any letter.
TEST(Namenliste, GleicheNamenNachDemTextIhrerNummer) {
  std::vector<EinzelDatensatz> saetze{EinzelVorlage(false)};
  for (int n = 1; n <= 10; ++n)
    saetze.push_back(SchwimmerSatz(
        {.SatzNr = n, .Familienname = "Meier", .Vorname = n >= 9 ? "Anna" : "Annabel" + std::to_string(n)}));
  const Namenliste liste(saetze, Sprache::Deutsch);
  EXPECT_EQ(liste[1], (Nameneintrag{" Meier, Anna", 10}));
  EXPECT_EQ(liste[2], (Nameneintrag{" Meier, Anna", 9}));
  EXPECT_EQ(liste[3], (Nameneintrag{" Meier, Annabel1", 1}));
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

std::vector<Nameneintrag> Eintraege(const Namenliste& liste) {
  std::vector<Nameneintrag> e;
  for (std::size_t i = 0; i < liste.Anzahl(); ++i) e.push_back(liste[i]);
  return e;
}

TEST(Namenliste, LebendeSaetzeSortiertNachNeuemNamen) {
  Testordner ordner(KleineVeranstaltung());
  ErsetzeDatei(
      ordner.Datei("EMeldung.Dat"),
      EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Zander", .Vorname = "Zoe"}) +
          SchwimmerBytes(GeloeschterSchwimmer) +
          SchwimmerBytes(
              {.SatzNr = 3, .Familienname = "Müller", .Vorname = "Max", .Jahrgang = "1991", .Geschlecht = 'M'}) +
          SchwimmerBytes({.SatzNr = 4, .Familienname = "maier", .Vorname = "Mia", .Jahrgang = "1992"}) +
          SchwimmerBytes(
              {.SatzNr = 5, .Familienname = "Mahler", .Vorname = "Udo", .Jahrgang = "1993", .Geschlecht = 'M'}));
  const Namenliste liste(LiesAlleSaetze<EinzelDatensatz>(ordner.Datei("EMeldung.Dat")), Sprache::Deutsch);
  EXPECT_EQ(Eintraege(liste), (std::vector<Nameneintrag>{{" ### neuer Name ###", 0},
                                                         {" Mahler, Udo", 5},
                                                         {" maier, Mia", 4},
                                                         {Win1252(" Müller, Max"), 3},  // among the M
                                                         {" Zander, Zoe", 1}}));
  EXPECT_EQ(liste.Position(3), 3);
  EXPECT_EQ(liste.Position(2), -1);
  // A file holding only the template shows only the new-name entry.
  const std::vector<Nameneintrag> nurNeu{{" ### new name ###", 0}};
  EXPECT_EQ(Eintraege(Namenliste(std::vector{StaffelVorlage(false)}, Sprache::Englisch)), nurNeu);
}

// A saved or deleted record moves only its own item, to where a list built anew from the
// records puts it; equal items keep the order of the file.
TEST(Namenliste, FolgtEinemGeschriebenenSatz) {
  std::vector<EinzelDatensatz> saetze{EinzelVorlage(false), SchwimmerSatz({.Familienname = "Zander", .Vorname = "Zoe"}),
                                      SchwimmerSatz({.SatzNr = 2, .Familienname = "Adler", .Vorname = "Al"}),
                                      SchwimmerSatz({.SatzNr = 3, .Familienname = "Meier", .Vorname = "Mia"})};
  Namenliste liste(saetze, Sprache::Deutsch);
  const struct {
    const char* was;
    std::size_t lage;
    EinzelDatensatz satz;
    Namenliste::Aenderung erwartet;
  } schritte[] = {
      {"umbenannt", 1, SchwimmerSatz({.Familienname = "Bauer", .Vorname = "Zoe"}), {3, 2}},
      {"unverändert", 2, SchwimmerSatz({.SatzNr = 2, .Familienname = "Adler", .Vorname = "Al"}), {-1, -1}},
      {"neu angehängt",
       4,
       SchwimmerSatz({.SatzNr = 4, .Familienname = "Meier", .Vorname = "Mia"}),
       {-1, 4}},  // after the Meier of record 3
      {"gelöscht", 2, SchwimmerSatz({.SatzNr = -1, .Familienname = "???", .Vorname = "???"}), {1, -1}},
      {"neu in die Lücke", 2, SchwimmerSatz({.SatzNr = 2, .Familienname = "Aal", .Vorname = "Udo"}), {-1, 1}},
      {"ungespeicherter gelöscht", 0, SchwimmerSatz({.SatzNr = -1, .Familienname = "???", .Vorname = "???"}), {-1, -1}},
  };
  for (const auto& s : schritte) {
    if (s.lage < saetze.size()) saetze[s.lage] = s.satz;
    else saetze.push_back(s.satz);
    const Namenliste::Aenderung a = liste.Aktualisiere(s.satz, s.lage);
    EXPECT_EQ(a.entfernt, s.erwartet.entfernt) << s.was;
    EXPECT_EQ(a.eingefuegt, s.erwartet.eingefuegt) << s.was;
    EXPECT_EQ(Eintraege(liste), Eintraege(Namenliste(saetze, Sprache::Deutsch))) << s.was;
  }
}

}  // namespace
