#pragma once
// The emblem as a Windows metafile (no placeable header, as \wmetafile8 expects): the
// rectangles of the shared emblem description, filled black, in its own 440 x 187 units.

#include <cstdint>
#include <vector>

namespace rtf {

std::vector<std::uint8_t> EmblemMetadatei();

}  // namespace rtf
