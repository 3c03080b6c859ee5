/*
 * Converts between the 6-byte real and long double; the operators go through Wert and back through
 * Aus, so each sum is rounded to 39 fraction bits.
 */
#include "basis/Real48.h"

#include <cmath>
#include <cstdio>
#include <stdexcept>

namespace basis {

namespace {
constexpr long double zwei39 = 549755813888.0L;  // 2^39
}  // namespace

long double Real48::Wert() const {
  if (bytes[0] == 0) return 0.0L;
  std::uint64_t f = 0;
  for (int i = 5; i >= 1; --i) f = (f << 8) | bytes[i];
  // Drops the sign, which sits above the fraction in byte 5.
  f &= (std::uint64_t{1} << 39) - 1;
  const long double betrag = std::ldexp(1.0L + static_cast<long double>(f) / zwei39, bytes[0] - 129);
  return (bytes[5] & 0x80) ? -betrag : betrag;
}

Real48 Real48::Aus(long double wert) {
  Real48 r;
  if (wert == 0.0L || std::isnan(wert)) return r;
  int exponent = 0;
  const long double mantisse = std::frexp(std::fabs(wert), &exponent);  // [0.5, 1)
  // frexp gives [0.5, 1) but the format wants [1, 2), hence the doubling here and 128 instead of
  // 129 below: 2.5 is 0.625 x 2^2, so e is 130 and f is 2^37.
  auto f = static_cast<std::uint64_t>(std::llround((2.0L * mantisse - 1.0L) * zwei39));
  int e = exponent + 128;
  // Rounding can reach a full 2^39, which 39 bits cannot hold; the carry must reach the exponent
  // before the range checks.
  if (f == (std::uint64_t{1} << 39)) {
    f = 0;
    ++e;
  }
  if (e < 1) return r;  // too small for the format: zero
  if (e > 255 || std::isinf(wert)) throw std::range_error("Betrag außerhalb des Zahlenbereichs");
  r.bytes[0] = static_cast<std::uint8_t>(e);
  for (int i = 1; i <= 5; ++i, f >>= 8) r.bytes[i] = static_cast<std::uint8_t>(f & 0xFF);
  if (wert < 0) r.bytes[5] |= 0x80;
  return r;
}

Real48 operator+(const Real48& a, const Real48& b) { return Real48::Aus(a.Wert() + b.Wert()); }
Real48 operator-(const Real48& a, const Real48& b) { return Real48::Aus(a.Wert() - b.Wert()); }

std::string MitZweiDezimalen(const Real48& wert, int breite) {
  char text[80];
  std::snprintf(text, sizeof text, "%*.2Lf", breite, wert.Wert());
  return text;
}

}  // namespace basis
