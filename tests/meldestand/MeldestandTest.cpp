// The meet folder loaded once for the transfer, from good and from hostile folders.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <functional>

#include "Fehlerinjektion.h"
#include "Meldeszenario.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "meldedatei/Meldedatei.h"
#include "meldestand/Bemerkungen.h"
#include "meldestand/Exportnamen.h"

using namespace basis;
using namespace meldestand;

namespace fs = std::filesystem;

namespace {

// Looks up a file already in the folder; the paths of files still to be created come from
// Testordner::Datei.
std::string Pfad(const Testordner& ordner, const char* name) { return FindeDatei(ordner.Pfad(), name).string(); }

// The bytes of a file with one byte changed.
void Aendere(const std::string& pfad, std::size_t stelle, std::uint8_t wert) {
  // The call to at throws when the offset lies past the end, so a wrong offset fails the test
  // instead of lengthening the file.
  std::string inhalt = LiesGanzeDatei(pfad);
  inhalt.at(stelle) = static_cast<char>(wert);
  ErsetzeDatei(pfad, inhalt);
}

// Keeps the first laenge bytes. With 0 the file stays in the folder but is empty, which is a
// different case from a missing file.
void Kuerze(const std::string& pfad, std::size_t laenge) { ErsetzeDatei(pfad, LiesGanzeDatei(pfad).substr(0, laenge)); }

}  // namespace

TEST(Meldestand, LiestJedeDateiEinmal) {
  Meldeszenario s;
  // This record has a start in event 1, so it isn't left out for want of one.
  s.einzel.push_back(SchwimmerSatz(
      {.Familienname = "???", .Vorname = "", .Jahrgang = "", .Geschlecht = 'M', .Meldungen = {{1, " 1:00,00"}}}));
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  SchreibeBemerkungen(ordner.Pfad(), {"Bus"});
  // Counting begins after the folder is written, so the log holds the opens of the load and none
  // of the setup.
  Fehlerinjektion::Zaehle();
  const Meldestand stand = Geladen(ordner, Sprache::Franzoesisch);
  std::vector<std::string> geoeffnet;
  for (const auto& e : Fehlerinjektion::Protokoll())
    if (e.aufruf == Fehlerinjektion::Aufruf::Oeffnen) geoeffnet.push_back(fs::path(e.pfad).filename().string());
  Fehlerinjektion::Aus();
  // Sorting makes the check independent of the order of loading. The vector keeps duplicates, so a
  // file opened twice would show as an extra name. In byte order the underscore precedes small
  // letters, which puts M_Verein.dat before MeldGeld.Dat.
  std::sort(geoeffnet.begin(), geoeffnet.end());
  EXPECT_EQ(geoeffnet, (std::vector<std::string>{"Bemerk.Dat", "EMeldung.Dat", "Kari.Dat", "M_Verein.dat", "MeldGeld.Dat",
                                                 "SMeldung.Dat", "Veranst.Tit", "WkTitel.Dat"}));
  EXPECT_EQ(stand.Ordner, ordner.Pfad());
  EXPECT_EQ(stand.Sprache, basis::Sprache::Franzoesisch);
  EXPECT_EQ(stand.Veranstaltung.Bezeichnung, "Bezirksmeisterschaften 2001");
  EXPECT_EQ(stand.Wettkaempfe.Anzahl(), 4u);
  EXPECT_EQ(stand.Empfaenger.Vereinsname, Musterempfaenger().Vereinsname);
  EXPECT_EQ(stand.Verein.Vereinsname, "SV Beispiel 09");
  ASSERT_EQ(stand.Kampfrichter.size(), 1u);
  EXPECT_EQ(stand.Kampfrichter[0].Name, "Muster, Hans");
  ASSERT_EQ(stand.Einzel.size(), 1u);  // the record left with the template's surname is no entry
  EXPECT_EQ(stand.Einzel[0].Familienname, "Muster");
  EXPECT_EQ(stand.Staffeln.size(), 1u);
  EXPECT_EQ(stand.Bemerkungen, std::vector<std::string>{"Bus"});
  EXPECT_FALSE(stand.Definition);
}

