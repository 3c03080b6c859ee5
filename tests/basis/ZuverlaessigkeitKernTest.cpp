// A file the program creates is there whole or not at all, and a failing step says in
// plain words what failed on which file.

#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <functional>
#include <system_error>

#include "Fehlerinjektion.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Dateifehler.h"
#include "basis/Datensatzdatei.h"
#include "club/Verein.h"

using namespace basis;
using namespace club;

namespace {

TEST(Anlegen, GescheitertesAnlegenLaesstKeineHalbeDateiUnterDemNamen) {
  Testordner ordner;
  const std::string pfad = ordner.Datei("EMeldung.Dat");
  const std::vector<VereinsDatensatz> saetze(2);
  Fehlerinjektion::Zaehle();
  LegeSatzdateiAn(pfad, saetze);
  const long operationen = Fehlerinjektion::Operationen();
  const std::string ganz = Inhalt(pfad);
  for (long n = 1; n <= operationen; ++n) {
    std::filesystem::remove(pfad);
    Fehlerinjektion::Scharf(n, EIO);
    EXPECT_THROW(LegeSatzdateiAn(pfad, saetze), std::system_error) << n;
    Fehlerinjektion::Aus();
    // the file is not there or whole (when only the folder's flush after the rename failed)
    if (n < operationen) EXPECT_FALSE(DateiExistiert(pfad)) << n;
    else EXPECT_EQ(Inhalt(pfad), ganz);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), n < operationen ? 0 : 1) << n;
  }
}

TEST(Fehlertext, NenntSchrittUndDieDateiSelbst) {
  Testordner ordner;
  const std::string pfad = ordner.Datei("Kari.Dat");
  LegeSatzdateiAn(pfad, std::vector<VereinsDatensatz>(1));
  struct Fall {
    // of writing record 1: the file is read (open, size, read, close), written anew into a
    // new file beside it (create, write, flush, close), renamed over it, the folder flushed
    long operation;
    Dateischritt schritt;
    const char* systemtext;
  };
  const Fall faelle[] = {{1, Dateischritt::Oeffnen, "Input/output error"},
                         {2, Dateischritt::Lesen, "Input/output error"},
                         {3, Dateischritt::Lesen, "Input/output error"},
                         {4, Dateischritt::Lesen, "Input/output error"},
                         {5, Dateischritt::Schreiben, "Input/output error"},
                         {6, Dateischritt::Schreiben, "No space left on device"},
                         {7, Dateischritt::Sichern, "Input/output error"},
                         {8, Dateischritt::Schreiben, "Input/output error"},
                         {9, Dateischritt::Umbenennen, "Input/output error"},
                         {10, Dateischritt::Sichern, "Input/output error"}};
  for (const Fall& f : faelle) {
    Fehlerinjektion::Scharf(f.operation, EIO);
    try {
      SchreibeSatz(pfad, 1, VereinsDatensatz{});
      ADD_FAILURE() << f.operation;
    } catch (const Dateifehler& e) {
      EXPECT_EQ(e.Schritt(), f.schritt) << f.operation;
      EXPECT_EQ(e.Datei(), pfad) << f.operation;  // never the new file's own name
      EXPECT_TRUE(std::string(e.what()).ends_with(pfad + ": " + f.systemtext)) << e.what();
    }
    Fehlerinjektion::Aus();
  }
  try {
    Datei fehlt(ordner.Datei("Veranst.Tit"));
    ADD_FAILURE();
  } catch (const std::system_error& e) {
    EXPECT_EQ(e.what(), "Öffnen von " + ordner.Datei("Veranst.Tit") + ": No such file or directory");
  }
}

}  // namespace
