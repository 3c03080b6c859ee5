/*
 * Creates the working files that the program folder lacks and tells from their contents what has
 * been entered. The record files begin with a record 0 that is no entry, so a count of one means
 * nothing entered. Eingaben and Schaltersicht rest on the same tests, the first for a given
 * folder, the second for the program's own.
 */
#include "shell/Arbeitsdateien.h"

#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Texte.h"
#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Anwendung.h"
#include "officials/Kampfrichter.h"
#include "transfer/Transfer.h"

using namespace basis;

namespace shell {

namespace {
// Only a missing file is written; an existing one stays as it is, whatever it holds.
template <class Satz>
void LegeAnWennFehlt(std::string_view name, const Satz& satz0) {
  const std::filesystem::path pfad = meet::Pfad(name);
  if (!DateiExistiert(pfad)) LegeSatzdateiAn(pfad, std::vector<Satz>{satz0});
}

template <class Satz>
bool MehrAlsSatz0(const std::filesystem::path& ordner, std::string_view name) {
  const std::filesystem::path pfad = FindeDatei(ordner, name);
  return Belegt(pfad) && SatzAnzahl<Satz>(pfad) > 1;
}

bool MitVerein(const std::filesystem::path& ordner) {
  return MehrAlsSatz0<club::VereinsDatensatz>(ordner, meet::Dateiname::Verein);
}

bool MitMeldungen(const std::filesystem::path& ordner) {
  return MehrAlsSatz0<entries::EinzelDatensatz>(ordner, meet::Dateiname::Einzelmeldungen) ||
         MehrAlsSatz0<entries::StaffelDatensatz>(ordner, meet::Dateiname::Staffelmeldungen);
}

// Lines of blanks alone count as no remarks.
bool MitBemerkungen(const std::filesystem::path& ordner) {
  if (!Belegt(FindeDatei(ordner, meet::Dateiname::Bemerkungen))) return false;
  for (const std::string& zeile : transfer::LiesBemerkungen(ordner))
    if (!Trimme(zeile).empty()) return true;
  return false;
}
}  // namespace

// bemerkungszeilen matter only while there is no remarks file. A missing club file is not created
// here.
void LegeArbeitsdateienAn(const std::vector<std::string>& bemerkungszeilen) {
  LegeAnWennFehlt(meet::Dateiname::Einzelmeldungen, entries::EinzelVorlage());
  LegeAnWennFehlt(meet::Dateiname::Staffelmeldungen, entries::StaffelVorlage());
  if (!DateiExistiert(meet::Pfad(meet::Dateiname::Bemerkungen))) transfer::SchreibeBemerkungen(meet::Anwendung().Programmordner, bemerkungszeilen);
  LegeAnWennFehlt(meet::Dateiname::Kampfrichter, officials::KampfrichterFueller());
}

Eingaben EingabenIn(const std::filesystem::path& ordner) {
  Eingaben e;
  e.Verein = MitVerein(ordner);
  e.Meldungen = MitMeldungen(ordner);
  e.Kampfrichter = MehrAlsSatz0<officials::KampfrichterDatensatz>(ordner, meet::Dateiname::Kampfrichter);
  e.Bemerkungen = MitBemerkungen(ordner);
  return e;
}

Schaltersicht SichtbareSchalter() {
  const std::filesystem::path& ordner = meet::Anwendung().Programmordner;
  const bool verein = MitVerein(ordner);
  // Entries alone do not show the transfer button; without a club the entry files are not even
  // looked at.
  return {.Meldungen = verein, .Transfer = verein && MitMeldungen(ordner)};
}

}  // namespace shell
