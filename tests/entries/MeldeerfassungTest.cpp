// The entry dialog's rules in its core model: what complete person data are, the year
// range, how person data and records map onto each other (sex letters, widths, the name
// addition), what the kinds show, when the rows are built, and that the records and the
// name list in memory stay in step with the file.

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <optional>

#include "Beispiele.h"
#include "Fehlerinjektion.h"
#include "Hinweisskript.h"
#include "Meldeveranstaltung.h"
#include "Satzbytes.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Win1252.h"
#include "entries/Meldeerfassung.h"
#include "entries/Sortierung.h"
#include "meet/Meldeordner.h"

using namespace basis;
using namespace meet;
using namespace entries;

namespace {

constexpr int Jahr = 2024;
const std::string geaendert = Win1252("Datensatz wurde geändert.\n\nDatensatz speichern ?");

class Erfassung : public ::testing::Test {
 protected:
  Erfassung() : ordner(Testmeet()) {
    Datei("EMeldung.Dat", EinzelVorlageBytes());
    Datei("SMeldung.Dat", StaffelVorlageBytes());
  }
  void Datei(const char* name, const std::string& inhalt) { ErsetzeDatei(ordner.Datei(name), inhalt); }
  std::string Datei(const char* name) { return Inhalt(ordner.Datei(name)); }
  std::unique_ptr<Meldeerfassung> Oeffne(Meldeart art, Sprache sprache = Sprache::Deutsch) {
    return Meldeerfassung::Oeffne(ordner.Meldeordner(), art, sprache, Jahr, skript.Funktion());
  }
  // Opens the record and builds its rows, as the dialog does after filling the fields.
  static Personenangaben Lade(Meldeerfassung& m, int satzNr) {
    const Personenangaben a = m.Lade(satzNr);
    m.Aktualisiere(a);
    return a;
  }

  // A new swimmer open with the person data, the save question to be answered Yes, and
  // the next rename failing as on a full disk.
  std::unique_ptr<Meldeerfassung> NeuerEintragVorVollerPlatte(const Personenangaben& a) {
    auto m = Oeffne(Meldeart::Einzel);
    m->Lade(0);
    m->Aktualisiere(a);
    skript.antworten = {ErgebnisJa};
    Fehlerinjektion::ScharfBei(Fehlerinjektion::Aufruf::Umbenennen, 1, ENOSPC);
    return m;
  }

