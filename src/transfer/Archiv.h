#pragma once
// The Zip archive the club sends: a standard Zip file, deflate level 6, every entry
// under its bare file name.

#include <string>
#include <vector>

// Saves a new archive of exactly these files under the path (written beside it and renamed
// over an older archive); on any failure the older archive and the files stay as they
// were, and Dateifehler (a file step) or std::runtime_error (the packing) says why.
void SchreibeArchiv(const std::string& archivpfad, const std::vector<std::string>& dateien);
