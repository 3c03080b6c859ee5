#pragma once
// Entry records written byte by byte at the offsets of the file layout, independent of
// the program's own record codec, from the same descriptions as the record builders.
// Empty slots hold " 0:00,00"; rest fills the bytes after each text (which readers ignore).

#include <string>

#include "Mustersaetze.h"
#include "basis/Win1252.h"

namespace meldebytes {

inline void Text(std::string& satz, std::size_t ofs, std::size_t breite, const std::string& text, char rest) {
  satz[ofs] = static_cast<char>(text.size());
  for (std::size_t i = 0; i < breite; ++i) satz[ofs + 1 + i] = i < text.size() ? text[i] : rest;
}

inline void Int16(std::string& satz, std::size_t ofs, int wert) {
  satz[ofs] = static_cast<char>(wert & 0xFF);
  satz[ofs + 1] = static_cast<char>((wert >> 8) & 0xFF);
}

inline void Meldungen(std::string& satz, std::size_t ofs, const Startliste& belegt, char rest) {
  for (std::size_t k = 0; k < 20; ++k) {
    const auto slot = k < belegt.size() ? belegt[k] : std::pair<int, std::string>{0, " 0:00,00"};
    Int16(satz, ofs + 11 * k, slot.first);
    Text(satz, ofs + 11 * k + 2, 8, slot.second, rest);
  }
}

}  // namespace meldebytes

// 306 bytes.
inline std::string SchwimmerBytes(const Musterschwimmer& s, char rest = '\0') {
  using namespace meldebytes;
  std::string satz(306, '\0');
  Int16(satz, 0, s.SatzNr);
  Text(satz, 2, 25, basis::Win1252(s.Familienname), rest);
  Text(satz, 28, 25, basis::Win1252(s.Vorname), rest);
  Text(satz, 54, 25, basis::Win1252(s.WkPass), rest);
  Text(satz, 80, 4, basis::Win1252(s.Jahrgang), rest);
  satz[85] = s.Geschlecht;
  Meldungen(satz, 86, s.Meldungen, rest);
  return satz;
}

// 245 bytes.
inline std::string StaffelBytes(const Musterstaffel& s, char rest = '\0') {
  using namespace meldebytes;
  std::string satz(245, '\0');
  Int16(satz, 0, s.SatzNr);
  satz[2] = static_cast<char>(s.StaffelNummer);
  Text(satz, 3, 20, basis::Win1252(s.Altersklasse), rest);
  satz[24] = s.Geschlecht;
  Meldungen(satz, 25, s.Meldungen, rest);
  return satz;
}

// The template records and a deleted swimmer as the program leaves them.
inline const Musterschwimmer VorlageSchwimmer{
    .SatzNr = 0, .Familienname = "???", .Vorname = "???", .Jahrgang = "????", .Geschlecht = 'M'};
inline const Musterschwimmer GeloeschterSchwimmer{
    .SatzNr = -1, .Familienname = "???", .Vorname = "???", .Jahrgang = "????", .Geschlecht = 'M'};
inline std::string EinzelVorlageBytes() { return SchwimmerBytes(VorlageSchwimmer); }
inline std::string StaffelVorlageBytes() {
  return StaffelBytes({.SatzNr = 0, .Altersklasse = "????", .Geschlecht = 'M'});
}
