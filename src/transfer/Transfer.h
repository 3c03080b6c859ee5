#pragma once
// The transfer as the core sees it: the counts and fees the dialog shows, its texts,
// the remarks file and the whole output sequence of OK. The dialog and transfer-export
// both run it; printing comes in as a callback, since the core draws nothing.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "transfer/Transferzustand.h"

// Resets counts, fees and counters and counts the filled slots of every entry record (deleted and
// incomplete records included) with their fees from MeldGeld.Dat; the total starts at
// the flat fee. Each sum is formed in extended precision and stored as a 6-byte real.
void ZaehleMeldungen(Transferzustand& zustand);

// Whether the letter is one of the three languages; the dialogs leave their texts empty otherwise.
bool BekannteSprache(char sprache);

// The total with two decimals in a field of 10, a decimal comma for 'D' and 'F'.
std::string Betragstext(const Real48& betrag, char sprache);

// The six lines of the summary memo; six empty lines for an unknown language.
std::array<std::string, 6> Angaben(const Transferzustand& zustand, char sprache);

// The captions of the declaration labels Versicherung1 .. Versicherung5.
const std::array<std::string, 5>& Versicherungstexte(char sprache);

// Remarks: at most 10 lines of at most 90 characters.
inline constexpr std::size_t BemerkungszeilenHoechstens = 10;
inline constexpr std::size_t BemerkungslaengeHoechstens = 90;
std::vector<std::string> Begrenzt(std::vector<std::string> zeilen);
// Bemerk.Dat: lines ended by CR LF (a bare LF is accepted when reading).
std::vector<std::string> LiesBemerkungen();
void SchreibeBemerkungen(const std::vector<std::string>& zeilen);

// Prints copy k of n: the entry form, then the entry list.
using Druckfunktion = std::function<void(int k, int n)>;

// Told after each step of the transfer how many of its steps are done.
using Fortschrittsfunktion = std::function<void(int erledigt, int gesamt)>;

// OK of the transfer dialog: export folder and names, the RTF form and list, the entry
// file (and the entry list of format 7 where the folder was made from a definition list
// or the state asks for it: it goes into the archive last and stays loose in Export,
// named in Format7Datei), the final document names, the printed copies (the PDF files of
// earlier copies go first), the archive (then the loose files go), the remarks. The state
// must hold the counts, remarks and declarations.
// Any failure throws and leaves what was written so far; the loose files are deleted
// only once the archive is complete. Returns the archive's path.
// The steps are counted for `fortschritt`: five before printing, one per copy, the
// archive and the remarks.
std::string FuehreTransferDurch(Transferzustand& zustand, int kopien, const Druckfunktion& drucke,
                                const Fortschrittsfunktion& fortschritt = {});
