#pragma once
// The entry file in the DSV entry-list format, version 5: Export/<base name>.DSV,
// Windows-1252, every line ended by CR LF.

#include <string>

#include "meldestand/Meldestand.h"

namespace meldedatei {

// The bytes of the whole file: the meet, its sections and events, the club, its contact,
// the officials and every swimmer and team the club enters with their starts.
std::string Meldedatei(const meldestand::Meldestand& stand);

}  // namespace meldedatei
