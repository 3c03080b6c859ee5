#pragma once
// The program's emblem: a frame and the block letters "OT" made of filled rectangles, in
// a box 440 units wide and 187 high (the printed documents' units of 1/300 inch). The
// printed pages and the RTF documents draw it from this one description.

#include <vector>

namespace rtf {

struct EmblemRechteck {
  int links, oben, rechts, unten;
};

inline constexpr int EmblemBreite = 440;
inline constexpr int EmblemHoehe = 187;

const std::vector<EmblemRechteck>& EmblemRechtecke();

}  // namespace rtf
