/*
 * Loads all fees at once and answers lookups by record number; the path is kept only so that a
 * failed lookup can name its file.
 */
#include "meet/Meldegeld.h"

#include "basis/Datensatzdatei.h"

using namespace basis;

namespace meet {

Meldegeldliste Meldegeldliste::Lies(const std::filesystem::path& pfad) {
  std::vector<Real48> betraege;
  for (const auto& satz : LiesAlleSaetze<MeldegeldDatensatz>(pfad)) betraege.push_back(satz.Meldegeld);
  Meldegeldliste liste(std::move(betraege));
  liste.pfad_ = pfad;
  return liste;
}

const Real48& Meldegeldliste::Gebuehr(long n) const {
  // An empty list throws even for record 0.
  if (n < 0 || static_cast<std::size_t>(n) >= betraege_.size())
    throw Dateifehler(Dateischritt::Lesen, pfad_, Dateiproblem::ZuKurz);
  return betraege_[static_cast<std::size_t>(n)];
}

}  // namespace meet
