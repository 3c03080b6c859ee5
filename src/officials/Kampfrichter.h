#pragma once
// Kari.Dat: the officials the club offers. Record 0 is a filler record.

#include <array>
#include <cstdint>
#include <string>

struct KampfrichterDatensatz {
  static constexpr std::size_t Groesse = 288;

  std::string Name;          // 30
  std::uint8_t Gruppe = 0;   // licence group 1 .. 4; 0 only in record 0
  std::array<std::uint8_t, 256> Einsaetze{};  // flag i (1 .. 255): deployable in section i

  template <class S, class Op>
  static void Felder(S& s, const Op& op) {
    op.Text(0, 30, s.Name);
    op.Byte(31, s.Gruppe);
    op.Roh(32, s.Einsaetze);
  }
};

// Record 0 of a new Kari.Dat: a name of 30 blanks, group 0, no flags.
KampfrichterDatensatz KampfrichterFueller();
