#include <gtest/gtest.h>

#include "Rtfordner.h"
#include "rtf/Meldeliste.h"
#include "shell/Datei.h"
#include "shell/Win1252.h"

namespace {

std::string Zweistellig(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// 30 officials (the first without sections), 20 swimmers with three starts, 20 with two.
Rtfszenario GrosseMeldung() {
  Rtfszenario s;
  s.kampfrichter.push_back(KampfrichterSatz("Ohne Abschnitt", 1, {}));
  for (int i = 1; i < 30; ++i) s.kampfrichter.push_back(KampfrichterSatz("Richter " + Zweistellig(i), 2, {1, 2}));
  for (int i = 0; i < 40; ++i) {
    std::vector<std::pair<int, std::string>> starts = {{1, " 1:01,00"}, {2, " 2:02,00"}};
    if (i < 20) starts.push_back({1, " 3:03,00"});
    // an empty slot after the start that ends file 1 must not lose the swimmer's line
    if (i == 3) starts.insert(starts.begin() + 1, {0, ""});
    s.einzel.push_back(Schwimmer("Schwimmer" + Zweistellig(i), "Anna", "1990", starts));
  }
  return s;
}

std::string Liste(const Testordner& ordner, int nummer) {
  return ordner.Datei("Export/List-00" + std::to_string(nummer) + ".rtf");
}

}  // namespace

TEST(Meldeliste, PlansFourFilesAndRepeatsTheSwimmerAcrossTheBreak) {
  Testordner ordner(KleineVeranstaltung());
  const Rtfszenario s = GrosseMeldung();
  SchreibeSzenario(ordner, s);
  Transferzustand z = Zustand(s);
  ASSERT_EQ(z.AnzahlEinzelstarts, 100);
  SchreibeMeldelisteRtf(z);
  // 40 records + 100 starts + 30 officials + 4 = 174 lines, 50 a page
  EXPECT_EQ(z.AnzahlListendateien, 4);
  EXPECT_FALSE(DateiExistiert(ordner.Datei("Export/List-005.rtf")));
  std::vector<std::string> dateien;
  for (int n = 1; n <= 4; ++n) dateien.push_back(Liste(ordner, n));
  const auto texte = MitLibreOffice(dateien, "txt:Text (encoded):UTF8", ".txt", ordner.Pfad());
  for (int n = 1; n <= 4; ++n) {
    const std::string text = Inhalt(texte[n - 1]);
    EXPECT_NE(text.find("Seite\nPage\nPage\n" + std::to_string(n) + "\nvon\nfrom\nsur\n4\n"), std::string::npos) << n;
    EXPECT_NE(text.find("SC \\M\xC3\xB6we{1921} e.V.\n"), std::string::npos) << n;
  }
  const std::string erste = Inhalt(texte[0]), zweite = Inhalt(texte[1]);
  EXPECT_NE(erste.find("\tOhne Abschnitt\t( Gruppe 1 )\tAbschnitte:"), std::string::npos);
  EXPECT_NE(erste.find("\tRichter 29\t( Gruppe 2 )\tAbschnitte: 1, 2\n"), std::string::npos);
  // Swimmer03 crosses the break after its first start: its line comes again, without
  // "ID: ", and carries the second start.
  EXPECT_NE(erste.find("\tSchwimmer03, Anna\t(1990)\tID: P1990\t1\t"), std::string::npos);
  EXPECT_EQ(erste.find("Schwimmer04"), std::string::npos);
  const std::size_t kopf = zweite.find("Meldungen / Entries / Annonces");
  const std::size_t wieder = zweite.find("\tSchwimmer03, Anna\t(1990)\tP1990\t2\t");
  ASSERT_NE(kopf, std::string::npos);
  ASSERT_NE(wieder, std::string::npos);
  EXPECT_LT(kopf, wieder);
  EXPECT_LT(wieder, zweite.find("Schwimmer04"));
  EXPECT_NE(zweite.find("\t\t\t\t1\t", wieder), std::string::npos);  // the third start on its own line
}

TEST(Meldeliste, BodyFormatsAndLeftOutRecords) {
  Testordner ordner(KleineVeranstaltung());
  Rtfszenario s;
  s.kampfrichter = {KampfrichterSatz("Leer", 4, {}), KampfrichterSatz("Voll", 3, {1, 2, 255})};
  s.einzel = {Schwimmer("Ohne", "Start", "1991", {}), Schwimmer("Zusatz", "von#Anna", "1992", {{1, " 1:05,00"}})};
  EinzelDatensatz geloescht = Schwimmer("Weg", "Geloescht", "1993", {{1, " 1:06,00"}});
  geloescht.SatzNr = -1;
  s.einzel.push_back(geloescht);
  s.staffeln = {Staffel(3, "????", {{3, " 2:30,00"}}), Staffel(4, "offen", {})};
  SchreibeSzenario(ordner, s);
  Transferzustand z = Zustand(s);
  SchreibeMeldelisteRtf(z);
  EXPECT_EQ(z.AnzahlListendateien, 1);
  const std::string text = Inhalt(Liste(ordner, 1));
  const std::string ka = "\\pard \\fs18\\qj\\tx285\\tx3120\\tx4537 ";
  const std::string kz = "}\\pard \\fs18\\qj\\fi-4537\\li4537\\tx285\\tx3120\\tx4537 \r\n";
  const std::string me = "}\\pard \\fs18\\qj\\tx285\\tx4537\\tx5388\\tqr\\tx7654\\tqr\\tx9639 \r\n";
  const std::string n9 = "{\\plain \\fs18 \\f1\\fs18 ";
  const std::string stuecke[] = {
      ka + "\r\n" + n9 + "\\par\r\n}" + ka + "\r\n{\\plain \\fs18 \\b\\ul\\f1\\fs18 Kampfrichter / Officials / Arbitres}" + n9 + "\\par\r\n",
      kz + n9 + "\\tab Leer\\ul0 \\tab ( Gruppe 4 )\\ul0 \\tab Abschnitte:   \\par\r\n",
      kz + n9 + "\\tab Voll\\ul0 \\tab ( Gruppe 3 )\\ul0 \\tab Abschnitte: 1, 2, 255\\par\r\n",
      me + n9 + "\\tab Zusatz, von#Anna\\ul0 \\tab (1992)\\ul0 \\tab ID: P1992\\tab 1\\tab  1:05,00\\par\r\n",
      me + n9 + "\\tab Mannschaft / Team / \xC9quipe 3\\ul0 \\tab (?\?\?\?)                \\tab 3\\tab  2:30,00\\par\r\n",
      me + n9 + "\\par\r\n" + me + n9 + "}}\r\n",
  };
  for (const auto& st : stuecke) EXPECT_NE(text.find(st), std::string::npos) << st;
  for (const char* weg : {"Ohne, Start", "Geloescht", "\\tab Mannschaft / Team / \xC9quipe 4"})
    EXPECT_EQ(text.find(weg), std::string::npos) << weg;
  EXPECT_NE(text.find("\\sect \\sectd \\sbknone\\marglsxn1131\\margrsxn566\\headery1440\\footery1440\\endnhere\\endnhere "),
            std::string::npos);
}

TEST(Meldeliste, OnePlannedFileTakesEverything) {
  Testordner ordner(KleineVeranstaltung());
  Rtfszenario s;
  // 20 records + 20 starts + 4 = 44 planned lines, but 60 written ones
  for (int i = 0; i < 20; ++i) s.einzel.push_back(Schwimmer("Name" + Zweistellig(i), "Max", "1990", {{2, " 0:59,00"}}));
  SchreibeSzenario(ordner, s);
  Transferzustand z = Zustand(s);
  SchreibeMeldelisteRtf(z);
  EXPECT_EQ(z.AnzahlListendateien, 1);
  EXPECT_FALSE(DateiExistiert(ordner.Datei("Export/List-002.rtf")));
  EXPECT_NE(Inhalt(Liste(ordner, 1)).find("\\tab Name19, Max"), std::string::npos);
}
