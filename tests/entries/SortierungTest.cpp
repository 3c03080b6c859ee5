#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "Fehlerinjektion.h"
#include "Satzbytes.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Win1252.h"
#include "entries/Sortierung.h"

using namespace basis;
using namespace entries;

namespace {

using namespace meldebytes;

// Keys in the order the sorted rewrite must put them.
TEST(Sortierung, Schluesselreihenfolge) {
  const std::vector<std::vector<std::string>> reihen = {
      {"MeierAnna1990\t7", "MeiersBob1985\t2"},           // fields joined without a separator
      {"10Jugend\t1", "2Jugend\t2"},                       // the text of the team number
      {"MeierAnna1990\t10", "MeierAnna1990\t9"},           // the text of the position
      {"Mahler\t1", Win1252("Müller\t2"), "Myers\t3"},     // umlaut with its base letter
      {"maier\t2", "Meier\t1"},                             // case ignored
      {Win1252("Maß\t1"), "Masson\t2"},                     // ß as ss
      {Win1252("Éclair\t9"), Win1252("Öhler\t4"), "Ohm\t3"},  // accents with their base letters
  };
  for (const auto& reihe : reihen) {
    std::vector<std::string> sortiert = reihe;
    std::reverse(sortiert.begin(), sortiert.end());
    std::stable_sort(sortiert.begin(), sortiert.end(), ListenVergleich());
    EXPECT_EQ(sortiert, reihe) << Utf8(reihe[0]);
  }
  EXPECT_EQ(Sortierschluessel(EinzelDatensatz{5, "Meier", "von#Anna", "", "1990", 'W', {}}, 5), "Meiervon#Anna1990\t5");
  EXPECT_EQ(Sortierschluessel(StaffelDatensatz{3, 10, "Jugend", 'M', {}}, 3), "10Jugend\t3");
}

TEST(Sortierung, DateiWirdSortiertNeuGeschrieben) {
  Testordner ordner(KleineVeranstaltung());
  // Record 0 carries noise after its texts and SatzNr -1 (a never-saved entry was
  // deleted); it is kept byte for byte. The live records carry noise too.
  const std::string vorlage = SchwimmerBytes(GeloeschterSchwimmer, 'z');
  const std::string meiers = SchwimmerBytes({.Familienname = "Meiers",
                                             .Vorname = "Bob",
                                             .WkPass = "A1",
                                             .Jahrgang = "1985",
                                             .Geschlecht = 'M',
                                             .Meldungen = {{1, " 1:05,30"}}},
                                            'q');
  const std::string geloescht = SchwimmerBytes(GeloeschterSchwimmer);
  const std::string mueller = SchwimmerBytes({.SatzNr = 3,
                                              .Familienname = "Müller",
                                              .Vorname = "Max",
                                              .Jahrgang = "1991",
                                              .Geschlecht = 'M',
                                              .Meldungen = {{2, " 0:59,00"}}});
  const std::string meier = SchwimmerBytes(
      {.SatzNr = 4, .Familienname = "Meier", .Vorname = "Anna", .Meldungen = {{1, " 1:10,00"}, {3, " 2:00,00"}}});
  const std::string meier9 =
      SchwimmerBytes({.SatzNr = 9, .Familienname = "Meier", .Vorname = "Anna"});  // SatzNr out of step with its place
  ErsetzeDatei(ordner.Datei("EMeldung.Dat"), vorlage + meiers + geloescht + mueller + meier + meier9);

  SortiereEinzelmeldungen(ordner.Meldeordner().Datei("EMeldung.Dat"));

  auto neu = [](std::string satz, int nr) {
    Int16(satz, 0, nr);
    return satz;
  };
  // Meier at position 4 and Meier at position 5: "4" before "5"; then Meiers, Müller.
  EXPECT_EQ(Inhalt(ordner.Datei("EMeldung.Dat")),
            vorlage + neu(meier, 1) + neu(meier9, 2) + neu(meiers, 3) + neu(mueller, 4));
  EXPECT_FALSE(DateiExistiert(ordner.Datei("EMeldung.tmp")));
}

TEST(Sortierung, StaffelnNachNummerntextUndAltersklasse) {
  Testordner ordner(KleineVeranstaltung());
  const std::string vorlage = StaffelVorlageBytes();
  const std::string zwei =
      StaffelBytes({.StaffelNummer = 2, .Altersklasse = "Jugend", .Geschlecht = 'M', .Meldungen = {{3, " 2:10,00"}}});
  const std::string zehn = StaffelBytes({.SatzNr = 2, .StaffelNummer = 10});
  const std::string eins = StaffelBytes({.SatzNr = 3, .Geschlecht = 'W'});
  const std::string geloescht = StaffelBytes({.SatzNr = -1, .Altersklasse = "????", .Geschlecht = 'M'});
  ErsetzeDatei(ordner.Datei("SMeldung.Dat"), vorlage + zwei + zehn + geloescht + eins);
  SortiereStaffelmeldungen(ordner.Meldeordner().Datei("SMeldung.Dat"));
  auto neu = [](std::string satz, int nr) {
    Int16(satz, 0, nr);
    return satz;
  };
  // "10offen" < "1offen" < "2Jugend": the digits of the number run into the age class.
  EXPECT_EQ(Inhalt(ordner.Datei("SMeldung.Dat")), vorlage + neu(zehn, 1) + neu(eins, 2) + neu(zwei, 3));
}

// The whole file in one read, the sorted one in one write, however many records.
TEST(Sortierung, EinLesenUndEinSchreiben) {
  Testordner ordner(KleineVeranstaltung());
  std::string inhalt = EinzelVorlageBytes();
  for (int n = 1; n <= 500; ++n)
    inhalt += SchwimmerBytes({.SatzNr = n, .Familienname = "Name" + std::to_string(501 - n), .Vorname = "Vorname"});
  ErsetzeDatei(ordner.Datei("EMeldung.Dat"), inhalt);
  Fehlerinjektion::Zaehle();
  SortiereEinzelmeldungen(ordner.Meldeordner().Datei("EMeldung.Dat"));
  long lesen = 0, schreiben = 0;
  for (const auto& e : Fehlerinjektion::Protokoll()) {
    lesen += e.aufruf == Fehlerinjektion::Aufruf::Lesen;
    schreiben += e.aufruf == Fehlerinjektion::Aufruf::Schreiben;
  }
  Fehlerinjektion::Aus();
  EXPECT_EQ(lesen, 1);
  EXPECT_EQ(schreiben, 1);
  EXPECT_EQ(LiesSatz<EinzelDatensatz>(ordner.Datei("EMeldung.Dat"), 500).SatzNr, 500);
}

TEST(Sortierung, FehlerBeimSchreibenLaesstDieAlteDateiGanz) {
  Testordner ordner(KleineVeranstaltung());
  const std::string inhalt = EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Zander", .Vorname = "Zoe"}) +
                             SchwimmerBytes({.SatzNr = 2, .Familienname = "Adler", .Vorname = "Al", .Geschlecht = 'M'});
  ErsetzeDatei(ordner.Datei("EMeldung.Dat"), inhalt);
  const auto dateien = [&] { return std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}); };
  const auto vorher = dateien();
  for (const auto aufruf : {Fehlerinjektion::Aufruf::Anlegen, Fehlerinjektion::Aufruf::Schreiben,
                            Fehlerinjektion::Aufruf::Umbenennen}) {
    Fehlerinjektion::ScharfBei(aufruf, 1, EACCES);
    EXPECT_THROW(SortiereEinzelmeldungen(ordner.Meldeordner().Datei("EMeldung.Dat")), std::system_error);
    Fehlerinjektion::Aus();
    EXPECT_EQ(Inhalt(ordner.Datei("EMeldung.Dat")), inhalt);
    EXPECT_EQ(dateien(), vorher);  // no new file left beside it
  }
}

}  // namespace
