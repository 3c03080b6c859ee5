/*
 * Puts a described scenario into a meet folder and loads it again as a Meldestand. The meet files
 * must be there before SchreibeMeldungen runs, because it puts the club into the existing
 * M_Verein.dat, while the officials and entry files are created whole. The loaded Meldestand then
 * gives InsExport the folder to save to.
 */
#include "Meldeszenario.h"

#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Pfade.h"
#include "basis/Win1252.h"
#include "meet/Meldegeld.h"
#include "meldestand/Exportnamen.h"

using namespace basis;
using namespace meet;
using namespace club;
using namespace entries;
using namespace officials;

namespace {
// The template goes in front as record 0, so the first given record becomes record 1.
template <class Satz>
void SchreibeDatei(const std::string& pfad, Satz vorlage, const std::vector<Satz>& saetze) {
  std::vector<Satz> alle{vorlage};
  alle.insert(alle.end(), saetze.begin(), saetze.end());
  LegeSatzdateiAn(PfadAusUtf8(pfad), alle);
}
}  // namespace

void SchreibeMeldungen(const std::string& ordner, const Meldeszenario& s) {
  SchreibeSatz(PfadAusUtf8(ordner + "/M_Verein.dat"), SatzMeldenderVerein, s.verein);
  SchreibeDatei(ordner + "/Kari.Dat", KampfrichterFueller(), s.kampfrichter);
  SchreibeDatei(ordner + "/EMeldung.Dat", EinzelVorlage(s.veranstaltung.ZeitMitStunden), s.einzel);
  SchreibeDatei(ordner + "/SMeldung.Dat", StaffelVorlage(s.veranstaltung.ZeitMitStunden), s.staffel);
}

void KuerzeMeldegeld(const Testordner& ordner, std::size_t saetze) {
  const std::string pfad = FindeDatei(ordner.Pfad(), "MeldGeld.Dat").string();
  std::vector<MeldegeldDatensatz> gebuehren = LiesAlleSaetze<MeldegeldDatensatz>(pfad);
  // A count above the present one would append default records instead of cutting.
  gebuehren.resize(saetze);
  LegeSatzdateiAn(pfad, gebuehren);
}

meldestand::Meldestand Geladen(const Testordner& ordner, Sprache sprache) {
  return meldestand::LadeMeldestand(ordner.Meldeordner(), sprache);
}

// The callback keeps a reference to stand, so stand must outlive it.
transfer::Druckablage InsExport(const meldestand::Meldestand& stand) {
  return [&stand](const std::string& name, std::string_view pdf) {
    basis::ErsetzeDatei(meldestand::Exportpfad(stand.Ordner, name), pdf);
  };
}

// Each line gets its CR LF, the last one too; no lines give an empty text.
std::string Zeilen(const std::vector<std::string>& zeilen) {
  std::string text;
  for (const auto& z : zeilen) text += Win1252(z) + "\r\n";
  return text;
}
