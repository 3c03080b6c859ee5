/*
 * Converts text between UTF-8 and Windows-1252, one character at a time by way of its Unicode code
 * point. Both directions share one table for the bytes 0x80 to 0x9F: decoding a byte indexes it,
 * encoding a code point searches it. The euro sign, for instance, passes through as E2 82 AC,
 * 0x20AC and byte 0x80.
 */
#include "basis/Win1252.h"

#include <array>

namespace basis {

namespace {

// Bytes 0x80 to 0x9F; the rest of the set equals Latin-1.
constexpr std::array<char32_t, 32> obereSteuerzeichen = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

// Decodes one UTF-8 sequence starting at i; advances i. Malformed input gives U+FFFD.
char32_t NaechstesZeichen(std::string_view s, std::size_t& i) {
  const auto b = static_cast<unsigned char>(s[i++]);
  if (b < 0x80) return b;
  int folge = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : -1;
  if (folge < 0) return 0xFFFD;
  // The mask keeps the payload bits of the lead byte: 0x1F, 0x0F or 0x07. For E2 82 AC, z becomes
  // 0x2, then 0x82, then 0x20AC.
  char32_t z = b & (0x3F >> folge);
  for (int k = 0; k < folge; ++k) {
    // The offending byte is not consumed, so it starts the next character: C3 41 gives U+FFFD and
    // then A.
    if (i >= s.size() || (static_cast<unsigned char>(s[i]) & 0xC0) != 0x80) return 0xFFFD;
    z = (z << 6) | (static_cast<unsigned char>(s[i++]) & 0x3F);
  }
  return z;
}

// Three bytes are enough, since the highest code point ZeichenAus1252 yields is 0x2122.
void HaengeUtf8An(std::string& aus, char32_t z) {
  if (z < 0x80) {
    aus += static_cast<char>(z);
  } else if (z < 0x800) {
    aus += static_cast<char>(0xC0 | (z >> 6));
    aus += static_cast<char>(0x80 | (z & 0x3F));
  } else {
    aus += static_cast<char>(0xE0 | (z >> 12));
    aus += static_cast<char>(0x80 | ((z >> 6) & 0x3F));
    aus += static_cast<char>(0x80 | (z & 0x3F));
  }
}

}  // namespace

char32_t ZeichenAus1252(unsigned char byte) {
  if (byte >= 0x80 && byte < 0xA0) return obereSteuerzeichen[byte - 0x80];
  return byte;
}

std::optional<unsigned char> ByteIn1252(char32_t zeichen) {
  // Code points 0x80 to 0x9F have to go through the table: 0x81 is found there, 0x80 is not and
  // gives nothing.
  if (zeichen < 0x80 || (zeichen >= 0xA0 && zeichen <= 0xFF)) return static_cast<unsigned char>(zeichen);
  for (std::size_t k = 0; k < obereSteuerzeichen.size(); ++k)
    if (obereSteuerzeichen[k] == zeichen) return static_cast<unsigned char>(0x80 + k);
  return std::nullopt;
}

std::string Win1252(std::string_view utf8) {
  std::string aus;
  aus.reserve(utf8.size());
  for (std::size_t i = 0; i < utf8.size();) {
    const auto byte = ByteIn1252(NaechstesZeichen(utf8, i));
    aus += byte ? static_cast<char>(*byte) : '?';
  }
  return aus;
}

std::string Utf8(std::string_view win1252) {
  std::string aus;
  aus.reserve(win1252.size() + win1252.size() / 4);
  for (char c : win1252) HaengeUtf8An(aus, ZeichenAus1252(static_cast<unsigned char>(c)));
  return aus;
}

}  // namespace basis
