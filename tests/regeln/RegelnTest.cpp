#include <gtest/gtest.h>

#include "Beispiele.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "dsv7/Definitionsliste.h"
#include "regeln/Ausschreibung.h"
#include "regeln/Meldefrist.h"
#include "regeln/Pflichtzeit.h"
#include "regeln/Regeln.h"

using namespace regeln;
using namespace std::chrono;

namespace {

Regeln RegelnDer(const std::string& mitte) {
  return RegelnAus(dsv7::LiesDefinitionsliste(Kurzliste(mitte), basis::Sprache::Deutsch));
}

const std::string Wettkampf1 = "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n";

}  // namespace

// Which times count for a meet swum on the 25-m course (Kurzliste): the window's first and
// last day are in it, the course must be the window's (AL any), and without a window every
// day counts on the meet's own course.
TEST(Regeln, NachweisFensterUndBahn) {
  const std::string ab = "NACHWEIS:01.01.2026;;50;\n", bis = "NACHWEIS:01.01.2026;30.06.2026;25;\n";
  const struct {
    std::string nachweis;
    Tag geschwommen;
    const char* bahn;
    bool zaehlt;
  } faelle[] = {
      {ab, 2025y / 12 / 31, "50", false},
      {ab, 2026y / 1 / 1, "50", true},
      {ab, 2030y / 1 / 1, "50", true},
      {ab, 2026y / 6 / 1, "25", false},
      {bis, 2026y / 6 / 30, "25", true},
      {bis, 2026y / 7 / 1, "25", false},
      {bis, 2026y / 3 / 1, "50", false},
      {"NACHWEIS:01.01.2026;;AL;\n", 2026y / 3 / 1, "33", true},
      {"NACHWEIS:01.01.2026;;AL;\n", 2026y / 3 / 1, "FW", true},
      {"NACHWEIS:01.01.2026;;fw;\n", 2026y / 3 / 1, "FW", true},
      {"NACHWEIS:01.01.2026;;FW;\n", 2026y / 3 / 1, "50", false},
      {"", 1990y / 1 / 1, "25", true},
      {"", 2026y / 3 / 1, "50", false},
  };
  for (const auto& f : faelle)
    EXPECT_EQ(ZaehltAlsNachweis(RegelnDer(f.nachweis + Wettkampf1), f.geschwommen, f.bahn), f.zaehlt)
        << f.nachweis << " " << static_cast<int>(f.geschwommen.year()) << " " << f.bahn;
}

// The rules come with the meet folder's kept list, numbered as its event records.
TEST(Regeln, AusDemBewahrtenOrdner) {
  Testordner ordner;
  EXPECT_FALSE(LadeRegeln(ordner.Meldeordner(), basis::Sprache::Deutsch));
  basis::ErsetzeDatei(ordner.Datei("Wettkampfdefinitionsliste.DSV7"), Definitionsbeispiel());
  const std::optional<Regeln> r = LadeRegeln(ordner.Meldeordner(), basis::Sprache::Deutsch);
  ASSERT_TRUE(r);
  EXPECT_EQ(r->Meldeschluss, local_days(2002y / 3 / 1) + 18h);
  EXPECT_EQ(r->Bezeichnung, "EDV-Testwettkampf des SV NRW");
  EXPECT_EQ(r->Ausschreibung, "http://www.GibtsNicht.de");
  EXPECT_EQ(r->Veranstaltungsort->Name, "Schwimmstadion Duisburg-Wedau");
  EXPECT_EQ(r->Ausrichter->Kontakt.Name, "Biene, Petra");
  // records by section: 1 V, 2 V, 5 E and 101 F of section 1, then 3 E and 4 E of section 2
  ASSERT_EQ(r->Wettkaempfe.size(), 7u);
  EXPECT_EQ(r->Wettkaempfe[1].Pflichtzeiten.size(), 2u);
  EXPECT_EQ(r->Wettkaempfe[1].Pflichtzeiten[1].Hundertstel, 5600);
  EXPECT_EQ(r->Wettkaempfe[5].Jahr, 2002);
  EXPECT_TRUE(r->Wettkaempfe[2].Pflichtzeiten.empty());
}

namespace {

// The rules of event 1 in a list whose only section is on 09.03.2002.
Wettkampfregeln Wettkampf1Mit(const std::string& pflichtzeiten) {
  return RegelnDer(Wettkampf1 + pflichtzeiten).Wettkaempfe.at(1);
}

}  // namespace

