/*
 * Creates the working files and derives from their contents what has been entered. The record
 * files start with a template or filler as record 0, so entered data shows as a count above one;
 * remarks are judged by their text instead. The same tests feed both the summary of entries and
 * the visibility of the buttons, and each call reads the folder afresh.
 */
#include "transfer/Arbeitsdateien.h"

#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Texte.h"
#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "meldestand/Bemerkungen.h"
#include "meldestand/Exportnamen.h"
#include "officials/Kampfrichter.h"

using namespace basis;
using meet::Dateiname::Einzelmeldungen, meet::Dateiname::Staffelmeldungen;

namespace transfer {

namespace {
template <class Satz>
void LegeAnWennFehlt(const std::filesystem::path& pfad, const Satz& satz0) {
  if (!DateiExistiert(pfad)) LegeSatzdateiAn(pfad, std::vector<Satz>{satz0});
}

template <class Satz>
bool MehrAlsSatz0(const std::filesystem::path& ordner, std::string_view name) {
  // One record is the template alone, two mean one entry. The count is taken only if Belegt holds
  // for the path.
  const std::filesystem::path pfad = FindeDatei(ordner, name);
  return Belegt(pfad) && SatzAnzahl<Satz>(pfad) > 1;
}

bool MitVerein(const std::filesystem::path& ordner) {
  return MehrAlsSatz0<club::VereinsDatensatz>(ordner, meet::Dateiname::Verein);
}

bool MitMeldungen(const std::filesystem::path& ordner) {
  return MehrAlsSatz0<entries::EinzelDatensatz>(ordner, Einzelmeldungen) ||
         MehrAlsSatz0<entries::StaffelDatensatz>(ordner, Staffelmeldungen);
}

bool MitBemerkungen(const std::filesystem::path& ordner) {
  if (!Belegt(FindeDatei(ordner, meet::Dateiname::Bemerkungen))) return false;
  // One line with more than blanks is enough; a file of blank lines counts as no remarks.
  for (const std::string& zeile : meldestand::LiesBemerkungen(ordner))
    if (!Trimme(zeile).empty()) return true;
  return false;
}
}  // namespace

void LegeArbeitsdateienAn(const meet::Meldeordner& ordner, const std::vector<std::string>& bemerkungszeilen) {
  // Each file is tested by itself, so a partly filled folder gets only what it lacks.
  LegeAnWennFehlt(ordner.Datei(Einzelmeldungen), entries::EinzelVorlage(ordner.ZeitMitStunden()));
  LegeAnWennFehlt(ordner.Datei(Staffelmeldungen), entries::StaffelVorlage(ordner.ZeitMitStunden()));
  if (!DateiExistiert(ordner.Datei(meet::Dateiname::Bemerkungen)))
    meldestand::SchreibeBemerkungen(ordner.Ordner(), bemerkungszeilen);
  LegeAnWennFehlt(ordner.Datei(meet::Dateiname::Kampfrichter), officials::KampfrichterFueller());
}

Eingaben EingabenIn(const std::filesystem::path& ordner) {
  Eingaben e;
  e.Verein = MitVerein(ordner);
  e.Meldungen = MitMeldungen(ordner);
  e.Kampfrichter = MehrAlsSatz0<officials::KampfrichterDatensatz>(ordner, meet::Dateiname::Kampfrichter);
  e.Bemerkungen = MitBemerkungen(ordner);
  return e;
}

Schaltersicht SichtbareSchalter(const meet::Meldeordner& ordner) {
  const bool verein = MitVerein(ordner.Ordner());
  // Without a club both buttons stay hidden, and the entry files are not even looked at.
  return {.Meldungen = verein, .Transfer = verein && MitMeldungen(ordner.Ordner())};
}

std::unique_ptr<Ordnersperre> BelegeMeldeordner(const std::filesystem::path& ordner) {
  // The cleanup is handed to the lock instead of being run here, because leftovers may be removed
  // only under the lock; another instance could still be writing them.
  return std::make_unique<Ordnersperre>(ordner, [&] {
    RaeumeReste(ordner);
    // The export folder is cleared only where it exists.
    if (const std::filesystem::path exportordner = meldestand::Exportordner(ordner); OrdnerExistiert(exportordner))
      RaeumeReste(exportordner);
  });
}

}  // namespace transfer
