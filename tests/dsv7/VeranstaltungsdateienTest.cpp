/*
 * Tests how a definition list becomes the records of a meet: its title data, events, fees, the
 * recipient of the entries and the hints about what did not fit. Each test goes through Dateien,
 * which reads a list and builds the records from it, mostly with a table of small lists that
 * differ in one point. Events and fees run in parallel, with the events from index 1 on; index 0
 * of the fees holds the lump sum. The tests share no state, so their order does not matter.
 */
#include <gtest/gtest.h>

#include "Beispiele.h"
#include "basis/Win1252.h"
#include "dsv7/Definitionsliste.h"
#include "dsv7/Veranstaltungsdateien.h"
#include "dsv7/Wettkampftitel.h"
#include "meet/Wettkampf.h"

using namespace dsv7;

namespace {

Veranstaltungsdateien Dateien(const std::string& liste, char sprache = 'D') {
  return BaueVeranstaltungsdateien(LiesDefinitionsliste(liste, sprache));
}

// The amounts expected below, such as 2.5 or 7.5, have an exact binary form, so the tests can
// compare doubles with EXPECT_EQ.
double Euro(const meet::MeldegeldDatensatz& m) { return static_cast<double>(m.Meldegeld.Wert()); }

// Joins the age classes in use, each followed by "|", and leaves out the free places; an event
// without classes gives an empty string. The bar at the end lets a test see where the last name
// stops.
std::string Klassen(const meet::WettkampfDatensatz& w) {
  std::string text;
  for (const std::string& k : w.Altersklassen)
    if (k != meet::FreieAltersklasse) text += basis::Utf8(k) + "|";
  return text;
}

// The attribute at the position (from 0) of "a;b;c;".
std::string Attribut(const std::string& attribute, std::size_t i) {
  // Steps past i semicolons: in "1;;100;F;GL;W;" with i = 4 the start moves to 2, 3, 7 and 9, and
  // "GL" is cut out. The text needs more than i semicolons, because npos + 1 would wrap to 0 and
  // start again at the front.
  std::size_t anfang = 0;
  for (; i > 0; --i) anfang = attribute.find(';', anfang) + 1;
  return attribute.substr(anfang, attribute.find(';', anfang) - anfang);
}

}  // namespace

TEST(Veranstaltungsdateien, DasBeispielDesStandards) {
  const Veranstaltungsdateien d = Dateien(Definitionsbeispiel());
  EXPECT_EQ(d.Veranstaltung.Bezeichnung, "EDV-Testwettkampf des SV NRW");
  EXPECT_EQ(d.Veranstaltung.Veranstaltungsort, "Duisburg");
  EXPECT_EQ(d.Veranstaltung.Meldezahl, 0);
  EXPECT_FALSE(d.Veranstaltung.ZeitMitStunden);
  // In section order: section 1 holds 1, 2, 5 and the final 101, section 2 then 3 and 4.
  const struct {
    const char *nr, *titelD, *datum;
    int abschnitt;
    // Upper case stands for a single event and lower case for a relay, as the 'm' of 4x100 m Brust
    // shows.
    char art;
    bool gesperrt;
    double gebuehr;
  } erwartet[] = {
      {"1", "100 m Freistil", "09.03.2002", 1, 'W', false, 2.5},
      {"2", "50 m Rücken", "09.03.2002", 1, 'M', false, 2.5},
      {"5", "100 m Freistil", "09.03.2002", 1, 'W', false, 2.5},
      {"101", "100 m Freistil", "09.03.2002", 1, 'W', true, 2.5},
      {"3", "200 m Schmetterling", "10.03.2002", 2, 'W', false, 6.0},
      {"4", "4x100 m Brust", "10.03.2002", 2, 'm', false, 5.0},
  };
  // Six events and the entry at index 0. Both sizes are asserted because the loop below indexes
  // the two lists without a check of its own.
  ASSERT_EQ(d.Wettkaempfe.size(), 7u);
  ASSERT_EQ(d.Meldegelder.size(), 7u);
  EXPECT_EQ(Euro(d.Meldegelder[0]), 10.0);
  for (std::size_t i = 0; i < std::size(erwartet); ++i) {
    // The expected events count from 0, the records from 1.
    const meet::WettkampfDatensatz& w = d.Wettkaempfe[i + 1];
    EXPECT_EQ(w.WkNr, erwartet[i].nr);
    EXPECT_EQ(basis::Utf8(w.BezeichnungD), erwartet[i].titelD) << i;
    EXPECT_EQ(w.Datum, erwartet[i].datum) << i;
    EXPECT_EQ(w.Abschnitt, erwartet[i].abschnitt) << i;
    EXPECT_EQ(w.WkArt, erwartet[i].art) << i;
    EXPECT_EQ(w.Gesperrt, erwartet[i].gesperrt) << i;
    EXPECT_EQ(Euro(d.Meldegelder[i + 1]), erwartet[i].gebuehr) << i;
    EXPECT_EQ(basis::Utf8(w.JahrgangVon), "u.ä.") << i;  // every event has an open rating
    EXPECT_EQ(w.JahrgangBis, "u.j.") << i;
  }
  // Index 6 is event 4, the relay, which takes its class from the name of its rating. Event 1 is a
  // single event and has no classes.
  EXPECT_EQ(Klassen(d.Wettkaempfe[6]), "OFFENE WERTUNG|");
  EXPECT_EQ(Klassen(d.Wettkaempfe[1]), "");
  EXPECT_EQ(basis::Utf8(d.Empfaenger.Vereinsname), "Biene, Petra");
  EXPECT_EQ(d.Empfaenger.Strasse, "Wabenstr. 69");
  EXPECT_EQ(d.Empfaenger.PLZ + " " + d.Empfaenger.Ort, "47055 Duisburg");
  EXPECT_EQ(d.Empfaenger.Land, "GER");
  EXPECT_EQ(d.Empfaenger.Telefon, "0888/22222");
  EXPECT_EQ(d.Empfaenger.Fax, "0888/22223");
  EXPECT_EQ(d.Empfaenger.eMail, "PetraBiene@GibtsNicht.de");
  // The example fits the records without shortening, replacement or an ignored fee, so there must
  // be no hint.
  EXPECT_TRUE(d.Hinweise.empty());
}

