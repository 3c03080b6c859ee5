#pragma once
// The entry list as RTF documents, one for each page of the list's plan, each with the
// full header ("Seite n von m").

#include <string>
#include <vector>

#include "transfer/Meldestand.h"
#include "transfer/Seitenplan.h"

namespace rtf {

// The documents' bytes, page 1 first.
std::vector<std::string> Meldeliste(const transfer::Meldestand& stand, const transfer::Seitenplan& plan);

}  // namespace rtf
