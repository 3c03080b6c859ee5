#pragma once
// EMeldung.Dat (swimmers) and SMeldung.Dat (relay teams): records of person or team data
// and 20 entry slots. Record 0 of each file is the template.

#include <array>
#include <cstdint>
#include <string>

namespace entries {

inline constexpr int AnzahlMeldungen = 20;

// Widths of the text fields and the texts that mark what is not filled in.
inline constexpr std::size_t NamenBreite = 25;  // Familienname, Vorname (addition included), WkPass
inline constexpr std::size_t JahrgangBreite = 4;
inline constexpr std::size_t AltersklasseBreite = 20;
inline constexpr std::size_t MeldezeitBreite = 8;
inline constexpr const char* OffenerName = "???";          // surname, first name of the template
inline constexpr const char* OffenerJahrgang = "????";     // year of birth of the template
inline constexpr const char* KeineAltersklasse = "????";  // a team without an age class

// One entry slot: the event's record number in WkTitel.Dat (0 = empty) and the entry
// time in its stored form.
struct Meldung {
  std::int16_t WkNum = 0;
  std::string Meldezeit;  // text 8

  template <class S, class Op>
  static void Felder(S& s, const Op& op, std::size_t ofs) {
    op.Int16(ofs, s.WkNum);
    op.Text(ofs + 2, MeldezeitBreite, s.Meldezeit);
  }
  friend bool operator==(const Meldung&, const Meldung&) = default;
};

using Meldungsliste = std::array<Meldung, AnzahlMeldungen>;

struct EinzelDatensatz {
  static constexpr std::size_t Groesse = 306;

  std::int16_t SatzNr = 0;  // own position when live, 0 template, -1 deleted
  std::string Familienname;
  std::string Vorname;  // "addition#first name" when there is an addition
  std::string WkPass;
  std::string Jahrgang;
  char Geschlecht = 'M';     // 'M' or 'W'
  Meldungsliste Meldungen;

  template <class S, class Op>
  static void Felder(S& s, const Op& op) {
    op.Int16(0, s.SatzNr);
    op.Text(2, NamenBreite, s.Familienname);
    op.Text(28, NamenBreite, s.Vorname);
    op.Text(54, NamenBreite, s.WkPass);
    op.Text(80, JahrgangBreite, s.Jahrgang);
    op.Zeichen(85, s.Geschlecht);
    for (int k = 0; k < AnzahlMeldungen; ++k) Meldung::Felder(s.Meldungen[k], op, 86 + 11 * k);
  }
};

struct StaffelDatensatz {
  static constexpr std::size_t Groesse = 245;

  std::int16_t SatzNr = 0;
  std::uint8_t StaffelNummer = 1;  // 1 .. 99
  std::string Altersklasse;        // KeineAltersklasse when none is chosen
  char Geschlecht = 'M';           // 'M', 'W' or 'X'
  Meldungsliste Meldungen;

  template <class S, class Op>
  static void Felder(S& s, const Op& op) {
    op.Int16(0, s.SatzNr);
    op.Byte(2, s.StaffelNummer);
    op.Text(3, AltersklasseBreite, s.Altersklasse);
    op.Zeichen(24, s.Geschlecht);
    for (int k = 0; k < AnzahlMeldungen; ++k) Meldung::Felder(s.Meldungen[k], op, 25 + 11 * k);
  }
};

// The template records, with the zero time of the meet's time form in every slot.
EinzelDatensatz EinzelVorlage(bool mitStunden);
StaffelDatensatz StaffelVorlage(bool mitStunden);

// The one rule for a live entry: whether a record from position 1 on stands for a swimmer
// or team the club enters. A deleted record carries both marks, a negative SatzNr and the
// template's "???" surname or "????" age class; either leaves it out (a team without an
// age class too, which no entry file can name).
bool IstGemeldet(const EinzelDatensatz& satz);
bool IstGemeldet(const StaffelDatensatz& satz);

}  // namespace entries