TEST(Veranstaltungsdateien, WettkaempfeAlsTitelInDreiSprachen) {
  const struct {
    // They are the section, the swimmers of a relay, the distance, the stroke, the exercise and
    // the sex, then some that play no part here. "1;4;50;L;GL;X;" is thus a mixed 4x50 m medley
    // relay in section 1.
    std::string wettkampf;  // the attributes after the event number and kind
    // The exercise GL adds no word to the title, the others do. A distance of 0 leaves the metres
    // out of the title, and the distance read back is then empty.
    std::string d, e, f, strecke;
    char art, lage;
  } faelle[] = {
      {"1;;100;F;GL;W;SW;;;", "100 m Freistil", "100 m Freestyle", "100 m Nage libre", "100", 'W', 'F'},
      {"1;;50;R;GL;M;SW;;;", "50 m Rücken", "50 m Backstroke", "50 m Dos", "50", 'M', 'R'},
      {"1;;200;B;GL;X;SW;;;", "200 m Brust", "200 m Breaststroke", "200 m Brasse", "200", 'X', 'B'},
      {"1;;100;S;GL;W;SW;;;", "100 m Schmetterling", "100 m Butterfly", "100 m Papillon", "100", 'W', 'S'},
      {"1;;400;L;GL;M;SW;;;", "400 m Lagen", "400 m Individual Medley", "400 m 4 nages", "400", 'M', 'L'},
      {"1;4;100;F;GL;W;SW;;;", "4x100 m Freistil", "4x100 m Freestyle", "4x100 m Nage libre", "4x100", 'w', 'F'},
      {"1;4;50;L;GL;X;SW;;;", "4x50 m Lagen", "4x50 m Medley", "4x50 m 4 nages", "4x50", 'x', 'L'},
      {"1;8;50;F;GL;M;SW;;;", "8x50 m Freistil", "8x50 m Freestyle", "8x50 m Nage libre", "8x50", 'm', 'F'},
      {"1;;25;F;BE;X;KG;;;", "25 m Freistil Beine", "25 m Freestyle Kick", "25 m Nage libre Jambes", "25", 'X', 'F'},
      {"1;;25;B;AR;W;KG;;;", "25 m Brust Arme", "25 m Breaststroke Arms", "25 m Brasse Bras", "25", 'W', 'B'},
      {"1;;15;R;ST;W;KG;;;", "15 m Rücken Start", "15 m Backstroke Start", "15 m Dos Départ", "15", 'W', 'R'},
      {"1;;10;S;WE;W;KG;;;", "10 m Schmetterling Wende", "10 m Butterfly Turn", "10 m Papillon Virage", "10", 'W', 'S'},
      {"1;;10;F;GB;M;KG;;;", "10 m Freistil Gleitübung", "10 m Freestyle Glide", "10 m Nage libre Glisse", "10", 'M', 'F'},
      {"1;;50;X;X;X;XX;;;", "50 m Sonderform", "50 m Special", "50 m Forme spéciale", "50", 'X', 'X'},
      {"1;;0;F;GL;W;XX;;;", "Freistil", "Freestyle", "Nage libre", "", 'W', 'F'},
      {"1;;25000;F;GL;W;SW;;;", "25000 m Freistil", "25000 m Freestyle", "25000 m Nage libre", "25000", 'W', 'F'},
      // format 8: the kicks, whose words hold no other stroke, and sex D, which the record keeps as mixed
      {"1;;25;S;KB;W;KG;;;", "25 m Schmetterling Kicks Bauchlage", "25 m Butterfly Kicks prone",
       "25 m Papillon Ondulations ventrales", "25", 'W', 'S'},
      {"1;;50;S;KR;M;KG;;;", "50 m Schmetterling Kicks rücklings", "50 m Butterfly Kicks supine",
       "50 m Papillon Ondulations dorsales", "50", 'M', 'S'},
      {"1;;100;F;GL;D;SW;;;", "100 m Freistil", "100 m Freestyle", "100 m Nage libre", "100", 'X', 'F'},
      {"1;4;50;R;GL;D;SW;;;", "4x50 m Rücken", "4x50 m Backstroke", "4x50 m Dos", "4x50", 'x', 'R'},
  };
  for (const auto& f : faelle) {
    // The list is of format 8 so that one table can hold the kicks and the sex D beside the cases
    // of format 7.
    const Veranstaltungsdateien d = Dateien(Kurzliste("WETTKAMPF:7;E;" + f.wettkampf + "\n", 8));
    const meet::WettkampfDatensatz& w = d.Wettkaempfe.at(1);
    EXPECT_EQ(basis::Utf8(w.BezeichnungD), f.d) << f.wettkampf;
    EXPECT_EQ(basis::Utf8(w.BezeichnungE), f.e) << f.wettkampf;
    EXPECT_EQ(basis::Utf8(w.BezeichnungF), f.f) << f.wettkampf;
    EXPECT_EQ(w.WkArt, f.art) << f.wettkampf;
    // The entry file of version 5 reads distance and stroke back from the German title.
    EXPECT_EQ(meet::StreckeAusTitel(w.BezeichnungD), f.strecke) << f.wettkampf;
    EXPECT_EQ(meet::LageAusTitel(w.BezeichnungD), f.lage) << f.wettkampf;
    // and the entry list without a definition the exercise (of a stroke of its own, "Sonderform" is the stroke)
    if (f.lage != 'X') {
      // "25 m Freistil Beine" must lead back to BE, and "100 m Freistil", which names no exercise,
      // to GL.
      EXPECT_EQ(AusuebungAusTitel(w.BezeichnungD), Attribut(f.wettkampf, 4)) << f.wettkampf;
    }
  }
}