TEST(Regeln, PflichtzeitDesSchwimmers) {
  const std::string jahre = "PFLICHTZEIT:1;E;JG;1988;1990;00:01:05,00;W;\n";
  const struct {
    const char* fall;
    std::string pflichtzeiten;
    int jahrgang;
    char geschlecht;
    std::optional<long> pflicht;
  } faelle[] = {
      {"Jahrgang im Bereich", jahre, 1989, 'W', 6500},
      {"erster Jahrgang", jahre, 1988, 'W', 6500},
      {"letzter Jahrgang", jahre, 1990, 'W', 6500},
      {"Jahrgang danach", jahre, 1991, 'W', std::nullopt},
      {"anderes Geschlecht", jahre, 1989, 'M', std::nullopt},
      {"divers nur für divers", "PFLICHTZEIT:1;E;JG;0;9999;00:01:30,00;D;\n", 1989, 'W', std::nullopt},
      {"divers", "PFLICHTZEIT:1;E;JG;0;9999;00:01:30,00;D;\n", 1989, 'D', 9000},
      {"ohne Geschlecht für jedes", "PFLICHTZEIT:1;E;JG;0;9999;00:01:30,00;;\n", 1989, 'M', 9000},
      {"unten offen", "PFLICHTZEIT:1;E;JG;0;1990;00:00:55,00;;\n", 1920, 'W', 5500},
      {"oben offen", "PFLICHTZEIT:1;E;JG;1991;9999;00:00:56,00;;\n", 2001, 'W', 5600},
      {"ein Jahrgang", "PFLICHTZEIT:1;E;JG;1989;;00:00:56,00;;\n", 1990, 'W', std::nullopt},
      {"der erste, der passt", "PFLICHTZEIT:1;E;JG;1989;;00:00:50,00;;\n" + jahre, 1989, 'W', 5000},
      {"null ist keine Pflichtzeit", "PFLICHTZEIT:1;E;JG;0;;00:00:00,00;;\n", 1989, 'W', std::nullopt},
      // 2002 is the year of the event's day
      {"Altersklasse 25 für 27 Jahre", "PFLICHTZEIT:1;E;AK;25;;00:00:40,00;;\n", 1975, 'W', 4000},
      {"Altersklasse 25 nicht für 30 Jahre", "PFLICHTZEIT:1;E;AK;25;;00:00:40,00;;\n", 1972, 'W', std::nullopt},
      {"Altersklassen, älteste zuerst", "PFLICHTZEIT:1;E;AK;35;25;00:00:40,00;;\n", 1970, 'W', 4000},
      {"Altersklasse der Jugend, ein Jahr", "PFLICHTZEIT:1;E;AK;12;;00:00:40,00;;\n", 1990, 'W', 4000},
      {"Altersklasse der Jugend, ein Jahr älter", "PFLICHTZEIT:1;E;AK;12;;00:00:40,00;;\n", 1989, 'W', std::nullopt},
      {"offene Altersklasse", "PFLICHTZEIT:1;E;AK;0;;00:00:40,00;;\n", 1930, 'W', 4000},
      {"Altersklasse nach oben offen", "PFLICHTZEIT:1;E;AK;60+;;00:00:40,00;;\n", 1930, 'W', 4000},
      {"Altersklasse mit Buchstaben", "PFLICHTZEIT:1;E;AK;A;;00:00:40,00;;\n", 1990, 'W', std::nullopt},
  };
  for (const auto& f : faelle) EXPECT_EQ(Pflichtzeit(Wettkampf1Mit(f.pflichtzeiten), f.jahrgang, f.geschlecht), f.pflicht) << f.fall;
}