  Testordner ordner;
  Hinweisskript skript;
};

Personenangaben Schwimmerangaben(const char* name, const char* vorname, const char* jahrgang, int geschlecht) {
  Personenangaben a;
  a.Familienname = name;
  a.Vorname = vorname;
  a.Jahrgang = jahrgang;
  a.Geschlecht = geschlecht;
  return a;
}

Personenangaben Teamangaben(int klasse, int geschlecht, int nummer = 1) {
  Personenangaben a;
  a.Altersklasse = klasse;
  a.Geschlecht = geschlecht;
  a.StaffelNummer = nummer;
  return a;
}

TEST_F(Erfassung, VollstaendigePersonendaten) {
  const auto einzel = Oeffne(Meldeart::Einzel);
  const auto staffel = Oeffne(Meldeart::Staffel);
  const struct {
    const Meldeerfassung& art;
    Personenangaben angaben;
    bool vollstaendig;
  } faelle[] = {
      {*einzel, Schwimmerangaben("Meier", "Anna", "1990", 1), true},
      {*einzel, Schwimmerangaben(" Meier ", " Anna", "1990", 0), true},
      {*einzel, Schwimmerangaben("???", "Anna", "1990", 1), false},
      {*einzel, Schwimmerangaben("Me?er", "Anna", "1990", 1), false},
      {*einzel, Schwimmerangaben("Meier", "   ", "1990", 1), false},
      {*einzel, Schwimmerangaben("Meier", "Anna", "????", 1), false},
      {*einzel, Schwimmerangaben("Meier", "Anna", "", 1), false},
      {*einzel, Schwimmerangaben("Meier", "Anna", "1990", -1), false},
      {*staffel, Teamangaben(0, 2), true},
      {*staffel, Teamangaben(-1, 2), false},
      {*staffel, Teamangaben(1, -1), false},
      {*staffel, Schwimmerangaben("Meier", "Anna", "1990", 1), false},  // a team needs its age class
  };
  for (const auto& f : faelle)
    EXPECT_EQ(f.art.Vollstaendig(f.angaben), f.vollstaendig) << f.angaben.Familienname << " " << f.angaben.Altersklasse;
}

TEST(Jahrgang, ZwischenNeunzehnhundertUndDiesemJahr) {
  const struct {
    const char* text;
    bool zulaessig;
  } faelle[] = {{"1900", true}, {"2024", true}, {"1990", true}, {"1899", false}, {"2025", false},
                {"199", false},  {"", false},    {"19a0", false}, {"19901", true}};  // only four characters count
  for (const auto& f : faelle) EXPECT_EQ(JahrgangZulaessig(f.text, Jahr), f.zulaessig) << f.text;
}

TEST_F(Erfassung, JahrgangsmeldungNenntDasJahr) {
  const auto m = Oeffne(Meldeart::Einzel, Sprache::Englisch);
  EXPECT_TRUE(m->PruefeJahrgang("2001"));
  EXPECT_FALSE(m->PruefeJahrgang("1899"));
  EXPECT_EQ(skript.gefragt, std::vector<std::string>{"The year must be between 1900 and 2024."});
}

TEST_F(Erfassung, WasDieArtenZeigen) {
  const struct {
    Meldeart art;
    Sprache sprache;
    const char* titel;
    std::vector<std::string> geschlechter;
    int zeilen;
    const char* hilfe;
  } faelle[] = {
      {Meldeart::Einzel, Sprache::Deutsch, "Eingabe von Einzel-Meldungen", {" männlich", " weiblich"}, 4, "Einzelmeldungen"},
      {Meldeart::Einzel, Sprache::Franzoesisch, "Annonces particulières", {" masculin", " féminin"}, 4, "Einzelmeldungen"},
      {Meldeart::Staffel, Sprache::Englisch, "Entering for relay-events", {" male", " female", " mixed"}, 0, "Staffelmeldungen"},
  };
  for (const auto& f : faelle) {
    const auto m = Oeffne(f.art, f.sprache);
    EXPECT_EQ(Meldeerfassung::Titel(f.art, f.sprache), Win1252(f.titel));
    std::vector<std::string> geschlechter;
    for (const std::string& g : f.geschlechter) geschlechter.push_back(Win1252(g));
    EXPECT_EQ(m->Geschlechter(), geschlechter) << f.titel;
    EXPECT_EQ(m->Zeilengrenze(), f.zeilen) << f.titel;
    EXPECT_EQ(std::string(m->Hilfethema()), f.hilfe);
  }
  EXPECT_EQ(Oeffne(Meldeart::Staffel)->Altersklassen(), (std::vector<std::string>{"offen", "Jugend", "Masters"}));
  EXPECT_TRUE(Oeffne(Meldeart::Einzel)->Altersklassen().empty());
}

// The record as the fields show it.
TEST_F(Erfassung, PersonendatenAusDemSatz) {
  Datei("EMeldung.Dat",
        EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Meier", .Vorname = "von#Anna", .WkPass = "P7"}) +
            SchwimmerBytes(
                {.SatzNr = 2, .Familienname = "Kurz", .Vorname = "a#b#Udo", .Jahrgang = "1988", .Geschlecht = 'M'}) +
            SchwimmerBytes(
                {.SatzNr = 3, .Familienname = "Odd", .Vorname = "Eve", .Jahrgang = "1991", .Geschlecht = 'X'}));
  Datei("SMeldung.Dat", StaffelBytes({.SatzNr = -1, .Altersklasse = "????", .Geschlecht = 'M'}) +
                            StaffelBytes({.StaffelNummer = 3, .Altersklasse = "jugend"}) +
                            StaffelBytes({.SatzNr = 2, .Altersklasse = "Senioren", .Geschlecht = 'W'}));
  auto einzel = Oeffne(Meldeart::Einzel);
  const Personenangaben anna = einzel->Lade(1);
  EXPECT_EQ(anna.Familienname, "Meier");
  EXPECT_EQ(anna.Namenzusatz, "von");
  EXPECT_EQ(anna.Vorname, "Anna");
  EXPECT_EQ(anna.WkPass, "P7");
  EXPECT_EQ(anna.Jahrgang, "1990");
  EXPECT_EQ(anna.Geschlecht, 1);
  EXPECT_EQ(einzel->Lade(2).Namenzusatz, "ab");
  EXPECT_EQ(einzel->Lade(3).Geschlecht, 0);  // no sex the list knows: male
  const Personenangaben neu = einzel->Lade(0);
  EXPECT_EQ(neu.Familienname, "???");
  EXPECT_EQ(neu.Jahrgang, "????");
  EXPECT_EQ(einzel->Satznummer(), 0);

  auto staffel = Oeffne(Meldeart::Staffel);
  staffel->Lade(0);
  EXPECT_EQ(staffel->Satznummer(), 0);  // record 0 deleted as a never saved entry is the template
  const Personenangaben team = staffel->Lade(1);
  EXPECT_EQ(team.StaffelNummer, 3);
  EXPECT_EQ(team.Altersklasse, 1);  // "jugend" is the list's "Jugend"
  EXPECT_EQ(team.Geschlecht, 2);
  EXPECT_EQ(staffel->Lade(2).Altersklasse, -1);  // an age class the meet does not have
}

// A folder made from a definition list that admits divers swimmers: the sex is offered and
// stored as D, and each sex gets the events the list admits for it. The list kept here
// holds the events of the test meet; event 3 is one of sex D, which its record keeps as X.
TEST_F(Erfassung, DiversWoDieDefinitionslisteSieZulaesst) {
  ErsetzeDatei(ordner.Datei("Wettkampfdefinitionsliste.DSV8"),
               Kurzliste("ABSCHNITT:2;10.03.2002;;;10:00;;\n"
                         "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\nWETTKAMPF:2;E;1;;200;B;GL;M;SW;;;\n"
                         "WETTKAMPF:3;E;1;;50;R;GL;D;SW;;;\nWETTKAMPF:4;E;2;4;50;L;GL;X;SW;;;\n"
                         "WETTKAMPF:5;E;2;;100;L;GL;W;SW;;;\nWETTKAMPF:6;E;2;;200;F;GL;W;SW;;;\n"
                         "WETTKAMPF:10;E;2;4;100;F;GL;W;SW;;;\nWERTUNG:6;E;1;JG;2000;9999;D;divers;\n"
                         "WERTUNG:4;E;2;JG;0;9999;;offen;\nWERTUNG:10;E;3;JG;0;9999;;Jugend;\n",
                         8));
  const struct {
    Sprache sprache;
    const char* divers;
  } sprachen[] = {{Sprache::Deutsch, " divers"}, {Sprache::Englisch, " diverse"}, {Sprache::Franzoesisch, " divers"}};
  for (const auto& f : sprachen) EXPECT_EQ(Oeffne(Meldeart::Einzel, f.sprache)->Geschlechter().back(), f.divers);
  EXPECT_EQ(Oeffne(Meldeart::Staffel)->Geschlechter().back(), " mixed");
  const struct {
    int geschlecht;
    std::vector<std::string> angebot;
    const char* wort;
  } faelle[] = {{0, {"   0", "   2"}, "männlich"}, {1, {"   0", "   1"}, "weiblich"}, {2, {"   0", "   3"}, "divers"}};
  for (const auto& f : faelle) {
    auto m = Oeffne(Meldeart::Einzel);
    m->Lade(0);
    m->Aktualisiere(Schwimmerangaben("Sommer", "Kim", "1992", f.geschlecht));
    EXPECT_EQ(m->Angebot(), f.angebot) << f.geschlecht;
    m->WaehleWettkampf(1, 1);  // the sex word of the row's description: divers, not the record's mixed
    const std::string& beschreibung = m->Zeile(1).Beschreibung;
    const std::size_t anfang = beschreibung.find('\n') + 1;
    EXPECT_EQ(beschreibung.substr(anfang, beschreibung.find('\t') - anfang), Win1252(f.wort)) << f.geschlecht;
  }
  auto m = Oeffne(Meldeart::Einzel);
  m->Lade(0);
  skript.antworten = {ErgebnisJa};
  EXPECT_EQ(m->Verlasse(Schwimmerangaben("Sommer", "Kim", "1992", 2)).Ergebnis, ErgebnisJa);
  EXPECT_EQ(Datei("EMeldung.Dat"), EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Sommer",
                                                                          .Vorname = "Kim",
                                                                          .Jahrgang = "1992",
                                                                          .Geschlecht = 'D'}));
  EXPECT_EQ(Oeffne(Meldeart::Einzel)->Lade(1).Geschlecht, 2);
}

