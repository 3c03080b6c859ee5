// The store under a failing disk, a crash and a read-only file system: it stays sound
// (SQLite's integrity_check) and holds a list's results wholly or not at all.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <fstream>

#include "Ergebnislisten.h"
#include "Fehlervfs.h"
#include "Kindprozess.h"
#include "Testordner.h"
#include "ablage/Ablage.h"
#include "ablage/Ergebnisimport.h"
#include "ablage/Vereinsspeicher.h"
#include "basis/Pfade.h"

#ifdef __linux__
#include <sched.h>
#include <sys/mount.h>
#endif

using namespace ablage;

namespace {

// Two lists of the club 1234: the first of 30 results, the second of 40 others.
Musterergebnisliste Liste(int erste, int anzahl) {
  // Builds a list of erste + anzahl results and cuts off the first ones: Liste(30, 40) makes 70
  // and keeps the last 40, so it shares none with Liste(0, 30). The name gets the number too,
  // which keeps the two lists apart.
  Musterergebnisliste l = GrosseErgebnisliste(erste + anzahl);
  l.Ergebnisse.erase(l.Ergebnisse.begin(), l.Ergebnisse.begin() + erste);
  l.Bezeichnung += " " + std::to_string(erste);
  return l;
}

// The store's file and the list still to be imported, all that an import needs.
struct Lage {
  std::filesystem::path ablage, liste;
};

// A store holding the club and the first list; the second list beside it.
Lage Vorbereitet(const Testordner& ordner) {
  const Lage lage{basis::PfadAusUtf8(ordner.Datei("daten/verein.sqlite3")), basis::PfadAusUtf8(ordner.Datei("zweite.DSV8"))};
  std::ofstream(ordner.Datei("erste.DSV8"), std::ios::binary) << Ergebnislistentext(Liste(0, 30));
  std::ofstream(ordner.Datei("zweite.DSV8"), std::ios::binary) << Ergebnislistentext(Liste(30, 40));
  Ablage ablage(lage.ablage);
  // Only the club is taken from the second list here, not its results; the store holds 30 when it
  // closes on return.
  const std::int64_t verein = *VereinMitKennzahl(ablage, "1234", {lage.liste}, basis::Sprache::Deutsch);
  ImportiereListen(ablage, verein, LiesErgebnislisten({basis::PfadAusUtf8(ordner.Datei("erste.DSV8"))}, basis::Sprache::Deutsch));
  return lage;
}

// Opens and closes a store of its own, so the counted calls cover the whole life of the connection
// and not just the import.
void ImportiereZweite(const Lage& lage) {
  Ablage ablage(lage.ablage);
  ImportiereListen(ablage, ablage.Vereine().at(0).Nummer, LiesErgebnislisten({lage.liste}, basis::Sprache::Deutsch));
}

// The results the store holds, read as another program would, after its own check.
int Ergebnisse(const std::filesystem::path& pfad) {
  sqlite3* db = nullptr;
  sqlite3_open(basis::PfadAlsUtf8(pfad).c_str(), &db);
  // Stays -1 if the count cannot be read, which matches neither 30 nor 70.
  int anzahl = -1;
  sqlite3_exec(
      db, "PRAGMA integrity_check",
      [](void*, int, char** werte, char**) {
        EXPECT_STREQ(werte[0], "ok");
        return 0;
      },
      nullptr, nullptr);
  sqlite3_exec(
      db, "SELECT count(*) FROM ergebnis",
      [](void* z, int, char** werte, char**) {
        *static_cast<int*>(z) = std::atoi(werte[0]);
        return 0;
      },
      &anzahl, nullptr);
  sqlite3_close(db);
  return anzahl;
}

TEST(AblageZuverlaessigkeit, FehlschlagendesSchreibenLaesstNichtsHalbes) {
  fehlervfs::Einsetzen();
  for (const int code : {SQLITE_IOERR_WRITE, SQLITE_FULL}) {
    int schritt = 0;
    // Each round starts from a fresh store and lets the fault begin one call later, until the
    // import needs no more calls than are let through and succeeds.
    for (bool gelungen = false; !gelungen; ++schritt) {
      Testordner ordner;
      const Lage lage = Vorbereitet(ordner);
      // Set only after the preparation, whose own writes must succeed; it also starts the count at
      // 0 again.
      fehlervfs::FehlerAb(schritt, code);
      try {
        ImportiereZweite(lage);
        gelungen = true;
      } catch (const Ablagefehler& fehler) {
        if (code == SQLITE_FULL) {
          EXPECT_EQ(fehler.Fehlerart(), Ablagefehler::Art::Voll) << fehler.what();
        }
      }
      // The faults end before the check, as opening the store for reading can write as well.
      fehlervfs::FehlerAb(-1, SQLITE_OK);
      const int anzahl = Ergebnisse(lage.ablage);
      // 30 results from before, or 70 with all 40 of the second list; anything between would be
      // half an import.
      EXPECT_EQ(anzahl, gelungen ? 70 : 30) << "code " << code << ", call " << schritt;
    }
    // If the wrapper caught nothing, the first round would succeed and schritt would be 1.
    EXPECT_GT(schritt, 3);
  }
}

// Registered while the program's globals are set up, so the step is known before any test runs.
// The argument is the number of the fatal call, a line break, and the folder.
const bool ImportAngemeldet = MeldeKindschrittAn("Ablageimport", [](const std::string& argument) {
  const std::size_t trenner = argument.find('\n');
  fehlervfs::Einsetzen();
  fehlervfs::TodBei(std::stoi(argument.substr(0, trenner)));
  const std::string ordner = argument.substr(trenner + 1);
  // These paths have to match those that Vorbereitet makes.
  ImportiereZweite({basis::PfadAusUtf8(ordner + "/daten/verein.sqlite3"), basis::PfadAusUtf8(ordner + "/zweite.DSV8")});
  return 0;
});

TEST(AblageZuverlaessigkeit, AbsturzBeiJedemSchreibschritt) {
  int schritt = 0;
  for (bool gelungen = false; !gelungen; ++schritt) {
    Testordner ordner;
    const Lage lage = Vorbereitet(ordner);
    // Only the child is set to die; this process prepares the store and examines what is left.
    const Kindende ende = LaufeImKind("Ablageimport", std::to_string(schritt) + "\n" + ordner.Pfad(), 60);
    ASSERT_FALSE(ende.haengt);
    gelungen = !ende.getoetet;
    if (gelungen) {
      ASSERT_EQ(ende.status, 0);
    }
    const int anzahl = Ergebnisse(lage.ablage);
    // Both counts are right after a crash, as it may come before or after the import is committed.
    EXPECT_TRUE(anzahl == 30 || anzahl == 70) << "crash at call " << schritt << ": " << anzahl;
    if (gelungen) {
      EXPECT_EQ(anzahl, 70);
    }
  }
  EXPECT_GT(schritt, 3);
  // The loop counts once more after the successful round: success in round 20 leaves 21, and 20
  // calls were made.
  std::printf("Absturz: %d Schreibschritte eines Imports\n", schritt - 1);
}

#ifdef __linux__
// The store's folder on a file system of its own that turns read-only; false where the
// system does not allow it.
TEST(AblageZuverlaessigkeit, NurLesbaresDateisystemEinmalGemeldet) {
  Testordner ordner;
  const std::string daten = ordner.Datei("daten");
  std::filesystem::create_directories(daten);
  // A private mount namespace keeps the mounts from reaching the rest of the system. It needs
  // rights that are often missing, hence the skip.
  if (unshare(CLONE_NEWNS) != 0 || mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
      mount("tmpfs", daten.c_str(), "tmpfs", 0, "size=1m") != 0)
    GTEST_SKIP() << "kein eigenes Dateisystem erlaubt";
  { Ablage ablage(basis::PfadAusUtf8(daten + "/verein.sqlite3")); }
  ASSERT_EQ(mount(nullptr, daten.c_str(), nullptr, MS_REMOUNT | MS_RDONLY, nullptr), 0);
  int gemeldet = 0;
  Vereinsspeicher speicher(basis::PfadAusUtf8(daten + "/verein.sqlite3"), [&](const Ablagestoerung&) { ++gemeldet; });
  Verein v;
  v.Verband = "#16", v.Kennzahl = "1234", v.Name = "SV Hansa Adorf";
  EXPECT_FALSE(speicher.Mit([&](Ablage& a) { return a.MerkeVerein(v); }));
  EXPECT_FALSE(speicher.Mit([&](Ablage& a) { return a.MerkeVerein(v); }));
  EXPECT_EQ(gemeldet, 1);
  // Detached lazily, since speicher may still have files open there.
  umount2(daten.c_str(), MNT_DETACH);
}
#endif

}  // namespace
