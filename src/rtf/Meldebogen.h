#pragma once
// The entry form as an RTF document.

#include <string>

#include "meldestand/Meldestand.h"

namespace rtf {

// The document's bytes: recipient and sender, the meet, the files of the transfer, the
// starts with their fees, the remarks and declarations, date and signature.
std::string Meldebogen(const meldestand::Meldestand& stand);

}  // namespace rtf
