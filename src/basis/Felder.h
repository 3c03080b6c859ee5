#pragma once
// The fields of the binary records: length-prefixed Windows-1252 texts, little-endian
// 16-bit integers, bytes, Booleans. Each record type lists its fields once, in a
// template Felder(satz, op); Entpacke and Verpacke run that one list in both directions.

#include <array>
#include <cstdint>
#include <cstring>
#include <span>
#include <stdexcept>
#include <string>

#include "basis/Datei.h"

namespace basis {

// A text field of declared width N takes N + 1 bytes. Reading stops at N whatever the
// length byte claims; bytes after the length are ignored.
inline std::string LiesText(const std::uint8_t* feld, std::size_t breite) {
  const std::size_t laenge = std::min<std::size_t>(feld[0], breite);
  return std::string(reinterpret_cast<const char*>(feld + 1), laenge);
}

// Writes the text cut to N; the bytes after it become 0.
inline void SchreibeText(std::uint8_t* feld, std::size_t breite, const std::string& text) {
  const std::size_t laenge = std::min(text.size(), breite);
  std::memset(feld, 0, breite + 1);
  feld[0] = static_cast<std::uint8_t>(laenge);
  std::memcpy(feld + 1, text.data(), laenge);
}

inline std::int16_t LiesInt16(const std::uint8_t* feld) {
  return static_cast<std::int16_t>(feld[0] | (feld[1] << 8));
}

inline void SchreibeInt16(std::uint8_t* feld, std::int16_t wert) {
  const auto u = static_cast<std::uint16_t>(wert);
  feld[0] = static_cast<std::uint8_t>(u & 0xFF);
  feld[1] = static_cast<std::uint8_t>(u >> 8);
}

// Reads a record buffer into the fields.
class FeldLeser {
 public:
  explicit FeldLeser(const std::uint8_t* b) : b_(b) {}
  void Text(std::size_t ofs, std::size_t breite, std::string& s) const { s = LiesText(b_ + ofs, breite); }
  void Int16(std::size_t ofs, std::int16_t& v) const { v = LiesInt16(b_ + ofs); }
  void Byte(std::size_t ofs, std::uint8_t& v) const { v = b_[ofs]; }
  void Zeichen(std::size_t ofs, char& v) const { v = static_cast<char>(b_[ofs]); }
  void Wahrheit(std::size_t ofs, bool& v) const { v = b_[ofs] != 0; }
  template <std::size_t N>
  void Roh(std::size_t ofs, std::array<std::uint8_t, N>& v) const { std::memcpy(v.data(), b_ + ofs, N); }

 private:
  const std::uint8_t* b_;
};

// Writes the fields into a record buffer.
class FeldSchreiber {
 public:
  explicit FeldSchreiber(std::uint8_t* b) : b_(b) {}
  void Text(std::size_t ofs, std::size_t breite, const std::string& s) const { SchreibeText(b_ + ofs, breite, s); }
  void Int16(std::size_t ofs, std::int16_t v) const { SchreibeInt16(b_ + ofs, v); }
  void Byte(std::size_t ofs, std::uint8_t v) const { b_[ofs] = v; }
  void Zeichen(std::size_t ofs, char v) const { b_[ofs] = static_cast<std::uint8_t>(v); }
  void Wahrheit(std::size_t ofs, bool v) const { b_[ofs] = v ? 1 : 0; }
  template <std::size_t N>
  void Roh(std::size_t ofs, const std::array<std::uint8_t, N>& v) const { std::memcpy(b_ + ofs, v.data(), N); }

 private:
  std::uint8_t* b_;
};

// A buffer of the wrong size (which the record file never hands out) is an error, not a
// read past its end.
template <class Satz>
Satz Entpacke(std::span<const std::uint8_t> bytes) {
  if (bytes.size() != Satz::Groesse) throw std::length_error("Datensatz hat die falsche Größe");
  Satz satz;
  Satz::Felder(satz, FeldLeser(bytes.data()));
  return satz;
}

// Writes the record into the Satz::Groesse bytes at ziel; bytes no field covers stay.
template <class Satz>
void VerpackeIn(const Satz& satz, std::uint8_t* ziel) {
  Satz::Felder(satz, FeldSchreiber(ziel));
}

template <class Satz>
Bytefolge Verpacke(const Satz& satz) {
  Bytefolge bytes(Satz::Groesse, 0);
  VerpackeIn(satz, bytes.data());
  return bytes;
}

}  // namespace basis
