/*
 * Runs complete transfers on a meet folder and checks what stays on disk afterwards: the archive,
 * the other contents of Export and the remarks in Bemerk.Dat. The tests write a Meldeszenario into
 * a Testordner, load it with Geladen and hand the result to FuehreTransferDurch, whose returned
 * archive path or thrown error they examine. Failures are provoked in two ways, by an injected
 * write error and by a folder that occupies the archive's name.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>

#include "Fehlerinjektion.h"
#include "Linuxprogramme.h"
#include "Meldeszenario.h"
#include "Zipleser.h"
#include "basis/Datei.h"
#include "basis/Pfade.h"
#include "meldestand/Exportnamen.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace meldestand;

namespace {

// Sorted because directory_iterator promises no order. Folders are listed like files, so a
// comparison with the whole list also catches anything left over.
std::vector<std::string> ExportInhalt(const std::string& ordner) {
  std::vector<std::string> namen;
  for (const auto& e : std::filesystem::directory_iterator(Exportordner(ordner)))
    namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

}  // namespace

// A transfer that fails while it writes its archive leaves the archive of the one before.
TEST(Transfer, FehlerLaesstAltesArchivStehen) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const std::string archiv = PfadAlsUtf8(transfer::FuehreTransferDurch(Geladen(ordner), 0, 0, OhneDruck).Archiv);
  // This second transfer runs undisturbed over an existing archive, just as the failing one will,
  // so its recorded writes tell which write to hit.
  Fehlerinjektion::Zaehle();
  transfer::FuehreTransferDurch(Geladen(ordner), 0, 0, OhneDruck);
  const std::string alt = Inhalt(archiv);  // its time stamps are this transfer's
  long schreiben = 0, insArchiv = 0;
  // The counter goes up for every write, whatever its path, because the injection is set by the
  // overall number. If writes 1 to 3 went to the remarks, the archive and the archive, insArchiv
  // would end as 3, the last match. The prefix comparison also accepts a longer name that begins
  // with the archive's path.
  for (const auto& e : Fehlerinjektion::Protokoll())
    if (e.aufruf == Fehlerinjektion::Aufruf::Schreiben && ++schreiben && e.pfad.starts_with(archiv)) insArchiv = schreiben;
  // A 0 would mean that no write matched the archive, and the failure below would have no target.
  ASSERT_GT(insArchiv, 0);
  Fehlerinjektion::ScharfBei(Fehlerinjektion::Aufruf::Schreiben, insArchiv, ENOSPC);
  EXPECT_THROW(transfer::FuehreTransferDurch(Geladen(ordner), 0, 0, OhneDruck), std::system_error);
  // Switched off before the archive is read, so that the comparison runs without an armed failure.
  Fehlerinjektion::Aus();
  EXPECT_EQ(Inhalt(archiv), alt);
}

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
  // Two entries are fixed, the entry file and the form; each list page adds one.
  EXPECT_EQ(Eintraege(archiv).size(), 2u + PlaneMeldeliste(viele).Seiten.size());
  // More than three entries means at least two list pages, without which the second transfer would
  // have no page to drop.
  ASSERT_GT(Eintraege(archiv).size(), 3u);
  // The default scenario has the same meet and club, so the second archive gets the same name and
  // must replace the first.
  SchreibeMeldungen(ordner, Meldeszenario{});
  transfer::FuehreTransferDurch(Geladen(ordner), 0, 0, OhneDruck);
  EXPECT_EQ(Eintraege(archiv), (std::vector<std::string>{"010513-Musterstadt-Me-SVBeispiel09.DSV",
                                                          "Meldebogen_-_SVBeispiel09.rtf",
                                                          "Liste_der_Meldungen_-_SVBeispiel09(001).rtf"}));
  EXPECT_TRUE(UnzipPrueftOhneFehler(archiv));
  EXPECT_EQ(ExportInhalt(ordner.Pfad()), std::vector<std::string>{"010513-Musterstadt-Me-SVBeispiel09.Zip"});
}

// The two callbacks look at the folder and the counters while the transfer is still running; the
// checks after the call see the final state.
TEST(Transfer, GanzerAblaufLaesstNurDasArchiv) {
  BRAUCHT_LINUXPROGRAMM("unzip");
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  Meldestand stand = Geladen(ordner);
  // Set in memory and not in the file, so finding the text in Bemerk.Dat shows that the transfer
  // wrote it.
  stand.Bemerkungen = {"Gruss"};
  const std::string dsv = Exportpfad(ordner.Pfad(), "010513-Musterstadt-Me-SVBeispiel09.DSV").string();
  std::vector<std::pair<int, int>> gedruckt;
  std::vector<int> fortschritt;
  const transfer::Transferergebnis ergebnis = transfer::FuehreTransferDurch(
      stand, 3, 0,
      [&](int k, int n, const Seitenplan& plan, const transfer::Druckablage&) {
        EXPECT_FALSE(DateiExistiert(dsv));  // the documents go from memory into the archive
        EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "Gruss\r\n");  // saved before the outputs
        EXPECT_EQ(plan.Seiten.size(), 1u);
        gedruckt.emplace_back(k, n);
      },
      [&](int erledigt, int gesamt) {
        EXPECT_EQ(gesamt, 8);  // the remarks, entry file, form, list, three copies, the archive
        fortschritt.push_back(erledigt);
      });
  EXPECT_EQ(ergebnis.Archiv, ordner.Datei("Export/010513-Musterstadt-Me-SVBeispiel09.Zip"));
  EXPECT_EQ(ergebnis.Meldeliste, "");
  EXPECT_EQ(gedruckt, (std::vector<std::pair<int, int>>{{1, 3}, {2, 3}, {3, 3}}));
  // One report follows each finished step: four up to the list, three copies, then the archive,
  // with no 0 at the start and no gap.
  EXPECT_EQ(fortschritt, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8}));
  EXPECT_EQ(ExportInhalt(ordner.Pfad()), std::vector<std::string>{"010513-Musterstadt-Me-SVBeispiel09.Zip"});
  EXPECT_EQ(Eintraege(ergebnis.Archiv.string()), (std::vector<std::string>{"010513-Musterstadt-Me-SVBeispiel09.DSV",
                                                                    "Meldebogen_-_SVBeispiel09.rtf",
                                                                    "Liste_der_Meldungen_-_SVBeispiel09(001).rtf"}));
  EXPECT_TRUE(UnzipPrueftOhneFehler(ergebnis.Archiv.string()));
  EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "Gruss\r\n");
}

// An archive that cannot take its place fails the transfer before Export changes: Export
// holds what it held, without the note of an unfinished transfer; the remarks are saved.
TEST(Transfer, ArchivFehlerLaesstExportWieEsWar) {
  Meldeszenario s;
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  // Old and new remarks differ, so the last check can tell that saving happened although the
  // transfer failed.
  ErsetzeDatei(ordner.Datei("Bemerk.Dat"), "alt\r\n");
  Meldestand stand = Geladen(ordner);
  stand.Bemerkungen = {"neu"};
  LegeOrdnerAn(Exportordner(ordner.Pfad()));
  LegeOrdnerAn(Exportpfad(ordner.Pfad(), "010513-Musterstadt-Me-SVBeispiel09.Zip"));  // the archive cannot take its place
  EXPECT_THROW(transfer::FuehreTransferDurch(stand, 1, 0, OhneDruck), std::system_error);
  // The one name left is the folder created above, not an archive.
  EXPECT_EQ(ExportInhalt(ordner.Pfad()), std::vector<std::string>{"010513-Musterstadt-Me-SVBeispiel09.Zip"});
  EXPECT_FALSE(TransferUnfertig(ordner.Pfad()));
  EXPECT_EQ(Inhalt(ordner.Datei("Bemerk.Dat")), "neu\r\n");
}
