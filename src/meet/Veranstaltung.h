#pragma once
// Veranst.Tit: the meet title record, written by the organizer's program.

#include <cstdint>
#include <filesystem>
#include <string>

namespace meet {

inline constexpr std::size_t VeranstaltungstitelBreite = 70;
inline constexpr std::size_t VeranstaltungsortBreite = 25;

struct VeranstaltungsDatensatz {
  static constexpr std::size_t Groesse = 562;

  std::string Bezeichnung;
  std::string Veranstaltungsort;
  std::uint8_t Meldezahl = 0;     // most individual events per swimmer; 0 means 20
  bool ZeitMitStunden = false;

  template <class S, class Op>
  static void Felder(S& s, const Op& op) {
    op.Text(0, VeranstaltungstitelBreite, s.Bezeichnung);
    op.Text(71, VeranstaltungsortBreite, s.Veranstaltungsort);
    op.Byte(559, s.Meldezahl);
    op.Wahrheit(561, s.ZeitMitStunden);
  }
};

// Record 0 of the meet title file.
VeranstaltungsDatensatz LiesVeranstaltung(const std::filesystem::path& pfad);

}  // namespace meet