// Where the kept list sets qualifying times, the row names the one for the swimmer or team
// and marks an entry time slower than it, or none; the proof window is said once.
TEST_F(Erfassung, PflichtzeitInDerZeile) {
  ErsetzeDatei(ordner.Datei("Wettkampfdefinitionsliste.DSV7"),
               Kurzliste("NACHWEIS:01.01.2001;;25;\nABSCHNITT:2;10.03.2002;;;10:00;;\n"
                         "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\nWETTKAMPF:2;E;1;;200;B;GL;M;SW;;;\n"
                         "WETTKAMPF:3;E;1;;50;R;GL;X;SW;;;\nWETTKAMPF:4;E;2;4;50;L;GL;X;SW;;;\n"
                         "WETTKAMPF:5;E;2;;100;L;GL;W;SW;;;\nWETTKAMPF:6;E;2;;200;F;GL;W;SW;;;\n"
                         "WETTKAMPF:10;E;2;4;100;F;GL;W;SW;;;\nWERTUNG:10;E;1;JG;1990;1999;;Jugend;\n"
                         "WERTUNG:10;E;2;AK;80+;;;Masters;\n"
                         "PFLICHTZEIT:1;E;JG;1990;1995;00:01:05,00;W;\nPFLICHTZEIT:10;E;AK;80+;;00:05:00,00;;\n"));
  auto m = Oeffne(Meldeart::Einzel);
  EXPECT_EQ(m->Nachweistext(), "Nachweis ab 01.01.2001, 25-m-Bahn");
  m->Lade(0);
  m->Aktualisiere(Schwimmerangaben("Sommer", "Kim", "1992", 1));
  m->WaehleWettkampf(1, 1);
  const auto ersteZeile = [&] { return m->Zeile(1).Beschreibung.substr(0, m->Zeile(1).Beschreibung.find('\n')); };
  EXPECT_EQ(ersteZeile(), Win1252("100 m Freistil\t\tPflichtzeit 1:05,00 – nicht erreicht"));
  EXPECT_TRUE(m->Zeile(1).Verfehlt);  // no entry time
  m->SetzeZeit(1, " 1:05,00");
  EXPECT_EQ(ersteZeile(), "100 m Freistil\t\tPflichtzeit 1:05,00");
  EXPECT_FALSE(m->Zeile(1).Verfehlt);
  m->SetzeZeit(1, " 1:05,01");
  EXPECT_TRUE(m->Zeile(1).Verfehlt);
  m->Aktualisiere(Schwimmerangaben("Sommer", "Kim", "1996", 1));  // no qualifying time for this year
  EXPECT_EQ(ersteZeile(), "100 m Freistil");
  EXPECT_FALSE(m->Zeile(1).Verfehlt);

  // the team's rating: a female team of the class "Masters" (AK 80+) has one in event 10,
  // one of the class "Jugend" (JG 1990-1999) none
  auto staffel = Oeffne(Meldeart::Staffel);  // classes "offen", "Jugend", "Masters"
  staffel->Lade(0);
  staffel->Aktualisiere(Teamangaben(2, 1));
  staffel->WaehleWettkampf(1, 1);
  EXPECT_NE(staffel->Zeile(1).Beschreibung.find(Win1252("Pflichtzeit 5:00,00 – nicht erreicht")), std::string::npos);
  EXPECT_TRUE(staffel->Zeile(1).Verfehlt);
  staffel->Aktualisiere(Teamangaben(1, 1));
  staffel->WaehleWettkampf(1, 1);
  EXPECT_EQ(staffel->Zeile(1).Beschreibung.find("Pflichtzeit"), std::string::npos);
  EXPECT_FALSE(staffel->Zeile(1).Verfehlt);
}

