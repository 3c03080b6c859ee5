// The club, entry and officials models with the store behind them: what earlier meets left
// is offered, what is saved is remembered, a best time becomes the entry time.
#include <gtest/gtest.h>

#include <fstream>

#include "Beispiele.h"
#include "Hinweisskript.h"
#include "Testordner.h"
#include "ablage/Vereinsspeicher.h"
#include "basis/Pfade.h"
#include "basis/Win1252.h"
#include "club/MeldenderVerein.h"
#include "club/Vereinserfassung.h"
#include "entries/Meldeerfassung.h"
#include "officials/Kampfrichtererfassung.h"
#include "ordnerbau/Meldeordneranlage.h"
#include "transfer/Arbeitsdateien.h"

using namespace ablage;
using namespace basis;

namespace {

// A meet folder made from the standard's definition list (50 m; events 1 and 5 are 100 m
// freestyle for women), its club entered, and a store beside it.
class MitAblage : public testing::Test {
 protected:
  MitAblage() {
    std::ofstream(ordner_.Datei("Wk.DSV7"), std::ios::binary) << Definitionsbeispiel();
    ordnerbau::LegeMeldeordnerAn(PfadAusUtf8(ordner_.Datei("Wk.DSV7")), PfadAusUtf8(ordner_.Datei("meet")), Sprache::Deutsch, {});
    meet_ = meet::Meldeordner::Oeffne(PfadAusUtf8(ordner_.Datei("meet")));
    transfer::LegeArbeitsdateienAn(meet_, {});
    club::VereinsDatensatz hansa;
    hansa.Vereinsname = "SV Hansa Adorf", hansa.Verband = "#16", hansa.ID = "1234";
    club::SpeichereMeldendenVerein(meet_.Datei(meet::Dateiname::Verein), hansa);
    Ablage ablage(pfad_);
    verein_ = ablage.MerkeVerein({0, "#16", "1234", "SV Hansa Adorf", "", "", "", "", "", "", "", ""});
  }

  std::int64_t Schwimmerin(const std::string& name, const std::vector<Ergebnis>& ergebnisse) {
    Ablage ablage(pfad_);
    const std::int64_t nummer = ablage.MerkeSchwimmer(verein_, {0, name, "Anna", "", 1990, 'W', ""});
    // results as an import takes them, straight into the table
    Verbindung db(pfad_);
    for (const Ergebnis& e : ergebnisse) {
      Anweisung a(db, "INSERT INTO ergebnis (schwimmer, strecke, technik, ausuebung, bahn, zeit, datum, veranstaltung, ort, "
                      "quelle, wettkampf, wettkampfart) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, 'Meet', ?8, 'x', ?9, 'E')");
      a.Binde(1, nummer).Binde(2, e.Strecke).Binde(3, std::string(1, e.Technik)).Binde(4, e.Ausuebung).Binde(5, e.Bahn);
      a.Binde(6, e.Hundertstel).Binde(7, e.Datum).Binde(8, e.Ort).Binde(9, static_cast<std::int64_t>(&e - ergebnisse.data()));
      a.Schritt();
    }
    return nummer;
  }

  std::unique_ptr<entries::Meldeerfassung> Meldungen() {
    return entries::Meldeerfassung::Oeffne(meet_, entries::Meldeart::Einzel, Sprache::Deutsch, 2027, skript_.Funktion(),
                                           speicher_.FuerSchwimmer(meet_, Sprache::Deutsch));
  }

  static int Position(const entries::Meldeerfassung& m, const std::string& eintrag) {
    for (std::size_t i = 0; i < m.Angebot().size(); ++i)
      if (m.Angebot()[i] == eintrag) return static_cast<int>(i);
    return -1;
  }

