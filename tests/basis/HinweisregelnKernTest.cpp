/*
 * Checks the rules that turn the description of a message into what its window shows, without
 * opening a window. Ansicht takes text, buttons, default, symbol and language and returns three
 * fixed button places, their captions, the default place, the title and the lines. A table drives
 * the checks of buttons and titles, and a second test covers the placing and cutting of lines. The
 * last one ties each kind of button to its result and to the Esc key.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "basis/Hinweisregeln.h"
#include "basis/Win1252.h"

using namespace basis;

namespace {

struct Fall {
  const char* name;
  std::vector<Schalterart> schalter;
  // Counts within schalter from 0, and may lie beyond its end.
  std::size_t vorgabe;
  Hinweissymbol symbol;
  Sprache sprache;
  std::array<Schalterart, 3> arten;             // on Schalter1..3
  std::array<const char*, 3> beschriftungen;  // UTF-8
  // A place from 0 to 2, not an index into schalter: of two buttons the second has index 1 but
  // stands on place 2. -1 means that no button is the default.
  int vorgabeplatz;
  const char* titel;
};

// The row "French by place" has the same kind twice with different captions, so a caption can
// depend on the place as well as on the kind.
const Fall Faelle[] = {
    {"OK alone sits in the middle", {SchalterartOK}, 0, Hinweissymbol::Fehler, Sprache::Deutsch,
     {KeinSchalter, SchalterartOK, KeinSchalter}, {"", "OK", ""}, 1, "Fehler"},
    {"one button is the default whatever is named", {SchalterartOK}, 2, Hinweissymbol::Warnung, Sprache::Englisch,
     {KeinSchalter, SchalterartOK, KeinSchalter}, {"", "OK", ""}, 1, "Warning"},
    {"two on the outer places", {SchalterartJa, SchalterartNein}, 0, Hinweissymbol::Frage, Sprache::Deutsch,
     {SchalterartJa, KeinSchalter, SchalterartNein}, {"ja", "", "nein"}, 0, "Frage"},
    {"two, the second default", {SchalterartJa, SchalterartNein}, 1, Hinweissymbol::Frage, Sprache::Franzoesisch,
     {SchalterartJa, KeinSchalter, SchalterartNein}, {"oui", "", "non"}, 2, "Question"},
    {"three in order", {SchalterartJa, SchalterartNein, SchalterartAbbruch}, 2, Hinweissymbol::Frage, Sprache::Englisch,
     {SchalterartJa, SchalterartNein, SchalterartAbbruch}, {"yes", "no", "cancel"}, 2, "Question"},
    {"French by place", {SchalterartAbbrechen, SchalterartAbbrechen, SchalterartIgnorieren},
     0, Hinweissymbol::Auskunft, Sprache::Franzoesisch, {SchalterartAbbrechen, SchalterartAbbrechen, SchalterartIgnorieren},
     {"arrêter", "arréter", "négliger"}, 0, "Information"},
    {"a default beyond the buttons: none", {SchalterartOK, SchalterartHilfe}, 2, Hinweissymbol::Fehler, Sprache::Franzoesisch,
     {SchalterartOK, KeinSchalter, SchalterartHilfe}, {"OK", "", "Appui"}, -1, "Faute"},
    {"no language: no captions, no title", {SchalterartOK}, 0, Hinweissymbol::Warnung, Sprache::Keine,
     {KeinSchalter, SchalterartOK, KeinSchalter}, {"", "", ""}, 1, ""},
    {"four buttons: none shown", {SchalterartOK, SchalterartOK, SchalterartOK, SchalterartOK}, 0,
     Hinweissymbol::Warnung, Sprache::Franzoesisch, {}, {"", "", ""}, -1, "Avertissement"},
    {"no button", {}, 0, Hinweissymbol::Auskunft, Sprache::Deutsch, {}, {"", "", ""}, -1, "Information"},
};

}  // namespace

TEST(Hinweisregeln, SchalterVorgabeUndTitel) {
  for (const Fall& f : Faelle) {
    SCOPED_TRACE(f.name);
    const Hinweisansicht a =
        Ansicht({.Text = "x", .Schalter = f.schalter, .Vorgabe = f.vorgabe, .Symbol = f.symbol, .Sprache = f.sprache});
    EXPECT_EQ(a.Arten, f.arten);
    // The captions come back in Windows-1252 while the table is UTF-8; without the conversion the
    // accented French ones would never match.
    for (int i = 0; i < 3; ++i) EXPECT_EQ(a.Beschriftungen[i], Win1252(f.beschriftungen[i])) << i;
    EXPECT_EQ(a.Vorgabe, f.vorgabeplatz);
    EXPECT_EQ(a.Titel, f.titel);
  }
}

TEST(Hinweisregeln, ZeilenZentrierenKurzeTexte) {
  const auto zeilen = [](const std::string& text) { return Ansicht({.Text = text}).Zeilen; };
  EXPECT_EQ(zeilen("a"), (std::vector<std::string>{"", "", "", "a"}));
  // The line break at the end opens an empty third line. Three lines get two blank ones above
  // them, where a single line gets three and six lines get none.
  EXPECT_EQ(zeilen("a\nb\n"), (std::vector<std::string>{"", "", "a", "b", ""}));
  EXPECT_EQ(zeilen("1\n2\n3\n4\n5\n6"), (std::vector<std::string>{"1", "2", "3", "4", "5", "6"}));
  // A long line is cut to 255 characters, not wrapped; Ungekuerzt below lifts that limit but keeps
  // the three blank lines above.
  EXPECT_EQ(zeilen(std::string(300, 'a')), (std::vector<std::string>{"", "", "", std::string(255, 'a')}));
  EXPECT_EQ(Ansicht({.Text = std::string(300, 'a'), .Ungekuerzt = true}).Zeilen,
            (std::vector<std::string>{"", "", "", std::string(300, 'a')}));
}

TEST(Hinweisregeln, ErgebnisseUndEsc) {
  struct Art {
    Schalterart art;
    std::optional<Hinweisergebnis> ergebnis;
    bool esc;
  };
  // Esc depends on the kind of button, not on its result: Abbruch and Schliessen both give
  // ErgebnisAbbruch, yet only the first answers to Esc. Hilfe has no result at all.
  const Art arten[] = {
      {SchalterartOK, ErgebnisOK, false},           {SchalterartAbbruch, ErgebnisAbbruch, true},
      {SchalterartHilfe, std::nullopt, false},      {SchalterartJa, ErgebnisJa, false},
      {SchalterartNein, ErgebnisNein, true},        {SchalterartSchliessen, ErgebnisAbbruch, false},
      {SchalterartAbbrechen, ErgebnisAbbrechen, false}, {SchalterartWiederholen, ErgebnisWiederholen, false},
      {SchalterartIgnorieren, ErgebnisIgnorieren, false}, {SchalterartAlle, ErgebnisAlle, false},
  };
  for (const Art& a : arten) {
    EXPECT_EQ(Ergebnis(a.art), a.ergebnis) << a.art;
    EXPECT_EQ(BeendetMitEsc(a.art), a.esc) << a.art;
  }
}
