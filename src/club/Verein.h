#pragma once
// M_Verein.dat: record 0 the office that receives the entries (written by the
// organizer), record 1 the entering club (written by the club dialog).

#include <array>
#include <cstdint>
#include <string>

namespace club {

struct VereinsDatensatz {
  static constexpr std::size_t Groesse = 380;

  std::array<std::uint8_t, 2> Reserviert{};  // never interpreted; kept when rewriting
  std::string Vereinsname;  // 40
  std::string Verband;      // 3: "#" + two digits, or a FINA nation code
  std::string Partner, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail;  // 40 each
  std::string ID;           // 4: club number

  template <class S, class Op>
  static void Felder(S& s, const Op& op) {
    op.Roh(0, s.Reserviert);
    op.Text(2, 40, s.Vereinsname);
    op.Text(43, 3, s.Verband);
    op.Text(47, 40, s.Partner);
    op.Text(88, 40, s.Strasse);
    op.Text(129, 40, s.PLZ);
    op.Text(170, 40, s.Ort);
    op.Text(211, 40, s.Land);
    op.Text(252, 40, s.Telefon);
    op.Text(293, 40, s.Fax);
    op.Text(334, 40, s.eMail);
    op.Text(375, 4, s.ID);
  }
};

inline constexpr std::size_t SatzEmpfaenger = 0;
inline constexpr std::size_t SatzMeldenderVerein = 1;

}  // namespace club
