/*
 * Measures text by a fixed table of Arial widths, without asking for an installed font.
 * ArialBreite adds up the widths, and Eingepasst cuts a text where the next character would pass
 * the limit; both look up each byte through Zeichenbreite.
 */
#include "rtf/Schriftbreite.h"

#include <array>

namespace rtf {

namespace {

// Codes 32 to 255; the codes Windows-1252 leaves free have the width of the missing glyph.
constexpr std::array<short, 224> Breiten = {
    278, 278, 355, 556, 556, 889,  667, 191, 333, 333,  389, 584, 278, 333, 278, 278,   //
    556, 556, 556, 556, 556, 556,  556, 556, 556, 556,  278, 278, 584, 584, 584, 556,   //
    1015, 667, 667, 722, 722, 667, 611, 778, 722, 278,  500, 667, 556, 833, 722, 778,   //
    667, 778, 722, 667, 611, 722,  667, 944, 667, 667,  611, 278, 278, 278, 469, 556,   //
    333, 556, 556, 500, 556, 556,  278, 556, 556, 222,  222, 500, 222, 833, 556, 556,   //
    556, 556, 333, 500, 278, 556,  500, 722, 500, 500,  500, 334, 260, 334, 584, 365,   //
    556, 365, 222, 556, 333, 1000, 556, 556, 333, 1000, 667, 333, 1000, 365, 611, 365,  //
    365, 222, 222, 333, 333, 350,  556, 1000, 333, 1000, 500, 333, 944, 365, 500, 667,  //
    278, 333, 556, 556, 556, 556,  260, 556, 333, 737,  370, 556, 584, 333, 737, 552,   //
    400, 549, 333, 333, 333, 576,  537, 278, 333, 333,  365, 556, 834, 834, 834, 611,   //
    667, 667, 667, 667, 667, 667,  1000, 722, 667, 667, 667, 667, 278, 278, 278, 278,   //
    722, 722, 778, 778, 778, 778,  778, 584, 778, 722,  722, 722, 722, 667, 667, 611,   //
    556, 556, 556, 556, 556, 556,  889, 500, 556, 556,  556, 556, 278, 278, 278, 278,   //
    556, 556, 556, 556, 556, 556,  556, 549, 611, 556,  556, 556, 556, 500, 556, 500,   //
};

long Zeichenbreite(char c) {
  // Where char is signed, bytes from 128 on would give a negative index. Byte 228 becomes index
  // 196, width 556.
  const auto code = static_cast<unsigned char>(c);
  return code < 32 ? Breiten[0] : Breiten[code - 32];
}

}  // namespace

long ArialBreite(std::string_view text) {
  long breite = 0;
  for (char c : text) breite += Zeichenbreite(c);
  return breite;
}

// A point is 20 twips: a text of b thousandths of an em at p points is b * p * 20 / 1000 twips wide.
std::string Eingepasst(std::string_view text, long twips, int punkte) {
  long breite = 0;
  std::size_t laenge = 0;
  // Both sides are multiplied out, so no division rounds. For "ABA" in 300 twips at 9 pt, "AB"
  // gives 1334 * 180 = 240120, within 300000; the third letter makes 360180 and is dropped. A
  // limit of zero or less yields an empty text.
  while (laenge < text.size() && (breite + Zeichenbreite(text[laenge])) * punkte * 20 <= twips * 1000)
    breite += Zeichenbreite(text[laenge++]);
  return std::string(text.substr(0, laenge));
}

}  // namespace rtf
