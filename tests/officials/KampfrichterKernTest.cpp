/*
 * Checks the officials' file Kari.Dat byte by byte, together with the texts and numbers shown
 * around it. The fixture sets up a meet folder and a file holding just the filler record; its
 * tests save and delete through the real functions and compare the whole file with records that
 * Satz builds by hand. A Hinweisskript takes the user's place: it gives the prepared answers and
 * keeps the messages it was asked to show. Record numbers count from 1 after the filler, while 0
 * stands for a new official or for none found.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "Hinweisskript.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "meet/Meldeordner.h"
#include "meet/Wettkampf.h"
#include "officials/Kampfrichter.h"

using namespace basis;
using namespace meet;
using namespace officials;

namespace {

// A meet whose events carry these section numbers; the day is the section number.
Musterveranstaltung MitAbschnitten(const std::vector<int>& abschnitte) {
  std::vector<Musterwettkampf> wettkaempfe;
  // The day is the number modulo 100, padded to two digits, so 3 gives 03.05.2001 and 255 gives
  // 55.05.2001. That is no real date; the section lines are expected to pass the text on
  // unchanged.
  for (int a : abschnitte)
    wettkaempfe.push_back({.TitelD = "100 m Freistil",
                           .Abschnitt = a,
                           .Datum = (a % 100 < 10 ? "0" : "") + std::to_string(a % 100) + ".05.2001"});
  return KleineVeranstaltungMit(wettkaempfe);
}

// Record 0 of every new Kari.Dat: length 30, thirty blanks, zeros.
std::string Fuellsatz() { return std::string(1, '\x1E') + std::string(30, ' ') + std::string(257, '\0'); }

// One official's record by hand: length byte, name, zeros to 31, group, flags.
std::string Satz(const std::string& name1252, int gruppe, const std::vector<int>& gesetzt) {
  // 288 bytes, as long as the filler with its 1 + 30 + 257. Section i has its flag at byte 32 + i:
  // section 1 is byte 33, byte 32 stays zero, and 255 is the highest number that fits, at byte
  // 287.
  std::string s(288, '\0');
  s[0] = static_cast<char>(name1252.size());
  // As many bytes are replaced as are put in, so the record keeps its size. A name of more than 30
  // bytes would reach the group's byte 31.
  s.replace(1, name1252.size(), name1252);
  s[31] = static_cast<char>(gruppe);
  for (int i : gesetzt) s[32 + i] = 1;
  return s;
}

void Schreibe(const std::string& pfad, const std::string& bytes) {
  // The temporary stream is closed at the end of the statement, so the bytes are written out
  // before a test reads them back. Binary mode keeps Windows from changing line ends inside a
  // record.
  std::ofstream(pfad, std::ios::binary) << bytes;
}

// The texts of the messages shown, as UTF-8.
std::vector<std::string> Texte(const Hinweisskript& skript) {
  std::vector<std::string> texte;
  for (const std::string& t : skript.gefragt) texte.push_back(Utf8(t));
  return texte;
}

class KampfrichterTest : public ::testing::Test {
 protected:
  // kari is built from ordner, which works because ordner is declared first: members are
  // initialised in the order of their declaration.
  KampfrichterTest() : ordner(MitAbschnitten({1, 1, 2, 2, 3})), kari(ordner.Datei("Kari.Dat")) {
    Schreibe(kari, Fuellsatz());
  }
  // AngabenSpeichern changes position, so the return value is the record number afterwards: 0
  // becomes the number of the appended record, an existing number stays. flags[0] belongs to
  // section 1.
  std::size_t Speichere(std::size_t position, const std::string& name, int gruppe, std::vector<bool> flags,
                        Sprache sprache = Sprache::Deutsch) {
    Hinweisskript ja{{ErgebnisJa}};
    EXPECT_TRUE(AngabenSpeichern(kari, position, {Win1252(name), gruppe, std::move(flags)}, sprache, ja.Funktion()));
    return position;
  }
  Testordner ordner;
  std::string kari;
};

TEST_F(KampfrichterTest, NeueWerdenAngehaengtGeaenderteAnOrtUndStelleGeschrieben) {
  EXPECT_EQ(Speichere(0, "  Jürgen Weiß  ", 3, {true, false, true}), 1u);
  // The name has 11 characters in Windows-1252 but 13 bytes in UTF-8; the length byte counts the
  // converted ones.
  const std::string weiss = Win1252("Jürgen Weiß");
  EXPECT_EQ(Inhalt(kari), Fuellsatz() + Satz(weiss, 3, {1, 3}));

  EXPECT_EQ(Speichere(0, "Anna Berg", 1, {false, true, false}), 2u);
  // Saving over record 1 replaces its flags as a whole: sections 1 and 3 are cleared and 2 is set,
  // while the record behind it stays where it is.
  EXPECT_EQ(Speichere(1, "Jürgen Weiß", 4, {false, true, false}), 1u);
  EXPECT_EQ(Inhalt(kari), Fuellsatz() + Satz(weiss, 4, {2}) + Satz("Anna Berg", 1, {2}));
}

TEST_F(KampfrichterTest, NamenWerdenAufDreissigZeichenGekuerzt) {
  // 31 characters go in. The z is cut off and the y becomes the thirtieth, at byte 30, right
  // before the group.
  Speichere(0, std::string(29, 'x') + "yz", 2, {true, true, true});
  EXPECT_EQ(Inhalt(kari), Fuellsatz() + Satz(std::string(29, 'x') + "y", 2, {1, 2, 3}));
}

TEST_F(KampfrichterTest, EineLeereDateiBekommtIhrenFuellsatzZurueck) {
  // Without the filler the first official would land at the start of the file, where number 0
  // would mean a new entry.
  Schreibe(kari, "");
  EXPECT_EQ(Speichere(0, "Anna Berg", 1, {true, false, false}), 1u);
  EXPECT_EQ(Inhalt(kari), Fuellsatz() + Satz("Anna Berg", 1, {1}));
}

TEST_F(KampfrichterTest, VerweigertesSpeichernLaesstDieDateiUnberuehrt) {
  struct Fall {
    Sprache sprache;
    std::string name;
    std::vector<bool> flags;
    std::string meldung;
  };
  const std::string falsch = "Speichern nicht möglich !\n\n( falscher Name )";
  // The placeholder's words are refused across languages: "neuer Name" under English, and "new
  // name" under German even with blanks around it.
  const std::vector<Fall> faelle = {
      {Sprache::Deutsch, "Anna Berg", {false, false, false}, "Speichern nicht möglich !\n\n( Es muss mindestens 1 Abschnitt ausgewählt sein. )"},
      {Sprache::Englisch, "Anna Berg", {false, false, false}, "Saving not possible !\n\n(At least 1 section must be selected. )"},
      {Sprache::Franzoesisch, "Anna Berg", {false, false, false}, "Pas possible de valider !\n\n( Une partie au minimum doit être terminée. )"},
      {Sprache::Deutsch, "neuer Name", {true}, falsch},
      {Sprache::Englisch, "neuer Name", {true}, "Saving not possible !\n\n( wrong name )"},
      {Sprache::Deutsch, "  new name ", {true}, falsch},
      {Sprache::Franzoesisch, "nom nouveau", {true}, "Pas possible de valider !\n\n( Nom incorrect )"},
      {Sprache::Deutsch, "", {true}, falsch},
      {Sprache::Deutsch, "     ", {true}, falsch},
      {Sprache::Deutsch, "\tAnna", {true}, falsch},
  };
  for (const Fall& f : faelle) {
    SCOPED_TRACE(f.name + " " + Buchstabe(f.sprache));
    Hinweisskript ja{{ErgebnisJa}};
    std::size_t position = 0;
    EXPECT_FALSE(AngabenSpeichern(kari, position, {Win1252(f.name), 1, f.flags}, f.sprache, ja.Funktion()));
    // The question whether to save comes first and is answered with yes; the refusal follows as
    // the second message.
    ASSERT_EQ(ja.gefragt.size(), 2u);
    EXPECT_EQ(Texte(ja)[1], f.meldung);
    EXPECT_EQ(ja.gezeigt[1].Schalter, std::vector{SchalterartOK});
    EXPECT_EQ(ja.gezeigt[1].Symbol, Hinweissymbol::Fehler);
    EXPECT_EQ(ja.gezeigt[1].Sprache, f.sprache);
    EXPECT_EQ(position, 0u);
    EXPECT_EQ(Inhalt(kari), Fuellsatz());
  }
}

TEST_F(KampfrichterTest, NurJaSpeichert) {
  for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch, Sprache::Franzoesisch}) {
    Hinweisskript nein{{ErgebnisNein}};
    std::size_t position = 0;
    // True does not mean saved: a no returns it as well, although the file stays as it was.
    EXPECT_TRUE(AngabenSpeichern(kari, position, {"Anna Berg", 1, {true}}, sprache, nein.Funktion()));
    ASSERT_EQ(nein.gefragt.size(), 1u);
    EXPECT_EQ(nein.gezeigt[0].Schalter, (std::vector{SchalterartJa, SchalterartNein}));
    EXPECT_EQ(nein.gezeigt[0].Symbol, Hinweissymbol::Frage);
    EXPECT_EQ(nein.gezeigt[0].Sprache, sprache);
    EXPECT_EQ(Texte(nein)[0], NachSprache<std::string>(sprache, "Datensatz wurde geändert.\n\nDatensatz speichern ?",
                                                      "Data has been changed.\n\nSave data ?",
                                                      "Les dates ont été changées.\n\nEntreposer les dates ?"));
  }
  EXPECT_EQ(Inhalt(kari), Fuellsatz());
}

TEST_F(KampfrichterTest, GleicheNamenStehenBeideInDerListeDerErsteWirdGefunden) {
  Speichere(0, "Meier", 1, {true, false, false});
  Speichere(0, "Meier", 2, {false, false, true});
  const auto saetze = LiesKampfrichter(kari);
  EXPECT_EQ(KampfrichterNamen(saetze), (std::vector<std::string>{"Meier", "Meier"}));
  EXPECT_EQ(SucheKampfrichter(saetze, "Meier"), 1u);
  // The search minds upper and lower case, unlike the order of the list, where "meier" stands
  // among the capitalised names.
  EXPECT_EQ(SucheKampfrichter(saetze, "meier"), 0u);
}

TEST_F(KampfrichterTest, NamenInListenfolge) {
  for (const char* name : {"Zander", "Müller", "meier", "Abel", "Muster"}) Speichere(0, name, 1, {true, false, false});
  // Plain byte order would give Abel, Muster, Müller, Zander, meier, since ü is 0xFC and small
  // letters come after capitals.
  EXPECT_EQ(KampfrichterNamen(LiesKampfrichter(kari)),
            (std::vector<std::string>{"Abel", "meier", Win1252("Müller"), "Muster", "Zander"}));
}

TEST_F(KampfrichterTest, LoeschenDesEinzigenLaesstNurDenFuellsatz) {
  Speichere(0, "Anna Berg", 1, {true, false, false});
  Hinweisskript ja{{ErgebnisJa}};
  EXPECT_TRUE(LoescheKampfrichter(kari, 1, Sprache::Deutsch, ja.Funktion()));
  EXPECT_EQ(Texte(ja), std::vector<std::string>{"Soll dieser Kampfrichter gelöscht werden ?"});
  EXPECT_EQ(Inhalt(kari), Fuellsatz());
  EXPECT_FALSE(DateiExistiert(ordner.Datei("Kari.Neu")));
}

TEST_F(KampfrichterTest, LoeschenBehaeltReihenfolgeUndBytesDerAnderen) {
  // Bytes after a name's length are undefined; the rewrite copies them as they are.
  std::string a = Satz("Anna", 1, {1});
  // The name takes bytes 1 to 4, so byte 20 lies behind it. A rewrite that built the record anew
  // from its name would lose the q.
  a[20] = 'q';
  const std::string b = Satz("Bernd", 2, {2});
  const std::string c = Satz("Carla", 3, {3});
  Schreibe(ordner.Datei("Kari.Neu"), "Rest eines abgebrochenen Laufs");
  Schreibe(kari, Fuellsatz() + a + b + c);

  Hinweisskript nein{{ErgebnisNein}};
  // A no gives false here, whereas saving returns true for it.
  EXPECT_FALSE(LoescheKampfrichter(kari, 2, Sprache::Englisch, nein.Funktion()));
  EXPECT_EQ(Texte(nein), std::vector<std::string>{"Should this official be deleted ?"});
  EXPECT_EQ(Inhalt(kari), Fuellsatz() + a + b + c);

  Hinweisskript ja{{ErgebnisJa}};
  // Carla moves up from record 3 to 2, so a record number kept from before a deletion may no
  // longer fit.
  EXPECT_TRUE(LoescheKampfrichter(kari, 2, Sprache::Franzoesisch, ja.Funktion()));
  EXPECT_EQ(Texte(ja), std::vector<std::string>{"Faut-il enlever cet arbitre ?"});
  EXPECT_EQ(Inhalt(kari), Fuellsatz() + a + c);
  // the new file went under the name; a file of another name is not the program's business
  EXPECT_EQ(Inhalt(ordner.Datei("Kari.Neu")), "Rest eines abgebrochenen Laufs");
}

TEST(Abschnittszeilen, NurSteigendeAbschnittsnummern) {
  struct Fall {
    std::vector<int> abschnitte;
    std::vector<std::string> zeilen;
  };
  // An event whose section number does not rise gives no line: in the second row the 1s after 2
  // are dropped, in the third the 2 after 3. Section 0 gives none even at the start.
  const std::vector<Fall> faelle = {
      {{1, 1, 2, 2, 3}, {"Abschnitt 1\tam   01.05.2001", "Abschnitt 2\tam   02.05.2001", "Abschnitt 3\tam   03.05.2001"}},
      {{2, 1, 1, 3}, {"Abschnitt 2\tam   02.05.2001", "Abschnitt 3\tam   03.05.2001"}},
      {{1, 3, 2, 4}, {"Abschnitt 1\tam   01.05.2001", "Abschnitt 3\tam   03.05.2001", "Abschnitt 4\tam   04.05.2001"}},
      {{0, 0}, {}},
      {{255}, {"Abschnitt 255\tam   55.05.2001"}},
      {{}, {}},
  };
  for (const Fall& f : faelle) {
    Testordner ordner(MitAbschnitten(f.abschnitte));
    EXPECT_EQ(Abschnittszeilen(Wettkampfliste::Lies(ordner.Datei("WkTitel.Dat")), Sprache::Deutsch), f.zeilen);
  }
}

TEST(Abschnittszeilen, InDenDreiSprachen) {
  Testordner ordner(MitAbschnitten({1, 2}));
  const auto liste = Wettkampfliste::Lies(ordner.Datei("WkTitel.Dat"));
  EXPECT_EQ(Abschnittszeilen(liste, Sprache::Englisch), (std::vector<std::string>{"section 1\tat   01.05.2001", "section 2\tat   02.05.2001"}));
  EXPECT_EQ(Abschnittszeilen(liste, Sprache::Franzoesisch), (std::vector<std::string>{"section 1\tle   01.05.2001", "section 2\tle   02.05.2001"}));
}

// An exact product still gets its 1: 640 and 640 give 1.0 * 65 = 65 and so 66, where rounding up
// would stay at 65.
TEST(AbschnittsTabstopp, AusDemSkalierungspaar) {
  // trunc((1.5 - N / 1280) * 65 * N / D) + 1
  EXPECT_EQ(AbschnittsTabstopp(640, 640), 66);
  EXPECT_EQ(AbschnittsTabstopp(1024, 640), 73);   // 72.8
  EXPECT_EQ(AbschnittsTabstopp(414, 414), 77);    // 76.48
  EXPECT_EQ(AbschnittsTabstopp(480, 640), 55);    // 54.84
}

TEST(Tabwerte, GuteUndSchlechteTexte) {
  using W = std::vector<int>;
  EXPECT_EQ(LiesTabwerte("1,34,40,60"), W({1, 34, 40, 60}));
  EXPECT_EQ(LiesTabwerte("70"), W({70}));
  // An empty text is good and gives an empty list, which differs from the missing result of a bad
  // text. One comma at the end is allowed too, but no empty value before another.
  EXPECT_EQ(LiesTabwerte(""), W());
  EXPECT_EQ(LiesTabwerte("5,"), W({5}));
  // The last of these is too large for a 32-bit int; one bad value spoils the whole text.
  for (const char* schlecht : {"1,x,3", "1,,2", ",5", "abc", "3.5", "99999999999"})
    EXPECT_FALSE(LiesTabwerte(schlecht)) << schlecht;

  // At most 50 values; what follows them is not read at all.
  std::string lang;
  // The fiftieth number still has its comma, so the x stands as a value of its own, the
  // fifty-first. Had it been read, the text would have been refused like "1,x,3".
  for (int i = 1; i <= 50; ++i) lang += std::to_string(i) + ",";
  const auto werte = LiesTabwerte(lang + "x");
  ASSERT_TRUE(werte);
  EXPECT_EQ(werte->size(), 50u);
  EXPECT_EQ(werte->back(), 50);
}

TEST(ZahlEinsaetzeText, InDenDreiSprachen) {
  // The German text alone needs the conversion, for its ä; the other two are plain ASCII.
  EXPECT_EQ(Utf8(ZahlEinsaetzeText(2, 3, Sprache::Deutsch)), "2 von 3\nAbschnitt(en) ausgewählt");
  EXPECT_EQ(ZahlEinsaetzeText(0, 0, Sprache::Englisch), "0 of 0\nsection(s) selected");
  EXPECT_EQ(ZahlEinsaetzeText(1, 12, Sprache::Franzoesisch), "1 sur 12\nsection(s) choisi(s)");
}

TEST(Platzhalter, DreiSprachen) {
  EXPECT_EQ(NeuerEintrag(Sprache::Deutsch), " ### neuer Name ###");
  EXPECT_EQ(NeuerEintrag(Sprache::Englisch), " ### new name ###");
  EXPECT_EQ(NeuerEintrag(Sprache::Franzoesisch), " ### nom nouveau ###");
  // The placeholder is recognised without being told the language, but it needs the marks: the
  // bare words are not the list entry.
  EXPECT_TRUE(IstNeuerEintrag(" ### nom nouveau ###"));
  EXPECT_FALSE(IstNeuerEintrag("neuer Name"));
}

}  // namespace
