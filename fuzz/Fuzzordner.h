#pragma once
// The fuzz targets' meet folder: one temporary program folder per process (in memory
// where the system offers it), emptied before each input.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The files an input may carry, by their index in the input; a folder input may also
// carry Export (index AnzahlFuzzdateien).
inline constexpr std::string_view Fuzzdateien[] = {"Veranst.Tit", "WkTitel.Dat", "MeldGeld.Dat", "M_Verein.dat",
                                                   "EMeldung.Dat", "SMeldung.Dat", "Kari.Dat", "Bemerk.Dat"};
inline constexpr std::size_t AnzahlFuzzdateien = std::size(Fuzzdateien);
inline constexpr std::size_t FuzzExport = AnzahlFuzzdateien;
std::string_view Fuzzname(std::size_t datei);

// What a part puts under its name: the content, or in place of the file a link to a file
// outside the meet folder that holds the content, a FIFO, or a folder.
enum class Fuzzart : std::uint8_t { Inhalt, VerweisHinaus, Fifo, Ordner };
inline constexpr std::size_t AnzahlFuzzarten = 4;

// Creates the folder (and one beside it, outside, where the links lead) on first use,
// removes everything in both and returns the first, the meet folder.
const std::string& LeererProgrammordner();
void LegeFuzzdateiAn(std::string_view name, Fuzzart art, std::string_view inhalt);
// Aborts when anything outside the meet folder was changed, added or removed.
void PruefeDraussen();

// A whole meet folder in one input: parts of [file and kind][length, 2 bytes LE][content].
// The first byte is the file index plus (AnzahlFuzzdateien + 1) times the Fuzzart, each
// taken modulo its count. A part cut short by the end of the input takes what is left; a
// later part of the same file replaces the earlier.
struct Fuzzteil {
  std::size_t datei;
  std::string inhalt;
  Fuzzart art = Fuzzart::Inhalt;
};
std::vector<Fuzzteil> ZerlegeOrdner(const std::uint8_t* daten, std::size_t groesse);
std::string PackeOrdner(const std::vector<Fuzzteil>& teile);
void LegeOrdnerAn(const std::vector<Fuzzteil>& teile);

// Runs one step on fuzzed files. Bad content may end it the ways the program reports to
// the user: std::system_error (Dateifehler: a file too short, missing, a FIFO or a link
// out of the folder), std::range_error of a
// fee sum beyond the 6-byte real, std::invalid_argument of a number that is not one.
// Any other exception escapes and counts as a finding.
void Erwartet(const std::function<void()>& schritt);
