#pragma once
// The sort keys of the entry records and the sorted rewrite of an entry file when the
// entry dialog closes.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "basis/Sortierfolge.h"
#include "entries/Meldedatensaetze.h"

namespace entries {

// The key of a live record at its position: the fields joined without a separator, a
// tab, the position in decimal.
std::string Sortierschluessel(const EinzelDatensatz& satz, std::size_t position);
std::string Sortierschluessel(const StaffelDatensatz& satz, std::size_t position);

// Rewrites EMeldung.Dat / SMeldung.Dat at the path: record 0 as it is, then the live
// records (SatzNr 1 or more) in key order, numbered 1 to n; deleted records are left out.
// The new file is written beside the old one and renamed over it in one step, so a failure
// leaves one of the two whole.
void SortiereEinzelmeldungen(const std::filesystem::path& pfad);
void SortiereStaffelmeldungen(const std::filesystem::path& pfad);

// A record saved into the sorted rewrite: it replaces record position, or is appended
// when position is the record count, before the file is sorted (saving as the dialog
// closes and sorting are one write).
template <class Satz>
struct Neuer {
  std::size_t position;
  const Satz& satz;
};

// The sorted rewrite of the entry file at the path, with the record put in first when
// there is one.
template <class Satz>
void SortiereMeldungen(const std::filesystem::path& pfad, const std::optional<Neuer<Satz>>& neu);

// The sorted rewrite as the entry dialog closes without saving into it, for the entry
// file at the path whose records are bestand (index = position), in step with the file.
// Where the file is in sorted form already (every record after record 0 live, numbered
// by its position, in key order), it is left as it is: nothing written, nothing flushed.
template <class Satz>
void SortiereWennNoetig(const std::filesystem::path& pfad, const std::vector<Satz>& bestand);

}  // namespace entries
