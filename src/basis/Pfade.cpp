/*
 * Goes through std::u8string both ways, because std::filesystem takes char8_t text as UTF-8 on
 * every platform.
 */
#include "basis/Pfade.h"

namespace basis {

std::filesystem::path PfadAusUtf8(std::string_view utf8) {
  return std::filesystem::path(std::u8string(utf8.begin(), utf8.end()));
}

std::string PfadAlsUtf8(const std::filesystem::path& pfad) {
  const std::u8string text = pfad.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace basis