  Testordner ordner_;
  meet::Meldeordner meet_;
  const std::filesystem::path pfad_ = PfadAusUtf8(ordner_.Datei("daten/verein.sqlite3"));
  std::int64_t verein_ = 0;
  Hinweisskript skript_;
  int stoerungen_ = 0;
  Vereinsspeicher speicher_{pfad_, [this](const Ablagestoerung&) { ++stoerungen_; }};
};

TEST_F(MitAblage, GemerkteSchwimmerinWirdGemeldet) {
  const std::int64_t anna = Schwimmerin("Müller", {{100, 'F', "GL", "50", 6530, "12.03.2026", "", "Leipzig"},
                                                  {100, 'F', "GL", "25", 6400, "01.02.2026", "", "Halle"}});
  Schwimmerin("Keller", {{100, 'F', "GL", "25", 6200, "01.02.2026", "", "Halle"}});
  auto m = Meldungen();
  const entries::Namenliste& namen = m->Namen();
  ASSERT_EQ(namen.Anzahl(), 4u);
  EXPECT_TRUE(namen[1].Ueberschrift());
  EXPECT_EQ(namen[1].Text, Win1252("aus früheren Meldungen"));
  EXPECT_EQ(namen[3].Text, Win1252(" Müller, Anna (1990)"));

  // chosen, the swimmer fills a new entry; the meet's course (50 m) gives her time
  entries::Personenangaben a = m->LadeGemerkten(anna);
  EXPECT_EQ(m->Satznummer(), 0);
  EXPECT_EQ(a.Familienname, Win1252("Müller"));
  EXPECT_EQ(a.Geschlecht, 1);
  m->Aktualisiere(a);
  m->WaehleWettkampf(1, Position(*m, "   1"));
  EXPECT_EQ(m->Zeile(1).Zeit, " 1:05,30");
  EXPECT_EQ(m->Zeile(1).Bestzeit, "Bestzeit 12.03.2026, Leipzig");
  // a time the user types stays, whatever event the row takes then
  m->SetzeZeit(1, " 1:02,00");
  m->WaehleWettkampf(1, Position(*m, "   5"));
  EXPECT_EQ(m->Zeile(1).Zeit, " 1:02,00");
  EXPECT_EQ(m->Zeile(1).Bestzeit, "Bestzeit 1:05,30 (12.03.2026, Leipzig)");
  // a proposed time goes with its event
  m->WaehleWettkampf(2, Position(*m, "   5"));
  EXPECT_EQ(m->Zeile(2).Zeit, " 1:05,30");
  m->WaehleWettkampf(2, Position(*m, "   3"));  // 200 m butterfly: nothing stored
  EXPECT_EQ(m->Zeile(2).Zeit, " 0:00,00");
  EXPECT_EQ(m->Zeile(2).Bestzeit, "");

  // saved, she is entered: her remembered item goes, the store keeps her once
  skript_.antworten = {ErgebnisJa};
  const entries::Meldeerfassung::Verlassen v = m->Verlasse(a);
  EXPECT_EQ(v.Ergebnis, ErgebnisJa);
  EXPECT_EQ(v.Namen.entfernt, 3);
  EXPECT_EQ(v.Namen.eingefuegt, 1);
  ASSERT_EQ(m->Namen().Anzahl(), 4u);
  EXPECT_EQ(m->Namen()[1].Text, Win1252(" Müller, Anna"));
  EXPECT_EQ(Ablage(pfad_).SchwimmerDes(verein_).size(), 2u);
  EXPECT_EQ(stoerungen_, 0);
}

TEST_F(MitAblage, BestzeitDerAnderenBahnNurGenannt) {
  Schwimmerin("Keller", {{100, 'F', "GL", "25", 6200, "01.02.2026", "", "Halle"}});
  auto m = Meldungen();
  // typed in by hand: the store knows her by name and year
  entries::Personenangaben a = m->Lade(0);
  a.Familienname = "Keller", a.Vorname = "Anna", a.Jahrgang = "1990", a.Geschlecht = 1;
  m->Aktualisiere(a);
  m->WaehleWettkampf(1, Position(*m, "   1"));
  EXPECT_EQ(m->Zeile(1).Zeit, " 0:00,00");
  EXPECT_EQ(m->Zeile(1).Bestzeit, Win1252("Bestzeit 1:02,00 (25 m, 01.02.2026, Halle) zählt nicht"));
}

TEST_F(MitAblage, VerborgeneSchwimmerinBleibtWeg) {
  Schwimmerin("Müller", {});
  auto m = Meldungen();
  ASSERT_EQ(m->Namen().Anzahl(), 3u);
  EXPECT_FALSE(m->VerbergeGemerkten(1));  // the caption is no swimmer
  const std::optional<entries::Namenliste::Aenderung> weg = m->VerbergeGemerkten(2);
  ASSERT_TRUE(weg);
  EXPECT_EQ(weg->entfernt, 2);
  EXPECT_EQ(Meldungen()->Namen().Anzahl(), 1u);  // the caption goes with the last one
  EXPECT_TRUE(Ablage(pfad_).SchwimmerDes(verein_).empty());
}

TEST_F(MitAblage, VereinUndKampfrichterAusFrueherenMeldungen) {
  auto kari = officials::Kampfrichtererfassung::Oeffne(meet_, Sprache::Deutsch, skript_.Funktion(),
                                                       speicher_.FuerKampfrichter(meet_));
  officials::Kampfrichterangaben k = kari->Lade(kari->Namen()[0]);
  k.Name = Win1252("Mücke, Gerda"), k.Gruppe = 3, k.Einsaetze[0] = true;
  skript_.antworten = {ErgebnisJa};
  ASSERT_TRUE(kari->Speichere(k));
  EXPECT_EQ(Ablage(pfad_).KampfrichterDes(verein_).size(), 1u);

  // the next meet's folder, without a club yet: the remembered club is offered
  Testordner naechstes;
  std::ofstream(naechstes.Datei("Wk.DSV7"), std::ios::binary) << Definitionsbeispiel();
  ordnerbau::LegeMeldeordnerAn(PfadAusUtf8(naechstes.Datei("Wk.DSV7")), PfadAusUtf8(naechstes.Datei("meet")), Sprache::Deutsch, {});
  const meet::Meldeordner zweites = meet::Meldeordner::Oeffne(PfadAusUtf8(naechstes.Datei("meet")));
  transfer::LegeArbeitsdateienAn(zweites, {});
  auto verein = club::Vereinserfassung::Oeffne(zweites, Sprache::Deutsch, skript_.Funktion(), speicher_.FuerVereine());
  ASSERT_EQ(verein->Gemerkte().size(), 1u);
  EXPECT_EQ(verein->Gemerkte()[0].Vereinsname, "SV Hansa Adorf");
  EXPECT_EQ(verein->Gemerkte()[0].ID, "1234");
  EXPECT_TRUE(club::Vereinserfassung::Oeffne(meet_, Sprache::Deutsch, skript_.Funktion(), speicher_.FuerVereine())
                  ->Gemerkte()
                  .empty());  // a folder with its club offers none
  club::SpeichereMeldendenVerein(zweites.Datei(meet::Dateiname::Verein), verein->Gemerkte()[0]);

  // ... and the official, with her licence group and no section
  auto spaeter = officials::Kampfrichtererfassung::Oeffne(zweites, Sprache::Deutsch, skript_.Funktion(),
                                                          speicher_.FuerKampfrichter(zweites));
  const std::vector<std::string> namen = spaeter->Namen();
  ASSERT_EQ(namen.size(), 3u);
  EXPECT_EQ(namen[1], Win1252("aus früheren Meldungen"));
  const officials::Kampfrichterangaben gemerkt = spaeter->Lade(namen[2]);
  EXPECT_EQ(gemerkt.Name, Win1252("Mücke, Gerda"));
  EXPECT_EQ(gemerkt.Gruppe, 3);
  EXPECT_EQ(spaeter->Position(), 0u);
  EXPECT_EQ(std::count(gemerkt.Einsaetze.begin(), gemerkt.Einsaetze.end(), true), 0);
}

// The store that cannot be had never stops the meet: said once, the entry saved all the same.
TEST_F(MitAblage, GesperrteAblageHaeltDieMeldungNichtAuf) {
  Verbindung anderer(pfad_);
  anderer.Fuehre("BEGIN EXCLUSIVE");
  auto m = Meldungen();
  EXPECT_EQ(m->Namen().Anzahl(), 1u);
  entries::Personenangaben a = m->Lade(0);
  a.Familienname = "Neu", a.Vorname = "Nina", a.Jahrgang = "1990", a.Geschlecht = 1;
  m->Aktualisiere(a);
  m->WaehleWettkampf(1, Position(*m, "   1"));
  skript_.antworten = {ErgebnisJa};
  EXPECT_EQ(m->Verlasse(a).Ergebnis, ErgebnisJa);
  EXPECT_EQ(stoerungen_, 1);
  EXPECT_EQ(m->Namen()[1].Text, " Neu, Nina");
}

}  // namespace
