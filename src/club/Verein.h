#pragma once
// M_Verein.dat: record 0 the office that receives the entries (written by the
// organizer), record 1 the entering club (written by the club dialog).

#include <array>
#include <cstdint>
#include <string>

namespace club {

inline constexpr std::size_t Vereinsfeldbreite = 40;  // name, partner, address, phone, fax, e-mail
inline constexpr std::size_t VerbandBreite = 3;
inline constexpr std::size_t VereinsnummerBreite = 4;
inline constexpr const char* OffenesFeld = "???";           // a field of the club not filled in
inline constexpr const char* OffeneVereinsnummer = "????";  // a club number not filled in

struct VereinsDatensatz {
  static constexpr std::size_t Groesse = 380;

  std::array<std::uint8_t, 2> Reserviert{};  // never interpreted; kept when rewriting
  std::string Vereinsname;
  std::string Verband;  // "#" + two digits, or a FINA nation code
  std::string Partner, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail;
  std::string ID;       // club number

  template <class S, class Op>
  static void Felder(S& s, const Op& op) {
    op.Roh(0, s.Reserviert);
    op.Text(2, Vereinsfeldbreite, s.Vereinsname);
    op.Text(43, VerbandBreite, s.Verband);
    op.Text(47, Vereinsfeldbreite, s.Partner);
    op.Text(88, Vereinsfeldbreite, s.Strasse);
    op.Text(129, Vereinsfeldbreite, s.PLZ);
    op.Text(170, Vereinsfeldbreite, s.Ort);
    op.Text(211, Vereinsfeldbreite, s.Land);
    op.Text(252, Vereinsfeldbreite, s.Telefon);
    op.Text(293, Vereinsfeldbreite, s.Fax);
    op.Text(334, Vereinsfeldbreite, s.eMail);
    op.Text(375, VereinsnummerBreite, s.ID);
  }
};

inline constexpr std::size_t SatzEmpfaenger = 0;
inline constexpr std::size_t SatzMeldenderVerein = 1;

}  // namespace club