TEST(Regeln, PflichtzeitDerStaffelNachIhrerWertung) {
  const dsv7::Wertungsklasse jahre{"JG", "1988", "1990"}, achtzig{"AK", "80+", ""}, buchstabe{"AK", "B", ""};
  const struct {
    const char* fall;
    std::string pflichtzeit;
    dsv7::Wertungsklasse wertung;
    char geschlecht;
    std::optional<long> pflicht;
  } faelle[] = {
      {"umfasst die Wertung", "PFLICHTZEIT:1;E;JG;1980;1995;00:04:00,00;W;\n", jahre, 'W', 24000},
      {"nur ein Teil der Wertung", "PFLICHTZEIT:1;E;JG;1989;1990;00:04:00,00;W;\n", jahre, 'W', std::nullopt},
      {"andere Art der Klasse", "PFLICHTZEIT:1;E;AK;0;;00:04:00,00;;\n", jahre, 'W', std::nullopt},
      {"Summe der Alter", "PFLICHTZEIT:1;E;AK;80+;;00:04:00,00;;\n", achtzig, 'X', 24000},
      {"mixed nur ohne Geschlecht", "PFLICHTZEIT:1;E;AK;80+;;00:04:00,00;W;\n", achtzig, 'X', std::nullopt},
      {"Klasse mit Buchstaben", "PFLICHTZEIT:1;E;AK;b;;00:04:00,00;;\n", buchstabe, 'M', 24000},
  };
  for (const auto& f : faelle) EXPECT_EQ(Pflichtzeit(Wettkampf1Mit(f.pflichtzeit), f.wertung, f.geschlecht), f.pflicht) << f.fall;
}

// Just at the time is enough; slower by a hundredth, or no entry time, misses it.
TEST(Regeln, VerfehltUndText) {
  EXPECT_FALSE(Verfehlt(6500, 6500));
  EXPECT_FALSE(Verfehlt(6499, 6500));
  EXPECT_TRUE(Verfehlt(6501, 6500));
  EXPECT_TRUE(Verfehlt(0, 6500));
  EXPECT_EQ(Pflichtzeittext(6500, false, basis::Sprache::Deutsch), "Pflichtzeit 1:05,00");
  EXPECT_EQ(Pflichtzeittext(366000, true, basis::Sprache::Englisch), "qualifying time 1:01:00,00 – not met");
  EXPECT_EQ(Pflichtzeittext(6500, true, basis::Sprache::Franzoesisch), "temps de qualification 1:05,00 – non atteint");
}

// The deadline 01.03.2027, 18:00 against a clock handed in.
TEST(Regeln, MeldeschlussOffenBaldVorbei) {
  const Zeitpunkt schluss = local_days(2027y / 3 / 1) + 18h;
  const struct {
    Zeitpunkt jetzt;
    Fristlage lage;
    std::string text;
  } faelle[] = {
      {local_days(2027y / 2 / 26) + 17h + 59min, Fristlage::Offen, "Meldeschluss: 01.03.2027, 18:00"},
      {local_days(2027y / 2 / 26) + 18h, Fristlage::Bald, "Meldeschluss: 01.03.2027, 18:00 – noch 3 Tage"},
      {local_days(2027y / 2 / 28) + 17h, Fristlage::Bald, "Meldeschluss: 01.03.2027, 18:00 – noch 1 Tag"},
      {local_days(2027y / 3 / 1) + 12h + 30min, Fristlage::Bald, "Meldeschluss: 01.03.2027, 18:00 – noch 6 Stunden"},
      {local_days(2027y / 3 / 1) + 17h + 59min, Fristlage::Bald, "Meldeschluss: 01.03.2027, 18:00 – noch 1 Stunde"},
      {local_days(2027y / 3 / 1) + 18h, Fristlage::Vorbei, "Meldeschluss: 01.03.2027, 18:00 – abgelaufen"},
      {local_days(2027y / 3 / 2), Fristlage::Vorbei, "Meldeschluss: 01.03.2027, 18:00 – abgelaufen"},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(LageDerFrist(schluss, f.jetzt), f.lage) << f.text;
    EXPECT_EQ(Meldeschlusstext(schluss, f.jetzt, basis::Sprache::Deutsch), f.text);
  }
  EXPECT_EQ(Meldeschlusstext(schluss, local_days(2027y / 2 / 27), basis::Sprache::Englisch),
            "Entry deadline: 01.03.2027, 18:00 – 2 days left");
  EXPECT_EQ(Meldeschlusstext(schluss, local_days(2027y / 3 / 2), basis::Sprache::Franzoesisch),
            "Clôture des inscriptions : 01.03.2027, 18:00 – dépassée");
  EXPECT_EQ(Fristvermerk(schluss, basis::Sprache::Deutsch), "Der Meldeschluss war am 01.03.2027, 18:00.");
}

