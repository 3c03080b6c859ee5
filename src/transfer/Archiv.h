#pragma once
// The Zip archive the club sends: a standard Zip file, deflate level 6, every entry
// under its bare file name.

#include <string>
#include <vector>

// Writes a new archive of the files beside the target and renames it over an older
// archive, so that it holds exactly these files; on any failure the older archive and
// the files stay as they were and std::system_error says why.
void SchreibeArchiv(const std::string& archivpfad, const std::vector<std::string>& dateien);
