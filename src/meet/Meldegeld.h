#pragma once
// MeldGeld.Dat: record 0 the flat fee (Pauschale), record n the fee of one start in
// event n, each a 6-byte real.

#include <filesystem>
#include <string>
#include <vector>

#include "basis/Real48.h"

namespace meet {

struct MeldegeldDatensatz {
  static constexpr std::size_t Groesse = 6;
  basis::Real48 Meldegeld;

  template <class S, class Op>
  static void Felder(S& s, const Op& op) {
    op.Roh(0, s.Meldegeld.bytes);
  }
};

// All fees, read in one go; a missing record is a file too short when asked for.
class Meldegeldliste {
 public:
  Meldegeldliste() = default;
  explicit Meldegeldliste(std::vector<basis::Real48> betraege) : betraege_(std::move(betraege)) {}
  static Meldegeldliste Lies(const std::filesystem::path& pfad);

  const basis::Real48& Pauschale() const { return Gebuehr(0); }
  // Dateifehler (Dateiproblem::ZuKurz) when the file has no record n.
  const basis::Real48& Gebuehr(long n) const;
  std::size_t Anzahl() const { return betraege_.size(); }

 private:
  std::vector<basis::Real48> betraege_;
  std::filesystem::path pfad_;
};

}  // namespace meet