// The best time's words join the row's column where there is room: the first line, or the
// second where the first names the qualifying time, so that no line holds both.
TEST(Zeilenangaben, BestzeitNebenDerPflichtzeit) {
  const std::string ohne = "100 m Freistil\nweiblich\t\t2008 - 2015\n13.03.2027, 1\t5,00 Euro";
  const std::string mit = "100 m Freistil\t\tPflichtzeit 1:05,00\nweiblich\t\t2008 - 2015\n13.03.2027, 1\t5,00 Euro";
  const struct {
    std::string beschreibung, bestzeit, erwartet;
  } faelle[] = {
      {ohne, "", ohne},
      {"", "Bestzeit 12.03.2026, Leipzig", ""},
      {ohne, "Bestzeit 12.03.2026, Leipzig",
       "100 m Freistil\t\tBestzeit 12.03.2026, Leipzig\nweiblich\t\t2008 - 2015\n13.03.2027, 1\t5,00 Euro"},
      {mit, "Bestzeit 12.03.2026, Leipzig",
       "100 m Freistil\t\tPflichtzeit 1:05,00\nweiblich\t\tBestzeit 12.03.2026, Leipzig\n13.03.2027, 1\t5,00 Euro"},
  };
  for (const auto& f : faelle) {
    Zeilenstand zeile;
    zeile.Beschreibung = f.beschreibung;
    zeile.Bestzeit = f.bestzeit;
    EXPECT_EQ(Zeilenangaben(zeile), f.erwartet) << f.beschreibung << " | " << f.bestzeit;
  }
}

// A damaged file whose record names a number beyond its end: opening that name is a file
// too short, as reading there would be.
TEST_F(Erfassung, SatzNrHinterDemEnde) {
  Datei("EMeldung.Dat",
        EinzelVorlageBytes() +
            SchwimmerBytes({.SatzNr = 40, .Familienname = "Weit", .Vorname = "Weg", .Geschlecht = 'M'}));
  auto m = Oeffne(Meldeart::Einzel);
  ASSERT_EQ(m->Namen()[1].SatzNr, 40);
  try {
    m->Lade(40);
    FAIL() << "record 40 was read";
  } catch (const Dateifehler& e) {
    EXPECT_EQ(e.code(), Dateiproblem::ZuKurz);
  }
}

