/*
 * Builds the expected bytes of swimmer and team records, so that tests can compare whole files.
 * Einzel and Staffel start from a zeroed string of the full record size and place each field at a
 * fixed offset through Text and Int16; Meldungen then fills the entry slots up to the record's
 * end.
 */
#pragma once
// Entry records written byte by byte at the offsets of the file layout, independent of
// the program's own record codec.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace meldebytes {

// Takes breite + 1 bytes: a length byte, then the characters padded with rest. The text must fit
// breite, because the length byte gets its full size.
inline void Text(std::string& satz, std::size_t ofs, std::size_t breite, const std::string& text,
                 char rest = '\0') {
  satz[ofs] = static_cast<char>(text.size());
  for (std::size_t i = 0; i < breite; ++i) satz[ofs + 1 + i] = i < text.size() ? text[i] : rest;
}

// Low byte first: 300 is stored as 2C 01, and -1, the number of a deleted record, as FF FF.
inline void Int16(std::string& satz, std::size_t ofs, int wert) {
  satz[ofs] = static_cast<char>(wert & 0xFF);
  satz[ofs + 1] = static_cast<char>((wert >> 8) & 0xFF);
}

using Slots = std::vector<std::pair<int, std::string>>;

inline void Meldungen(std::string& satz, std::size_t ofs, const Slots& belegt, const std::string& null, char rest) {
  // Each of the 20 slots takes 11 bytes: two for the event record, one for the length, eight for
  // the time. Slots beyond belegt get event 0 and the null time.
  for (std::size_t k = 0; k < 20; ++k) {
    const auto slot = k < belegt.size() ? belegt[k] : std::pair<int, std::string>{0, null};
    Int16(satz, ofs + 11 * k, slot.first);
    Text(satz, ofs + 11 * k + 2, 8, slot.second, rest);
  }
}

// 306 bytes; rest fills the bytes after each text (which readers ignore).
inline std::string Einzel(int satzNr, const std::string& familienname, const std::string& vorname,
                          const std::string& pass, const std::string& jahrgang, char geschlecht, const Slots& belegt = {},
                          char rest = '\0') {
  // The slots start at 86 and take 20 * 11 = 220 bytes, which gives 306.
  std::string satz(306, '\0');
  Int16(satz, 0, satzNr);
  Text(satz, 2, 25, familienname, rest);
  Text(satz, 28, 25, vorname, rest);
  Text(satz, 54, 25, pass, rest);
  Text(satz, 80, 4, jahrgang, rest);
  satz[85] = geschlecht;
  Meldungen(satz, 86, belegt, " 0:00,00", rest);
  return satz;
}

// 245 bytes.
inline std::string Staffel(int satzNr, int nummer, const std::string& altersklasse, char geschlecht,
                           const Slots& belegt = {}, char rest = '\0') {
  std::string satz(245, '\0');
  Int16(satz, 0, satzNr);
  satz[2] = static_cast<char>(nummer);
  Text(satz, 3, 20, altersklasse, rest);
  satz[24] = geschlecht;
  Meldungen(satz, 25, belegt, " 0:00,00", rest);
  return satz;
}

inline std::string EinzelVorlageBytes() { return Einzel(0, "???", "???", "", "????", 'M'); }
inline std::string StaffelVorlageBytes() { return Staffel(0, 1, "????", 'M'); }

}  // namespace meldebytes
