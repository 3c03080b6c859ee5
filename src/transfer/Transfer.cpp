/*
 * Runs a transfer in two phases. FuehreTransferDurch first builds every document from the one
 * Meldestand, collecting in `neu` the files meant for Export, among them what the print callback
 * hands over. Only then does it remove the earlier loose files and put the collected ones in
 * place, between Beginne and Beende of the change note. An exception in the first phase therefore
 * leaves before the replacement starts.
 */
#include "transfer/Transfer.h"

#include <algorithm>
#include <optional>

#include "archiv/Archiv.h"
#include "basis/Datei.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "meldedatei/Meldedatei.h"
#include "meldestand/Bemerkungen.h"
#include "meldestand/Exportnamen.h"
#include "rtf/Meldebogen.h"
#include "rtf/Meldeliste.h"
#include "vereinsmeldeliste/Vereinsmeldeliste.h"

using namespace basis;
using namespace meldestand;

namespace transfer {

namespace {

const struct {
  Dreisprachig Unfertig{
      "Der letzte Transfer wurde nicht beendet: die Dateien im Ordner Export gehören womöglich nicht zusammen.\n\n"
      "Bitte führen Sie den Transfer noch einmal aus.",
      "The last transfer did not finish: the files in the folder Export may not belong together.\n\nPlease run the "
      "transfer again.",
      "Le dernier transfert n'a pas abouti : les fichiers du dossier Export ne vont peut-être pas ensemble.\n\n"
      "Veuillez relancer le transfert."};
} Texte;

// Page names count from 1 while the vector counts from 0: seiten[0] gets the name for page 1.
std::vector<archiv::Archivdatei> Listenseiten(const std::vector<std::string>& seiten, const std::string& vereinsteil) {
  std::vector<archiv::Archivdatei> dateien;
  dateien.reserve(seiten.size());
  for (std::size_t i = 0; i < seiten.size(); ++i)
    dateien.push_back({ListenName(vereinsteil, static_cast<int>(i + 1)), seiten[i]});
  return dateien;
}

// The note that Export is changing, in the three languages (UTF-8, CR LF).
std::string Vermerktext() {
  std::string text;
  for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch, Sprache::Franzoesisch})
    text += std::string(Texte.Unfertig.In(sprache)) + "\n\n";
  std::string zeilen;
  // Expects bare line feeds in the texts; one already preceded by CR would end up as CR CR LF.
  for (char c : text) zeilen += c == '\n' ? std::string("\r\n") : std::string(1, c);
  return zeilen;
}

}  // namespace

std::string UnfertigText(Sprache sprache) { return Win1252(Texte.Unfertig.In(sprache)); }

Transferergebnis FuehreTransferDurch(const Meldestand& stand, int kopien, int format, const Druckfunktion& drucke,
                                     const Fortschrittsfunktion& fortschritt) {
  // Five steps report outside the copy loop, so 2 copies give 7; a new Erledigt() call needs this
  // sum changed with it.
  const int gesamt = 5 + kopien;
  int erledigt = 0;
  const auto Erledigt = [&] {
    if (fortschritt) fortschritt(++erledigt, gesamt);
  };
  const std::filesystem::path& ordner = stand.Ordner;
  // A file named Export or a link out of the folder is refused.
  Aenderungsvermerk unfertig(FindeDatei(LegeOrdnerAn(Exportordner(ordner)), UnfertigVermerk), Vermerktext());
  // Saved before any output, so that its failure is never reported after a complete archive.
  SchreibeBemerkungen(ordner, stand.Bemerkungen);
  Erledigt();
  const std::string basisname = Basisname(stand);
  const std::string vereinsteil = Vereinsteil(basisname);
  const std::string meldedatei = meldedatei::Meldedatei(stand);
  Transferergebnis ergebnis;
  std::optional<vereinsmeldeliste::Meldeliste> liste;
  // 0 means no list: `liste` then stays empty, and so do the result's list path and format. A
  // definition's own version takes precedence over `format`.
  const int listenformat = vereinsmeldeliste::Meldelistenformat(stand, format);
  if (listenformat) liste = vereinsmeldeliste::SchreibeVereinsmeldeliste(stand, listenformat);
  Erledigt();
  const std::string meldebogen = rtf::Meldebogen(stand);
  Erledigt();
  // The RTF pages and the printed copies share this one plan, so both divide the list alike.
  const Seitenplan plan = PlaneMeldeliste(stand);
  const std::vector<std::string> seiten = rtf::Meldeliste(stand, plan);
  Erledigt();
  // Every file that changes in Export, ready beside its name.
  std::vector<Neufassung> neu;
  // Holds references to locals, so `drucke` may call it only while it runs, not keep it for later.
  const auto Ablegen = [&](const std::string& name, std::string_view inhalt) {
    neu.emplace_back(Exportpfad(ordner, name), inhalt);
  };
  for (int k = 1; k <= kopien; ++k) {
    drucke(k, kopien, plan, Ablegen);
    Erledigt();
  }
  std::vector<archiv::Archivdatei> archivdateien{{MeldedateiName(basisname), meldedatei},
                                                 {MeldebogenName(vereinsteil), meldebogen}};
  for (archiv::Archivdatei& seite : Listenseiten(seiten, vereinsteil)) archivdateien.push_back(std::move(seite));
  // Many organizers take the entry list itself, so it also stays beside the archive.
  if (liste) {
    archivdateien.push_back({liste->Dateiname, liste->Inhalt});
    Ablegen(liste->Dateiname, liste->Inhalt);
    ergebnis.Meldeliste = Exportpfad(ordner, liste->Dateiname);
    ergebnis.Meldelistenformat = listenformat;
  }
  ergebnis.Archiv = Exportpfad(ordner, ArchivName(basisname));
  // Added last, so the archive is also the last file the loop below puts in place.
  neu.emplace_back(ergebnis.Archiv, archiv::Archivinhalt(archivdateien));

  unfertig.Beginne();
  // Must come before the loop, since new loose files can bear the names of earlier ones.
  LoescheFruehereLoseDateien(ordner);
  for (Neufassung& datei : neu) datei.Setze();
  // Reached only when each Setze returned; an exception skips it and the final progress step.
  unfertig.Beende();
  Erledigt();
  return ergebnis;
}

}  // namespace transfer
