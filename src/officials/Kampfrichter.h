#pragma once
// Kari.Dat: the officials the club offers. Record 0 is a filler record; the officials
// follow in the order in which they were first saved.

#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basis/Hinweis.h"

namespace meet {
class Wettkampfliste;
struct WettkampfDatensatz;
}  // namespace meet

namespace officials {

struct KampfrichterDatensatz {
  static constexpr std::size_t Groesse = 288;
  static constexpr std::size_t NameBreite = 30;

  std::string Name;          // 30
  std::uint8_t Gruppe = 0;   // licence group 1 .. 4; 0 only in record 0
  std::array<std::uint8_t, 256> Einsaetze{};  // flag i (1 .. 255): deployable in section i

  template <class S, class Op>
  static void Felder(S& s, const Op& op) {
    op.Text(0, NameBreite, s.Name);
    op.Byte(31, s.Gruppe);
    op.Roh(32, s.Einsaetze);
  }
};

// Record 0 of a new Kari.Dat: a name of 30 blanks, group 0, no flags.
KampfrichterDatensatz KampfrichterFueller();

// The sections of the meet as the officials choose them: per rising section number the
// event record that opens it (a number that falls back opens nothing). Entry k stands for
// flag k + 1.
std::vector<const meet::WettkampfDatensatz*> Abschnittsanfaenge(const meet::Wettkampfliste& wettkaempfe);

// One line per section of Abschnittsanfaenge: "Abschnitt n<TAB>am   dd.mm.yyyy" and the
// English and French forms.
std::vector<std::string> Abschnittszeilen(const meet::Wettkampfliste& wettkaempfe, basis::Sprache sprache);

// The tab stop of the sections list (dialog units) for the scale pair.
int AbschnittsTabstopp(int zaehler, int nenner);

// Tab stops from a text such as "1,34,40,60": at most 50 values; nothing when a part is
// not an integer.
std::optional<std::vector<int>> LiesTabwerte(std::string_view text);

// "n von m<LF>Abschnitt(en) ausgewählt" and its English and French forms.
std::string ZahlEinsaetzeText(std::size_t ausgewaehlt, std::size_t alle, basis::Sprache sprache);

// The placeholder at the top of the names list and the name it puts into the edit field.
std::string NeuerEintrag(basis::Sprache sprache);
std::string NeuerName(basis::Sprache sprache);
bool IstNeuerEintrag(std::string_view text);
// The placeholder name in any of the three languages.
bool IstNeuerName(const std::string& name);

// What the edit area holds.
struct Kampfrichterangaben {
  std::string Name;             // as typed, Windows-1252
  int Gruppe = 1;               // 1 .. 4
  std::vector<bool> Einsaetze;  // one per line of the sections list
};

// The record the edit area stands for: the name trimmed and cut to 30, the group, flag i
// for line i - 1 (lines beyond 255 have no flag).
KampfrichterDatensatz AlsDatensatz(const Kampfrichterangaben& angaben);

// Every record of Kari.Dat at the path, record 0 included.
std::vector<KampfrichterDatensatz> LiesKampfrichter(const std::filesystem::path& pfad);

// The names of the officials (records 1 ..) in list order; equal names in file order.
std::vector<std::string> KampfrichterNamen(const std::vector<KampfrichterDatensatz>& saetze);

// The position of the first official whose name equals the text exactly; 0 when none does.
std::size_t SucheKampfrichter(const std::vector<KampfrichterDatensatz>& saetze, std::string_view name);

// Asks whether the changed official is to be saved, checks it and writes it into Kari.Dat at
// pfad: in place, or appended when position is 0 (position then becomes its place).
// Returns false only when saving was wanted but refused (no section, wrong name); the
// caller then stays on the official.
bool AngabenSpeichern(const std::filesystem::path& pfad, std::size_t& position, const Kampfrichterangaben& angaben,
                      basis::Sprache sprache, const basis::Hinweisfunktion& hinweis);

// Asks, then removes the official at position (>= 1) by saving Kari.Dat anew without it
// (written beside the file and renamed over it). true when the official was removed.
bool LoescheKampfrichter(const std::filesystem::path& pfad, std::size_t position, basis::Sprache sprache,
                         const basis::Hinweisfunktion& hinweis);

}  // namespace officials
