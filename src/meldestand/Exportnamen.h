#pragma once
// The Export folder and the names of everything a transfer leaves there.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "meldestand/Meldestand.h"

namespace meldestand {

inline constexpr std::size_t BasisnameLaenge = 150;

// The text with blanks dropped and the umlauts and ß spelled out (Ä as Ae, ß as ss).
std::string Umschrieben(const std::string& text);

// "yymmdd-" from the last event's date, the venue, "-Me-" and the club name, with
// blanks dropped, umlauts and ß spelled out and everything else outside
// "-", ".", "_", 0-9, A-Z, a-z turned into "_"; at most 150 characters.
std::string Basisname(const std::string& datum, const std::string& ort, const std::string& vereinsname);
// The base name of the loaded meet: from the date of the last event record (record 0 where
// there is no event), the venue and the entering club's name.
std::string Basisname(const Meldestand& stand);
// The base name after its first "-Me-".
std::string Vereinsteil(const std::string& basisname);

// The meet folder's Export, and a file in it, by the one rule for every name (FindeDatei):
// an "export" that is there is used rather than a second folder made.
std::filesystem::path Exportordner(const std::filesystem::path& ordner);
std::filesystem::path Exportpfad(const std::filesystem::path& ordner, const std::string& name);

// The names of the documents in Export and in the archive.
std::string MeldebogenName(const std::string& vereinsteil);
std::string ListenName(const std::string& vereinsteil, int nummer);
std::string MeldedateiName(const std::string& basisname);  // base name + ".DSV"
std::string ArchivName(const std::string& basisname);      // base name + ".Zip"

// The printed documents, as their print jobs and PDF files are named.
inline constexpr const char* MeldebogenDruck = "Meldebogen";
inline constexpr const char* MeldelisteDruck = "Meldeliste";
// The PDF file of a printed copy where there is no printer: "Meldebogen_2.pdf".
std::string DruckdateiName(const std::string& dokument, int kopie);
// The entry list of format 7 or 8 ends in this and its format's digit.
inline constexpr std::string_view Meldelistenendung = "-Me.DSV";
// Whether the name ends as an entry list's does, in either format.
bool IstMeldelistenname(std::string_view name);
// Removes the loose files an earlier transfer left beside its archive, the PDF files of the
// copies it printed and its entry list (format 7 or 8), so that Export never mixes the
// files of two transfers. Only these names are touched, and only regular files.
void LoescheFruehereLoseDateien(const std::filesystem::path& ordner);

// The note in Export while a transfer changes what Export holds; the user who looks into
// the folder reads in it that its files do not belong together.
inline constexpr const char* UnfertigVermerk = "TRANSFER_NICHT_BEENDET.txt";
// Whether the last transfer left its note: it did not finish.
bool TransferUnfertig(const std::filesystem::path& ordner);

}  // namespace meldestand