// What the fields give the record: sex letters, widths, the addition, trimmed texts.
TEST_F(Erfassung, SatzAusDenPersonendaten) {
  const std::string lang(30, 'x');
  const struct {
    Personenangaben angaben;
    std::string satz;
  } faelle[] = {
      {Schwimmerangaben("Meier", "Anna", "1990", 1), SchwimmerBytes({.Familienname = "Meier", .Vorname = "Anna"})},
      {Schwimmerangaben(" Kurz ", "Udo ", "19901", 0),
       SchwimmerBytes({.Familienname = "Kurz", .Vorname = "Udo", .Geschlecht = 'M'})},
      {Schwimmerangaben(lang.c_str(), lang.c_str(), "2001", 0), SchwimmerBytes({.Familienname = std::string(25, 'x'),
                                                                                .Vorname = std::string(25, 'x'),
                                                                                .Jahrgang = "2001",
                                                                                .Geschlecht = 'M'})},
  };
  for (const auto& f : faelle) {
    Datei("EMeldung.Dat", EinzelVorlageBytes());
    auto m = Oeffne(Meldeart::Einzel);
    m->Lade(0);
    skript.antworten = {ErgebnisJa};
    EXPECT_EQ(m->Verlasse(f.angaben).Ergebnis, ErgebnisJa);
    EXPECT_EQ(Datei("EMeldung.Dat"), EinzelVorlageBytes() + f.satz) << f.angaben.Familienname;
  }
  Personenangaben zusatz = Schwimmerangaben("Meier", "Anna", "1990", 1);
  zusatz.Namenzusatz = " von ";
  zusatz.WkPass = " P 7 ";
  Datei("EMeldung.Dat", EinzelVorlageBytes());
  auto m = Oeffne(Meldeart::Einzel);
  m->Lade(0);
  skript.antworten = {ErgebnisJa};
  m->Verlasse(zusatz);
  EXPECT_EQ(Datei("EMeldung.Dat"),
            EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Meier", .Vorname = "von#Anna", .WkPass = "P 7"}));

  auto staffel = Oeffne(Meldeart::Staffel);
  staffel->Lade(0);
  skript.antworten = {ErgebnisJa};
  staffel->Verlasse(Teamangaben(2, 2, 12));
  EXPECT_EQ(Datei("SMeldung.Dat"),
            StaffelVorlageBytes() + StaffelBytes({.StaffelNummer = 12, .Altersklasse = "Masters"}));
}

TEST_F(Erfassung, ZusatzUndVornamePassenInDenSatz) {
  auto m = Oeffne(Meldeart::Einzel);
  Personenangaben a = Schwimmerangaben("Meier", "Jan-Hendrik Alexander", "2010", 0);
  a.Namenzusatz = " von der ";
  const Personenangaben nachZusatz = m->NamenzusatzVerlassen(a);
  EXPECT_EQ(nachZusatz.Namenzusatz, "von der");
  EXPECT_EQ(nachZusatz.Vorname, "Jan-Hendrik Alexa");
  ASSERT_EQ(skript.gefragt.size(), 1u);
  EXPECT_EQ(skript.gefragt[0], "Namenzusatz und Vorname sind zusammen zu lang.\nGespeichert wird als Vorname:\n\n"
                               "Jan-Hendrik Alexa");
  EXPECT_EQ(m->VornameVerlassen(nachZusatz), nachZusatz);  // fits now: nothing said
  a.Namenzusatz = "von";
  EXPECT_EQ(m->VornameVerlassen(a).Vorname, "Jan-Hendrik Alexander");  // 25 exactly
  EXPECT_EQ(skript.gefragt.size(), 1u);
}

// The rows are built for an entry just opened, then only when sex, year of birth or age
// class change while the data are complete.
TEST_F(Erfassung, ZeilenNurNeuWennSichDasAngebotAendernKann) {
  Datei("EMeldung.Dat",
        EinzelVorlageBytes() +
            SchwimmerBytes(
                {.Familienname = "Meier", .Vorname = "Anna", .Jahrgang = "2001", .Meldungen = {{1, " 1:05,30"}}}));
  auto m = Oeffne(Meldeart::Einzel);
  Personenangaben a = m->Lade(1);
  EXPECT_TRUE(m->Aktualisiere(a));
  EXPECT_EQ(m->Angebot(), (std::vector<std::string>{"   0", "   1", "   3", "   6"}));
  EXPECT_EQ(m->Zeile(1), (Zeilenstand{1, " 1:05,30", Win1252("100 m Freistil\nweiblich\t\talle Jahrgänge\n12.05.2001, 1\t5,00 Euro"), false, ""}));
  EXPECT_FALSE(m->Aktualisiere(a));
  a.Familienname = "Maier";
  a.WkPass = "X";
  EXPECT_FALSE(m->Aktualisiere(a));
  a.Jahrgang = "1999";
  EXPECT_TRUE(m->Aktualisiere(a));
  EXPECT_EQ(m->Angebot(), (std::vector<std::string>{"   0", "   1", "   3"}));
  a.Vorname = "???";
  a.Jahrgang = "1992";
  EXPECT_FALSE(m->Aktualisiere(a));  // incomplete: the rows stay as they are
  EXPECT_EQ(m->Angebot().size(), 3u);
  EXPECT_TRUE(m->Lade(0).Familienname == "???");
  EXPECT_TRUE(m->Aktualisiere(m->Lade(0)));  // an entry just opened, complete or not
  EXPECT_EQ(m->Angebot(), std::vector<std::string>{"   0"});
  EXPECT_TRUE(skript.gefragt.empty());
}

// An entry no longer offered is shown as "   0" and reported once per row and event
// while the entry is open; saving leaves it out.
TEST_F(Erfassung, FehlerhafteMeldungenEinmalGemeldetUndNichtGespeichert) {
  const std::string satz =
      SchwimmerBytes({.Familienname = "Neumann",
                      .Vorname = "Nina",
                      .Jahrgang = "2001",
                      .Meldungen = {{1, " 0:59,30"}, {3, "11:23,45"}, {6, " 1:05,30"}, {99, " 1:00,00"}}});
  Datei("EMeldung.Dat", EinzelVorlageBytes() + satz);
  const std::string fehlerhaft = Win1252("Eine fehlerhafte Meldung wird gelöscht.");
  auto m = Oeffne(Meldeart::Einzel);
  Personenangaben a = Lade(*m, 1);
  EXPECT_EQ(skript.gefragt, std::vector<std::string>{fehlerhaft});  // 99 lies beyond the last event
  EXPECT_EQ(m->Zeile(4).Auswahl, 0);
  EXPECT_EQ(m->Zeile(4).Zeit, " 0:00,00");
  a.Geschlecht = 0;
  m->Aktualisiere(a);
  EXPECT_EQ(skript.gefragt, std::vector<std::string>(3, fehlerhaft));  // rows 1 and 3 carry W events
  EXPECT_EQ(m->Zeile(2).Auswahl, 1);                                 // event 3 is for both
  a.Geschlecht = 1;
  m->Aktualisiere(a);
  a.Geschlecht = 0;
  m->Aktualisiere(a);
  EXPECT_EQ(skript.gefragt.size(), 3u);  // told once
  skript.gefragt.clear();
  skript.antworten = {ErgebnisJa};
  EXPECT_EQ(m->Verlasse(a).Ergebnis, ErgebnisJa);
  EXPECT_EQ(skript.gefragt, std::vector<std::string>{geaendert});
  EXPECT_EQ(Datei("EMeldung.Dat"), EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Neumann",
                                                                          .Vorname = "Nina",
                                                                          .Jahrgang = "2001",
                                                                          .Geschlecht = 'M',
                                                                          .Meldungen = {{3, "11:23,45"}}}));
}

