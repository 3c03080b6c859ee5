#pragma once
// The 6-byte real of the fee file: byte 0 the exponent e (bias 129, 0 means zero),
// bytes 1-5 a 39-bit fraction f, little-endian, with the sign in the top bit of byte 5.
// Value = (-1)^s x (1 + f / 2^39) x 2^(e - 129). Sums are formed in long double and
// stored back in this format, as the fee sums of the transfer are.

#include <array>
#include <cstdint>
#include <string>

namespace basis {

struct Real48 {
  std::array<std::uint8_t, 6> bytes{};

  long double Wert() const;
  // The nearest 6-byte real; std::range_error beyond its range.
  static Real48 Aus(long double wert);
  friend bool operator==(const Real48&, const Real48&) = default;
};

// a + b in extended precision, stored back in the 6-byte format.
Real48 operator+(const Real48& a, const Real48& b);
Real48 operator-(const Real48& a, const Real48& b);

// The value with exactly two decimals and a decimal point, right-aligned in breite
// characters (a longer number keeps its length).
std::string MitZweiDezimalen(const Real48& wert, int breite = 0);

}  // namespace basis
