#pragma once
// The fuzz targets' meet folder: one temporary program folder per process (in memory
// where the system offers it), emptied before each input.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The files an input may carry, by their index in the input.
inline constexpr std::string_view Fuzzdateien[] = {"Veranst.Tit", "WkTitel.Dat", "MeldGeld.Dat", "M_Verein.dat",
                                                   "EMeldung.Dat", "SMeldung.Dat", "Kari.Dat", "Bemerk.Dat"};
inline constexpr std::size_t AnzahlFuzzdateien = std::size(Fuzzdateien);

// Creates the folder on first use, removes everything in it and makes it the program folder.
const std::string& LeererProgrammordner();
void SchreibeFuzzdatei(std::string_view name, std::string_view inhalt);

// A whole meet folder in one input: parts of [file index][length, 2 bytes LE][content].
// A part cut short by the end of the input takes what is left; an index beyond the
// list is taken modulo its size; a later part of the same file replaces the earlier.
struct Fuzzteil {
  std::size_t datei;
  std::string inhalt;
};
std::vector<Fuzzteil> ZerlegeOrdner(const std::uint8_t* daten, std::size_t groesse);
std::string PackeOrdner(const std::vector<Fuzzteil>& teile);

// Runs one step on fuzzed files. Bad content may end it the ways the program reports to
// the user: std::system_error (a read past the end, a missing file), std::range_error of a
// fee sum beyond the 6-byte real, std::invalid_argument of a number that is not one.
// Any other exception escapes and counts as a finding.
void Erwartet(const std::function<void()>& schritt);
