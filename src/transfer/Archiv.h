#pragma once
// The Zip archive the club sends: a standard Zip file, deflate level 6, every entry
// under its bare file name.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

// An entry: its bare file name and its bytes.
struct Archivdatei {
  std::string name;
  std::string_view inhalt;
};

// Saves a new archive of exactly these entries, in their order, under the path (written
// beside it and renamed over an older archive); on any failure the older archive stays as
// it was, and Dateifehler (a file step) or std::runtime_error (the packing) says why.
void SchreibeArchiv(const std::filesystem::path& archivpfad, const std::vector<Archivdatei>& dateien);

}  // namespace transfer
