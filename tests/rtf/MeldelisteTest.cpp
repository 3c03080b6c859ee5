/*
 * Writes the entry list from scenarios on disk and checks its pages. SchreibeListe loads the
 * folder, has the page plan made, passes both to the writer and stores one RTF file per planned
 * page. From there the tests go two ways: some convert the files with LibreOffice to see text
 * order and page counts, others compare the RTF markup directly. The expected page breaks depend
 * on how many records GrosseMeldung creates, so a change there moves them.
 */
#include <gtest/gtest.h>

#include "Fehlerinjektion.h"
#include "Linuxprogramme.h"
#include "Rtfordner.h"
#include "basis/Datei.h"
#include "rtf/Meldeliste.h"
#include "transfer/Seitenplan.h"

using namespace basis;
using namespace entries;

namespace {

// Meant for 0 to 99: 3 gives "03", 12 stays "12". With equal lengths no numbered name is the
// beginning of another, which the text searches below rely on.
std::string Zweistellig(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

// 31 officials (the first without sections), 20 swimmers with three starts, 20 with two.
// Swimmer03's second start ends page 1; an empty slot follows it, then its third start.
Meldeszenario GrosseMeldung() {
  Meldeszenario s = Rtfszenario();
  s.kampfrichter.push_back(KampfrichterSatz("Ohne Abschnitt", 1, {}));
  // Runs from 1 to 30, which with the official above makes 31.
  for (int i = 1; i < 31; ++i) s.kampfrichter.push_back(KampfrichterSatz("Richter " + Zweistellig(i), 2, {1, 2}));
  for (int i = 0; i < 40; ++i) {
    std::vector<std::pair<int, std::string>> starts = {{1, " 1:01,00"}, {2, " 2:02,00"}};
    // Event 0 with an empty time is an unused slot. It is added before the third start so that it
    // lies between two used ones.
    if (i == 3) starts.push_back({0, ""});
    if (i < 20) starts.push_back({1, " 3:03,00"});
    s.einzel.push_back(SchwimmerSatz({.Familienname = "Schwimmer" + Zweistellig(i),
                                      .Vorname = "Anna",
                                      .WkPass = "P1990",
                                      .Geschlecht = 'M',
                                      .Meldungen = starts}));
  }
  return s;
}

// The list pages of the folder, written into its Export.
std::vector<std::string> SchreibeListe(const Testordner& ordner) {
  const transfer::Meldestand stand = transfer::LadeMeldestand(ordner.Pfad(), 'D');
  // The same state has to go to the plan and to the writer, as the plan describes the pages of
  // exactly this state.
  const std::vector<std::string> seiten = rtf::Meldeliste(stand, transfer::PlaneMeldeliste(stand));
  std::vector<std::string> dateien;
  for (std::size_t n = 0; n < seiten.size(); ++n) {
    // File numbers start at 1 while the vector starts at 0, so page n is found at index n - 1.
    dateien.push_back(ordner.Datei("Export/Liste-" + std::to_string(n + 1) + ".rtf"));
    ErsetzeDatei(dateien.back(), seiten[n]);
  }
  return dateien;
}

}  // namespace

TEST(Meldeliste, OneFilePerPageAndTheSwimmerRepeatedAcrossTheBreak) {
  BRAUCHT_LINUXPROGRAMM("soffice");
  Testordner ordner(KleineVeranstaltung());
  SchreibeSzenario(ordner, GrosseMeldung());
  const std::vector<std::string> dateien = SchreibeListe(ordner);
  // An ASSERT, because the loop below indexes four converted files.
  ASSERT_EQ(dateien.size(), 4u);
  const auto texte = MitLibreOffice(dateien, "txt:Text (encoded):UTF8", ".txt", ordner.Pfad());
  for (int n = 1; n <= 4; ++n) {
    const std::string text = Inhalt(texte[n - 1]);
    // The page number changes from file to file, while the total stays 4 on all of them.
    EXPECT_NE(text.find("Seite\nPage\nPage\n" + std::to_string(n) + "\nvon\nfrom\nsur\n4\n"), std::string::npos) << n;
    EXPECT_NE(text.find("SC \\M\xC3\xB6we{1921} e.V.\n"), std::string::npos) << n;
    EXPECT_EQ(text.find("Annonces"), std::string::npos) << n;  // no heading of its own on a new page
  }
  const std::string erste = Inhalt(texte[0]), zweite = Inhalt(texte[1]);
  EXPECT_NE(erste.find("\tOhne Abschnitt\t( Gruppe 1 )\tAbschnitte:"), std::string::npos);
  EXPECT_NE(erste.find("\tRichter 30\t( Gruppe 2 )\tAbschnitte: 1, 2\n"), std::string::npos);
  // Swimmer03's line comes again at the top of page 2, without "ID: ", with its third start.
  const std::size_t name = erste.find("\tSchwimmer03, Anna\t(1990)\tID: P1990\t1\t");
  ASSERT_NE(name, std::string::npos);
  // Four tabs in front of the event number mean that the name, year and pass columns are empty: a
  // further start of the swimmer already named above it.
  EXPECT_NE(erste.find("\t\t\t\t2\t", name), std::string::npos);
  EXPECT_EQ(erste.find("Schwimmer04"), std::string::npos);
  const std::size_t wieder = zweite.find("\tSchwimmer03, Anna\t(1990)\tP1990\t1\t 3:03,00");
  ASSERT_NE(wieder, std::string::npos);
  // Both searches look for the first row without a name, one from the column heading on, the other
  // from the repeated line on. They agree only if no such row stands between the heading and
  // Schwimmer03, that is, if the page does not open with a start that lacks its swimmer.
  EXPECT_EQ(zweite.find("\t\t\t\t", zweite.find("Meldezeit")), zweite.find("\t\t\t\t", wieder));
  EXPECT_LT(wieder, zweite.find("Schwimmer04"));
}

TEST(Meldeliste, BodyFormatsAndLeftOutRecords) {
  Testordner ordner(KleineVeranstaltung());
  Meldeszenario s = Rtfszenario();
  s.kampfrichter = {KampfrichterSatz("Leer", 4, {}), KampfrichterSatz("Voll", 3, {1, 2, 255})};
  s.einzel = {
      SchwimmerSatz(
          {.Familienname = "Ohne", .Vorname = "Start", .WkPass = "P1991", .Jahrgang = "1991", .Geschlecht = 'M'}),
      SchwimmerSatz({.Familienname = "Zusatz",
                     .Vorname = "von#Anna",
                     .WkPass = "P1992",
                     .Jahrgang = "1992",
                     .Geschlecht = 'M',
                     .Meldungen = {{1, " 1:05,00"}}})};
  EinzelDatensatz geloescht = SchwimmerSatz({.Familienname = "Weg",
                                             .Vorname = "Geloescht",
                                             .WkPass = "P1993",
                                             .Jahrgang = "1993",
                                             .Geschlecht = 'M',
                                             .Meldungen = {{1, " 1:06,00"}}});
  // The record has a valid start and would be printed but for this -1, which marks it as deleted.
  geloescht.SatzNr = -1;
  s.einzel.push_back(geloescht);
  s.staffel = {
      StaffelSatz({.StaffelNummer = 3, .Meldungen = {{3, " 2:30,00"}}}), StaffelSatz({.StaffelNummer = 4}),
      StaffelSatz({.StaffelNummer = 5, .Altersklasse = "????", .Meldungen = {{3, " 2:40,00"}}}),
      StaffelSatz({.StaffelNummer = 6, .Altersklasse = "Jahrgänge 2005-2008", .Meldungen = {{3, " 2:50,00"}}})};
  SchreibeSzenario(ordner, s);
  const std::vector<std::string> dateien = SchreibeListe(ordner);
  ASSERT_EQ(dateien.size(), 1u);
  const std::string text = Inhalt(dateien[0]);
  const std::string ka = "\\pard \\fs18\\qj\\tx285\\tx3120\\tx4537 \r\n";
  // The negative first-line indent against the equal left indent of 4537 makes a hanging
  // paragraph: wrapped text goes on at the last tab stop, under the sections. The leading brace
  // closes the text group of the paragraph before.
  const std::string kz = "}\\pard \\fs18\\qj\\fi-4537\\li4537\\tx285\\tx3120\\tx4537 \r\n";
  // Tab stops of the entry rows; the last two, 7654 and 9639, align to the right.
  const std::string me = "}\\pard \\fs18\\qj\\tx285\\tx4537\\tx5388\\tqr\\tx7654\\tqr\\tx9639 \r\n";
  // \fs counts half points, so 18 is a 9 point font.
  const std::string n9 = "{\\plain \\fs18 \\f1\\fs18 ";
  // The long class of team 6 is followed by one tab, the short "(offen)" by two.
  const std::string stuecke[] = {
      "\\endnhere\\endnhere \r\n{\\*\\pnseclvl1",
      "{\\*\\pnseclvl9\\pnlcrm\\pnstart1}\r\n\r\n" + ka +
          "{\\plain \\fs18 \\b\\ul\\f1\\fs18 Kampfrichter / Officials / Arbitres}" + n9 + "\\par\r\n}" + ka + n9 + "\\par\r\n",
      kz + n9 + "\\tab Leer\\ul0 \\tab ( Gruppe 4 )\\ul0 \\tab Abschnitte:   \\par\r\n",
      kz + n9 + "\\tab Voll\\ul0 \\tab ( Gruppe 3 )\\ul0 \\tab Abschnitte: 1, 2, 255\\par\r\n",
      me + "{\\plain \\fs18 \\b\\ul\\f1\\fs18 Meldungen / Entries / Inscriptions}" + n9 + "\\par\r\n",
      me + n9 + "\\tab Zusatz, von#Anna\\ul0 \\tab (1992)\\ul0 \\tab ID: P1992\\tab 1\\tab  1:05,00\\par\r\n",
      me + n9 + "\\tab Mannschaft / Team / \xC9quipe 3\\ul0 \\tab (offen)\\ul0 \\tab \\tab 3\\tab  2:30,00\\par\r\n",
      me + n9 + "\\tab Mannschaft / Team / \xC9quipe 6\\ul0 \\tab (Jahrg\xE4nge 2005-2008)\\tab 3\\tab  2:50,00\\par\r\n",
      me + n9 + "\\par\r\n" + me + n9 + "}}\r\n",
  };
  for (const auto& st : stuecke) EXPECT_NE(text.find(st), std::string::npos) << st;
  for (const char* weg : {"Ohne, Start", "Geloescht", "\\tab Mannschaft / Team / \xC9quipe 4", "(\?\?\?\?)"})
    EXPECT_EQ(text.find(weg), std::string::npos) << weg;
  EXPECT_NE(text.find("\\sect \\sectd \\sbknone\\marglsxn1131\\margrsxn566\\headery1440\\footery1440\\endnhere\\endnhere "),
            std::string::npos);
}

// A long list of sections goes on under "Abschnitte:" on lines of its own.
TEST(Meldeliste, SectionsOnFurtherLines) {
  Testordner ordner(KleineVeranstaltung());
  Meldeszenario s = Rtfszenario();
  std::vector<int> alle;
  for (int i = 1; i <= 30; ++i) alle.push_back(i);
  s.kampfrichter = {KampfrichterSatz("Fleissig", 1, alle)};
  SchreibeSzenario(ordner, s);
  const std::string text = Inhalt(SchreibeListe(ordner)[0]);
  const std::string kz = "}\\pard \\fs18\\qj\\fi-4537\\li4537\\tx285\\tx3120\\tx4537 \r\n";
  const std::string n9 = "{\\plain \\fs18 \\f1\\fs18 ";
  // The expected split comes from the planner's own function, so this test checks how the lines
  // are placed, not where they are broken.
  const auto zeilen = transfer::Einsatzzeilen(s.kampfrichter[0]);
  ASSERT_EQ(zeilen.size(), 2u);
  // The second line keeps the tabs of the empty name and group columns, which brings its sections
  // to the same stop as those above.
  EXPECT_NE(text.find(kz + n9 + "\\tab Fleissig\\ul0 \\tab ( Gruppe 1 )\\ul0 \\tab Abschnitte: " + zeilen[0] + "\\par\r\n" +
                      kz + n9 + "\\tab \\ul0 \\tab \\ul0 \\tab " + zeilen[1] + "\\par\r\n"),
            std::string::npos);
}

// The pages are functions of the loaded meet: writing them touches no file.
TEST(Meldeliste, ReadsNoFile) {
  Testordner ordner(KleineVeranstaltung());
  SchreibeSzenario(ordner, GrosseMeldung());
  const transfer::Meldestand stand = transfer::LadeMeldestand(ordner.Pfad(), 'D');
  Fehlerinjektion::Zaehle();
  // Planning is counted together with writing; only the loading above lies outside the count.
  const auto seiten = rtf::Meldeliste(stand, transfer::PlaneMeldeliste(stand));
  EXPECT_EQ(Fehlerinjektion::Operationen(), 0);
  Fehlerinjektion::Aus();
  EXPECT_EQ(seiten.size(), 4u);
}

// Texts as long as their fields allow, of the widest letters, stay in their columns, so
// that no reader wraps a line and every file stays one page.
TEST(Meldeliste, LongTextsKeepEveryFileOnePage) {
  BRAUCHT_LINUXPROGRAMM("soffice");
  Testordner ordner(KleineVeranstaltung());
  Meldeszenario s = Rtfszenario();
  // In Arial a W is 0.944 of the font size. At 9 points 25 of them take 25 × 0.944 × 180 = 4248
  // twips, nearly the whole name column from 285 to 4537, so surname and first name together need
  // about twice the room there is.
  const std::string w25(25, 'W');
  std::vector<int> alle;
  for (int i = 1; i <= 255; ++i) alle.push_back(i);
  s.kampfrichter = {KampfrichterSatz(std::string(30, 'W'), 4, alle), KampfrichterSatz(std::string(30, 'W'), 4, alle)};
  for (int i = 0; i < 40; ++i) {
    EinzelDatensatz e = SchwimmerSatz({.Familienname = w25,
                                       .Vorname = w25,
                                       .WkPass = "PWWWW",
                                       .Jahrgang = "WWWW",
                                       .Geschlecht = 'M',
                                       .Meldungen = {{1, "WWWWWWWW"}, {2, " 1:00,00"}}});
    // Set on the finished record, so the field holds all 25 letters instead of the short value
    // given above.
    e.WkPass = w25;
    s.einzel.push_back(e);
  }
  for (int i = 0; i < 30; ++i)
    s.staffel.push_back(
        StaffelSatz({.StaffelNummer = 99, .Altersklasse = std::string(20, 'W'), .Meldungen = {{3, " 2:00,00"}}}));
  SchreibeSzenario(ordner, s);
  const std::vector<std::string> dateien = SchreibeListe(ordner);
  // A lower bound only, as the number of files depends on how the 255 sections of each official
  // are split into lines.
  ASSERT_GE(dateien.size(), 4u) << Inhalt(dateien[0]).size() << " " << Inhalt(dateien[1]).size();
  const auto pdfs = MitLibreOffice(dateien, "pdf", ".pdf", ordner.Pfad());
  // A single wrapped line in a full page could push its end onto a second page, which shows here
  // as a count of 2.
  for (const std::string& pdf : pdfs) EXPECT_EQ(PdfSeitenzahl(pdf), 1) << pdf;
}
