#pragma once
// WkTitel.Dat: the events of the meet, one 774-byte record each; record 0 is reserved.
// An event's record number is its key everywhere else (entry slots, fee records).

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>
#include "basis/Sprache.h"

namespace meet {

inline constexpr std::size_t WkNrBreite = 4;
inline constexpr std::size_t WkBezeichnungBreite = 40;
inline constexpr std::size_t WkDatumBreite = 10;
inline constexpr std::size_t JahrgangsgrenzeBreite = 4;
inline constexpr std::size_t WkAltersklasseBreite = 30;

struct WettkampfDatensatz {
  static constexpr std::size_t Groesse = 774;
  static constexpr int AnzahlAltersklassen = 20;

  std::array<std::uint8_t, 2> Unbenutzt{};
  std::string WkNr;  // compared trimmed
  bool Gesperrt = false;
  std::string BezeichnungD, BezeichnungE, BezeichnungF;
  std::uint8_t Abschnitt = 0;
  std::string Datum;  // "dd.mm.yyyy"
  char WkArt = 0;     // M W X individual, m w x relay
  std::string JahrgangVon, JahrgangBis;  // a year, or "u.ä." / "u.j." for no limit
  std::array<std::string, AnzahlAltersklassen> Altersklassen;

  template <class S, class Op>
  static void Felder(S& s, const Op& op) {
    op.Roh(0, s.Unbenutzt);
    op.Text(2, WkNrBreite, s.WkNr);
    op.Wahrheit(7, s.Gesperrt);
    op.Text(8, WkBezeichnungBreite, s.BezeichnungD);
    op.Text(49, WkBezeichnungBreite, s.BezeichnungE);
    op.Text(90, WkBezeichnungBreite, s.BezeichnungF);
    op.Byte(131, s.Abschnitt);
    op.Text(132, WkDatumBreite, s.Datum);
    op.Zeichen(143, s.WkArt);
    op.Text(144, JahrgangsgrenzeBreite, s.JahrgangVon);
    op.Text(149, JahrgangsgrenzeBreite, s.JahrgangBis);
    for (int k = 0; k < AnzahlAltersklassen; ++k) op.Text(154 + 31 * k, WkAltersklasseBreite, s.Altersklassen[k]);
  }
};

// The marker of a free age-class place.
inline constexpr std::string_view FreieAltersklasse = "################";

// The event title in the language, trimmed.
std::string Titel(const WettkampfDatensatz& wk, basis::Sprache sprache);

// Distance and stroke as the entry files read them from the German title: the distance is
// the trimmed text before the first " m " ("" without one); the stroke the first of
// Freistil, Brust, Rücken, Schmetterling, Lagen found anywhere in the title (case
// counts) as 'F', 'B', 'R', 'S', 'L', else 'X'.
std::string StreckeAusTitel(const std::string& titelD);
char LageAusTitel(const std::string& titelD);

// The year limits with the open ends replaced: "u.ä." by "1900", "u.j." by "2100".
std::string UntereJahrgangsgrenze(const WettkampfDatensatz& wk);
std::string ObereJahrgangsgrenze(const WettkampfDatensatz& wk);
bool JahrgangZugelassen(const WettkampfDatensatz& wk, const std::string& jahrgang);

// All records of WkTitel.Dat, read in one go; index = record number, record 0 included
// as read but never an event.
class Wettkampfliste {
 public:
  Wettkampfliste() = default;
  explicit Wettkampfliste(std::vector<WettkampfDatensatz> saetze) : saetze_(std::move(saetze)) {}
  static Wettkampfliste Lies(const std::filesystem::path& pfad);

  // Record count N of the file; the events are 1 .. N-1.
  std::size_t Anzahl() const { return saetze_.size(); }
  // Event n (1 .. N-1), or nullptr when there is no such event.
  const WettkampfDatensatz* Wettkampf(long n) const;
  // The first event n >= 1 whose trimmed WkNr equals the trimmed text; 0 when none does.
  int SucheWkNrNum(std::string_view wkNr) const;
  const std::vector<WettkampfDatensatz>& Saetze() const { return saetze_; }

 private:
  std::vector<WettkampfDatensatz> saetze_;
};

// "dd.mm.yyyy  -  dd.mm.yyyy" over the events 1 .. N-1; without events
// "31.12.3000  -  01.01.1800". Dates that are not "dd.mm.yyyy" are used as they stand.
std::string Datumsbereich(const Wettkampfliste& liste);

}  // namespace meet