// Every way a folder can be unfit for the transfer ends in Dateifehler about the file at
// fault, before anything is written.
TEST(Meldestand, FeindlicheOrdnerMeldenDieDatei) {
  const Testordner draussen;
  // Four whole records of 306 bytes, the record size of EMeldung.Dat, so the length alone gives no
  // reason to refuse this file when the link below leads to it.
  ErsetzeDatei(draussen.Datei("fremd.Dat"), std::string(4 * 306, '\x01'));
  const struct {
    const char* fall;
    // The case with the link captures draussen, and a capturing lambda doesn't convert to a plain
    // function pointer.
    std::function<void(const Testordner&)> aendere;
    // The file the error must name, which need not be the one changed. Byte 306 + 86 of
    // EMeldung.Dat lies in the record after record 0 and sends a start to event 200; the error is
    // about WkTitel.Dat, which has no such event.
    const char* datei;
    std::error_code problem;
    const char* meldung = "";  // the swimmer or team an entry's fault names
  } faelle[] = {
      {"kein Titel", [](const Testordner& o) { Kuerze(Pfad(o, "Veranst.Tit"), 0); }, "Veranst.Tit", Dateiproblem::ZuKurz},
      {"Titel abgeschnitten", [](const Testordner& o) { Kuerze(Pfad(o, "Veranst.Tit"), 100); }, "Veranst.Tit",
       Dateiproblem::Abgeschnitten},
      {"keine Wettkampfsaetze", [](const Testordner& o) { Kuerze(Pfad(o, "WkTitel.Dat"), 0); }, "WkTitel.Dat",
       Dateiproblem::ZuKurz},
      {"keine Pauschale", [](const Testordner& o) { Kuerze(Pfad(o, "MeldGeld.Dat"), 0); }, "MeldGeld.Dat",
       Dateiproblem::ZuKurz},
      {"kein meldender Verein", [](const Testordner& o) { Kuerze(Pfad(o, "M_Verein.dat"), 380); }, "M_Verein.dat",
       Dateiproblem::ZuKurz},
      {"letzter Schwimmer abgeschnitten", [](const Testordner& o) { Kuerze(Pfad(o, "EMeldung.Dat"), 2 * 306 - 1); },
       "EMeldung.Dat", Dateiproblem::Abgeschnitten},
      {"Meldedatei von 3 GB",
       [](const Testordner& o) { fs::resize_file(Pfad(o, "EMeldung.Dat"), 3'000'000'000); },
       "EMeldung.Dat", Dateiproblem::ZuVieleSaetze},
      {"Verband ohne Ziffern", [](const Testordner& o) { Aendere(Pfad(o, "M_Verein.dat"), 380 + 45, 'A'); },
       "M_Verein.dat", Dateiproblem::Beschaedigt},
      {"Start hinter dem letzten Wettkampf", [](const Testordner& o) { Aendere(Pfad(o, "EMeldung.Dat"), 306 + 86, 200); },
       "WkTitel.Dat", Dateiproblem::FehlenderWettkampf, "Muster"},
      {"Staffelstart hinter dem letzten Wettkampf",
       [](const Testordner& o) { Aendere(Pfad(o, "SMeldung.Dat"), 245 + 25, 200); }, "WkTitel.Dat",
       Dateiproblem::FehlenderWettkampf, "Mannschaft 1, offen"},
      {"Start ohne Gebuehr", [](const Testordner& o) { KuerzeMeldegeld(o, 3); }, "MeldGeld.Dat",
       Dateiproblem::FehlendesMeldegeld, "Mannschaft 1, offen"},
      {"Ordner statt Staffeln",
       [](const Testordner& o) {
         Loesche(Pfad(o, "SMeldung.Dat"));
         LegeOrdnerAn(o.Datei("SMeldung.Dat"));
       },
       "SMeldung.Dat", Dateiproblem::KeineNormaleDatei},
#ifndef _WIN32  // links and FIFOs of POSIX systems; the Windows tests have their own
      {"FIFO statt Kampfrichter",
       [](const Testordner& o) {
         // The name must be free first, since mkfifo fails on an existing one. A plain blocking
         // open of a FIFO for reading waits for a writer, so a load that did this would hang here
         // rather than fail.
         Loesche(Pfad(o, "Kari.Dat"));
         mkfifo(o.Datei("Kari.Dat").c_str(), 0600);
       },
       "Kari.Dat", Dateiproblem::KeineNormaleDatei},
      {"Verweis nach draussen",
       [&](const Testordner& o) {
         Loesche(Pfad(o, "EMeldung.Dat"));
         fs::create_symlink(draussen.Datei("fremd.Dat"), o.Datei("EMeldung.Dat"));
       },
       "EMeldung.Dat", Dateiproblem::AusserhalbDesOrdners},
      {"FIFO statt Bemerkungen", [](const Testordner& o) { mkfifo(o.Datei("Bemerk.Dat").c_str(), 0600); }, "Bemerk.Dat",
       Dateiproblem::KeineNormaleDatei},
#endif
  };
  for (const auto& f : faelle) {
    Meldeszenario s;
    // A new folder for each case keeps one change out of the next. The change follows the writing
    // of the entries, which could otherwise overwrite it.
    Testordner ordner(s.veranstaltung);
    SchreibeMeldungen(ordner, s);
    f.aendere(ordner);
    try {
      Geladen(ordner);
      // Reached only when the load succeeds; an exception of a type other than Dateifehler isn't
      // caught here and fails the test as well.
      ADD_FAILURE() << f.fall;
    } catch (const Dateifehler& e) {
      EXPECT_EQ(e.Datei(), Pfad(ordner, f.datei)) << f.fall;
      EXPECT_EQ(e.code(), f.problem) << f.fall << ": " << e.what();
      const auto* meldung = dynamic_cast<const Meldungsfehler*>(&e);
      // Checked both ways: a fault tied to an entry must arrive as Meldungsfehler, and a fault of
      // the file as a whole must not.
      EXPECT_EQ(meldung != nullptr, *f.meldung != '\0') << f.fall;
      if (meldung) {
        EXPECT_NE(meldung->Meldung().find(f.meldung), std::string::npos) << f.fall << ": " << meldung->Meldung();
      }
    }
    // Stands after the try block, so it is checked whether or not the load threw.
    EXPECT_FALSE(Belegt(Exportordner(ordner.Pfad()))) << f.fall;
  }
  // Shows that the load left the target of the link unchanged.
  EXPECT_EQ(Inhalt(draussen.Datei("fremd.Dat")), std::string(4 * 306, '\x01'));
}

// What no program writes but the folder's files may hold all the same is read within the
// records' bounds, and the documents come out of it.
TEST(Meldestand, UnsinnigeWerteInDenSaetzen) {
  Meldeszenario s;
  // Both numbers exceed 127, the top of a signed byte; the document below must print them as 200
  // and 255, not as negative values.
  s.kampfrichter = {KampfrichterSatz("Muster, Hans", 200, {255})};
  s.staffel[0].StaffelNummer = 0;
  s.einzel[0].Meldungen[1] = {-5, "kaputt"};  // an empty slot
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  // The record after record 0 starts at byte 306, and the length byte stands before the text. A
  // length of 250 must be read as 25 characters and the year's 255 as 4, so that reading stays
  // inside the field.
  Aendere(Pfad(ordner, "EMeldung.Dat"), 306 + 2, 250);   // the surname's length byte past its 25
  Aendere(Pfad(ordner, "EMeldung.Dat"), 306 + 80, 255);  // the year's past its 4
  const Meldestand stand = Geladen(ordner);
  ASSERT_EQ(stand.Einzel.size(), 1u);
  EXPECT_EQ(stand.Einzel[0].Familienname.size(), 25u);
  EXPECT_EQ(stand.Einzel[0].Jahrgang.size(), 4u);
  const std::string datei = meldedatei::Meldedatei(stand);
  EXPECT_NE(datei.find("KARIMELDUNG: Muster, Hans                  ; 200; ABSCHNITTE: 255;\r\n"), std::string::npos);
  EXPECT_NE(datei.find("STMELDUNG: 1; offen;\r\nSTARTS:   3;  2:10,00;\r\n"), std::string::npos);
  // The same loaded state goes through the whole transfer, and the archive must end up directly in
  // the export folder.
  const transfer::Transferergebnis ergebnis = transfer::FuehreTransferDurch(stand, 0, 0, OhneDruck);
  EXPECT_EQ(fs::path(ergebnis.Archiv).parent_path(), Exportordner(ordner.Pfad()));
}
