#pragma once
// The Zip archive the club sends: a standard Zip file, deflate level 6, every entry
// under its bare file name.

#include <string>
#include <string_view>
#include <vector>

namespace transfer {

// An entry: its bare file name and its bytes.
struct Archivdatei {
  std::string name;
  std::string_view inhalt;
};

// The bytes of an archive of exactly these entries, in their order, packed in memory; a
// failure of the packing throws std::runtime_error.
std::string Archivinhalt(const std::vector<Archivdatei>& dateien);

}  // namespace transfer
