// Every command-line tool: --help prints its usage and ends well, an unknown option ends it
// as a wrong call, and no option ever becomes a folder of its name.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "Programmlauf.h"
#include "Testordner.h"

TEST(Werkzeuge, HilfeUndUnbekannteOptionen) {
  const Testordner hier;  // the working directory of the calls
  const char* werkzeuge[] = {DEMO_MEET,      TRANSFER_EXPORT, DSV7_IMPORT,    BILDSCHIRMFOTOS, MELDE_BENCH,
                             TRANSFER_BENCH, IMPORT_BENCH,    RESULTS_IMPORT, BEST_TIMES};
  for (const char* werkzeug : werkzeuge) {
    const std::string vorn = "cd '" + hier.Pfad() + "' && " + werkzeug;
    const Lauf hilfe = Starte(vorn + " --help");
    EXPECT_EQ(hilfe.status, 0) << werkzeug;
    EXPECT_TRUE(hilfe.ausgabe.starts_with("Aufruf: ")) << werkzeug << ": " << hilfe.ausgabe;
    const Lauf falsch = Starte(vorn + " --gibt-es-nicht");
    EXPECT_EQ(falsch.status, 2) << werkzeug;
    EXPECT_EQ(falsch.ausgabe, "") << werkzeug;  // the usage goes to stderr
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(hier.Pfad()), {}), 0) << werkzeug;
  }
  // a folder named like an option is refused, not made
  EXPECT_EQ(Starte("cd '" + hier.Pfad() + "' && " + DEMO_MEET + " ./ordner --stunden -x").status, 2);
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(hier.Pfad()), {}), 0);
}
