#include "basis/Sortierfolge.h"

#include <algorithm>

#include "basis/Texte.h"

namespace basis {

namespace {

// The base letters of the Windows-1252 letters from 0xC0 (capitals; the small ones are
// folded onto them first). "" keeps the character as it is.
const char* Grundbuchstaben(unsigned char c) {
  static const char* const tabelle[32] = {
      "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E", "E", "E", "I", "I", "I", "I",
      "D", "N", "O", "O", "O", "O", "O",  "",  "O", "U", "U", "U", "U", "Y", "TH", "SS"};
  if (c >= 0xC0 && c <= 0xDF) return tabelle[c - 0xC0];
  switch (c) {
    case 0x8A: return "S";   // Š
    case 0x8C: return "OE";  // Œ
    case 0x8E: return "Z";   // Ž
    case 0x9F: return "Y";   // Ÿ
    default: return "";
  }
}

}  // namespace

std::string Sortierform(std::string_view text) {
  std::string form;
  form.reserve(text.size());
  for (char c : text) {
    const char gross = GrossBuchstabe1252(c);
    const char* grund = Grundbuchstaben(static_cast<unsigned char>(gross));
    if (*grund) form += grund;
    else form += gross;
  }
  return form;
}

bool FormVor(std::string_view a, std::string_view b) {
  return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(), [](char x, char y) {
    return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  });
}

bool ListenVergleich::operator()(const std::string& a, const std::string& b) const {
  return FormVor(Sortierform(a), Sortierform(b));
}

}  // namespace basis
