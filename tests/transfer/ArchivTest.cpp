/*
 * Checks the Zip archive and the whole transfer that ends in it, with the external unzip program
 * as an independent reader. The archive tests hand over file lists directly or take them from a
 * transfer state, while the transfer tests run all the steps and then look at what is left in the
 * export folder. On success the archive alone remains there; on failure the entry file and the old
 * remarks must survive.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "Meldeordner.h"
#include "shell/Datei.h"
#include "transfer/Archiv.h"
#include "transfer/Exportnamen.h"
#include "transfer/Transfer.h"

namespace {

// The entry names as a real Zip reader lists them.
std::vector<std::string> Eintraege(const std::string& archiv) {
  std::vector<std::string> namen;
  // Prints one entry name per line. Error output is dropped, so an archive that cannot be read
  // gives an empty list rather than a failure here.
  std::FILE* aus = popen(("unzip -Z1 '" + archiv + "' 2>/dev/null").c_str(), "r");
  char zeile[1024];
  while (aus && std::fgets(zeile, sizeof zeile, aus)) {
    std::string name(zeile);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    namen.push_back(name);
  }
  if (aus) pclose(aus);
  return namen;
}

bool UnzipPrueftOhneFehler(const std::string& archiv) {
  // The -t option unpacks each entry in memory and compares its checksum; exit status 0 means
  // neither errors nor warnings.
  return std::system(("unzip -tq '" + archiv + "' >/dev/null 2>&1").c_str()) == 0;
}

std::string Verfahren(const std::string& archiv) {
  // The verbose listing has one such line per entry, and they are returned joined together. A
  // search in the result therefore succeeds as soon as one entry matches.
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
  Testordner ordner;
  LegeOrdnerAn(ordner.Datei("a"));
  // 5000 equal bytes give the packer something that clearly shrinks, for the check on the method
  // below.
  Lege(ordner.Datei("a/eins.DSV"), std::string(5000, 'x'));
  Lege(ordner.Datei("zwei.rtf"), "{\\rtf1}");
  const std::string archiv = ordner.Datei("t.Zip");
  Lege(archiv, "kein Zip");  // an older file of that name goes
  SchreibeArchiv(archiv, {ordner.Datei("a/eins.DSV"), ordner.Datei("zwei.rtf")});
  // The folder a/ is gone from the first name, and the entries keep the order of the list passed
  // in.
  EXPECT_EQ(Eintraege(archiv), (std::vector<std::string>{"eins.DSV", "zwei.rtf"}));
  EXPECT_TRUE(UnzipPrueftOhneFehler(archiv));
  EXPECT_NE(Verfahren(archiv).find("deflated"), std::string::npos) << Verfahren(archiv);
  EXPECT_FALSE(DateiExistiert(archiv + ".neu"));
}

TEST(Archiv, FehlerLaesstAltesArchivStehen) {
  Testordner ordner;
  Lege(ordner.Datei("eins.DSV"), "x");
  const std::string archiv = ordner.Datei("t.Zip");
  SchreibeArchiv(archiv, {ordner.Datei("eins.DSV")});
  // The first file is there and only the second is missing, so the failure comes from a list that
  // is partly good. The archive from the call before must still be readable with its single entry.
  EXPECT_THROW(SchreibeArchiv(archiv, {ordner.Datei("eins.DSV"), ordner.Datei("fehlt.rtf")}), std::system_error);
  EXPECT_EQ(Eintraege(archiv), std::vector<std::string>{"eins.DSV"});
  EXPECT_THROW(SchreibeArchiv(ordner.Datei("nicht/da.Zip"), {ordner.Datei("eins.DSV")}), std::system_error);
}

// The RTF writers' files as they leave them, before the final names.
void LegeDokumente(int listen) {
  Lege(Exportpfad("MeldeBog.rtf"), "{\\rtf1 Bogen}");
  // List numbers start at 1. These are the raw names, which BenenneDokumenteUm later turns into
  // the final ones.
  for (int i = 1; i <= listen; ++i) Lege(Exportpfad(ListenRohname(i)), "{\\rtf1 Liste}");
}

TEST(Archiv, ZweiterTransferMitWenigerListenErsetztDasArchiv) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  Transferzustand z;
  // Must come before the names below, which are all built from z.Basisname.
  BereiteExportVor(z);
  const std::string archiv = Exportpfad(ArchivName(z.Basisname));
  // The first round packs the entry file, the form and three lists, five entries in all; the
  // second packs three. Adding to the old archive instead of replacing it would leave lists 002
  // and 003 inside.
  for (int listen : {3, 1}) {
    Lege(Exportpfad(MeldedateiName(z.Basisname)), "VEREINSMELDELISTE:\r\n");
    LegeDokumente(listen);
    z.AnzahlListendateien = listen;
    BenenneDokumenteUm(z);
    SchreibeArchiv(archiv, Exportdateien(z));
  }
  EXPECT_EQ(Eintraege(archiv), (std::vector<std::string>{"010513-Musterstadt-Me-SVBeispiel09.DSV",
                                                          "Meldebogen_-_SVBeispiel09.rtf",
                                                          "Liste_der_Meldungen_-_SVBeispiel09(001).rtf"}));
  EXPECT_TRUE(UnzipPrueftOhneFehler(archiv));
}

std::vector<std::string> ExportInhalt() {
  std::vector<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(Exportordner())) namen.push_back(e.path().filename().string());
  // A directory iterator gives no fixed order, so the names are sorted before anyone compares
  // them.
  std::sort(namen.begin(), namen.end());
  return namen;
}

TEST(Transfer, GanzerAblaufLaesstNurDasArchiv) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  Transferzustand z;
  ZaehleMeldungen(z);
  z.Bemerkungen = {"Gruss"};
  std::vector<std::pair<int, int>> gedruckt;
  std::vector<int> fortschritt;
  const std::string archiv = FuehreTransferDurch(
      z, 3,
      [&](int k, int n) {
        EXPECT_TRUE(DateiExistiert(Exportpfad(MeldedateiName(z.Basisname))));  // printed before packing
        gedruckt.emplace_back(k, n);
      },
      [&](int erledigt, int gesamt) {
        EXPECT_EQ(gesamt, 10);  // five steps, three copies, the archive, the remarks
        fortschritt.push_back(erledigt);
      });
  EXPECT_EQ(archiv, ordner.Datei("Export/010513-Musterstadt-Me-SVBeispiel09.Zip"));
  EXPECT_EQ(gedruckt, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  EXPECT_EQ(fortschritt, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
  // The entry file still existed while printing, so it must have been removed after packing.
  EXPECT_EQ(ExportInhalt(), std::vector<std::string>{"010513-Musterstadt-Me-SVBeispiel09.Zip"});
  const auto eintraege = Eintraege(archiv);
  // Stops the test here, because front() on an empty vector is undefined.
  ASSERT_FALSE(eintraege.empty());
  EXPECT_EQ(eintraege.front(), "010513-Musterstadt-Me-SVBeispiel09.DSV");
  EXPECT_TRUE(UnzipPrueftOhneFehler(archiv));
  EXPECT_EQ(z.AnzahlMeldesaetze, 2);
  EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "Gruss\r\n");
}

TEST(Transfer, ArchivFehlerBehaeltDieDateienUndDieBemerkungen) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  Lege(ordner.Datei("Bemerk.Dat"), "alt\r\n");
  Transferzustand z;
  ZaehleMeldungen(z);
  z.Bemerkungen = {"neu"};
  LegeOrdnerAn(Exportordner());
  // A folder under the archive's name makes the last step of writing it fail, after the entry file
  // has been created. The remarks come after the archive in the run, so they must still hold the
  // old text.
  LegeOrdnerAn(Exportpfad("010513-Musterstadt-Me-SVBeispiel09.Zip"));  // the archive cannot take its place
  EXPECT_THROW(FuehreTransferDurch(z, 1, [](int, int) {}), std::system_error);
  EXPECT_TRUE(DateiExistiert(Exportpfad("010513-Musterstadt-Me-SVBeispiel09.DSV")));
  EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "alt\r\n");
}
