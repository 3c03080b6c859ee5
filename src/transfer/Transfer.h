#pragma once
// The transfer as the core sees it: the whole output sequence of OK. The dialog and
// transfer-export both run it on the meet folder they loaded; printing comes in as a
// callback, since the core draws nothing.

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "meldestand/Meldestand.h"
#include "meldestand/Seitenplan.h"

namespace transfer {

// Prints copy k of n: the entry form, then the entry list on the pages planned.
using Druckfunktion = std::function<void(int k, int n, const meldestand::Seitenplan& plan)>;

// Told after each step of the transfer how many of its steps are done.
using Fortschrittsfunktion = std::function<void(int erledigt, int gesamt)>;

struct Transferergebnis {
  std::filesystem::path Archiv;      // its path
  std::filesystem::path Meldeliste;  // the club's entry list left in Export, or empty
  int Meldelistenformat = 0;         // its format, 7 or 8
};

// OK of the transfer dialog on the loaded folder: the Export folder, the entry file, the
// entry form and the list pages under their final names (and the club's entry list in the
// format of vereinsmeldeliste::Meldelistenformat, where the folder was made from a definition list or
// `format` asks for one: it goes into the archive last and stays loose in Export), the
// printed copies (the PDF files of earlier copies go first), the archive (then the loose
// files go), the remarks of the loaded meet into Bemerk.Dat.
// Any failure throws and leaves what was written so far; the loose files are deleted
// only once the archive is complete.
// The steps are counted for `fortschritt`: the entry file, the form, the list, one per
// copy, the archive and the remarks.
Transferergebnis FuehreTransferDurch(const meldestand::Meldestand& stand, int kopien, int format, const Druckfunktion& drucke,
                                     const Fortschrittsfunktion& fortschritt = {});

}  // namespace transfer
