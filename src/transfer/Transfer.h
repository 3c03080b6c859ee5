#pragma once
// The transfer as the core sees it: the counts and fees the dialog shows, its texts,
// the remarks file and the whole output sequence of OK. The dialog and transfer-export
// both run it on the meet folder they loaded; printing comes in as a callback, since the
// core draws nothing.

#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "transfer/Meldestand.h"
#include "transfer/Seitenplan.h"

namespace transfer {

// Whether the letter is one of the three languages; the dialogs leave their texts empty otherwise.
bool BekannteSprache(char sprache);

// The total with two decimals in a field of 10, a decimal comma for 'D' and 'F'.
std::string Betragstext(const basis::Real48& betrag, char sprache);
// An amount of the entry form, printed and RTF alike: two decimals and a decimal point in
// every language, in a field of 10, then " Euro".
std::string Formularbetrag(const basis::Real48& betrag);

// The rows of starts and fees of the entry form, printed and RTF alike: count, caption in
// German and in English and French, amount. The starts, the flat fee, and the fees per
// swimmer and per section where the meet charges them.
struct Gebuehrenzeile {
  std::string Anzahl;
  const char *Deutsch, *EnglischFranzoesisch;  // Windows-1252
  basis::Real48 Betrag;
};
std::vector<Gebuehrenzeile> Gebuehrenzeilen(const Meldezahlen& zahlen);
// The note of a team fee the total leaves out, in three lines (German; English and French;
// "not included"); none without such a fee.
std::vector<std::string> Mannschaftshinweis(const Meldezahlen& zahlen);

// The six lines of the summary memo; six empty lines for an unknown language.
std::array<std::string, 6> Angaben(const Meldezahlen& zahlen, char sprache);

// The captions of the declaration labels Versicherung1 .. Versicherung5.
const std::array<std::string, 5>& Versicherungstexte(char sprache);

// Remarks: at most 10 lines of at most 90 characters.
inline constexpr std::size_t BemerkungszeilenHoechstens = 10;
inline constexpr std::size_t BemerkungslaengeHoechstens = 90;
std::vector<std::string> Begrenzt(std::vector<std::string> zeilen);
// Bemerk.Dat of the meet folder: lines ended by CR LF (a bare LF is accepted when reading);
// saved only where it changes.
std::vector<std::string> LiesBemerkungen(const std::filesystem::path& ordner);
void SchreibeBemerkungen(const std::filesystem::path& ordner, const std::vector<std::string>& zeilen);

// Where a printer that writes PDF files leaves each printed document: under its name in
// Export, with the transfer's other outputs once all of them are ready.
using Druckablage = std::function<void(const std::string& name, std::string_view pdf)>;
// Prints copy k of n: the entry form, then the entry list on the pages planned.
using Druckfunktion = std::function<void(int k, int n, const Seitenplan& plan, const Druckablage& ablage)>;
// No printing, for transfer-export without --pdf and the benchmark.
inline const Druckfunktion OhneDruck = [](int, int, const Seitenplan&, const Druckablage&) {};

// Told after each step of the transfer how many of its steps are done.
using Fortschrittsfunktion = std::function<void(int erledigt, int gesamt)>;

// What the program says at its next start of a transfer that did not finish, in the
// language (Windows-1252, lines separated by line feeds).
std::string UnfertigText(char sprache);

struct Transferergebnis {
  std::filesystem::path Archiv;      // its path
  std::filesystem::path Meldeliste;  // the club's entry list left in Export, or empty
  int Meldelistenformat = 0;         // its format, 7 or 8
};

// OK of the transfer dialog on the loaded folder: the remarks of the loaded meet into
// Bemerk.Dat, then the Export folder; the entry file, the entry form and the list pages
// under their final names go from memory into the archive (with the club's entry list in
// the format of dsv7::Meldelistenformat, where the folder was made from a definition list
// or `format` asks for one: it goes into the archive last and stays loose in Export), and
// the copies are printed. Export changes only once every output is ready beside its name:
// the PDF copies and the loose entry list of an earlier transfer go, the new ones and the
// archive take their places. The note UnfertigVermerk in Export, made before the remarks
// are saved, says that Export is changing (an Aenderungsvermerk).
// Any failure throws: before Export changes it holds what it held; later, the note stays.
// The steps are counted for `fortschritt`: the remarks, the entry file, the form, the
// list, one per copy, and the archive with the other files put in place.
Transferergebnis FuehreTransferDurch(const Meldestand& stand, int kopien, int format, const Druckfunktion& drucke,
                                     const Fortschrittsfunktion& fortschritt = {});

}  // namespace transfer
