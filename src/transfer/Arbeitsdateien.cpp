#include "transfer/Arbeitsdateien.h"

#include "basis/Datensatzdatei.h"
#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "meldestand/Bemerkungen.h"
#include "officials/Kampfrichter.h"

using namespace basis;
using meet::Dateiname::Einzelmeldungen, meet::Dateiname::Staffelmeldungen;

namespace transfer {

namespace {
template <class Satz>
void LegeAnWennFehlt(const std::filesystem::path& pfad, const Satz& satz0) {
  if (!DateiExistiert(pfad)) LegeSatzdateiAn(pfad, std::vector<Satz>{satz0});
}
}  // namespace

void LegeArbeitsdateienAn(const meet::Meldeordner& ordner, const std::vector<std::string>& bemerkungszeilen) {
  LegeAnWennFehlt(ordner.Datei(Einzelmeldungen), entries::EinzelVorlage(ordner.ZeitMitStunden()));
  LegeAnWennFehlt(ordner.Datei(Staffelmeldungen), entries::StaffelVorlage(ordner.ZeitMitStunden()));
  if (!DateiExistiert(ordner.Datei(meet::Dateiname::Bemerkungen)))
    meldestand::SchreibeBemerkungen(ordner.Ordner(), bemerkungszeilen);
  LegeAnWennFehlt(ordner.Datei(meet::Dateiname::Kampfrichter), officials::KampfrichterFueller());
}

Schaltersicht SichtbareSchalter(const meet::Meldeordner& ordner) {
  Schaltersicht sicht;
  sicht.Meldungen = SatzAnzahl<club::VereinsDatensatz>(ordner.Datei(meet::Dateiname::Verein)) > 1;
  sicht.Transfer = SatzAnzahl<entries::EinzelDatensatz>(ordner.Datei(Einzelmeldungen)) > 1 ||
                   SatzAnzahl<entries::StaffelDatensatz>(ordner.Datei(Staffelmeldungen)) > 1;
  return sicht;
}

}  // namespace transfer
