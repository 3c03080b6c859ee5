#include "shell/Arbeitsdateien.h"

#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "officials/Kampfrichter.h"
#include "meet/Anwendung.h"
#include "basis/Datensatzdatei.h"
#include "transfer/Transfer.h"

namespace {
template <class Satz>
void LegeAnWennFehlt(std::string_view name, const Satz& satz0) {
  const std::string pfad = Pfad(name);
  if (!DateiExistiert(pfad)) LegeSatzdateiAn(pfad, std::vector<Satz>{satz0});
}
}  // namespace

void LegeArbeitsdateienAn(const std::vector<std::string>& bemerkungszeilen) {
  LegeAnWennFehlt(Dateiname::Einzelmeldungen, EinzelVorlage());
  LegeAnWennFehlt(Dateiname::Staffelmeldungen, StaffelVorlage());
  if (!DateiExistiert(Pfad(Dateiname::Bemerkungen))) SchreibeBemerkungen(Anwendung().Programmordner, bemerkungszeilen);
  LegeAnWennFehlt(Dateiname::Kampfrichter, KampfrichterFueller());
}

Schaltersicht SichtbareSchalter() {
  Schaltersicht sicht;
  sicht.Meldungen = SatzAnzahl<VereinsDatensatz>(Pfad(Dateiname::Verein)) > 1;
  sicht.Transfer = SatzAnzahl<EinzelDatensatz>(Pfad(Dateiname::Einzelmeldungen)) > 1 ||
                   SatzAnzahl<StaffelDatensatz>(Pfad(Dateiname::Staffelmeldungen)) > 1;
  return sicht;
}
