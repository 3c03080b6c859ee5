/*
 * Packs two texts into a Zip in a fresh folder and lets the unzip program judge the result, its
 * entry names and its compression method.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>

#include "Linuxprogramme.h"
#include "Testordner.h"
#include "Zipleser.h"
#include "archiv/Archiv.h"
#include "basis/Datei.h"

using namespace basis;
using namespace archiv;

namespace {

std::string Verfahren(const std::string& archiv) {
  // Only the method lines of the listing are kept, so one "deflated" among the entries satisfies
  // the search below. If popen fails the text stays empty and that expectation fails.
  std::FILE* aus = popen(("unzip -Zv '" + archiv + "' 2>/dev/null | grep 'compression method'").c_str(), "r");
  std::string text;
  char zeile[256];
  while (aus && std::fgets(zeile, sizeof zeile, aus)) text += zeile;
  if (aus) pclose(aus);
  return text;
}

void Lege(const std::string& pfad, const std::string& inhalt) { ErsetzeDatei(pfad, inhalt); }

}  // namespace

TEST(Archiv, NackteNamenDeflateUndGenauDieseDateien) {
  BRAUCHT_LINUXPROGRAMM("unzip");
  Testordner ordner;
  const std::string archiv = ordner.Datei("t.Zip");
  Lege(archiv, "kein Zip");  // an older file of that name goes
  const std::string gross(5000, 'x');
  Lege(archiv, Archivinhalt({{"eins.DSV", gross}, {"zwei.rtf", "{\\rtf1}"}}));
  EXPECT_EQ(Eintraege(archiv), (std::vector<std::string>{"eins.DSV", "zwei.rtf"}));
  EXPECT_TRUE(UnzipPrueftOhneFehler(archiv));
  EXPECT_NE(Verfahren(archiv).find("deflated"), std::string::npos) << Verfahren(archiv);
  // A single entry in the folder shows that no temporary file stayed beside the archive.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ordner.Pfad()), {}), 1);
}
