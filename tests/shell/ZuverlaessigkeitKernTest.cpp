// A file the program creates is there whole or not at all, and a failing step says in
// plain words what failed on which file.

#include <gtest/gtest.h>

#include <cerrno>
#include <functional>
#include <system_error>

#include "Testordner.h"
#include "club/Verein.h"
#include "shell/Datei.h"
#include "shell/Datensatzdatei.h"
#include "shell/Fehlerinjektion.h"

namespace {

TEST(Anlegen, GescheitertesAnlegenLaesstKeineHalbeDateiUnterDemNamen) {
  Testordner ordner;
  const std::string pfad = ordner.Datei("EMeldung.Dat");
  const std::vector<VereinsDatensatz> saetze(2);
  Fehlerinjektion::Zaehle();
  LegeSatzdateiAn(pfad, saetze);
  const long operationen = Fehlerinjektion::Operationen();
  Loesche(pfad);
  for (long n = 1; n <= operationen; ++n) {
    Fehlerinjektion::Scharf(n, EIO);
    EXPECT_THROW(LegeSatzdateiAn(pfad, saetze), std::system_error) << n;
    Fehlerinjektion::Aus();
    EXPECT_FALSE(DateiExistiert(pfad)) << n;
  }
}

TEST(Fehlertext, NenntSchrittUndDatei) {
  Testordner ordner;
  const std::string pfad = ordner.Datei("Kari.Dat");
  LegeSatzdateiAn(pfad, std::vector<VereinsDatensatz>(1));
  struct Fall {
    // of writing record 1: the file is read (open, size, read, close), written anew
    // beside it (open, write, close) and renamed over it
    long operation;
    std::string text;
  };
  const std::string neu = pfad + ".neu";
  const Fall faelle[] = {{1, "Öffnen von " + pfad + ": Input/output error"},
                         {2, "Positionieren in " + pfad + ": Input/output error"},
                         {3, "Lesen von " + pfad + ": Input/output error"},
                         {4, "Schließen von " + pfad + ": Input/output error"},
                         {5, "Öffnen von " + neu + ": Input/output error"},
                         {6, "Schreiben in " + neu + ": No space left on device"},
                         {7, "Schließen von " + neu + ": Input/output error"},
                         {8, "Umbenennen von " + neu + ": Input/output error"}};
  for (const Fall& f : faelle) {
    Fehlerinjektion::Scharf(f.operation, EIO);
    try {
      SchreibeSatz(pfad, 1, VereinsDatensatz{});
      ADD_FAILURE() << f.text;
    } catch (const std::system_error& e) {
      EXPECT_EQ(e.what(), f.text);
    }
    Fehlerinjektion::Aus();
  }
  try {
    Datei fehlt(ordner.Datei("Veranst.Tit"), Dateimodus::Lesen);
    ADD_FAILURE();
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.what(), "Öffnen von " + ordner.Datei("Veranst.Tit") + ": No such file or directory");
  }
}

}  // namespace
