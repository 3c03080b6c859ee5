// The page plan of the entry list, from meets built in memory.

#include <gtest/gtest.h>

#include <algorithm>

#include "Testordner.h"
#include "meldestand/Seitenplan.h"

namespace {

using meldestand::Listenzeile;

// Officials with one section each; swimmers with the given numbers of starts (slot k in
// event 1 for k below the number), then teams likewise.
meldestand::Meldestand Stand(int kampfrichter, const std::vector<int>& schwimmer, const std::vector<int>& staffeln = {}) {
  meldestand::Meldestand stand;
  for (int i = 0; i < kampfrichter; ++i) stand.Kampfrichter.push_back(KampfrichterSatz("K" + std::to_string(i), 1, {1}));
  const auto slots = [](int starts) {
    entries::Meldungsliste m;
    for (int k = 0; k < starts; ++k) m[static_cast<std::size_t>(k)] = {1, " 1:00,00"};
    return m;
  };
  for (int starts : schwimmer) stand.Einzel.push_back({1, "S", "V", "", "1990", 'W', slots(starts)});
  for (int starts : staffeln) stand.Staffeln.push_back({1, 1, "offen", 'X', slots(starts)});
  return stand;
}

// A page as a short text: "-" an empty line, "K" and "M" the headings, "k3" official 3 ("+"
// its further line of sections), "e2.5" slot 5 of swimmer 2 and "s0.1" of team 0, with "*"
// before the name line that opens an entry and "^" before one that repeats it; pages
// separated by " | ".
std::string Kurz(const meldestand::Seitenplan& plan) {
  std::string text;
  for (const auto& seite : plan.Seiten) {
    if (!text.empty()) text += " |";
    for (const Listenzeile& z : seite) {
      text += ' ';
      if (z.name == Listenzeile::Name::Erster) text += z.art == Listenzeile::Art::Kampfrichter ? "" : "*";
      if (z.name == Listenzeile::Name::Wiederholung) text += "^";
      switch (z.art) {
        case Listenzeile::Art::Leer: text += "-"; break;
        case Listenzeile::Art::Kampfrichterkopf: text += "K"; break;
        case Listenzeile::Art::Meldungskopf: text += "M"; break;
        case Listenzeile::Art::Kampfrichter:
          text += "k" + std::to_string(z.satz) + (z.name == Listenzeile::Name::Keiner ? "+" : "");
          break;
        case Listenzeile::Art::Einzel: text += "e" + std::to_string(z.satz) + "." + std::to_string(z.slot); break;
        case Listenzeile::Art::Staffel: text += "s" + std::to_string(z.satz) + "." + std::to_string(z.slot); break;
      }
    }
  }
  return text;
}

// The tail of the short text from its n-th last page on.
std::string Ende(const meldestand::Seitenplan& plan, std::size_t seiten) {
  meldestand::Seitenplan rest;
  rest.Seiten.assign(plan.Seiten.end() - static_cast<long>(seiten), plan.Seiten.end());
  return Kurz(rest);
}

std::size_t Zeilen(const meldestand::Seitenplan& plan, std::size_t seite) { return plan.Seiten.at(seite).size(); }

}  // namespace

TEST(Seitenplan, KleineListen) {
  const struct {
    const char* fall;
    meldestand::Meldestand stand;
    std::string plan;
  } faelle[] = {
      {"leer", Stand(0, {}), " K - - M -"},
      {"ein Kampfrichter, eine Schwimmerin", Stand(1, {2}), " K - k0 - M - *e0.0 e0.1 -"},
      {"ohne Start keine Zeile", Stand(0, {0, 1}), " K - - M - *e1.0 -"},
      {"Mannschaften nach den Schwimmern", Stand(0, {1}, {2}), " K - - M - *e0.0 - *s0.0 s0.1 -"},
  };
  for (const auto& f : faelle) EXPECT_EQ(Kurz(meldestand::PlaneMeldeliste(f.stand)), f.plan) << f.fall;
}

TEST(Seitenplan, LeereSlotsUeberspringen) {
  meldestand::Meldestand stand = Stand(0, {3});
  stand.Einzel[0].Meldungen[1] = {0, ""};
  EXPECT_EQ(Kurz(meldestand::PlaneMeldeliste(stand)), " K - - M - *e0.0 e0.2 -");
}

