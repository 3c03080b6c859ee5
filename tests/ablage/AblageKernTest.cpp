// The club's store: its schema, matching swimmers, taking result lists, the best time that
// counts for a meet, and the store that cannot be had.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "Ergebnislisten.h"
#include "Testordner.h"
#include "ablage/Ablage.h"
#include "ablage/Bestzeit.h"
#include "ablage/Ergebnisimport.h"
#include "ablage/Vereinsspeicher.h"
#include "basis/Pfade.h"
#include "dsv7/Werte.h"

using namespace ablage;

namespace {

// No test here makes the folder daten itself, so opening the store has to cope with its absence.
std::filesystem::path Datei(const Testordner& ordner) { return basis::PfadAusUtf8(ordner.Datei("daten/verein.sqlite3")); }

// The club number 1234 is also the one Swim() gives its results by default, so an import for this
// club finds them.
Verein Hansa() {
  Verein v;
  v.Verband = "#16", v.Kennzahl = "1234", v.Name = "SV Hansa Adorf";
  return v;
}

// A pragma's answer through a connection of its own, as another program sees the file.
std::string Pragma(const std::filesystem::path& pfad, const char* sql) {
  sqlite3* db = nullptr;
  sqlite3_open(basis::PfadAlsUtf8(pfad).c_str(), &db);
  sqlite3_stmt* s = nullptr;
  sqlite3_prepare_v2(db, sql, -1, &s, nullptr);
  std::string antwort = sqlite3_step(s) == SQLITE_ROW ? reinterpret_cast<const char*>(sqlite3_column_text(s, 0)) : "";
  sqlite3_finalize(s);
  sqlite3_close(db);
  return antwort;
}

// Both the version and the journal mode are kept in the database file, so a fresh connection sees
// them after the first store has closed at the end of its block.
TEST(Ablage, SchemaMitVersionUndWriteAheadLog) {
  Testordner ordner;
  { Ablage ablage(Datei(ordner)); }
  EXPECT_EQ(Pragma(Datei(ordner), "PRAGMA user_version"), std::to_string(Schemaversion));
  EXPECT_EQ(Pragma(Datei(ordner), "PRAGMA journal_mode"), "wal");
  Ablage ablage(Datei(ordner));  // opened again: brought up to date already, nothing to do
  EXPECT_EQ(ablage.Pruefe(), "ok");
  // a foreign key that names nothing is refused
  const Schwimmer s{0, "Müller", "Anna", "", 2010, 'W', ""};
  // No club has been saved in this store, so 999 names none.
  EXPECT_THROW(ablage.MerkeSchwimmer(999, s), Ablagefehler);
}

// A store with a higher version than the program knows must be refused on opening, before anything
// is changed in it. The number 99 serves only as long as Schemaversion stays below it.
TEST(Ablage, NeuereFassungAbgelehnt) {
  Testordner ordner;
  { Ablage ablage(Datei(ordner)); }
  Pragma(Datei(ordner), "PRAGMA user_version = 99");
  try {
    Ablage ablage(Datei(ordner));
    // Reached only if the constructor does not throw; without this line an accepted store would
    // pass unnoticed.
    ADD_FAILURE() << "angenommen";
  } catch (const Ablagefehler& fehler) {
    EXPECT_EQ(fehler.Fehlerart(), Ablagefehler::Art::Neuer);
  }
}

// A club with a number of its own is recognised by it, whatever its federation says; clubs from
// abroad are told apart by federation and name.
TEST(Ablage, VereinNachSchluessel) {
  Testordner ordner;
  Ablage ablage(Datei(ordner));
  const std::int64_t hansa = ablage.MerkeVerein(Hansa());
  Verein berichtigt = Hansa();
  berichtigt.Verband = "#09";  // the federation corrected: the same club by its number
  berichtigt.Ort = "Adorf";
  EXPECT_EQ(ablage.MerkeVerein(berichtigt), hansa);
  Verein wien;
  wien.Verband = "AUT", wien.Kennzahl = "0000", wien.Name = "SC Wien";
  Verein linz = wien;
  linz.Name = "SC Linz";  // abroad: by nation and name
  // Both carry AUT and 0000, so only the name can keep them apart.
  EXPECT_NE(ablage.MerkeVerein(wien), ablage.MerkeVerein(linz));
  const std::vector<Verein> vereine = ablage.Vereine();
  // Three clubs, not four, since the corrected one replaced its earlier data. It was saved first
  // yet stands last, as the names SC Linz, SC Wien, SV Hansa Adorf sort.
  ASSERT_EQ(vereine.size(), 3u);
  EXPECT_EQ(vereine[2].Ort, "Adorf");
}

// Which stored swimmer a person is.
TEST(Schwimmerverzeichnis, ZuordnungNachIdUndName) {
  // Numbers 3 and 4 share a name but not a year; 5 and 6 are alike in everything and have no ID,
  // so nothing can choose between them.
  const std::vector<Schwimmer> gespeichert{
      {1, "Müller", "Anna", "", 2010, 'W', "123456"},
      {2, "Keller", "Simone", "", 2009, 'W', ""},
      {3, "Schmidt", "Lena", "", 2011, 'W', "111"},
      {4, "Schmidt", "Lena", "", 2012, 'W', ""},
      {5, "Weber", "Tom", "", 2010, 'M', ""},
      {6, "Weber", "Tom", "", 2010, 'M', ""},
  };
  // A matching ID decides first, leading zeros aside: 0123456 finds the stored 123456 even under
  // another surname. Otherwise name and year decide, upper and lower case being equal, so KELLER,
  // simone of 2009 is number 2 and the same name with 2008 is nobody. An ID that matches nobody
  // does not stand in the way: Lena of 2011 with 222 is still number 3, stored with 111. The
  // number 0 is a filler where no single swimmer is expected.
  const struct {
    const char* was;
    Schwimmer person;
    Zuordnung::Ergebnis art;
    std::int64_t nummer;
  } faelle[] = {
      {"by ID, under another name", {0, "Schulz", "Anna", "", 2010, 'W', "0123456"}, Zuordnung::Einer, 1},
      {"by name and year", {0, "KELLER", "simone", "", 2009, 'W', ""}, Zuordnung::Einer, 2},
      {"another year", {0, "Keller", "Simone", "", 2008, 'W', ""}, Zuordnung::Keiner, 0},
      {"two of one name, told apart by the year", {0, "Schmidt", "Lena", "", 2012, 'W', ""}, Zuordnung::Einer, 4},
      {"a changed ID, the name and year fit", {0, "Schmidt", "Lena", "", 2011, 'W', "222"}, Zuordnung::Einer, 3},
      {"two alike: neither", {0, "Weber", "Tom", "", 2010, 'M', ""}, Zuordnung::Mehrere, 0},
      {"the ID before a name that fits earlier", {0, "Keller", "Simone", "", 2009, 'W', "111"}, Zuordnung::Einer, 3},
  };
  const Schwimmerverzeichnis verzeichnis(gespeichert, true);
  for (const auto& f : faelle) {
    const Zuordnung z = verzeichnis.OrdneZu(f.person);
    EXPECT_EQ(z.Art, f.art) << f.was;
    // Platz is an index into the list, not a swimmer's number, and is used to look one up only
    // when exactly one was found.
    if (z.Art == Zuordnung::Einer) {
      EXPECT_EQ(verzeichnis[z.Platz].Nummer, f.nummer) << f.was;
    }
    // found in the list itself, as a single save does it: the same
    const Zuordnung einzeln = Schwimmerverzeichnis::OrdneZu(gespeichert, f.person, true);
    EXPECT_EQ(einzeln.Art, z.Art) << f.was;
    // Compared for no match and several matches as well, so both ways must leave the same Platz
    // there too.
    EXPECT_EQ(einzeln.Platz, z.Platz) << f.was;
  }
}

// Follows one swimmer through four saves, each of which has to return the number of the first. The
// second save finds her by name and year, as the stored one has no ID yet.
TEST(Ablage, SchwimmerAusDemMeetNurEinmal) {
  Testordner ordner;
  Ablage ablage(Datei(ordner));
  const std::int64_t verein = ablage.MerkeVerein(Hansa());
  const std::int64_t anna = ablage.MerkeSchwimmer(verein, {0, "Müller", "Anna", "", 2010, 'W', ""});
  // saved again with her ID, then a sex corrected: the same swimmer, taking the new data
  EXPECT_EQ(ablage.MerkeSchwimmer(verein, {0, "Müller", "Anna", "", 2010, 'W', "123456"}), anna);
  // The sex is not part of what identifies a swimmer, so W turning into D updates her instead of
  // adding another.
  EXPECT_EQ(ablage.MerkeSchwimmer(verein, {0, "Müller", "Anna", "", 2010, 'D', "123456"}), anna);
  // Hiding takes her off the list but keeps her record; that is why the next save can return the
  // same number.
  ablage.Verberge(anna);
  EXPECT_TRUE(ablage.SchwimmerDes(verein).empty());
  // entered again in a later meet: shown again
  EXPECT_EQ(ablage.MerkeSchwimmer(verein, {0, "Müller", "Anna", "", 2010, 'D', "123456"}), anna);
  ASSERT_EQ(ablage.SchwimmerDes(verein).size(), 1u);
  EXPECT_EQ(ablage.SchwimmerDes(verein)[0].Geschlecht, 'D');
}

// The swimmers are read again once the store has changed, through this connection or
// through another program's, and for another club; not otherwise.
TEST(Ablage, SchwimmerlisteFolgtJederAenderung) {
  Testordner ordner;
  Ablage ablage(Datei(ordner));
  const std::int64_t verein = ablage.MerkeVerein(Hansa());
  Verein andere = Hansa();
  andere.Kennzahl = "4321";
  const std::int64_t zweiter = ablage.MerkeVerein(andere);
  const std::int64_t anna = ablage.MerkeSchwimmer(verein, {0, "Müller", "Anna", "", 2010, 'W', ""});
  // The address is kept to tell a list handed out again from one read anew. It is only compared,
  // never read through, because later calls may fill the list afresh.
  const std::vector<Schwimmer>* gelesen = &ablage.SchwimmerDes(verein);
  EXPECT_EQ(&ablage.SchwimmerDes(verein), gelesen);  // unchanged: not read again
  {
    // A second store on the same file has its own connection, so the first one cannot learn of
    // these changes from its own calls.
    Ablage anderesProgramm(Datei(ordner));
    anderesProgramm.MerkeSchwimmer(verein, {0, "Keller", "Nina", "", 2011, 'W', ""});
    anderesProgramm.MerkeSchwimmer(zweiter, {0, "Fremd", "Fritz", "", 2009, 'M', ""});
  }
  ASSERT_EQ(ablage.SchwimmerDes(verein).size(), 2u);
  // Keller comes before Müller though she was saved later: the list is in order of name.
  EXPECT_EQ(ablage.SchwimmerDes(verein)[0].Familienname, "Keller");
  // Asked right after the other club with no change between, so the club alone must cause the new
  // reading.
  ASSERT_EQ(ablage.SchwimmerDes(zweiter).size(), 1u);
  EXPECT_EQ(ablage.SchwimmerDes(zweiter)[0].Familienname, "Fremd");
  // This change goes through the store's own connection, the other way in which the list can
  // become out of date.
  ablage.Verberge(anna);
  ASSERT_EQ(ablage.SchwimmerDes(verein).size(), 1u);
  EXPECT_EQ(ablage.SchwimmerDes(verein)[0].Familienname, "Keller");
}

// Builds one result of a list. For any club but 1234 the club's name changes with the number, so
// that two clubs never share a name.
Musterergebnis Swim(const std::string& name, const std::string& id, int wk, const std::string& zeit, int verein = 1234) {
  Musterergebnis e;
  e.Name = name, e.DsvId = id, e.Wettkampf = wk, e.Zeit = zeit, e.Vereinsnummer = verein;
  if (verein != 1234) e.Verein = "SC Andere";
  return e;
}

// The stream is a temporary that closes at the end of its statement, so the file is complete on
// disk before its path is returned. Binary mode keeps the bytes as Ergebnislistentext made them.
std::filesystem::path SchreibeListe(const Testordner& ordner, const std::string& name, const Musterergebnisliste& l) {
  std::ofstream(ordner.Datei(name), std::ios::binary) << Ergebnislistentext(l);
  return basis::PfadAusUtf8(ordner.Datei(name));
}

// Imports a meet's list, then the same results again from two files, and finally for a club that
// the list does not name.
TEST(Ablage, ErgebnislistenImport) {
  Testordner ordner;
  Ablage ablage(Datei(ordner));
  const std::int64_t verein = ablage.MerkeVerein(Hansa());
  ablage.MerkeSchwimmer(verein, {0, "Müller", "Anna", "", 2010, 'W', ""});  // from a meet, without her ID
  Musterergebnisliste meet;
  meet.Wettkaempfe = {{.Nummer = 1}, {.Nummer = 2, .Strecke = 200}};
  meet.Ergebnisse = {Swim("Müller, Anna", "123456", 1, "00:01:05,30"), Swim("Müller, Anna", "123456", 2, "00:02:20,00"),
                     Swim("Neu, Nina", "0", 1, "00:01:10,00"), Swim("Fremd, Fritz", "0", 1, "00:01:00,00", 4321),
                     Swim("Keller, Simone", "0", 2, "00:02:30,00")};
  // Simone's swim gets a reason for not counting, so the import has to pass over it and not store
  // her as a swimmer.
  meet.Ergebnisse[4].Grund = "DS";
  const std::filesystem::path wk = SchreibeListe(ordner, "2026-03-12-Leipzig-Pr.DSV8", meet);
  Musterergebnisliste vereinsliste = meet;  // the club's list of the same meet, in format 7
  vereinsliste.Vereinsliste = true, vereinsliste.Version = 7;
  // Simone, the last, goes first and then Fritz at index 3, which leaves the club's three valid
  // results: Anna's two and Nina's one.
  vereinsliste.Ergebnisse.pop_back();
  vereinsliste.Ergebnisse.erase(vereinsliste.Ergebnisse.begin() + 3);
  const std::filesystem::path vpr = SchreibeListe(ordner, "2026-03-12-Leipzig-SVHansaA-Pr.DSV7", vereinsliste);

  const Listenimport erst = ImportiereListen(ablage, verein, LiesErgebnislisten({wk}, basis::Sprache::Englisch));
  // Anna's two swims and Nina's one make 3 results of 2 swimmers. Only Nina is new, as Anna was
  // stored above and is found without an ID.
  EXPECT_EQ(Berichtstext(erst.Bericht, basis::Sprache::Englisch), "3 results of 2 swimmers, 1 swimmers new.");
  // Each file holds the same three results, hence 6 already stored. A result is recognised by its
  // content and not by its file or format.
  const Listenimport wieder = ImportiereListen(ablage, verein, LiesErgebnislisten({vpr, wk}, basis::Sprache::Deutsch));
  EXPECT_EQ(Berichtstext(wieder.Bericht, basis::Sprache::Deutsch),
            "0 Ergebnisse von 0 Schwimmern, 0 Schwimmer neu; 6 schon gespeichert.");
  // A copy, because SchwimmerDes returns a reference to the list the store keeps and may read
  // again.
  const std::vector<Schwimmer> schwimmer = ablage.SchwimmerDes(verein);
  ASSERT_EQ(schwimmer.size(), 2u);
  EXPECT_EQ(schwimmer[0].DsvId, "123456");  // the federation's ID taken into the meet's swimmer
  const std::vector<Ergebnis> anna = ablage.ErgebnisseDes(schwimmer[0].Nummer);
  ASSERT_EQ(anna.size(), 2u);
  EXPECT_EQ(anna[0].Bahn, "50");
  EXPECT_EQ(anna[0].Datum, "12.03.2026");
  EXPECT_EQ(anna[0].Veranstaltung, "Frühjahrsschwimmfest");
  EXPECT_EQ(anna[0].Ort, "Leipzig");

  Verein fremd;
  fremd.Verband = "#16", fremd.Kennzahl = "9876", fremd.Name = "Niemand";
  // The club is in the store but not in the list; the report then adds a sentence saying so,
  // besides the zeros.
  EXPECT_EQ(Berichtstext(ImportiereListen(ablage, ablage.MerkeVerein(fremd), LiesErgebnislisten({wk}, basis::Sprache::Englisch)).Bericht,
                         basis::Sprache::Englisch),
            "0 results of 0 swimmers, 0 swimmers new; the lists hold no results of the club.");
  EXPECT_EQ(ablage.Pruefe(), "ok");
}

// The store starts empty, so the club's data can only come from the list. VereinMitKennzahl also
// saves the club, as Vereine() shows afterwards; a number found in neither place gives nothing.
TEST(Ablage, VereinAusDerListe) {
  Testordner ordner;
  Ablage ablage(Datei(ordner));
  const std::filesystem::path liste = SchreibeListe(ordner, "pr.dsv8", Musterergebnisliste{});
  const std::optional<std::int64_t> verein = VereinMitKennzahl(ablage, "1234", {liste}, basis::Sprache::Deutsch);
  ASSERT_TRUE(verein);
  EXPECT_EQ(ablage.Vereine()[0].Name, "SV Hansa Adorf");
  EXPECT_EQ(ablage.Vereine()[0].Verband, "#16");
  EXPECT_FALSE(VereinMitKennzahl(ablage, "4321", {liste}, basis::Sprache::Deutsch));
}

// Times are in hundredths of a second: 6510 is 1:05,10. The distance and stroke are fixed at 100 m
// freestyle, so the cases differ by time, date, course and kind of swim.
Ergebnis Zeit(long hundertstel, const std::string& datum, const std::string& bahn, const std::string& ausuebung = "GL") {
  return {100, 'F', ausuebung, bahn, hundertstel, datum, "Meet " + datum, "Ort"};
}

regeln::Regeln Meet(const std::string& bahn, std::optional<dsv7::Nachweis> nachweis = std::nullopt) {
  regeln::Regeln r;
  r.Bahn = bahn;
  r.Nachweis = nachweis;
  return r;
}

// Zaehlt is the fastest result of the event that the meet accepts, Andere the fastest of those it
// does not accept, whether quicker or slower than Zaehlt.
TEST(Bestzeit, WahlNachBahnFensterUndAusuebung) {
  const Disziplin Freistil{100, 'F', "GL"};
  // The 3000 is the fastest of all but a BE swim, so it must not appear in any GL case.
  const std::vector<Ergebnis> ergebnisse{Zeit(6400, "01.02.2025", "25"), Zeit(6530, "12.03.2026", "50"),
                                         Zeit(6510, "01.06.2025", "50"), Zeit(6510, "01.05.2025", "50"),
                                         Zeit(3000, "01.06.2026", "50", "BE")};
  // A qualifying window takes the place of the meet's own course: with ab2026 a 25 m meet counts
  // only the 50 m swim of 12.03.2026, 6530, and names 6400 as the other. With bis2025 and AL the
  // 6400 from the 25 m course counts, and the other is the 6510 of 01.06.2025, one day too late
  // for the window.
  const dsv7::Nachweis ab2026{*dsv7::AlsTag("01.01.2026"), std::nullopt, "50"};
  const dsv7::Nachweis bis2025{*dsv7::AlsTag("01.01.2025"), dsv7::AlsTag("31.05.2025"), "AL"};
  const struct {
    const char* was;
    regeln::Regeln regeln;
    Disziplin disziplin;
    std::optional<long> zaehlt, andere;
  } faelle[] = {
      {"the meet's course; of equal times the first", Meet("50"), Freistil, 6510, 6400},
      {"the other course", Meet("25"), Freistil, 6400, 6510},
      {"a window from 2026 on, 50 m", Meet("25", ab2026), Freistil, 6530, 6400},
      {"a window to May 2025, every course", Meet("50", bis2025), Freistil, 6400, 6510},
      {"kicks only", Meet("50"), {100, 'F', "BE"}, 3000, std::nullopt},
      {"no such distance", Meet("50"), {200, 'F', "GL"}, std::nullopt, std::nullopt},
      {"an open-water meet", Meet("FW"), Freistil, std::nullopt, 6400},
  };
  for (const auto& f : faelle) {
    // WaehleBestzeit leaves the meet's rules to the function passed in, which is asked about
    // single results.
    const Bestzeitwahl wahl =
        WaehleBestzeit(ergebnisse, f.disziplin, [&](const Ergebnis& e) { return ZaehltFuer(f.regeln, e); });
    // Turned into an optional so that a missing choice can be compared with an expected nullopt.
    EXPECT_EQ(wahl.Zaehlt ? std::optional(wahl.Zaehlt->Hundertstel) : std::nullopt, f.zaehlt) << f.was;
    EXPECT_EQ(wahl.Andere ? std::optional(wahl.Andere->Hundertstel) : std::nullopt, f.andere) << f.was;
  }
  // Two swims share 6510 and the list holds June before May, so the earlier date has to decide and
  // not the place in the list.
  EXPECT_EQ(WaehleBestzeit(ergebnisse, Freistil, [&](const Ergebnis& e) { return ZaehltFuer(Meet("50"), e); }).Zaehlt->Datum,
            "01.05.2025");
}

// The program's store that cannot be had: said once, then left out; the steps give nothing.
TEST(Vereinsspeicher, StoerungEinmalGemeldet) {
  Testordner ordner;
  // These 4096 bytes do not begin with SQLite's file header, so the file cannot be taken for a
  // database.
  std::ofstream(ordner.Datei("kaputt.sqlite3"), std::ios::binary) << std::string(4096, 'x');
  // A plain file stands where the third case needs a folder.
  std::ofstream(ordner.Datei("eine Datei"), std::ios::binary) << "x";
  { Ablage ablage(basis::PfadAusUtf8(ordner.Datei("gesperrt.sqlite3"))); }
  sqlite3* anderer = nullptr;  // another program in the middle of a change
  sqlite3_open(ordner.Datei("gesperrt.sqlite3").c_str(), &anderer);
  // The transaction stays open through all the cases; closing the connection at the end rolls it
  // back.
  sqlite3_exec(anderer, "BEGIN EXCLUSIVE", nullptr, nullptr, nullptr);
  const struct {
    const char* datei;
    Ablagefehler::Art art;
  } faelle[] = {
      {"kaputt.sqlite3", Ablagefehler::Art::Beschaedigt},
      {"gesperrt.sqlite3", Ablagefehler::Art::Gesperrt},
      {"eine Datei/daten/verein.sqlite3", Ablagefehler::Art::Anderes},  // its folder cannot be made
  };
  for (const auto& f : faelle) {
    std::vector<std::string> gemeldet;
    Vereinsspeicher speicher(basis::PfadAusUtf8(ordner.Datei(f.datei)), [&](const Ablagestoerung& s) {
      gemeldet.push_back(s.what());
      try {
        // The report carries the original exception, which is thrown again here to see its kind.
        std::rethrow_exception(s.Ursache());
      } catch (const Ablagefehler& fehler) {
        EXPECT_EQ(fehler.Fehlerart(), f.art) << f.datei;
      } catch (const std::exception&) {
        // A folder that cannot be made may surface as another exception than Ablagefehler; this is
        // accepted for Anderes alone.
        EXPECT_EQ(f.art, Ablagefehler::Art::Anderes) << f.datei;
      }
    });
    EXPECT_FALSE(speicher.Mit([](Ablage& a) { return a.MerkeVerein(Hansa()); })) << f.datei;
    // A second step after the failure also gives nothing, and must not cause a second report.
    EXPECT_FALSE(speicher.Mit([](Ablage& a) { return a.Vereine(); })) << f.datei;
    EXPECT_TRUE(speicher.FuerVereine()->Vereine().empty());
    EXPECT_EQ(gemeldet.size(), 1u) << f.datei;
    EXPECT_TRUE(speicher.Aus());
  }
  sqlite3_close(anderer);
}

TEST(Ablagepfad, OrdnerDerWerkzeugeVorDerUmgebung) {
  EXPECT_EQ(Ablagepfad("/tmp/x"), std::filesystem::path("/tmp/x") / "verein.sqlite3");
  // Without a given folder the place depends on the surroundings, so only the file name is
  // checked.
  const std::filesystem::path ohne = Ablagepfad();
  EXPECT_EQ(ohne.filename(), "verein.sqlite3");
}

}  // namespace
