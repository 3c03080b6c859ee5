#include "transfer/Arbeitsdateien.h"

#include "basis/Datensatzdatei.h"
#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Anwendung.h"
#include "meldestand/Bemerkungen.h"
#include "officials/Kampfrichter.h"

using namespace basis;

namespace transfer {

namespace {
template <class Satz>
void LegeAnWennFehlt(std::string_view name, const Satz& satz0) {
  const std::filesystem::path pfad = meet::Pfad(name);
  if (!DateiExistiert(pfad)) LegeSatzdateiAn(pfad, std::vector<Satz>{satz0});
}
}  // namespace

void LegeArbeitsdateienAn(const std::vector<std::string>& bemerkungszeilen) {
  LegeAnWennFehlt(meet::Dateiname::Einzelmeldungen, entries::EinzelVorlage());
  LegeAnWennFehlt(meet::Dateiname::Staffelmeldungen, entries::StaffelVorlage());
  if (!DateiExistiert(meet::Pfad(meet::Dateiname::Bemerkungen))) meldestand::SchreibeBemerkungen(meet::Anwendung().Programmordner, bemerkungszeilen);
  LegeAnWennFehlt(meet::Dateiname::Kampfrichter, officials::KampfrichterFueller());
}

Schaltersicht SichtbareSchalter() {
  Schaltersicht sicht;
  sicht.Meldungen = SatzAnzahl<club::VereinsDatensatz>(meet::Pfad(meet::Dateiname::Verein)) > 1;
  sicht.Transfer = SatzAnzahl<entries::EinzelDatensatz>(meet::Pfad(meet::Dateiname::Einzelmeldungen)) > 1 ||
                   SatzAnzahl<entries::StaffelDatensatz>(meet::Pfad(meet::Dateiname::Staffelmeldungen)) > 1;
  return sicht;
}

}  // namespace transfer