TEST(Regeln, NachweisAlsText) {
  const auto text = [](const std::string& nachweis, basis::Sprache sprache) {
    return Nachweistext(*RegelnDer(nachweis + Wettkampf1).Nachweis, sprache);
  };
  EXPECT_EQ(text("NACHWEIS:01.01.2026;;50;\n", basis::Sprache::Deutsch), "Nachweis ab 01.01.2026, 50-m-Bahn");
  EXPECT_EQ(text("NACHWEIS:01.01.2026;30.06.2026;25;\n", basis::Sprache::Deutsch),
            "Nachweis vom 01.01.2026 bis 30.06.2026, 25-m-Bahn");
  EXPECT_EQ(text("NACHWEIS:01.01.2026;;AL;\n", basis::Sprache::Englisch), "Qualifying times swum from 01.01.2026, any course");
  EXPECT_EQ(text("NACHWEIS:01.01.2026;;FW;\n", basis::Sprache::Franzoesisch),
            "Temps de qualification réalisés à partir du 01.01.2026, eau libre");
}

TEST(Regeln, WasDieAusschreibungSagt) {
  const Regeln r = RegelnAus(dsv7::LiesDefinitionsliste(Definitionsbeispiel(), basis::Sprache::Deutsch));
  std::vector<std::string> angaben;
  for (const Angabe& a : Ausschreibungsangaben(r, basis::Sprache::Deutsch)) angaben.push_back(a.Titel + ": " + a.Text);
  EXPECT_EQ(angaben, (std::vector<std::string>{
                         "Meldeschluss: 01.03.2002, 18:00",
                         "Ausschreibung: http://www.GibtsNicht.de",
                         "Veranstaltungsort: Schwimmstadion Duisburg-Wedau\nMargaretenstr. 11, 47055 Duisburg, GER\nTel. "
                         "09999/11111",
                         "Veranstalter: Schwimmverband NRW",
                         "Ausrichter: SC Duisburg\nBiene, Petra\nWabenstr. 69, 47055 Duisburg, GER\nTel. 0888/22222, "
                         "PetraBiene@GibtsNicht.de",
                         "Besonderes: Bitte Ausschreibung im www bezüglich Meldegelderstattung beachten!",
                         "1. Abschnitt: 09.03.2002: Einlass 15:00, Kampfrichtersitzung 15:15, Beginn 16:00",
                         "2. Abschnitt: 10.03.2002: Einlass 15:00, Kampfrichtersitzung 15:15, Beginn 16:00",
                     }));
  EXPECT_EQ(Ausschreibungsangaben(r, basis::Sprache::Deutsch).at(1).Link, "http://www.GibtsNicht.de");
  // a section whose times count from the end of the one before
  const Regeln relativ = RegelnAus(dsv7::LiesDefinitionsliste(
      Ersetzt(Kurzliste("NACHWEIS:01.01.2026;;50;\n" + Wettkampf1), "ABSCHNITT:1;09.03.2002;;;10:00;;",
              "ABSCHNITT:1;09.03.2002;;;00:30;J;"),
      basis::Sprache::Deutsch));
  const std::vector<Angabe> englisch = Ausschreibungsangaben(relativ, basis::Sprache::Englisch);
  ASSERT_EQ(englisch.size(), 2u);
  EXPECT_EQ(englisch[0].Titel + ": " + englisch[0].Text, "Qualifying times: Qualifying times swum from 01.01.2026, 50 m course");
  EXPECT_EQ(englisch[1].Titel + ": " + englisch[1].Text,
            "Section 1: 09.03.2002: start 00:30 (after the end of the section before)");
}

// Only a web page opens from the list's address; anything else the dialog shows as text.
TEST(Regeln, NurWebseitenOeffnen) {
  const struct {
    const char* adresse;
    std::optional<std::string> link;
  } faelle[] = {
      {"http://www.GibtsNicht.de", "http://www.GibtsNicht.de"},
      {" HTTPS://adorf.example/a?b=1 ", "HTTPS://adorf.example/a?b=1"},
      {"www.adorf.example", "http://www.adorf.example"},
      {"file:///etc/passwd", std::nullopt},
      {"javascript:alert(1)", std::nullopt},
      {"/usr/bin/xterm", std::nullopt},
      {"http://adorf.example/a b", std::nullopt},
      {"https://", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& f : faelle) EXPECT_EQ(Webadresse(f.adresse), f.link) << f.adresse;
}
