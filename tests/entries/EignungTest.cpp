/*
 * Checks which events are offered to a swimmer or a relay team, how the lists of offered events
 * and of age classes come out, and how entries are ordered in their slots. Most tests build their
 * events in memory with Wk and their entrants with Schwimmer or Team, then compare with expected
 * values from a table. The tests on sexes parse a definition list instead and derive both the
 * event list and the admission from the same parsed object. The slot tests need no events at all;
 * Slots fills a list of entries for them.
 */
#include <gtest/gtest.h>

#include "Beispiele.h"
#include "basis/Win1252.h"
#include "dsv7/Veranstaltungsdateien.h"
#include "entries/Eignung.h"
#include "entries/Slotordnung.h"

using namespace basis;
using namespace entries;

namespace {

// The default bounds leave the years open on both sides. The lower one goes through Win1252
// because its umlaut is a single byte in the record, not the two bytes of UTF-8.
meet::WettkampfDatensatz Wk(const std::string& nr, char art, const std::string& von = Win1252("u.ä."),
                      const std::string& bis = "u.j.", bool gesperrt = false) {
  meet::WettkampfDatensatz wk;
  wk.WkNr = nr;
  wk.WkArt = art;
  wk.JahrgangVon = von;
  wk.JahrgangBis = bis;
  wk.Gesperrt = gesperrt;
  // All class slots start as free, so a test sets just the ones it needs.
  for (auto& k : wk.Altersklassen) k = std::string(meet::FreieAltersklasse);
  return wk;
}

// Sex 0 goes with events of kind M and 1 with W; 2 is a mixed team or a divers swimmer. A swimmer
// carries a year and no class, a team a class and no year.
Meldender Schwimmer(int geschlecht, const std::string& jahrgang) { return {false, geschlecht, jahrgang, ""}; }
Meldender Team(int geschlecht, const std::string& klasse) { return {true, geschlecht, "", klasse}; }

TEST(Eignung, WelcheWettkaempfeAngebotenWerden) {
  // Lower case marks a relay. The class sits in slot 3 behind three free ones, so a search that
  // stopped at the first free slot would fail here.
  meet::WettkampfDatensatz staffel = Wk("9", 'x');
  staffel.Altersklassen[3] = "Jugend A";
  meet::WettkampfDatensatz staffelM = staffel;
  staffelM.WkArt = 'm';
  // An unknown kind is offered to teams too, provided the class matches; event 4 below has the
  // same kind without a class and goes to swimmers.
  meet::WettkampfDatensatz fremdeArt = Wk("7", 'Q');
  fremdeArt.Altersklassen[0] = "offen";
  struct Fall {
    meet::WettkampfDatensatz wk;
    Meldender wer;
    bool angeboten;
  } faelle[] = {
      {Wk("1", 'M'), Schwimmer(0, "1990"), true},
      {Wk("1", 'M'), Schwimmer(1, "1990"), false},
      {Wk("2", 'W'), Schwimmer(1, "1990"), true},
      {Wk("2", 'W'), Schwimmer(0, "1990"), false},
      {Wk("3", 'X'), Schwimmer(0, "1990"), true},
      {Wk("3", 'X'), Schwimmer(1, "1990"), true},
      {Wk("4", 'Q'), Schwimmer(1, "1990"), true},   // unknown kinds for both sexes
      {Wk("5", 'm'), Schwimmer(0, "1990"), false},  // relay events never for swimmers
      {Wk("1", 'M', "1990", "u.j."), Schwimmer(0, "1990"), true},  // bounds inclusive
      {Wk("1", 'M', "1990", "u.j."), Schwimmer(0, "2100"), true},
      {Wk("1", 'M', "1990", "u.j."), Schwimmer(0, "1989"), false},
      {Wk("1", 'M', Win1252("u.ä."), "1980"), Schwimmer(0, "1900"), true},
      {Wk("1", 'M', Win1252("u.ä."), "1980"), Schwimmer(0, "1980"), true},
      {Wk("1", 'M', Win1252("u.ä."), "1980"), Schwimmer(0, "1981"), false},
      {Wk("1", 'M', "1990", "1995"), Schwimmer(0, "1996"), false},
      {Wk("1", 'M', Win1252("u.ä."), "u.j.", true), Schwimmer(0, "1990"), false},  // Gesperrt
      {staffel, Team(2, "Jugend A"), true},
      {staffel, Team(0, "Jugend A"), false},   // "x" only for mixed teams
      {staffel, Team(2, "jugend a"), false},   // age class with the same case only
      {staffel, Team(2, "Jugend B"), false},
      {staffelM, Team(0, "Jugend A"), true},
      {staffelM, Team(1, "Jugend A"), false},
      {Wk("3", 'X'), Team(2, "Jugend A"), false},  // individual events never for teams
      {fremdeArt, Team(1, "offen"), true},
  };
  // The message names event, kind and entrant, since all rows of the table fail on the same line.
  for (const Fall& f : faelle)
    EXPECT_EQ(Angeboten(f.wk, f.wer), f.angeboten)
        << f.wk.WkNr << f.wk.WkArt << " " << f.wer.Geschlecht << f.wer.Jahrgang << f.wer.Altersklasse;
}

// The record keeps an event of sex D as X; the folder's definition list tells the sexes.
TEST(Eignung, GeschlechterNachDerDefinitionsliste) {
  // Event 2 is for women but has a scoring for D, event 4 is D itself, and event 5 is a mixed
  // relay that must turn up in no swimmer's list.
  const std::string wettkaempfe =
      "WETTKAMPF:1;E;1;;100;F;GL;M;SW;;;\nWETTKAMPF:2;E;1;;100;B;GL;W;SW;;;\nWERTUNG:2;E;1;JG;0;9999;D;offen divers;\n"
      "WETTKAMPF:3;E;1;;100;R;GL;X;SW;;;\nWETTKAMPF:4;E;1;;50;F;GL;D;SW;;;\n"
      "WETTKAMPF:5;E;1;4;50;F;GL;X;SW;;;\nWERTUNG:5;E;2;JG;0;9999;;offen;\n";
  const dsv7::Definitionsliste d = dsv7::LiesDefinitionsliste(Kurzliste(wettkaempfe, 8), 'D');
  const meet::Wettkampfliste liste(dsv7::BaueVeranstaltungsdateien(d).Wettkaempfe);
  const Geschlechterzulassung zulassung(liste, d);
  EXPECT_TRUE(zulassung.Divers());
  // Event 4 shows the difference: with the definition list it goes to sex 2 alone, without it the
  // stored X offers it to 0 and 1. Sex 2 then keeps nothing but the zero entry.
  const struct {
    int geschlecht;
    std::vector<std::string> mitListe, ohneListe;
  } faelle[] = {
      {0, {"   0", "   1", "   3"}, {"   0", "   1", "   3", "   4"}},
      {1, {"   0", "   2", "   3"}, {"   0", "   2", "   3", "   4"}},
      {2, {"   0", "   2", "   3", "   4"}, {"   0"}},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(AngeboteneWettkaempfe(liste, Schwimmer(f.geschlecht, "1990"), zulassung), f.mitListe) << f.geschlecht;
    EXPECT_EQ(AngeboteneWettkaempfe(liste, Schwimmer(f.geschlecht, "1990")), f.ohneListe) << f.geschlecht;
  }
  // Divers swimmers only where an event open for entries admits them.
  const struct {
    // A relay does not count for divers swimmers, and neither does a D that appears only in a
    // final, as entries are made for the heats.
    const char* fall;
    std::string wettkaempfe;
    int version;
    bool divers;
  } listen[] = {
      {"nur M und W", "WETTKAMPF:1;E;1;;100;F;GL;M;SW;;;\nWETTKAMPF:2;E;1;;100;F;GL;W;SW;;;\n", 7, false},
      {"gemischt", "WETTKAMPF:1;E;1;;100;F;GL;X;SW;;;\n", 7, true},
      {"Wertung D", "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\nWERTUNG:1;E;1;JG;0;9999;D;divers;\n", 7, true},
      {"nur eine gemischte Staffel", "WETTKAMPF:1;E;1;4;50;F;GL;X;SW;;;\nWERTUNG:1;E;1;JG;0;9999;;offen;\n", 8, false},
      {"D nur im Finale", "WETTKAMPF:1;V;1;;50;F;GL;M;SW;;;\nWETTKAMPF:2;F;1;;50;F;GL;D;SW;1;V;\n", 8, false},
  };
  for (const auto& l : listen) {
    const dsv7::Definitionsliste dl = dsv7::LiesDefinitionsliste(Kurzliste(l.wettkaempfe, l.version), 'D');
    const meet::Wettkampfliste wl(dsv7::BaueVeranstaltungsdateien(dl).Wettkaempfe);
    EXPECT_EQ(Geschlechterzulassung(wl, dl).Divers(), l.divers) << l.fall;
  }
}

TEST(Eignung, EreignislisteBeginntMitNullUndFolgtDenNummern) {
  // Numbers are set right-aligned to four places, so 3 becomes "   3" and 12345 is cut to "1234".
  // Event 3 comes before 12 although it is given later, and the women's event 4 is left out.
  const meet::Wettkampfliste liste({Wk("", 'X'), Wk("12", 'X'), Wk("3", 'X'), Wk("101", 'M'), Wk("4", 'W'),
                              Wk("12345", 'X')});
  EXPECT_EQ(AngeboteneWettkaempfe(liste, Schwimmer(0, "1990")),
            (std::vector<std::string>{"   0", "   3", "  12", " 101", "1234"}));
  EXPECT_EQ(AngeboteneWettkaempfe(meet::Wettkampfliste({Wk("", 'X')}), Schwimmer(0, "1990")),
            std::vector<std::string>{"   0"});
}

TEST(Eignung, AltersklassenJeEinmalInFundreihenfolge) {
  // "OFFEN" counts as a repeat of "offen" and the first spelling stays, unlike the exact
  // comparison when events are offered. The class of the individual event is not collected.
  meet::WettkampfDatensatz a = Wk("1", 'm'), b = Wk("2", 'w'), einzel = Wk("3", 'X');
  a.Altersklassen[0] = "offen";
  a.Altersklassen[5] = "Jugend A";
  b.Altersklassen[0] = "OFFEN";
  b.Altersklassen[1] = "Masters";
  einzel.Altersklassen[0] = "Einzel";
  EXPECT_EQ(Altersklassenliste(meet::Wettkampfliste({Wk("", 'X'), a, einzel, b})),
            (std::vector<std::string>{"offen", "Jugend A", "Masters"}));
}

// Slots not given are filled as empty, with event 0 and a zero time. The caller must not pass more
// pairs than the list has slots.
Meldungsliste Slots(std::vector<std::pair<int, std::string>> belegt) {
  Meldungsliste m;
  for (auto& slot : m) slot = {0, " 0:00,00"};
  for (std::size_t i = 0; i < belegt.size(); ++i) m[i] = {static_cast<std::int16_t>(belegt[i].first), belegt[i].second};
  return m;
}

TEST(Slotordnung, AufsteigendStabilLeereZuletzt) {
  // Event 0 means empty and goes last. Equal numbers keep their order: the two entries for event 5
  // stay at 0:31 before 0:30, so the time plays no part.
  struct Fall {
    std::vector<std::pair<int, std::string>> vorher, nachher;
  } faelle[] = {
      {{{9, " 1:00,00"}, {0, " 0:00,00"}, {4, " 2:00,00"}}, {{4, " 2:00,00"}, {9, " 1:00,00"}}},
      {{{5, " 0:31,00"}, {2, " 0:40,00"}, {5, " 0:30,00"}}, {{2, " 0:40,00"}, {5, " 0:31,00"}, {5, " 0:30,00"}}},
      {{{0, " 0:00,00"}, {0, " 0:00,00"}, {300, " 9:00,00"}}, {{300, " 9:00,00"}}},
  };
  for (const Fall& f : faelle) {
    Meldungsliste m = Slots(f.vorher);
    OrdneMeldungen(m);
    EXPECT_EQ(m, Slots(f.nachher));
  }
}

TEST(Slotordnung, DoppelteMeldung) {
  // The two 3s are not neighbours, so a repeat has to be found in an unordered list as well.
  EXPECT_TRUE(HatDoppelteMeldung(Slots({{3, ""}, {7, ""}, {3, ""}})));
  EXPECT_FALSE(HatDoppelteMeldung(Slots({{3, ""}, {7, ""}})));  // the empty slots repeat 0 only
}

}  // namespace
