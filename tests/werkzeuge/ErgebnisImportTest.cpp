// results-import and best-times: result lists into a store of their own folder, the club's
// best times out of it, one line each.
#include <gtest/gtest.h>

#include <fstream>

#include "Ergebnislisten.h"
#include "Programmlauf.h"
#include "Testordner.h"

namespace {

// Fields not set here keep the defaults of Musterergebnis; the 2010 and W in Anna's expected lines
// come from there. Udo is the swimmer without an ID, and his "0" must come back as 0.
Musterergebnis Swim(const std::string& name, int wk, const std::string& zeit) {
  Musterergebnis e;
  e.Name = name, e.Wettkampf = wk, e.Zeit = zeit, e.DsvId = name == "Zorn, Udo" ? "0" : "123456";
  if (name == "Zorn, Udo") e.Geschlecht = 'M', e.Jahrgang = 2011;
  return e;
}

TEST(ErgebnisImport, ListenHineinBestzeitenHeraus) {
  Testordner ordner;
  Musterergebnisliste kurz;  // 25 m, the whole stroke and kicks
  kurz.Bahn = "25", kurz.Bezeichnung = "Wintermeeting", kurz.Abschnittsdaten = {"01.02.2026"};
  // Event 3 differs from event 1 only in Ausuebung. Anna's 00:00:59,00 there beats her 00:01:04,00
  // in event 1, so it would show up as her best 100 F if the two were not kept apart.
  kurz.Wettkaempfe = {{.Nummer = 1}, {.Nummer = 2, .Strecke = 50, .Technik = 'B'}, {.Nummer = 3, .Ausuebung = "BE"}};
  kurz.Ergebnisse = {Swim("Müller, Anna", 1, "00:01:04,00"), Swim("Müller, Anna", 2, "00:00:40,10"),
                     Swim("Müller, Anna", 3, "00:00:59,00"), Swim("Zorn, Udo", 1, "01:01:00,00")};
  Musterergebnisliste lang;  // 50 m
  lang.Ergebnisse = {Swim("Müller, Anna", 1, "00:01:05,30")};
  std::ofstream(ordner.Datei("kurz.DSV8"), std::ios::binary) << Ergebnislistentext(kurz);
  std::ofstream(ordner.Datei("lang.DSV7"), std::ios::binary) << Ergebnislistentext(lang);
  // Both programs get the same folder, so best-times reads what results-import stored before it.
  const std::string daten = " --daten '" + ordner.Datei("daten") + "'";

  const Lauf import = Starte(std::string(RESULTS_IMPORT) + daten + " --verein 1234 '" + ordner.Datei("kurz.DSV8") +
                             "' '" + ordner.Datei("lang.DSV7") + "'");
  EXPECT_EQ(import.status, 0) << import.fehler;
  // Four results from the first list and one from the second make 5; Anna is in both lists but
  // counts once.
  EXPECT_EQ(import.ausgabe, "5 Ergebnisse von 2 Schwimmern, 2 Schwimmer neu.\n");

  const Lauf alle = Starte(std::string(BEST_TIMES) + daten + " --verein 1234");
  EXPECT_EQ(alle.status, 0) << alle.fehler;
  // Five results give four lines, as the one from event 3 is left out. Times are kept per course:
  // 1:05,30 on 50 m stays beside the faster 1:04,00 on 25 m.
  EXPECT_EQ(alle.ausgabe,
            "Müller;Anna;2010;W;123456;50;B;25;00:00:40,10;01.02.2026;Wintermeeting\n"
            "Müller;Anna;2010;W;123456;100;F;25;00:01:04,00;01.02.2026;Wintermeeting\n"
            "Müller;Anna;2010;W;123456;100;F;50;00:01:05,30;12.03.2026;Frühjahrsschwimmfest\n"
            "Zorn;Udo;2011;M;0;100;F;25;01:01:00,00;01.02.2026;Wintermeeting\n");
  const Lauf lang50 = Starte(std::string(BEST_TIMES) + daten + " --verein 1234 --bahn 50");
  EXPECT_EQ(lang50.ausgabe, "Müller;Anna;2010;W;123456;100;F;50;00:01:05,30;12.03.2026;Frühjahrsschwimmfest\n");

  // wrong calls and faults
  EXPECT_EQ(Starte(std::string(BEST_TIMES) + daten + " --verein 1234 --bahn 33").status, 2);
  EXPECT_EQ(Starte(std::string(RESULTS_IMPORT) + daten + " --verein 1234").status, 2);  // no list
  // The call is well formed, so it gets past the usage check; status 1 comes from the import,
  // which finds no club 9999.
  const Lauf fremd = Starte(std::string(RESULTS_IMPORT) + daten + " --verein 9999 '" + ordner.Datei("kurz.DSV8") + "'");
  EXPECT_EQ(fremd.status, 1);
  std::ofstream(ordner.Datei("kaputt.DSV8"), std::ios::binary) << "FORMAT:Wettkampfdefinitionsliste;8;\nDATEIENDE\n";
  const Lauf kaputt = Starte(std::string(RESULTS_IMPORT) + daten + " --verein 1234 '" + ordner.Datei("kaputt.DSV8") + "'");
  EXPECT_EQ(kaputt.status, 1);
  EXPECT_NE(kaputt.fehler.find("keine Ergebnisliste"), std::string::npos) << kaputt.fehler;
}

}  // namespace