// What the rows hand back: chosen events and times into their slots, the slots ordered
// by event record, empty ones last, equal ones in their order.
TEST_F(Erfassung, ZeilenInDieSlots) {
  auto m = Oeffne(Meldeart::Einzel);
  const Personenangaben a = Schwimmerangaben("Lang", "Lea", "2001", 1);
  m->Lade(0);
  m->Aktualisiere(a);
  ASSERT_EQ(m->Angebot(), (std::vector<std::string>{"   0", "   1", "   3", "   6"}));
  m->WaehleWettkampf(1, 3);  // event 6, record 6
  EXPECT_EQ(m->Zeile(1).Zeit, " 0:00,00");
  m->SetzeZeit(1, " 1:05,30");
  m->WaehleWettkampf(3, 1);  // record 1
  m->SetzeZeit(3, " 2:00,00");
  EXPECT_FALSE(m->DoppelteMeldung());
  m->WaehleWettkampf(4, 3);
  EXPECT_TRUE(m->DoppelteMeldung());
  m->WaehleWettkampf(4, 0);
  EXPECT_FALSE(m->DoppelteMeldung());
  EXPECT_EQ(m->Zeile(4), (Zeilenstand{0, " 0:00,00", "", false, ""}));
  m->WaehleWettkampf(2, 2);  // record 3, twice, the second keeping its time
  m->WaehleWettkampf(4, 2);
  m->SetzeZeit(4, " 0:40,00");
  skript.antworten = {ErgebnisJa};
  EXPECT_EQ(m->Verlasse(a).Ergebnis, ErgebnisJa);
  EXPECT_EQ(Datei("EMeldung.Dat"),
            EinzelVorlageBytes() +
                SchwimmerBytes({.Familienname = "Lang",
                                .Vorname = "Lea",
                                .Jahrgang = "2001",
                                .Meldungen = {{1, " 2:00,00"}, {3, " 0:00,00"}, {3, " 0:40,00"}, {6, " 1:05,30"}}}));
}

// Leaving asks only for a complete, changed entry; Cancel keeps the rows as they are.
TEST_F(Erfassung, VerlassenFragtNurWennEsEtwasZuSpeichernGibt) {
  Datei("EMeldung.Dat",
        EinzelVorlageBytes() +
            SchwimmerBytes(
                {.Familienname = "Adler", .Vorname = "Al", .Geschlecht = 'M', .Meldungen = {{3, " 1:00,00"}}}));
  const std::string vorher = Datei("EMeldung.Dat");
  auto m = Oeffne(Meldeart::Einzel);
  EXPECT_EQ(m->Verlasse(Personenangaben{}).Ergebnis, ErgebnisNein);  // nothing open
  Personenangaben a = Lade(*m, 1);
  EXPECT_EQ(m->Verlasse(a).Ergebnis, ErgebnisJa);  // unchanged
  m->WaehleWettkampf(2, 2);  // event 3 in row 2, and no more in row 1
  m->WaehleWettkampf(1, 0);
  Personenangaben unvollstaendig = a;
  unvollstaendig.Familienname = "";
  EXPECT_EQ(m->Verlasse(unvollstaendig).Ergebnis, ErgebnisNein);
  EXPECT_TRUE(skript.gefragt.empty());
  skript.antworten = {ErgebnisAbbruch};
  EXPECT_EQ(m->Verlasse(a).Ergebnis, ErgebnisAbbruch);
  EXPECT_EQ(Datei("EMeldung.Dat"), vorher);
  EXPECT_EQ(m->Zeile(1).Auswahl, 0);  // the rows stay where the user had them
  EXPECT_EQ(m->Zeile(2).Auswahl, 2);
  m->SetzeZeit(2, " 0:50,00");
  skript.antworten = {ErgebnisJa};
  EXPECT_EQ(m->Verlasse(a).Ergebnis, ErgebnisJa);
  EXPECT_EQ(Datei("EMeldung.Dat"),
            EinzelVorlageBytes() +
                SchwimmerBytes(
                    {.Familienname = "Adler", .Vorname = "Al", .Geschlecht = 'M', .Meldungen = {{3, " 0:50,00"}}}));
}

// After every save and delete the name list is the one the file gives.
TEST_F(Erfassung, NamenlisteFolgtDerDatei) {
  Datei("EMeldung.Dat",
        EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Zander", .Vorname = "Zoe", .Jahrgang = "1991"}) +
            SchwimmerBytes({.SatzNr = 2, .Familienname = "Adler", .Vorname = "Al", .Geschlecht = 'M'}) +
            SchwimmerBytes({.SatzNr = 3, .Familienname = "Meier", .Vorname = "Mia", .Jahrgang = "1992"}));
  auto m = Oeffne(Meldeart::Einzel);
  const auto imGleichschritt = [&] {
    const Namenliste datei(LiesAlleSaetze<EinzelDatensatz>(ordner.Datei("EMeldung.Dat")), Sprache::Deutsch);
    if (datei.Anzahl() != m->Namen().Anzahl()) return false;
    for (std::size_t i = 0; i < datei.Anzahl(); ++i)
      if (!(datei[i] == m->Namen()[i])) return false;
    return true;
  };
  const auto speichere = [&](int satzNr, const char* name) {
    Personenangaben a = m->Lade(satzNr);
    if (satzNr == 0) a = Schwimmerangaben(name, "Neu", "2000", 0);
    else a.Familienname = name;
    m->Aktualisiere(a);
    skript.antworten = {ErgebnisJa};
    return m->Verlasse(a);
  };
  const Meldeerfassung::Verlassen umbenannt = speichere(1, "Bauer");
  EXPECT_EQ(umbenannt.Namen.entfernt, 3);
  EXPECT_EQ(umbenannt.Namen.eingefuegt, 2);
  EXPECT_TRUE(imGleichschritt());
  EXPECT_EQ(speichere(0, "Neu").Namen.eingefuegt, 4);  // appended as record 4, listed last
  EXPECT_TRUE(imGleichschritt());
  Lade(*m, 2);
  skript.antworten = {ErgebnisJa};
  const std::optional<Namenliste::Aenderung> geloescht = m->Loesche();
  ASSERT_TRUE(geloescht);
  EXPECT_EQ(geloescht->entfernt, 1);
  EXPECT_FALSE(m->Offen());
  EXPECT_TRUE(imGleichschritt());
  speichere(0, "Aal");  // into the gap of record 2
  EXPECT_EQ(LiesSatz<EinzelDatensatz>(ordner.Datei("EMeldung.Dat"), 2).Familienname, "Aal");
  EXPECT_TRUE(imGleichschritt());
  skript.antworten = {ErgebnisNein};
  Lade(*m, 3);
  EXPECT_FALSE(m->Loesche());
  EXPECT_TRUE(m->Offen());
}

