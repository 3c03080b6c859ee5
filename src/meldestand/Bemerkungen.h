#pragma once
// Bemerk.Dat, the remarks for the organizer the transfer keeps for the next one.

#include <filesystem>
#include <string>
#include <vector>

namespace meldestand {

// Remarks: at most 10 lines of at most 90 characters.
inline constexpr std::size_t BemerkungszeilenHoechstens = 10;
inline constexpr std::size_t BemerkungslaengeHoechstens = 90;
std::vector<std::string> Begrenzt(std::vector<std::string> zeilen);
// Bemerk.Dat of the meet folder: lines ended by CR LF (a bare LF is accepted when reading);
// saved only where it changes.
std::vector<std::string> LiesBemerkungen(const std::filesystem::path& ordner);
void SchreibeBemerkungen(const std::filesystem::path& ordner, const std::vector<std::string>& zeilen);

}  // namespace meldestand
