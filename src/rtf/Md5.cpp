/*
 * Computes an MD5 digest in memory: Md5 pads a copy of the input to whole 64-byte blocks, and
 * Block folds them one after another into four state words. Md5Hex turns the result into text.
 */
#include "rtf/Md5.h"

#include <cmath>

namespace rtf {

namespace {

// n must lie between 1 and 31, as a shift by 32 is undefined; the table below stays within 4 to
// 23.
std::uint32_t Drehe(std::uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

const std::array<int, 64> Verschiebungen = {
    7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 7, 12, 17, 22, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20, 5, 9,  14, 20,
    4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 4, 11, 16, 23, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21, 6, 10, 15, 21};

const std::array<std::uint32_t, 64>& Konstanten() {
  static const std::array<std::uint32_t, 64> k = [] {
    std::array<std::uint32_t, 64> t{};
    for (int i = 0; i < 64; ++i)
      t[i] = static_cast<std::uint32_t>(std::floor(std::fabs(std::sin(i + 1.0)) * 4294967296.0));
    return t;
  }();
  return k;
}

void Block(std::array<std::uint32_t, 4>& h, const std::uint8_t* b) {
  std::array<std::uint32_t, 16> m{};
  for (int i = 0; i < 16; ++i)
    m[i] = b[4 * i] | (b[4 * i + 1] << 8) | (b[4 * i + 2] << 16) | (std::uint32_t(b[4 * i + 3]) << 24);
  std::uint32_t a = h[0], bb = h[1], c = h[2], d = h[3];
  for (int i = 0; i < 64; ++i) {
    std::uint32_t f;
    int g;
    if (i < 16) { f = (bb & c) | (~bb & d); g = i; }
    else if (i < 32) { f = (d & bb) | (~d & c); g = (5 * i + 1) % 16; }
    else if (i < 48) { f = bb ^ c ^ d; g = (3 * i + 5) % 16; }
    else { f = c ^ (bb | ~d); g = (7 * i) % 16; }
    const std::uint32_t neu = bb + Drehe(a + f + Konstanten()[i] + m[g], Verschiebungen[i]);
    a = d; d = c; c = bb; bb = neu;
  }
  // Adding to the old state chains the blocks, so their order matters.
  h[0] += a; h[1] += bb; h[2] += c; h[3] += d;
}

}  // namespace

std::array<std::uint8_t, 16> Md5(const std::vector<std::uint8_t>& daten) {
  std::array<std::uint32_t, 4> h = {0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};
  std::vector<std::uint8_t> nachricht = daten;
  const std::uint64_t bits = std::uint64_t(daten.size()) * 8;
  // The 0x80 is added even to empty input. Zeros then leave 8 bytes for the length: 3 bytes grow
  // to 64, but 56 bytes grow to 128.
  nachricht.push_back(0x80);
  while (nachricht.size() % 64 != 56) nachricht.push_back(0);
  for (int i = 0; i < 8; ++i) nachricht.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  for (std::size_t i = 0; i < nachricht.size(); i += 64) Block(h, &nachricht[i]);
  std::array<std::uint8_t, 16> ergebnis{};
  // Low byte first: byte 5 is bits 8 to 15 of h[1].
  for (int i = 0; i < 16; ++i) ergebnis[i] = static_cast<std::uint8_t>(h[i / 4] >> (8 * (i % 4)));
  return ergebnis;
}

std::string Md5Hex(const std::vector<std::uint8_t>& daten) {
  static const char ziffern[] = "0123456789abcdef";
  std::string text;
  for (std::uint8_t b : Md5(daten)) {
    text += ziffern[b >> 4];
    text += ziffern[b & 15];
  }
  return text;
}

}  // namespace rtf
