#pragma once
// The order of sorted lists (name list, event lists, the entry files) and the sorted
// rewrite of an entry file when the entry dialog closes.

#include <string>
#include <string_view>

#include "entries/Meldedatensaetze.h"

// The text as it is compared: capitals and small letters alike, letters with accents
// or umlauts as their base letters (ä as a, ß as ss), so Müller stands among the M.
std::string Sortierform(std::string_view text);

// Byte order (unsigned) of two texts already in Sortierform.
bool FormVor(std::string_view a, std::string_view b);

// Ascending order of Sortierform, for std::sort and friends.
struct ListenVergleich {
  bool operator()(const std::string& a, const std::string& b) const;
};

// The key of a live record at its position: the fields joined without a separator, a
// tab, the position in decimal.
std::string Sortierschluessel(const EinzelDatensatz& satz, std::size_t position);
std::string Sortierschluessel(const StaffelDatensatz& satz, std::size_t position);

// Rewrites EMeldung.Dat / SMeldung.Dat: record 0 as it is, then the live records
// (SatzNr 1 or more) in key order, numbered 1 to n; deleted records are left out. The new
// file is written as EMeldung.tmp / SMeldung.tmp and renamed over the old one in one
// step, so a failure leaves one of the two whole.
void SortiereEinzelmeldungen();
void SortiereStaffelmeldungen();
