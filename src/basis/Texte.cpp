/*
 * Trims, cuts, pads and compares strings in which one byte is one character, as Windows-1252 has
 * it. The functions take views, hand back new strings and keep no state between calls. The
 * comparison without regard to case rests on the folding of a single letter, and the integer
 * parser on the trimming.
 */
#include "basis/Texte.h"

#include <algorithm>
#include <charconv>

namespace basis {

std::string Trimme(std::string_view text) {
  const auto anfang = text.find_first_not_of(' ');
  if (anfang == std::string_view::npos) return {};
  const auto ende = text.find_last_not_of(' ');
  return std::string(text.substr(anfang, ende - anfang + 1));
}

std::string Kopie(std::string_view text, std::size_t pos, std::size_t anzahl) {
  // Position 0 counts as 1, which keeps pos - 1 below from wrapping around.
  if (pos < 1) pos = 1;
  if (pos > text.size()) return {};
  return std::string(text.substr(pos - 1, anzahl));
}

std::string LinksAuffuellen(std::string_view text, std::size_t breite) {
  if (text.size() >= breite) return std::string(text);
  return std::string(breite - text.size(), ' ') + std::string(text);
}

std::string RechtsAuffuellen(std::string_view text, std::size_t breite) {
  std::string aus(text);
  if (aus.size() < breite) aus.append(breite - aus.size(), ' ');
  return aus;
}

std::string OhneSteuerzeichen(std::string_view text) {
  std::string aus(text);
  for (char& c : aus)
    if (static_cast<unsigned char>(c) < 32) c = ' ';
  return aus;
}

std::string Gekuerzt(std::string_view text, std::size_t breite) { return std::string(text.substr(0, breite)); }

char GrossBuchstabe1252(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 32);
  // à..þ except ÷ map to À..Þ; š œ ž ÿ to Š Œ Ž Ÿ.
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 32);
  // These three lie 16 above their capitals, not 32: 0x9A becomes 0x8A.
  if (b == 0x9A || b == 0x9C || b == 0x9E) return static_cast<char>(b - 16);
  // Taking off 32 would give 0xDF, the ß, so ÿ has its own line.
  if (b == 0xFF) return static_cast<char>(0x9F);
  return c;
}

bool GleichOhneGrossKlein(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (GrossBuchstabe1252(a[i]) != GrossBuchstabe1252(b[i])) return false;
  return true;
}

bool AlsGanzzahl(std::string_view text, long& wert) {
  const std::string t = Trimme(text);
  std::string_view z = t;
  // std::from_chars takes a minus sign but no plus.
  if (!z.empty() && z.front() == '+') z.remove_prefix(1);
  if (z.empty()) return false;
  const auto [ende, fehler] = std::from_chars(z.data(), z.data() + z.size(), wert);
  // The whole text must be used up: "12a" is refused, though wert already holds 12 then.
  return fehler == std::errc() && ende == z.data() + z.size();
}

}  // namespace basis