// A save that fails leaves the entry as it was: still new, so that saving again once the
// disk is well puts it where it would have gone.
TEST_F(Erfassung, GescheitertesSpeichernLaesstDenEintragNeu) {
  Datei("EMeldung.Dat",
        EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Adler", .Vorname = "Al", .Geschlecht = 'M'}));
  const Personenangaben a = Schwimmerangaben("Neu", "Nina", "2001", 1);
  auto m = NeuerEintragVorVollerPlatte(a);
  EXPECT_THROW(m->Verlasse(a), Dateifehler);
  Fehlerinjektion::Aus();
  EXPECT_EQ(m->Satznummer(), 0);
  EXPECT_EQ(m->Namen().Anzahl(), 2u);
  skript.antworten = {ErgebnisJa};
  EXPECT_EQ(m->Verlasse(a).Ergebnis, ErgebnisJa);
  EXPECT_EQ(Datei("EMeldung.Dat"),
            EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Adler", .Vorname = "Al", .Geschlecht = 'M'}) +
                SchwimmerBytes({.SatzNr = 2, .Familienname = "Neu", .Vorname = "Nina", .Jahrgang = "2001"}));
  EXPECT_EQ(m->Namen().Anzahl(), 3u);
}

// Closing saves the open entry into the sorted rewrite: the same bytes as saving it and
// then sorting, in one write of the file (none when the user cancels, and the entry stays
// open).
TEST_F(Erfassung, BeendenSpeichertInDieSortierteDatei) {
  const std::string anfang = EinzelVorlageBytes() +
                             SchwimmerBytes({.Familienname = "Zander", .Vorname = "Zoe"}) +
                             SchwimmerBytes({.SatzNr = 2, .Familienname = "Adler", .Vorname = "Al", .Geschlecht = 'M'});
  const struct {
    const char* fall;
    int satzNr;  // -1: nothing open
    const char* name;
    std::deque<Hinweisergebnis> antworten;
    int ergebnis;
  } faelle[] = {
      {"geändert, ja", 1, "Bauer", {ErgebnisJa}, ErgebnisJa},
      {"neu, ja", 0, "Meier", {ErgebnisJa}, ErgebnisJa},
      {"gleicher Name, ja", 0, "Adler", {ErgebnisJa, ErgebnisJa}, ErgebnisJa},
      {"gleicher Name, nein", 0, "Adler", {ErgebnisJa, ErgebnisNein}, ErgebnisNein},
      {"geändert, nein", 1, "Bauer", {ErgebnisNein}, ErgebnisNein},
      {"unverändert", 2, "Adler", {}, ErgebnisJa},
      {"nichts offen", -1, "", {}, ErgebnisNein},
      {"abgebrochen", 1, "Bauer", {ErgebnisAbbruch}, ErgebnisAbbruch},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    const auto verlasse = [&](bool beenden) {
      Datei("EMeldung.Dat", anfang);
      auto m = Oeffne(Meldeart::Einzel);
      Personenangaben a;
      if (f.satzNr >= 0) {
        a = Lade(*m, f.satzNr);
        if (f.satzNr == 0) a = Schwimmerangaben(f.name, "Al", "1990", 0);
        else if (f.satzNr == 1) a.Familienname = f.name;
        m->Aktualisiere(a);
      }
      skript.antworten = f.antworten;
      if (!beenden) {
        const int ergebnis = m->Verlasse(a).Ergebnis;
        if (ergebnis != ErgebnisAbbruch) SortiereEinzelmeldungen(ordner.Meldeordner().Datei("EMeldung.Dat"));
        return std::pair{ergebnis, Datei("EMeldung.Dat")};
      }
      Fehlerinjektion::Zaehle();
      const int ergebnis = m->Beende(a);
      long geschrieben = 0;
      for (const auto& e : Fehlerinjektion::Protokoll()) geschrieben += e.aufruf == Fehlerinjektion::Aufruf::Umbenennen;
      Fehlerinjektion::Aus();
      EXPECT_EQ(geschrieben, ergebnis == ErgebnisAbbruch ? 0 : 1);
      if (ergebnis == ErgebnisAbbruch) {
        EXPECT_TRUE(m->Offen());
      }
      return std::pair{ergebnis, Datei("EMeldung.Dat")};
    };
    const auto vorher = verlasse(false);
    const auto beendet = verlasse(true);
    EXPECT_EQ(beendet.first, f.ergebnis);
    EXPECT_EQ(beendet.first, vorher.first);
    EXPECT_EQ(beendet.second, vorher.second);
    if (f.ergebnis == ErgebnisAbbruch) {
      EXPECT_EQ(beendet.second, anfang);
    }
  }
}

// Closing writes the sorted file only where it is not in sorted form: with nothing saved
// into it, a file sorted already is left alone, neither written nor flushed. What was
// left alone is what the rewrite would have written; what was written is the rewrite.
TEST_F(Erfassung, BeendenSchreibtNurWoDieDateiNichtSortiertIst) {
  const std::string adler = SchwimmerBytes({.Familienname = "Adler", .Vorname = "Al", .Geschlecht = 'M'});
  const std::string zander = SchwimmerBytes({.SatzNr = 2, .Familienname = "Zander", .Vorname = "Zoe"});
  const std::string sortiert = EinzelVorlageBytes() + adler + zander;
  const struct {
    const char* fall;
    std::string datei;
    std::function<void(Meldeerfassung&, Personenangaben&)> vorher;  // in the open dialog
    bool geschrieben;
  } faelle[] = {
      {"nichts offen", sortiert, [](Meldeerfassung&, Personenangaben&) {}, false},
      {"unverändert offen", sortiert, [](Meldeerfassung& m, Personenangaben& a) { a = Lade(m, 2); }, false},
      {"geändert, nein", sortiert,
       [this](Meldeerfassung& m, Personenangaben& a) {
         a = Lade(m, 1);
         a.Familienname = "Bauer";
         skript.antworten = {ErgebnisNein};
       },
       false},
      {"gespeichert, Reihenfolge gleich", sortiert,
       [this](Meldeerfassung& m, Personenangaben&) {
         Personenangaben geaendert = Lade(m, 1);
         geaendert.WkPass = "123456";
         skript.antworten = {ErgebnisJa};
         m.Verlasse(geaendert);
         m.Schliesse();
       },
       false},
      {"gespeichert, umgestellt", sortiert,
       [this](Meldeerfassung& m, Personenangaben&) {
         Personenangaben geaendert = Lade(m, 1);
         geaendert.Familienname = "Zorn";
         skript.antworten = {ErgebnisJa};
         m.Verlasse(geaendert);
         m.Schliesse();
       },
       true},
      {"gelöscht", sortiert,
       [this](Meldeerfassung& m, Personenangaben&) {
         Lade(m, 1);
         skript.antworten = {ErgebnisJa};
         m.Loesche();
       },
       true},
      {"unsortiert", EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Zander", .Vorname = "Zoe"}) +
                         SchwimmerBytes({.SatzNr = 2, .Familienname = "Adler", .Vorname = "Al", .Geschlecht = 'M'}),
       [](Meldeerfassung&, Personenangaben&) {}, true},
      {"Gelöschter am Ende", sortiert + SchwimmerBytes(GeloeschterSchwimmer), [](Meldeerfassung&, Personenangaben&) {},
       true},
      {"Nummer nicht die Lage", EinzelVorlageBytes() + adler + SchwimmerBytes({.SatzNr = 3, .Familienname = "Zander"}),
       [](Meldeerfassung&, Personenangaben&) {}, true},
  };
  const auto pfad = ordner.Meldeordner().Datei("EMeldung.Dat");
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.fall);
    Datei("EMeldung.Dat", f.datei);
    auto m = Oeffne(Meldeart::Einzel);
    Personenangaben a;
    f.vorher(*m, a);
    const std::string vorEnde = Datei("EMeldung.Dat");
    Fehlerinjektion::Zaehle();
    m->Beende(a);
    long schreibend = 0;
    for (const auto& e : Fehlerinjektion::Protokoll())
      schreibend += e.aufruf == Fehlerinjektion::Aufruf::Anlegen || e.aufruf == Fehlerinjektion::Aufruf::Schreiben ||
                    e.aufruf == Fehlerinjektion::Aufruf::Sichern || e.aufruf == Fehlerinjektion::Aufruf::Umbenennen ||
                    e.aufruf == Fehlerinjektion::Aufruf::OrdnerSichern;
    Fehlerinjektion::Aus();
    EXPECT_EQ(schreibend > 0, f.geschrieben);
    const std::string beendet = Datei("EMeldung.Dat");
    Datei("EMeldung.Dat", vorEnde);
    SortiereEinzelmeldungen(pfad);
    EXPECT_EQ(beendet, Datei("EMeldung.Dat"));
    if (!f.geschrieben) {
      EXPECT_EQ(beendet, vorEnde);
    }
  }
}

// The one write failing as the dialog closes leaves the file as it was and the entry
// open and unsaved: closing again asks again and saves.
TEST_F(Erfassung, GescheitertesBeendenBehaeltDenEintrag) {
  const std::string anfang = EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Zander", .Vorname = "Zoe"});
  Datei("EMeldung.Dat", anfang);
  const Personenangaben a = Schwimmerangaben("Adler", "Al", "2001", 0);
  auto m = NeuerEintragVorVollerPlatte(a);
  EXPECT_THROW(m->Beende(a), Dateifehler);
  Fehlerinjektion::Aus();
  EXPECT_EQ(Datei("EMeldung.Dat"), anfang);
  EXPECT_TRUE(m->Offen());
  skript.antworten = {ErgebnisJa};
  EXPECT_EQ(m->Beende(a), ErgebnisJa);
  EXPECT_EQ(skript.gezeigt.size(), 2u);
  EXPECT_EQ(LiesSatz<EinzelDatensatz>(ordner.Datei("EMeldung.Dat"), 1).Familienname, "Adler");
}

}  // namespace
