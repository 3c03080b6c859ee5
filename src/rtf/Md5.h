#pragma once
// MD5 digest, used as the identifier of the emblem picture in the RTF documents.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace rtf {

std::array<std::uint8_t, 16> Md5(const std::vector<std::uint8_t>& daten);

// The digest as 32 lower-case hexadecimal digits.
std::string Md5Hex(const std::vector<std::uint8_t>& daten);

}  // namespace rtf
