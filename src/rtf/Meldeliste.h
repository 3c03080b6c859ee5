#pragma once
// The entry list as RTF documents, one for each page of the list's plan, each with the
// full header ("Seite n von m").

#include <string>
#include <vector>

#include "meldestand/Meldestand.h"
#include "meldestand/Seitenplan.h"

namespace rtf {

// The documents' bytes, page 1 first.
std::vector<std::string> Meldeliste(const meldestand::Meldestand& stand, const meldestand::Seitenplan& plan);

}  // namespace rtf
