#pragma once
// The transfer as the core sees it: the whole output sequence of OK. The dialog and
// transfer-export both run it on the meet folder they loaded; printing comes in as a
// callback, since the core draws nothing.

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "basis/Sprache.h"
#include "meldestand/Meldestand.h"
#include "meldestand/Seitenplan.h"

namespace transfer {

// Where a printer that writes PDF files leaves each printed document: under its name in
// Export, with the transfer's other outputs once all of them are ready.
using Druckablage = std::function<void(const std::string& name, std::string_view pdf)>;
// Prints copy k of n: the entry form, then the entry list on the pages planned.
using Druckfunktion = std::function<void(int k, int n, const meldestand::Seitenplan& plan, const Druckablage& ablage)>;
// No printing, for transfer-export without --pdf and the benchmark.
inline const Druckfunktion OhneDruck = [](int, int, const meldestand::Seitenplan&, const Druckablage&) {};

// Told after each step of the transfer how many of its steps are done.
using Fortschrittsfunktion = std::function<void(int erledigt, int gesamt)>;

// What the program says at its next start of a transfer that did not finish, in the
// language (Windows-1252, lines separated by line feeds).
std::string UnfertigText(basis::Sprache sprache);

struct Transferergebnis {
  std::filesystem::path Archiv;      // its path
  std::filesystem::path Meldeliste;  // the club's entry list left in Export, or empty
  int Meldelistenformat = 0;         // its format, 7 or 8
};

// OK of the transfer dialog on the loaded folder: the remarks of the loaded meet into
// Bemerk.Dat, then the Export folder; the entry file, the entry form and the list pages
// under their final names go from memory into the archive (with the club's entry list in
// the format of vereinsmeldeliste::Meldelistenformat, where the folder was made from a
// definition list or `format` asks for one: it goes into the archive last and stays loose
// in Export), and the copies are printed. Export changes only once every output is ready beside its name:
// the PDF copies and the loose entry list of an earlier transfer go, the new ones and the
// archive take their places. The note UnfertigVermerk in Export, made before the remarks
// are saved, says that Export is changing (an Aenderungsvermerk).
// Any failure throws: before Export changes it holds what it held; later, the note stays.
// The steps are counted for `fortschritt`: the remarks, the entry file, the form, the
// list, one per copy, and the archive with the other files put in place.
Transferergebnis FuehreTransferDurch(const meldestand::Meldestand& stand, int kopien, int format,
                                     const Druckfunktion& drucke, const Fortschrittsfunktion& fortschritt = {});

}  // namespace transfer
