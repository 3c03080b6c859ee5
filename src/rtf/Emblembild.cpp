#include "rtf/Emblembild.h"

#include <algorithm>
#include <initializer_list>

#include "rtf/Emblem.h"

namespace rtf {

namespace {

// One metafile record: size in 16-bit words, function number, parameters.
struct Satz {
  std::uint16_t funktion;
  std::vector<std::uint16_t> parameter;
  std::uint32_t Worte() const { return 3 + static_cast<std::uint32_t>(parameter.size()); }
};

void Wort(std::vector<std::uint8_t>& b, std::uint16_t w) {
  b.push_back(static_cast<std::uint8_t>(w));
  b.push_back(static_cast<std::uint8_t>(w >> 8));
}

void Doppelwort(std::vector<std::uint8_t>& b, std::uint32_t d) {
  Wort(b, static_cast<std::uint16_t>(d));
  Wort(b, static_cast<std::uint16_t>(d >> 16));
}

std::uint16_t W(int wert) { return static_cast<std::uint16_t>(wert); }

std::vector<Satz> Saetze() {
  constexpr std::uint16_t SetMapMode = 0x0103, SetWindowOrg = 0x020B, SetWindowExt = 0x020C,
                          CreatePenIndirect = 0x02FA, CreateBrushIndirect = 0x02FC, SelectObject = 0x012D,
                          Rectangle = 0x041B, DeleteObject = 0x01F0, Eof = 0x0000;
  constexpr std::uint16_t Anisotrop = 8, VollerStift = 0, VollerPinsel = 0;
  // Parameters of the coordinate records come in reverse order (y before x).
  std::vector<Satz> s = {
      {SetMapMode, {Anisotrop}},
      {SetWindowOrg, {0, 0}},
      {SetWindowExt, {W(EmblemHoehe), W(EmblemBreite)}},
      {CreatePenIndirect, {VollerStift, 1, 0, 0, 0}},      // style, width (x, y), colour black
      {CreateBrushIndirect, {VollerPinsel, 0, 0, 0}},      // style, colour black, hatch
      {SelectObject, {0}},
      {SelectObject, {1}},
  };
  for (const EmblemRechteck& r : EmblemRechtecke())
    s.push_back({Rectangle, {W(r.unten), W(r.rechts), W(r.oben), W(r.links)}});
  s.push_back({DeleteObject, {1}});
  s.push_back({DeleteObject, {0}});
  s.push_back({Eof, {}});
  return s;
}

}  // namespace

std::vector<std::uint8_t> EmblemMetadatei() {
  const std::vector<Satz> saetze = Saetze();
  std::uint32_t worte = 9, groesster = 0;
  for (const Satz& s : saetze) {
    worte += s.Worte();
    groesster = std::max(groesster, s.Worte());
  }
  std::vector<std::uint8_t> b;
  Wort(b, 1);       // in memory
  Wort(b, 9);       // header size in words
  Wort(b, 0x0300);  // Windows 3.0 metafile
  Doppelwort(b, worte);
  Wort(b, 2);       // objects: pen and brush
  Doppelwort(b, groesster);
  Wort(b, 0);
  for (const Satz& s : saetze) {
    Doppelwort(b, s.Worte());
    Wort(b, s.funktion);
    for (std::uint16_t p : s.parameter) Wort(b, p);
  }
  return b;
}

}  // namespace rtf
