// The whole transfer on a fuzzed meet folder: export names, the RTF entry form and list,
// the DSV entry file and the archive, as the transfer dialog's OK runs them. The input is
// a packed folder (see ZerlegeOrdner) after a byte whose bits 0-1 choose the language;
// any file and Export may be a link leading outside, a FIFO or a folder instead. Bad
// content may end the transfer only as Erwartet allows; everything it writes must stay
// inside the folder's Export, apart from Bemerk.Dat, and nothing outside may change.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "Fuzzordner.h"
#include "Fuzzpruefung.h"
#include "basis/Datei.h"
#include "meet/Meldeordner.h"
#include "meldestand/Exportnamen.h"
#include "meldestand/Seitenplan.h"
#include "transfer/Transfer.h"

using namespace meet;
using namespace meldestand;

namespace fs = std::filesystem;

namespace {

// The plan of the entry list: full pages at most, no page opening with an empty line, a
// name line again only at the top of a page, every start of a listed entry once.
void PruefePlan(const meldestand::Meldestand& stand, const meldestand::Seitenplan& plan) {
  using Zeile = meldestand::Listenzeile;
  std::size_t starts = 0, gemeldet = 0;
  for (const auto& seite : plan.Seiten) {
    Pruefe(!seite.empty() && seite.size() <= meldestand::ZeilenJeSeite && seite.front().art != Zeile::Art::Leer);
    for (std::size_t i = 0; i < seite.size(); ++i) {
      const bool start = seite[i].art == Zeile::Art::Einzel || seite[i].art == Zeile::Art::Staffel;
      starts += start;
      Pruefe(seite[i].name != Zeile::Name::Wiederholung || i == 0);
    }
  }
  for (const auto& e : stand.Einzel)
    for (const entries::Meldung& m : e.Meldungen) gemeldet += meldestand::HaeltStart(m);
  for (const auto& s : stand.Staffeln)
    for (const entries::Meldung& m : s.Meldungen) gemeldet += meldestand::HaeltStart(m);
  Pruefe(starts == gemeldet);
}

void Transfer(const std::string& ordner, basis::Sprache sprache) {
  const meldestand::Meldestand stand = meldestand::LadeMeldestand(meet::Meldeordner::Oeffne(ordner), sprache);
  PruefePlan(stand, meldestand::PlaneMeldeliste(stand));
  const std::string archiv = transfer::FuehreTransferDurch(stand, 1, 0, transfer::OhneDruck).Archiv;
  if (Basisname(stand).find('/') != std::string::npos || fs::path(archiv).parent_path() != Exportordner(stand.Ordner))
    std::abort();
}

// Nothing but the input files, Bemerk.Dat and the Export folder with flat files in it.
void PruefeOrdner(const std::string& ordner) {
  for (const auto& e : fs::recursive_directory_iterator(ordner)) {
    const fs::path relativ = e.path().lexically_relative(ordner);  // a link is an entry, not its target
    const std::string erstes = relativ.begin()->string();
    const bool imExport = erstes == Dateiname::Export && std::distance(relativ.begin(), relativ.end()) <= 2;
    bool bekannt = false;
    for (std::size_t d = 0; d <= FuzzExport; ++d) bekannt = bekannt || erstes == Fuzzname(d);
    if (!imExport && !bekannt) std::abort();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 1) return 0;
  const std::string& ordner = LeererProgrammordner();
  const basis::Sprache sprache = basis::SpracheAus("DEFX"[daten[0] & 3]);
  LegeOrdnerAn(ZerlegeOrdner(daten + 1, groesse - 1));
  Erwartet([&] { Transfer(ordner, sprache); });
  PruefeOrdner(ordner);
  PruefeDraussen();
  return 0;
}