// 50 lines a page: the heading lines take 5, each swimmer its starts and an empty line.
TEST(Seitenplan, FuenfzigZeilenJeSeite) {
  const auto plan = [](const std::vector<int>& schwimmer) { return meldestand::PlaneMeldeliste(Stand(0, schwimmer)); };
  // 5 + 15 + 15 + 15 lines: the page is full
  EXPECT_EQ(plan({14, 14, 14}).Seiten.size(), 1u);
  EXPECT_EQ(Zeilen(plan({14, 14, 14}), 0), 50u);
  // one more start goes onto page 2, with its name line
  EXPECT_EQ(Ende(plan({14, 14, 14, 1}), 1), " *e3.0 -");
  // a trailing empty line that does not fit starts no page
  EXPECT_EQ(plan({14, 14, 15}).Seiten.size(), 1u);
  // the starts that do not fit go on on the next page, under the name again
  EXPECT_EQ(Ende(plan({14, 14, 16}), 1), " ^e2.15 -");
  EXPECT_EQ(Zeilen(plan({14, 14, 16}), 0), 50u);
  // a page does not begin with the empty line after the swimmer that ended the page before
  EXPECT_EQ(Ende(plan({14, 14, 15, 1}), 1), " *e3.0 -");
}

// The entries' heading stands on the page of the first name line under it.
TEST(Seitenplan, UeberschriftBleibtBeiDerErstenZeile) {
  for (int kampfrichter : {45, 46}) {
    const meldestand::Seitenplan plan = meldestand::PlaneMeldeliste(Stand(kampfrichter, {1}));
    ASSERT_EQ(plan.Seiten.size(), 2u) << kampfrichter;
    EXPECT_EQ(Ende(plan, 1), " M - *e0.0 -") << kampfrichter;
    EXPECT_EQ(plan.Seiten[0].back().art, Listenzeile::Art::Leer) << kampfrichter;
  }
  const meldestand::Seitenplan plan = meldestand::PlaneMeldeliste(Stand(44, {1}));
  ASSERT_EQ(plan.Seiten.size(), 1u);
  EXPECT_EQ(plan.Seiten[0][47].art, Listenzeile::Art::Meldungskopf);
  EXPECT_EQ(plan.Seiten[0][49].art, Listenzeile::Art::Einzel);
}

// An official's lines stay together.
TEST(Seitenplan, KampfrichterZeilenBleibenZusammen) {
  meldestand::Meldestand stand = Stand(48, {});
  for (std::size_t i = 1; i <= 30; ++i) stand.Kampfrichter[47].Einsaetze[i] = 1;
  const meldestand::Seitenplan plan = meldestand::PlaneMeldeliste(stand);
  EXPECT_EQ(Zeilen(plan, 0), 49u);
  EXPECT_EQ(Ende(plan, 1), " k47 k47+ - M -");
}

TEST(Seitenplan, AbschnitteAufZeilen) {
  const auto zeilen = [](const std::vector<int>& abschnitte) {
    return meldestand::Einsatzzeilen(KampfrichterSatz("K", 1, abschnitte));
  };
  EXPECT_EQ(zeilen({}), std::vector<std::string>{"  "});
  EXPECT_EQ(zeilen({1, 2, 255}), std::vector<std::string>{"1, 2, 255"});
  std::vector<int> bis30;
  for (int i = 1; i <= 30; ++i) bis30.push_back(i);
  // a number costs its digits and its separator, 42 a line
  EXPECT_EQ(zeilen(bis30), (std::vector<std::string>{"1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17,",
                                                     "18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30"}));
  std::vector<int> alle;
  for (int i = 1; i <= 255; ++i) alle.push_back(i);
  for (const std::string& z : zeilen(alle)) {
    const auto breite = std::count_if(z.begin(), z.end(), [](char c) { return c != ' '; });  // ", " as wide as a digit
    EXPECT_LE(breite, 42) << z;
  }
}

// 20 officials, 86 swimmers with 299 starts: every page full but the last, none beyond.
TEST(Seitenplan, SechsundachtzigSchwimmerMitZweihundertneunundneunzigStarts) {
  std::vector<int> schwimmer(41, 4);
  schwimmer.insert(schwimmer.end(), 45, 3);
  const meldestand::Seitenplan plan = meldestand::PlaneMeldeliste(Stand(20, schwimmer));
  std::size_t starts = 0;
  for (std::size_t s = 0; s < plan.Seiten.size(); ++s) {
    const auto& seite = plan.Seiten[s];
    EXPECT_LE(seite.size(), meldestand::ZeilenJeSeite) << s;
    EXPECT_NE(seite.front().art, Listenzeile::Art::Leer) << s;
    for (const Listenzeile& z : seite) starts += z.art == Listenzeile::Art::Einzel;
  }
  EXPECT_EQ(starts, 299u);
  // 25 heading and official lines and 385 of the swimmers
  EXPECT_EQ(plan.Seiten.size(), 9u);
}
