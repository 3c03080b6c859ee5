#pragma once
// Windows-1252, the character set of every record, meet file and output file.

#include <optional>
#include <string>
#include <string_view>

namespace basis {

// The Unicode code point of one Windows-1252 byte (the five unassigned bytes map to
// themselves, as Windows does).
char32_t ZeichenAus1252(unsigned char byte);

// The Windows-1252 byte of a code point, or nothing when the set cannot hold it.
std::optional<unsigned char> ByteIn1252(char32_t zeichen);

// A UTF-8 text (such as a literal in this source) in Windows-1252; characters the set
// cannot hold become '?'. Meant for the program's own texts, which all fit.
std::string Win1252(std::string_view utf8);

// A Windows-1252 text as UTF-8, for terminals, logs and tests.
std::string Utf8(std::string_view win1252);

}  // namespace basis