// An event takes the widest range over its own ratings by birth year: 1990, 1986 to 1987 and 1988
// together give 1986 to 1990. A lower bound of 0 is open towards the older, an upper one of 0 or
// 9999 towards the younger. An empty upper bound repeats the lower, so 1989 alone is 1989 to 1989.
// Without a rating by birth year both ends are open.
TEST(Veranstaltungsdateien, JahrgaengeAusDenWertungen) {
  const struct {
    const char* fall;
    std::string wertungen;
    std::string von, bis;
  } faelle[] = {
      {"offen bis 9999", "WERTUNG:1;E;1;JG;0;9999;;OFFEN;\n", "u.ä.", "u.j."},
      {"nur die 0", "WERTUNG:1;E;1;JG;0;;;OFFEN;\n", "u.ä.", "u.j."},
      {"ein Jahrgang", "WERTUNG:1;E;1;JG;1989;;;JAHRGANG 1989;\n", "1989", "1989"},
      {"mehrere, der weiteste Bereich",
       "WERTUNG:1;E;1;JG;1990;;;JG 1990;\nWERTUNG:1;E;2;JG;1986;1987;;JG 86/87;\nWERTUNG:1;E;3;JG;1988;;;JG 1988;\n", "1986",
       "1990"},
      {"und älter", "WERTUNG:1;E;1;JG;0;1995;;1995 und älter;\n", "u.ä.", "1995"},
      {"und jünger", "WERTUNG:1;E;1;JG;2010;0;;2010 und jünger;\n", "2010", "u.j."},
      {"offen und begrenzt", "WERTUNG:1;E;1;JG;2000;2001;;JG 00/01;\nWERTUNG:1;E;2;JG;0;9999;;OFFEN;\n", "u.ä.", "u.j."},
      {"nur Altersklassen", "WERTUNG:1;E;1;AK;20;;;AK 20;\n", "u.ä.", "u.j."},
      {"ohne Wertung", "", "u.ä.", "u.j."},
      {"Wertung eines anderen Wettkampfs", "WETTKAMPF:2;E;1;;50;F;GL;W;SW;;;\nWERTUNG:2;E;1;JG;1990;;;JG 1990;\n", "u.ä.",
       "u.j."},
  };
  for (const auto& f : faelle) {
    // The ratings follow their event in the list; the last case puts a second event between them
    // to show that its rating does not reach event 1.
    const Veranstaltungsdateien d = Dateien(Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n" + f.wertungen));
    // Only the lower end can hold an umlaut, in "u.ä.", so only this one is converted before the
    // comparison.
    EXPECT_EQ(basis::Utf8(d.Wettkaempfe.at(1).JahrgangVon), f.von) << f.fall;
    EXPECT_EQ(d.Wettkaempfe.at(1).JahrgangBis, f.bis) << f.fall;
  }
}

TEST(Veranstaltungsdateien, AltersklassenDerStaffelnAusDenWertungsnamen) {
  std::string zwanzig;
  // Builds 21 ratings, JG 1981 to JG 2001, one more than an event has places for.
  for (int i = 1; i <= 21; ++i) zwanzig += "WERTUNG:1;E;" + std::to_string(i) + ";JG;" + std::to_string(1980 + i) + ";;;JG " + std::to_string(1980 + i) + ";\n";
  // A name of up to 20 characters becomes the class as it is, and names that differ only in case
  // count once, in the first spelling. A longer one gives way to a short form of its years or age
  // class, such as "Jg. 2010-2015" or "AK 80+". If that is taken, " (2)" is added, even when the
  // fitting name that takes it comes later in the list.
  const struct {
    const char* fall;
    std::string wertungen, klassen;
    // A shortened name is reported once per class: two ratings with the same long name share one
    // class and one hint, while two different long names give two.
    std::size_t hinweise;
  } faelle[] = {
      {"die Namen in ihrer Folge",
       "WERTUNG:1;E;1;JG;0;9999;;Offene Klasse;\nWERTUNG:1;E;2;AK;80+;;;Masters 80+;\nWERTUNG:1;E;3;JG;2008;2010;;Jugend C;\n",
       "Offene Klasse|Masters 80+|Jugend C|", 0},
      {"jeder Name einmal", "WERTUNG:1;E;1;JG;0;9999;;offen;\nWERTUNG:1;E;2;JG;0;9999;W;OFFEN;\n", "offen|", 0},
      {"zu lang für die Klasse einer Mannschaft",
       "WERTUNG:1;E;1;JG;0;9999;;Offene Wertung aller Jahrgänge;\nWERTUNG:1;E;2;AK;80+;;;Masters Altersklasse 80+;\n",
       "Jg. offen|AK 80+|", 2},
      // Cut to 20 characters, both would be "Jahrgänge 2010 bis 2".
      {"gleicher Anfang", "WERTUNG:1;E;1;JG;2010;2012;;Jahrgänge 2010 bis 2012;\nWERTUNG:1;E;2;JG;2010;2015;;Jahrgänge 2010 bis 2015;\n",
       "Jg. 2010-2012|Jg. 2010-2015|", 2},
      {"Kurzform wie ein Name, der passt",
       "WERTUNG:1;E;1;JG;2010;2015;;Jahrgänge 2010 bis 2015;\nWERTUNG:1;E;2;JG;2000;2001;;Jg. 2010-2015;\n",
       "Jg. 2010-2015 (2)|Jg. 2010-2015|", 1},
      {"gleiche Jahrgänge",
       "WERTUNG:1;E;1;JG;2010;2015;M;Jahrgänge 2010 bis 2015 männlich;\n"
       "WERTUNG:1;E;2;JG;2010;2015;W;Jahrgänge 2010 bis 2015 weiblich;\n"
       "WERTUNG:1;E;3;JG;0;2009;X;Jahrgänge 2009 und älter;\nWERTUNG:1;E;4;JG;2016;0;X;Jahrgänge 2016 und jünger;\n",
       "Jg. 2010-2015|Jg. 2010-2015 (2)|Jg. bis 2009|Jg. ab 2016|", 4},
      {"gleicher langer Name", "WERTUNG:1;E;1;JG;2010;2015;M;Jahrgänge 2010 bis 2015;\nWERTUNG:1;E;2;JG;2010;2015;W;Jahrgänge 2010 bis 2015;\n",
       "Jg. 2010-2015|", 1},
      {"Zeichen außerhalb von Windows-1252", "WERTUNG:1;E;1;JG;0;9999;;Łódź-Pokal;\n", "?ód?-Pokal|", 1},
      {"mehr als 20", zwanzig, "", 1},
      {"ohne Wertung", "", "", 1},
  };
  for (const auto& f : faelle) {
    const Veranstaltungsdateien d = Dateien(Kurzliste("WETTKAMPF:1;E;1;4;50;F;GL;X;SW;;;\n" + f.wertungen));
    // The comparison goes through std::string because comparing the two char pointers would
    // compare addresses, not text.
    if (std::string(f.fall) == "mehr als 20") {
      EXPECT_EQ(Klassen(d.Wettkaempfe.at(1)).substr(0, 8), "JG 1981|");
      // Index 19 is the last of the 20 places and holds the 20th rating, 1980 + 20 = 2000. JG 2001
      // finds no place, which is the single hint this case expects.
      EXPECT_EQ(d.Wettkaempfe.at(1).Altersklassen[19], "JG 2000");
    } else {
      EXPECT_EQ(Klassen(d.Wettkaempfe.at(1)), f.klassen) << f.fall;
    }
    EXPECT_EQ(d.Hinweise.size(), f.hinweise) << f.fall;
  }
  const Veranstaltungsdateien ohne = Dateien(Kurzliste("WETTKAMPF:1;E;1;4;50;F;GL;X;SW;;;\n"), 'E');
  EXPECT_EQ(ohne.Hinweise.at(0), "Line 5: the relay event 1 E has no ranking; no team can be entered for it.");
  const Veranstaltungsdateien lang =
      Dateien(Kurzliste("WETTKAMPF:1;E;1;4;50;F;GL;X;SW;;;\nWERTUNG:1;E;1;AK;80+;;;Masters Altersklasse 80+;\n"), 'E');
  EXPECT_EQ(lang.Hinweise.at(0),
            "Line 6: the rating's name is longer than the 20 characters of a team's age class; its teams are entered "
            "under AK 80+.");
}

TEST(Veranstaltungsdateien, Meldegelder) {
  // Events 1 and 3 are single and 2 is a relay, so the general fees and a fee for event 3 alone
  // can be told apart. The relay gets a rating because without one it would add a hint of its own
  // and upset the counts below.
  const std::string wettkaempfe = "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\nWETTKAMPF:2;E;1;4;50;F;GL;W;SW;;;\n"
                                  "WETTKAMPF:3;E;1;;50;B;GL;W;SW;;;\nWERTUNG:2;E;1;JG;0;9999;;offen;\n";
  const struct {
    const char* fall;
    std::string meldegelder;
    // These are the fees at index 0 to 3: the lump sum, then events 1, 2 and 3. Event 3 normally
    // costs the same as event 1; WKMELDEGELD with 6,00 for event 3 raises it to 6 while event 1
    // stays at 2,50.
    double pauschale, einzel, staffel, wk3;
    // A second fee of the same kind is ignored and reported, and so is the team fee, which leaves
    // the amounts at 0. The fees per participant and section leave no hint.
    std::size_t hinweise;
  } faelle[] = {
      {"keine", "", 0, 0, 0, 0, 0},
      {"nach Art", "MELDEGELD:MELDEGELDPAUSCHALE;10,00;;\nMELDEGELD:EINZELMELDEGELD;2,50;;\nMELDEGELD:STAFFELMELDEGELD;5,00;;\n", 10,
       2.5, 5, 2.5, 0},
      {"Wettkampfmeldegeld geht vor",
       "MELDEGELD:EINZELMELDEGELD;2,50;;\nMELDEGELD:WKMELDEGELD;6,00;3;\nMELDEGELD:STAFFELMELDEGELD;5,00;;\n", 0, 2.5, 5, 6, 0},
      {"Schreibweise der Tabelle", "MELDEGELD:Meldegeldpauschale;7,5;;\nMELDEGELD:Einzelmeldegeld;3;;\n", 7.5, 3, 0, 3, 0},
      {"das erste zählt", "MELDEGELD:EINZELMELDEGELD;2,50;;\nMELDEGELD:EINZELMELDEGELD;9,00;;\n", 0, 2.5, 0, 2.5, 1},
      {"Mannschaftsmeldegeld", "MELDEGELD:MANNSCHAFTMELDEGELD;50,00;;\n", 0, 0, 0, 0, 1},
      // the fee file has no place for them: they stay in the kept definition
      {"je Teilnehmer und Abschnitt",
       "MELDEGELD:TEILNEHMERMELDEGELD;3,00;;\nMELDEGELD:ABSCHNITTSPAUSCHALE;8,00;;\nMELDEGELD:EINZELMELDEGELD;2,00;;\n", 0, 2,
       0, 2, 0},
  };
  for (const auto& f : faelle) {
    const Veranstaltungsdateien d = Dateien(Kurzliste(wettkaempfe + f.meldegelder, 8));
    ASSERT_EQ(d.Meldegelder.size(), 4u);
    EXPECT_EQ(Euro(d.Meldegelder[0]), f.pauschale) << f.fall;
    EXPECT_EQ(Euro(d.Meldegelder[1]), f.einzel) << f.fall;
    EXPECT_EQ(Euro(d.Meldegelder[2]), f.staffel) << f.fall;
    EXPECT_EQ(Euro(d.Meldegelder[3]), f.wk3) << f.fall;
    EXPECT_EQ(d.Hinweise.size(), f.hinweise) << f.fall;
  }
}

// In a pool 1500 m does without hours, while 3000 m and a relay of 4x400 m, 1600 m in all, need
// them. In open water 1000 m is enough, so there the course decides and not the distance.
TEST(Veranstaltungsdateien, ZeitenMitStundenWoDieVeranstaltungSieBraucht) {
  const struct {
    const char* fall;
    std::string bahn, wettkampf;
    bool stunden;
  } faelle[] = {
      {"Becken, 1500 m", "50", "1;E;1;;1500;F;GL;W;SW;;;", false},
      {"Becken, 3000 m", "50", "1;E;1;;3000;F;GL;W;SW;;;", true},
      {"Staffel 4x400 m", "25", "1;E;1;4;400;F;GL;W;SW;;;", true},
      {"Freiwasser", "fw", "1;E;1;;1000;F;GL;W;SW;;;", true},
  };
  for (const auto& f : faelle) {
    // The short list has a 25 m pool in Adorf, and the case puts its own course in that place; for
    // the relay the replacement changes nothing.
    const Veranstaltungsdateien d =
        Dateien(Ersetzt(Kurzliste("WETTKAMPF:" + f.wettkampf + "\n"), "Adorf;25;", "Adorf;" + f.bahn + ";"));
    EXPECT_EQ(d.Veranstaltung.ZeitMitStunden, f.stunden) << f.fall;
  }
}

TEST(Veranstaltungsdateien, TexteAufIhreFelderGekuerztUndGemeldet) {
  // 75 characters are 5 more than the title field holds, so exactly 70 must remain.
  const std::string titel(75, 'T');
  const Veranstaltungsdateien d = Dateien(Ersetzt(Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n"),
                                                  "VERANSTALTUNG:Kurztest;Adorf;",
                                                  "VERANSTALTUNG:" + titel + ";Łódź-Widzew-Süd;"));
  EXPECT_EQ(d.Veranstaltung.Bezeichnung, std::string(70, 'T'));
  // Windows-1252 has ó and ü but neither Ł nor ź, so just these two become question marks.
  EXPECT_EQ(basis::Utf8(d.Veranstaltung.Veranstaltungsort), "?ód?-Widzew-Süd");
  // One hint for the title and one for the place, in the order of the fields. The size is asserted
  // first because both are indexed below.
  ASSERT_EQ(d.Hinweise.size(), 2u);
  // The hint quotes the text as it was stored, after the cut, not as it stood in the list.
  EXPECT_EQ(d.Hinweise[0], "Zeile 2: auf 70 Zeichen gekürzt: " + std::string(70, 'T'));
  EXPECT_EQ(d.Hinweise[1],
            "Zeile 2: Zeichen, die die Dateien des Programms nicht fassen, sind durch ? ersetzt: ?ód?-Widzew-Süd");
}
