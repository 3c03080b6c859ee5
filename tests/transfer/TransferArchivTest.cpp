#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "Fehlerinjektion.h"
#include "Linuxprogramme.h"
#include "Meldeszenario.h"
#include "Zipleser.h"
#include "basis/Datei.h"
#include "meldestand/Exportnamen.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace meldestand;

namespace {

std::vector<std::string> ExportInhalt(const std::string& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(Exportordner(ordner)))
    namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

}  // namespace

// A second transfer with fewer list pages leaves no page of the first in the archive.
TEST(Transfer, ZweiterTransferMitWenigerListenErsetztDasArchiv) {
  BRAUCHT_LINUXPROGRAMM("unzip");
  Meldeszenario s;
  for (int i = 0; i < 5; ++i)
    s.einzel.push_back(SchwimmerSatz(
        {.Vorname = "Max", .Jahrgang = "1991", .Geschlecht = 'M', .Meldungen = Startliste(20, {1, " 1:00,00"})}));
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const Meldestand viele = Geladen(ordner);
  const std::string archiv = transfer::FuehreTransferDurch(viele, 0, 0, OhneDruck).Archiv.string();
  EXPECT_EQ(Eintraege(archiv).size(), 2u + PlaneMeldeliste(viele).Seiten.size());
  ASSERT_GT(Eintraege(archiv).size(), 3u);
  SchreibeMeldungen(ordner, Meldeszenario{});
  transfer::FuehreTransferDurch(Geladen(ordner), 0, 0, OhneDruck);
  EXPECT_EQ(Eintraege(archiv), (std::vector<std::string>{"010513-Musterstadt-Me-SVBeispiel09.DSV",
                                                          "Meldebogen_-_SVBeispiel09.rtf",
                                                          "Liste_der_Meldungen_-_SVBeispiel09(001).rtf"}));
  EXPECT_TRUE(UnzipPrueftOhneFehler(archiv));
  EXPECT_EQ(ExportInhalt(ordner.Pfad()), std::vector<std::string>{"010513-Musterstadt-Me-SVBeispiel09.Zip"});
}

TEST(Transfer, GanzerAblaufLaesstNurDasArchiv) {
  BRAUCHT_LINUXPROGRAMM("unzip");
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  Meldestand stand = Geladen(ordner);
  stand.Bemerkungen = {"Gruss"};
  const std::string dsv = Exportpfad(ordner.Pfad(), "010513-Musterstadt-Me-SVBeispiel09.DSV").string();
  std::vector<std::pair<int, int>> gedruckt;
  std::vector<int> fortschritt;
  const transfer::Transferergebnis ergebnis = transfer::FuehreTransferDurch(
      stand, 3, 0,
      [&](int k, int n, const Seitenplan& plan) {
        EXPECT_TRUE(DateiExistiert(dsv));  // printed before packing
        EXPECT_EQ(plan.Seiten.size(), 1u);
        gedruckt.emplace_back(k, n);
      },
      [&](int erledigt, int gesamt) {
        EXPECT_EQ(gesamt, 8);  // entry file, form, list, three copies, the archive, the remarks
        fortschritt.push_back(erledigt);
      });
  EXPECT_EQ(ergebnis.Archiv, ordner.Datei("Export/010513-Musterstadt-Me-SVBeispiel09.Zip"));
  EXPECT_EQ(ergebnis.Meldeliste, "");
  EXPECT_EQ(gedruckt, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(fortschritt, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ExportInhalt(ordner.Pfad()), std::vector<std::string>{"010513-Musterstadt-Me-SVBeispiel09.Zip"});
  EXPECT_EQ(Eintraege(ergebnis.Archiv.string()), (std::vector<std::string>{"010513-Musterstadt-Me-SVBeispiel09.DSV",
                                                                    "Meldebogen_-_SVBeispiel09.rtf",
                                                                    "Liste_der_Meldungen_-_SVBeispiel09(001).rtf"}));
  EXPECT_TRUE(UnzipPrueftOhneFehler(ergebnis.Archiv.string()));
  EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "Gruss\r\n");
}

TEST(Transfer, ArchivFehlerBehaeltDieDateienUndDieBemerkungen) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  ErsetzeDatei(ordner.Datei("Bemerk.Dat"), "alt\r\n");
  Meldestand stand = Geladen(ordner);
  stand.Bemerkungen = {"neu"};
  LegeOrdnerAn(Exportordner(ordner.Pfad()));
  LegeOrdnerAn(Exportpfad(ordner.Pfad(), "010513-Musterstadt-Me-SVBeispiel09.Zip"));  // the archive cannot take its place
  EXPECT_THROW(transfer::FuehreTransferDurch(stand, 1, 0, OhneDruck), std::system_error);
  EXPECT_TRUE(DateiExistiert(Exportpfad(ordner.Pfad(), "010513-Musterstadt-Me-SVBeispiel09.DSV")));
  EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "alt\r\n");
}
