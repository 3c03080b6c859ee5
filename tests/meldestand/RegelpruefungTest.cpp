// What the transfer asks about and transfer-export warns of, from the rules of the list the
// folder keeps: the deadline passed, the starts below their qualifying times.

#include <gtest/gtest.h>

#include "Beispiele.h"
#include "Meldeszenario.h"
#include "basis/Datei.h"
#include "basis/Hinweisregeln.h"
#include "basis/Win1252.h"
#include "meldestand/Regelpruefung.h"

using namespace basis;
using namespace meldestand;
using namespace std::chrono;

namespace {

const regeln::Zeitpunkt Vorher = local_days(2027y / 2 / 1), Nachher = local_days(2027y / 3 / 2);

// The small meet's events (1 and 2 for swimmers, 3 a relay) with a deadline on
// 01.03.2027, 18:00 and the qualifying times given.
struct Regelordner {
  explicit Regelordner(const std::string& pflichtzeiten, Meldeszenario s = {}) : ordner(s.veranstaltung) {
    SchreibeMeldungen(ordner, s);
    ErsetzeDatei(ordner.Datei("Wettkampfdefinitionsliste.DSV8"),
                 Kurzliste("MELDESCHLUSS:01.03.2027;18:00;\nWETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n"
                           "WETTKAMPF:2;E;1;;200;B;GL;M;SW;;;\nWETTKAMPF:3;E;1;4;50;L;GL;X;SW;;;\n"
                           "WERTUNG:3;E;1;JG;0;9999;;offen;\nWERTUNG:3;E;2;JG;2005;2010;;Jugend;\n" +
                               pflichtzeiten,
                           8));
  }
  Testordner ordner;
};

}  // namespace

// Swimmers first, then teams; a start just at its time, and one without a qualifying time,
// are none of them; the entry time in the meet's form, hours included.
TEST(Regelpruefung, StartsUnterIhrerPflichtzeit) {
  Meldeszenario s;
  s.veranstaltung = KleineVeranstaltung(true);
  s.einzel = {SchwimmerSatz({.Familienname = "Meier", .Vorname = "Anna", .Meldungen = {{1, "A0000,01"}}, .ZeitMitStunden = true}),
              SchwimmerSatz({.SatzNr = 2, .Familienname = "Kurz", .Meldungen = {{1, "@5959,99"}}, .ZeitMitStunden = true}),
              SchwimmerSatz({.SatzNr = 3, .Familienname = "Ohne", .Meldungen = {{1, "@0000,00"}}, .ZeitMitStunden = true})};
  s.staffel = {StaffelSatz({.Meldungen = {{3, "@0210,00"}}, .ZeitMitStunden = true}),
               StaffelSatz({.SatzNr = 2, .Altersklasse = "Jugend", .Meldungen = {{3, "@0400,00"}}, .ZeitMitStunden = true})};
  // the team of the class "offen" has no qualifying time, the one of "Jugend" has one
  const Regelordner r("PFLICHTZEIT:1;E;JG;0;9999;01:00:00,00;W;\nPFLICHTZEIT:3;E;JG;2005;2010;00:02:00,00;;\n", s);
  const Meldestand stand = Geladen(r.ordner);
  std::vector<std::string> zeilen;
  for (const VerfehltePflichtzeit& v : VerfehltePflichtzeiten(stand)) zeilen.push_back(Utf8(Pflichtzeitzeile(v, Sprache::Deutsch)));
  EXPECT_EQ(zeilen, (std::vector<std::string>{"Meier, Anna, Wk 1: 1:00:00,01 (Pflichtzeit 1:00:00,00)",
                                              "Ohne, Lisa, Wk 1: ohne Meldezeit (Pflichtzeit 1:00:00,00)",
                                              "Mannschaft 1, Jugend, mixed, Wk 3: 4:00,00 (Pflichtzeit 2:00,00)"}));
  EXPECT_EQ(Utf8(Pflichtzeitzeile(VerfehltePflichtzeiten(stand).at(1), Sprache::Englisch)),
            "Ohne, Lisa, event 1: no entry time (qualifying time 1:00:00,00)");
}

// The questions, in the loaded meet's language, each with No as the answer given by Enter.
TEST(Regelpruefung, FragenVorDemTransfer) {
  const Regelordner r("PFLICHTZEIT:1;E;JG;0;9999;00:01:05,00;;\n");  // the scenario's swimmer swims 1:05,30
  const Meldestand stand = Geladen(r.ordner);
  const std::vector<Hinweis> fragen = Transferfragen(stand, Nachher);
  ASSERT_EQ(fragen.size(), 2u);
  EXPECT_EQ(Utf8(fragen[0].Text),
            "Der Meldeschluss war am 01.03.2027, 18:00.\nDer Veranstalter kann verspätete Meldungen ablehnen oder ein "
            "höheres Meldegeld verlangen.\n\nTrotzdem übertragen ?");
  EXPECT_EQ(Utf8(fragen[1].Text),
            "Diese Meldungen erreichen ihre Pflichtzeit nicht:\n\nMuster, Lisa, Wk 1: 1:05,30 (Pflichtzeit 1:05,00)\n\n"
            "Trotzdem übertragen ?");
  for (const Hinweis& frage : fragen) {
    EXPECT_EQ(frage.Schalter, (std::vector<Schalterart>{SchalterartJa, SchalterartNein}));
    EXPECT_EQ(frage.Vorgabe, 1u);
  }
  EXPECT_EQ(Transferfragen(stand, Vorher).size(), 1u);
  EXPECT_TRUE(Utf8(Transferfragen(Geladen(r.ordner, Sprache::Franzoesisch), Nachher)[0].Text)
                  .starts_with("La clôture des inscriptions était le 01.03.2027, 18:00.\n"));
  EXPECT_EQ(Regelwarnungen(stand, Nachher),
            (std::vector<std::string>{"Der Meldeschluss war am 01.03.2027, 18:00.",
                                      "Pflichtzeit nicht erreicht: Muster, Lisa, Wk 1: 1:05,30 (Pflichtzeit 1:05,00)"}));
  // a folder made without a list has no rules
  Meldeszenario ohne;
  Testordner ordner(ohne.veranstaltung);
  SchreibeMeldungen(ordner, ohne);
  EXPECT_TRUE(Transferfragen(Geladen(ordner), Nachher).empty());
}

// More entries than a message shows are counted.
TEST(Regelpruefung, VieleStartsGezaehlt) {
  Meldeszenario s;
  s.einzel.clear();
  for (int n = 1; n <= 53; ++n) s.einzel.push_back(SchwimmerSatz({.SatzNr = n, .Meldungen = {{1, " 1:10,00"}}}));
  const Regelordner r("PFLICHTZEIT:1;E;JG;0;9999;00:01:05,00;;\n", s);
  const std::string text = Utf8(Transferfragen(Geladen(r.ordner), Vorher).at(0).Text);
  EXPECT_NE(text.find("\n... und 3 weitere\n\nTrotzdem"), std::string::npos);
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 1 + 50 + 1 + 2);
  // the list is shown whole, its question after it included
  EXPECT_TRUE(basis::Ansicht(Transferfragen(Geladen(r.ordner), Vorher).at(0)).Zeilen.back().starts_with("Trotzdem"));
}
