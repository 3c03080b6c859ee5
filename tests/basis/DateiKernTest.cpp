#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <system_error>
#ifndef _WIN32
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include "Fehlerinjektion.h"
#include "Testordner.h"
#include "basis/Dateifehler.h"
#include "basis/Datensatzdatei.h"
#include "basis/Pfade.h"
#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Meldeordner.h"

using namespace basis;
using namespace club;

namespace {

void SchreibeBytes(const std::string& pfad, std::size_t anzahl, char zeichen = 'x') {
  std::ofstream(PfadAusUtf8(pfad), std::ios::binary) << std::string(anzahl, zeichen);
}

// A record file that ends inside a record has lost the end of its last record: every
// reader and writer says so rather than drop it, and the file stays as it is.
TEST(Datensatzdatei, KurzesEndstueckWirdGemeldet) {
  Testordner ordner;
  const std::string pfad = ordner.Datei("M_Verein.dat");
  SchreibeBytes(pfad, 380 + 100);
  const std::function<void()> zugriffe[] = {
      [&] { SatzAnzahl<VereinsDatensatz>(pfad); },
      [&] { LiesSatz<VereinsDatensatz>(pfad, 0); },
      [&] { LiesAlleSaetze<VereinsDatensatz>(pfad); },
      [&] { SchreibeSatz(pfad, 1, VereinsDatensatz{}); },
  };
  for (const auto& zugriff : zugriffe) {
    try {
      zugriff();
      ADD_FAILURE() << "a record cut short was passed over";
    } catch (const Dateifehler& e) {
      EXPECT_EQ(e.Datei(), pfad);
      EXPECT_EQ(e.code(), Dateiproblem::Abgeschnitten);
    }
  }
  EXPECT_EQ(std::filesystem::file_size(pfad), 480u);
}

TEST(Datensatzdatei, DateiKuerzerAlsEinSatz) {
  const struct {
    std::size_t bytes;
    Dateiproblem problem;
  } faelle[] = {{0, Dateiproblem::ZuKurz}, {100, Dateiproblem::Abgeschnitten}};
  for (const auto& f : faelle) {
    Testordner ordner;
    const std::string pfad = ordner.Datei("Veranst.Tit");
    SchreibeBytes(pfad, f.bytes);
    try {
      meet::LiesVeranstaltung(pfad);
      FAIL() << "a file without a record was read";
    } catch (const Dateifehler& e) {
      EXPECT_EQ(e.Datei(), pfad);
      EXPECT_EQ(e.code(), f.problem) << f.bytes;
    }
  }
}

// A whole record file comes in one read, however many records it holds.
TEST(Datensatzdatei, AlleSaetzeInEinemLesen) {
  Testordner ordner;
  const std::string pfad = ordner.Datei("M_Verein.dat");
  SchreibeBytes(pfad, 380 * 300);
  Fehlerinjektion::Zaehle();
  const auto saetze = LiesAlleSaetze<VereinsDatensatz>(pfad);
  long lesen = 0;
  for (const auto& e : Fehlerinjektion::Protokoll()) lesen += e.aufruf == Fehlerinjektion::Aufruf::Lesen;
  Fehlerinjektion::Aus();
  EXPECT_EQ(saetze.size(), 300u);
  EXPECT_EQ(lesen, 1);
}

// Record numbers count to 32767: a file with more records than that after record 0 is
// refused before a byte of it is read, however large (a sparse 3 GB file costs nothing).
TEST(Datensatzdatei, MehrSaetzeAlsNummernWerdenSofortAbgewiesen) {
  const struct {
    std::uintmax_t saetze;
    bool gelesen;
  } faelle[] = {{HoechsteSatznummer + 1, true}, {HoechsteSatznummer + 2, false}, {3'000'000'000 / 306, false}};
  for (const auto& f : faelle) {
    Testordner ordner;
    const std::string pfad = ordner.Datei("EMeldung.Dat");
    SchreibeBytes(pfad, 0);
    std::filesystem::resize_file(pfad, f.saetze * 306);
    const std::function<void()> zugriffe[] = {[&] { LiesAlleSaetze<entries::EinzelDatensatz>(pfad); },
                                              [&] { SatzAnzahl<entries::EinzelDatensatz>(pfad); }};
    for (const auto& zugriff : zugriffe) {
      Fehlerinjektion::Zaehle();
      try {
        zugriff();
        EXPECT_TRUE(f.gelesen) << f.saetze;
      } catch (const Dateifehler& e) {
        EXPECT_FALSE(f.gelesen) << f.saetze;
        EXPECT_EQ(e.code(), Dateiproblem::ZuVieleSaetze);
        EXPECT_EQ(e.Datei(), pfad);
        for (const auto& aufruf : Fehlerinjektion::Protokoll())
          EXPECT_NE(aufruf.aufruf, Fehlerinjektion::Aufruf::Lesen);
      }
      Fehlerinjektion::Aus();
    }
  }
}

TEST(Datensatzdatei, FehlerTragenDenSystemtext) {
  Testordner ordner;
  try {
    LiesSatz<VereinsDatensatz>(ordner.Datei("fehlt.dat"), 0);
    FAIL();
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.code(), std::errc::no_such_file_or_directory);
    EXPECT_NE(std::string(e.what()).find("No such file"), std::string::npos);
  }
#ifndef _WIN32
  if (geteuid() == 0) return;  // root may write anywhere
#endif
  const std::string pfad = ordner.Datei("M_Verein.dat");
  SchreibeBytes(pfad, 380);
  std::filesystem::permissions(pfad, std::filesystem::perms::owner_read);
  EXPECT_THROW(SchreibeSatz(pfad, 1, VereinsDatensatz{}), std::system_error);
}

TEST(Dateien, GrossKleinschreibungDerNamenZaehltNicht) {
  Testordner ordner;
  SchreibeBytes(ordner.Datei("WKTITEL.DAT"), 10);
  EXPECT_EQ(ordner.Meldeordner().Datei("WkTitel.Dat"), ordner.Datei("WKTITEL.DAT"));
  EXPECT_EQ(ordner.Meldeordner().Datei("EMeldung.Dat"), ordner.Datei("EMeldung.Dat"));
}

TEST(Dateien, ErsetzeDateiLaesstKeineHalbeDateiZurueck) {
  Testordner ordner;
  const std::string pfad = ordner.Datei("Bemerk.Dat");
  ErsetzeDatei(pfad, "alt\r\n");
  ErsetzeDatei(pfad, "neu\r\n");
  EXPECT_EQ(Inhalt(pfad), "neu\r\n");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1);  // no new file left beside it
}

// A folder built under a name of its own goes into place only where nothing has the name
// yet: an empty folder there (which a plain rename would replace), a file, a dangling link.
TEST(Dateien, OhneErsetzenBleibtJedesZielUnberuehrt) {
  namespace fs = std::filesystem;
  const std::function<void(const std::string&)> ziele[] = {
      [](const std::string& z) { fs::create_directory(z); },
      [](const std::string& z) { SchreibeBytes(z, 3); },
#ifndef _WIN32  // std::filesystem makes no links on Windows
      [](const std::string& z) { fs::create_symlink("/nirgends", z); },
#endif
  };
  for (const auto& lege : ziele) {
    Testordner ordner;
    const std::string ziel = ordner.Datei("Meet");
    const std::string bau = LegeBauordnerAn(ziel).string();
    SchreibeBytes(bau + "/Veranst.Tit", 5);
    lege(ziel);
    const fs::file_type vorher = fs::symlink_status(ziel).type();
    try {
      BenenneUmOhneErsetzen(bau, ziel);
      ADD_FAILURE() << static_cast<int>(vorher);
    } catch (const Dateifehler& e) {
      EXPECT_EQ(e.code(), std::errc::file_exists);
    }
    EXPECT_EQ(fs::symlink_status(ziel).type(), vorher);
    EXPECT_EQ(fs::file_size(bau + "/Veranst.Tit"), 5u);
    Loesche(bau + "/Veranst.Tit");
    Loesche(bau);
    EXPECT_FALSE(Belegt(bau));
  }
}

// A file the user names is read wherever its links lead, from a pipe too, and no further
// than the limit; the meet's files keep their rule.
TEST(Dateien, BegrenztLesenNachDerLage) {
  namespace fs = std::filesystem;
  const Testordner draussen, ordner;
  const std::string inhalt(100000, 'x');
  ErsetzeDatei(draussen.Datei("liste"), inhalt);
#ifndef _WIN32  // links and FIFOs of POSIX systems
  fs::create_symlink(draussen.Datei("liste"), ordner.Datei("verweis"));
  ::mkfifo(ordner.Datei("fifo").c_str(), 0600);
#endif
  fs::create_directory(ordner.Datei("ordner"));
  const struct {
    const char* fall;
    std::string pfad;
    std::uint64_t hoechstens;
    Lage lage;
    std::string erwartet;  // the content, "zu groß", or the error
  } faelle[] = {
      {"Datei", draussen.Datei("liste"), 100000, Lage::Nutzerdatei, inhalt},
      {"Datei zu groß", draussen.Datei("liste"), 99999, Lage::Nutzerdatei, "zu groß"},
      {"Ordner", ordner.Datei("ordner"), 100000, Lage::Nutzerdatei, "KeineNormaleDatei"},
#ifndef _WIN32
      {"Verweis hinaus, vom Nutzer genannt", ordner.Datei("verweis"), 100000, Lage::Nutzerdatei, inhalt},
      {"Verweis hinaus im Meldeordner", ordner.Datei("verweis"), 100000, Lage::ImOrdner, "AusserhalbDesOrdners"},
      {"Rohr, vom Nutzer genannt", ordner.Datei("fifo"), 100000, Lage::Nutzerdatei, inhalt},
      {"Rohr, über die Grenze", ordner.Datei("fifo"), 99999, Lage::Nutzerdatei, "zu groß"},
      {"Rohr im Meldeordner", ordner.Datei("fifo"), 100000, Lage::ImOrdner, "KeineNormaleDatei"},
#endif
  };
  for (const auto& f : faelle) {
#ifndef _WIN32
    // a writer for the FIFO; where nobody reads it, it waits until it is ended
    const pid_t schreiber = fork();
    if (schreiber == 0) {
      std::ofstream(ordner.Datei("fifo")) << inhalt;
      _exit(0);
    }
#endif
    std::string ergebnis;
    try {
      const std::optional<std::string> gelesen = LiesHoechstens(f.pfad, f.hoechstens, f.lage);
      ergebnis = gelesen ? *gelesen : "zu groß";
    } catch (const Dateifehler& e) {
      ergebnis = e.code() == Dateiproblem::AusserhalbDesOrdners ? "AusserhalbDesOrdners"
                 : e.code() == Dateiproblem::KeineNormaleDatei  ? "KeineNormaleDatei"
                                                                : e.code().message();
    }
    EXPECT_EQ(ergebnis, f.erwartet) << f.fall;
#ifndef _WIN32
    ::kill(schreiber, SIGKILL);
    ::waitpid(schreiber, nullptr, 0);
#endif
  }
}

TEST(Dateien, PfadeSoLangWieDasSystemSieNimmt) {
  const Testordner ordner;
  EXPECT_TRUE(PfadMoeglich(ordner.Datei(std::string(200, 'a') + "/" + std::string(200, 'b'))));
  EXPECT_FALSE(PfadMoeglich(ordner.Datei(std::string(300, 'a'))));  // a name beyond the system's 255 bytes
  std::string tief;
  while (tief.size() <= Pfadgrenze) tief += "/" + std::string(200, 'c');
  EXPECT_FALSE(PfadMoeglich(ordner.Pfad() + tief));  // a path beyond the system's limit
}

TEST(Programmordner, AusDemArbeitsverzeichnisGanz) {
  EXPECT_EQ(meet::ProgrammordnerAus("/"), "/");
  EXPECT_EQ(meet::ProgrammordnerAus("/home/verein/meldung/"), "/home/verein/meldung");
  EXPECT_EQ(meet::ProgrammordnerAus(std::string(80, 'a')), std::string(80, 'a'));
}

// The working directory's UTF-8 text names the folder, accents and all, and a failing step
// names its file in that same text.
TEST(Programmordner, NameMitUmlautInUtf8) {
  Testordner ordner;
  const std::string utf8 = ordner.Datei("Meldung_\xC3\xBC" "ber");
  const auto darin = [&](const char* name) { return PfadAlsUtf8(PfadAusUtf8(utf8) / name); };
  LegeOrdnerAn(PfadAusUtf8(utf8));
  SchreibeBytes(darin("WKTITEL.DAT"), 10);
  const meet::Meldeordner meldeordner(meet::ProgrammordnerAus(PfadAusUtf8(utf8 + "/")), {});
  EXPECT_EQ(PfadAlsUtf8(meldeordner.Datei("WkTitel.Dat")), darin("WKTITEL.DAT"));
  try {
    LiesGanzeDatei(meldeordner.Datei("Kari.Dat"));
    ADD_FAILURE() << "a missing file was read";
  } catch (const Dateifehler& fehler) {
    EXPECT_EQ(fehler.Datei(), darin("Kari.Dat"));
  }
}

TEST(Fehlerinjektion, JedeOperationKannScheitern) {
  Testordner ordner;
  const std::string pfad = ordner.Datei("Kari.Dat");
  Fehlerinjektion::Zaehle();
  LegeSatzdateiAn(pfad, std::vector{VereinsDatensatz{}});
  const long operationen = Fehlerinjektion::Operationen();
  EXPECT_GE(operationen, 4);  // open, position, write, close at least
  for (long n = 1; n <= operationen; ++n) {
    Fehlerinjektion::Scharf(n, ENOSPC);
    EXPECT_THROW(LegeSatzdateiAn(pfad, std::vector{VereinsDatensatz{}}), std::system_error) << n;
  }
  Fehlerinjektion::Aus();
}

TEST(Fehlerinjektion, EinGescheiterterSatzLaesstDieDateiHeil) {
  Testordner ordner;
  const std::string pfad = ordner.Datei("M_Verein.dat");
  VereinsDatensatz alt;
  alt.Vereinsname = "alt";
  LegeSatzdateiAn(pfad, std::vector{VereinsDatensatz{}, alt});
  const std::string vorher = Inhalt(pfad);
  VereinsDatensatz neu;
  neu.Vereinsname = "neu";
  Fehlerinjektion::Zaehle();
  SchreibeSatz(pfad, 1, neu);
  const long operationen = Fehlerinjektion::Operationen();
  const std::string nachher = Inhalt(pfad);
  for (long n = 1; n <= operationen; ++n) {
    SchreibeSatz(pfad, 1, alt);
    Fehlerinjektion::Scharf(n, ENOSPC);
    EXPECT_THROW(SchreibeSatz(pfad, 1, neu), std::system_error) << n;
    Fehlerinjektion::Aus();
    // never a record half old, half new; only the last step, the folder's flush, fails
    // with the new file already in place
    EXPECT_EQ(Inhalt(pfad), n < operationen ? vorher : nachher) << n;
  }
}

}  // namespace
