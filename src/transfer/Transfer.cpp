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

// A document of the transfer: written as a loose file in Export, then packed.
struct Dokument {
  std::string name, inhalt;
};

std::vector<Dokument> Listenseiten(const Meldestand& stand, const Seitenplan& plan, const std::string& vereinsteil) {
  std::vector<std::string> seiten = rtf::Meldeliste(stand, plan);
  std::vector<Dokument> dokumente;
  dokumente.reserve(seiten.size());
  for (std::size_t i = 0; i < seiten.size(); ++i)
    dokumente.push_back({ListenName(vereinsteil, static_cast<int>(i + 1)), std::move(seiten[i])});
  return dokumente;
}

}  // namespace

Transferergebnis FuehreTransferDurch(const Meldestand& stand, int kopien, int format, const Druckfunktion& drucke,
                                     const Fortschrittsfunktion& fortschritt) {
  const int gesamt = 5 + kopien;
  int erledigt = 0;
  const auto Erledigt = [&] {
    if (fortschritt) fortschritt(++erledigt, gesamt);
  };
  const std::filesystem::path& ordner = stand.Ordner;
  LegeOrdnerAn(Exportordner(ordner));  // a link or a file named Export is refused
  const std::string basisname = Basisname(stand);
  const std::string vereinsteil = Vereinsteil(basisname);
  std::vector<Dokument> dokumente;
  // The loose files go into the flushed archive and are deleted right after.
  const auto Lege = [&](Dokument d) {
    ErsetzeDatei(Exportpfad(ordner, d.name), d.inhalt, Sicherung::NurGanz);
    dokumente.push_back(std::move(d));
  };
  Lege({MeldedateiName(basisname), meldedatei::Meldedatei(stand)});
  Transferergebnis ergebnis;
  std::optional<vereinsmeldeliste::Meldeliste> liste;
  if (const int listenformat = vereinsmeldeliste::Meldelistenformat(stand, format)) {
    liste = vereinsmeldeliste::SchreibeVereinsmeldeliste(stand, listenformat);
    ergebnis.Meldeliste = Exportpfad(ordner, liste->Dateiname);
    ergebnis.Meldelistenformat = listenformat;
    ErsetzeDatei(ergebnis.Meldeliste, liste->Inhalt);  // it stays
  }
  Erledigt();
  Lege({MeldebogenName(vereinsteil), rtf::Meldebogen(stand)});
  Erledigt();
  const Seitenplan plan = PlaneMeldeliste(stand);
  for (Dokument& seite : Listenseiten(stand, plan, vereinsteil)) Lege(std::move(seite));
  Erledigt();
  LoescheAlteDruckdateien(ordner);
  for (int k = 1; k <= kopien; ++k) {
    drucke(k, kopien, plan);
    Erledigt();
  }
  std::vector<archiv::Archivdatei> archivdateien;
  for (const Dokument& d : dokumente) archivdateien.push_back({d.name, d.inhalt});
  // Many organizers take the entry list itself, so it also stays beside the archive.
  if (liste) archivdateien.push_back({liste->Dateiname, liste->Inhalt});
  ergebnis.Archiv = Exportpfad(ordner, ArchivName(basisname));
  archiv::SchreibeArchiv(ergebnis.Archiv, archivdateien);
  for (const Dokument& d : dokumente) Loesche(Exportpfad(ordner, d.name));
  Erledigt();
  SchreibeBemerkungen(ordner, stand.Bemerkungen);
  Erledigt();
  return ergebnis;
}

}  // namespace transfer
