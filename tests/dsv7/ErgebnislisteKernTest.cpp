// Result lists of both kinds and both formats, built from the standard's description.
#include <gtest/gtest.h>

#include <fstream>

#include "Ergebnislisten.h"
#include "Testordner.h"
#include "archiv/Archiv.h"
#include "basis/Datei.h"
#include "basis/Pfade.h"
#include "dsv7/Ergebnisliste.h"

using namespace dsv7;

namespace {

// A swim in event wk (1 is a heat, 101 a final, the others decide).
Musterergebnis Ergebnis(const std::string& name, int wk, const std::string& zeit, const std::string& grund = "") {
  Musterergebnis e;
  e.Name = name;
  e.Wettkampf = wk;
  // An event that Meet does not define, such as 77, falls through to E, and the note on it further
  // down names 77 E.
  e.Art = wk == 1 ? 'V' : wk == 101 ? 'F' : 'E';
  e.Zeit = zeit;
  e.Grund = grund;
  return e;
}

// A meet with an individual event on 50 m, a relay and a final in the second section.
Musterergebnisliste Meet(bool vereinsliste, int version) {
  Musterergebnisliste l;
  l.Vereinsliste = vereinsliste;
  l.Version = version;
  // Section 1 is on the first date, section 2 on the second. A result gets its date through the
  // section of its event, so the final has to come out with 13.03.2026.
  l.Abschnittsdaten = {"12.03.2026", "13.03.2026"};
  // The kick KB exists in format 8 only, so event 3 uses BE in format 7.
  l.Wettkaempfe = {{.Nummer = 1, .Art = 'V', .Strecke = 100, .Technik = 'F'},
                   {.Nummer = 2, .Starter = 4, .Strecke = 50, .Technik = 'L'},
                   {.Nummer = 101, .Art = 'F', .Abschnitt = 2, .Strecke = 100, .Technik = 'F'},
                   {.Nummer = 3, .Strecke = 50, .Technik = 'S', .Ausuebung = version == 8 ? "KB" : "BE"}};
  // The order matters, since the tests go by index. The relay at index 4 is dropped on reading, so
  // the swim in event 3 moves from index 5 to index 4.
  l.Ergebnisse = {Ergebnis("Müller, Anna", 1, "00:01:05,30"), Ergebnis("Müller, Anna", 101, "00:01:04,90"),
                  Ergebnis("Keller, Simone", 1, "00:01:09,00", "DS"), Ergebnis("Lustig, Petra", 1, "", "NA"),
                  Ergebnis("Staffel, Stina", 2, "00:00:40,00"), Ergebnis("Müller, Anna", 3, "00:00:45,10")};
  l.Ergebnisse[0].Wertungen = {1, 2};  // the open rating and the year's: one swim
  // Starts at 2 so that the first two swims, both by Anna Müller, keep the same preset DsvId,
  // while the later ones get 200002 and up.
  for (std::size_t i = 2; i < l.Ergebnisse.size(); ++i) l.Ergebnisse[i].DsvId = std::to_string(200000 + i);
  return l;
}

TEST(Ergebnisliste, BeideArtenBeideFormate) {
  for (const bool vereinsliste : {false, true})
    for (const int version : {7, 8}) {
      // Names the kind and version in each failure message, as the four combinations run through
      // the same checks.
      SCOPED_TRACE(std::string(vereinsliste ? "Vereinsergebnisliste " : "Wettkampfergebnisliste ") + std::to_string(version));
      const Ergebnisliste l = LiesErgebnisliste(Ergebnislistentext(Meet(vereinsliste, version)), basis::Sprache::Deutsch);
      EXPECT_EQ(l.Version, version);
      EXPECT_EQ(l.Bezeichnung, "Frühjahrsschwimmfest");
      EXPECT_EQ(l.Bahnlaenge, "50");
      ASSERT_EQ(l.Vereine.size(), 1u);
      // The number of the club is read as a number, not kept as text.
      EXPECT_EQ(l.Vereine[0].Nummer, 1234);
      // the relay is left out; every other swim once, whatever its ratings
      ASSERT_EQ(l.Ergebnisse.size(), 5u);
      const Einzelergebnis& vorlauf = l.Ergebnisse[0];
      EXPECT_EQ(vorlauf.Familienname, "Müller");
      EXPECT_EQ(vorlauf.Vorname, "Anna");
      // The DsvId stays text, unlike the year of birth.
      EXPECT_EQ(vorlauf.DsvId, "123456");
      EXPECT_EQ(vorlauf.Jahrgang, 2010);
      EXPECT_EQ(vorlauf.Art, 'V');
      EXPECT_EQ(vorlauf.Datum, "12.03.2026");
      // Hundredths of a second: 00:01:05,30 is 65.30 s, so 6530.
      EXPECT_EQ(vorlauf.Hundertstel, 6530);
      EXPECT_TRUE(vorlauf.Gewertet);
      EXPECT_EQ(l.Ergebnisse[1].Datum, "13.03.2026");  // the final's section
      EXPECT_EQ(l.Ergebnisse[1].Hundertstel, 6490);
      EXPECT_FALSE(l.Ergebnisse[2].Gewertet);  // disqualified, with a time
      // The time of a disqualified swim is kept, so Gewertet, not the time, tells whether a swim
      // counts.
      EXPECT_EQ(l.Ergebnisse[2].Hundertstel, 6900);
      EXPECT_FALSE(l.Ergebnisse[3].Gewertet);  // not started, no time
      // 0 stands for a missing time; code that looks for the fastest swim has to leave it out.
      EXPECT_EQ(l.Ergebnisse[3].Hundertstel, 0);
      EXPECT_EQ(l.Ergebnisse[4].Ausuebung, version == 8 ? "KB" : "BE");
      EXPECT_EQ(l.Ergebnisse[4].Technik, 'S');
    }
}

// The habits of real lists, each read with a note where the standard says otherwise.
TEST(Ergebnisliste, GewohnheitenEchterListen) {
  const std::string richtig = Ergebnislistentext(Meet(false, 7));
  const auto ersetze = [](std::string text, const std::string& von, const std::string& zu) {
    // The search goes on behind the inserted text. Some replacements contain what they replace
    // ("ERGEBNIS: " holds "ERGEBNIS:"), and starting again at the same place would never end.
    for (std::size_t i = 0; (i = text.find(von, i)) != std::string::npos; i += zu.size()) text.replace(i, von.size(), zu);
    return text;
  };
  // The flag says whether at least one note is due; its wording is not compared. Capitals, blanks,
  // LF and comments pass silently, while a byte-order mark, a missing semicolon, another encoding
  // or an unknown element is noted.
  const struct {
    const char* was;
    std::string text;
    bool hinweis;
  } faelle[] = {
      {"list type in capitals", ersetze(richtig, "Wettkampfergebnisliste", "WETTKAMPFERGEBNISLISTE"), false},
      {"blank after the colon", ersetze(ersetze(richtig, "ERGEBNIS:", "ERGEBNIS: "), "WETTKAMPF:", "WETTKAMPF: "), false},
      {"LF only", ersetze(richtig, "\r\n", "\n"), false},
      {"comment after the last ;", ersetze(richtig, ";\r\n", "; (* Kommentar *)\r\n"), false},
      {"byte-order mark", "\xEF\xBB\xBF" + richtig, true},
      {"last ; missing", ersetze(richtig, "00:00:31,00;\r\n", "00:00:31,00\r\n"), true},
      {"Windows-1252 text", ersetze(richtig, "Müller", "M\xFCller"), true},
      {"an element of another program", ersetze(richtig, "DATEIENDE", "EIGENES:1;\r\nDATEIENDE"), true},
  };
  for (const auto& f : faelle) {
    SCOPED_TRACE(f.was);
    const Ergebnisliste l = LiesErgebnisliste(f.text, basis::Sprache::Deutsch);
    ASSERT_EQ(l.Ergebnisse.size(), 5u);
    // Holds for the Windows-1252 row as well: its single byte FC has to arrive as the UTF-8 ü.
    EXPECT_EQ(l.Ergebnisse[0].Familienname, "Müller");
    EXPECT_EQ(l.Ergebnisse[0].Hundertstel, 6530);
    EXPECT_EQ(!l.Hinweise.Texte().empty(), f.hinweis);
  }
}

TEST(Ergebnisliste, UnlesbaresErgebnisWirdUebergangen) {
  Musterergebnisliste m = Meet(false, 8);
  // Event 77 is defined nowhere in the list, so this result has nothing to belong to.
  m.Ergebnisse.push_back(Ergebnis("Ohne, Wettkampf", 77, "00:01:00,00"));
  std::string text = Ergebnislistentext(m);
  // The 16 characters are the searched text with both semicolons, so the name becomes an empty
  // attribute and the number of attributes stays the same. Were the text not found, replace would
  // throw.
  text.replace(text.find(";Keller, Simone;"), 16, ";;");  // a result without its name
  const Ergebnisliste l = LiesErgebnisliste(text, basis::Sprache::Englisch);
  // Of seven results the relay, the one without a name and the one in event 77 drop out, which
  // leaves 4. The relay gives no note, so two notes remain, in the order of the list.
  EXPECT_EQ(l.Ergebnisse.size(), 4u);
  const std::vector<std::string> hinweise = l.Hinweise.Texte();
  ASSERT_EQ(hinweise.size(), 2u);
  EXPECT_NE(hinweise[0].find("PNERGEBNIS without Name"), std::string::npos) << hinweise[0];
  EXPECT_NE(hinweise[1].find("PNERGEBNIS without WETTKAMPF 77 E"), std::string::npos) << hinweise[1];
}

// A result naming a person or an event the list does not hold: the note quotes what it
// names as any quoted text, control characters (a terminal's escape) as "?".
TEST(Ergebnisliste, UnbekannteKennungImHinweisEntschaerft) {
  std::string text = Ergebnislistentext(Meet(true, 7));
  // Exchanges the 22 characters of the first match, so a single result loses its person and a
  // single note is due.
  text.replace(text.find("PERSONENERGEBNIS:4711;"), 22, "PERSONENERGEBNIS:47\x1b[31m;");
  const std::vector<std::string> hinweise = LiesErgebnisliste(text, basis::Sprache::Deutsch).Hinweise.Texte();
  ASSERT_EQ(hinweise.size(), 1u);
  // Just the escape byte turns into "?"; the printable rest "[31m" stays and can do nothing
  // without it.
  EXPECT_NE(hinweise[0].find("PERSON 47?[31m"), std::string::npos) << hinweise[0];
  text = Ergebnislistentext(Meet(false, 7));
  // The same for the kind of an event in the other list type: a control character as kind matches
  // no event and is shown as "?".
  text.replace(text.find("PNERGEBNIS:1;V;"), 15, "PNERGEBNIS:1;\x15;");
  const std::vector<std::string> wettkampf = LiesErgebnisliste(text, basis::Sprache::Deutsch).Hinweise.Texte();
  ASSERT_EQ(wettkampf.size(), 1u);
  EXPECT_NE(wettkampf[0].find("WETTKAMPF 1 ?"), std::string::npos) << wettkampf[0];
}

TEST(Ergebnisliste, AndereListenUndFormateAbgelehnt) {
  // Each row spoils one piece of a good list and names the Textart the fault must carry, so the
  // test does not depend on the wording. The renamed VERANSTALTUNGX is merely an unknown element;
  // the fault is that VERANSTALTUNG is now missing.
  const struct {
    std::string ersetzt, durch;
    Textart art;
  } faelle[] = {
      {"FORMAT:Wettkampfergebnisliste;8;", "FORMAT:Wettkampfdefinitionsliste;8;", Textart::KeineErgebnisliste},
      {"FORMAT:Wettkampfergebnisliste;8;", "FORMAT:Wettkampfergebnisliste;6;", Textart::FalscheVersion},
      {"VERANSTALTUNG:", "VERANSTALTUNGX:", Textart::ElementFehlt},
  };
  for (const auto& f : faelle) {
    std::string text = Ergebnislistentext(Meet(false, 8));
    text.replace(text.find(f.ersetzt), f.ersetzt.size(), f.durch);
    try {
      LiesErgebnisliste(text, basis::Sprache::Deutsch);
      // Reached only when the reading did not throw, which means the spoiled list was accepted.
      ADD_FAILURE() << f.durch << ": angenommen";
    } catch (const Formatfehler& fehler) {
      EXPECT_EQ(fehler.Art(), f.art) << fehler.what();
    }
  }
}

TEST(Ergebnisliste, GepacktWieUngepackt) {
  Testordner ordner;
  const std::string text = Ergebnislistentext(Meet(true, 8));
  const std::string gepackt = ordner.Datei("2026-03-13-Leipzig-SVHansaA-Pr.DSV8z");
  // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
  // file before it is read. Binary mode keeps the archive's bytes unchanged.
  std::ofstream(gepackt, std::ios::binary) << archiv::Archivinhalt({{"2026-03-13-Leipzig-SVHansaA-Pr.DSV8", text}});
  // Takes a path, not a text, and has to unpack the list inside the archive before reading it.
  const Ergebnisliste l = LiesErgebnisdatei(basis::PfadAusUtf8(gepackt), basis::Sprache::Deutsch);
  // The same five swims that the unpacked text gives, again without the relay.
  EXPECT_EQ(l.Ergebnisse.size(), 5u);
}

}  // namespace
