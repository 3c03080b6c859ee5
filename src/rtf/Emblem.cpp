/*
 * Builds the emblem's rectangle list on the first call and hands out a reference to that same
 * constant list from then on.
 */
#include "rtf/Emblem.h"

namespace rtf {

const std::vector<EmblemRechteck>& EmblemRechtecke() {
  static const std::vector<EmblemRechteck> rechtecke = {
      // frame
      {0, 0, 440, 12}, {0, 175, 440, 187}, {0, 0, 12, 187}, {428, 0, 440, 187},
      // O
      {120, 35, 200, 55}, {120, 132, 200, 152}, {120, 35, 140, 152}, {180, 35, 200, 152},
      // T
      {240, 35, 320, 55}, {270, 35, 290, 152},
  };
  return rechtecke;
}

}  // namespace rtf
