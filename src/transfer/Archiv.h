#pragma once
// The Zip archive the club sends: a standard Zip file, deflate level 6, every entry
// under its bare file name.

#include <cstdint>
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

// The one file a packed list holds: a Zip archive's only entry, folders and the resource
// entries a Mac adds ("__MACOSX/...") aside, unpacked when it holds at most hoechstens bytes.
struct Entpackt {
  enum class Ergebnis { Gelesen, Beschaedigt, NichtEineDatei, ZuGross } Ergebnis = Ergebnis::Gelesen;
  std::size_t Dateien = 0;  // the entries that count
  std::string Inhalt;
};
Entpackt EinzigeDatei(std::string_view archiv, std::uint64_t hoechstens);

// Saves a new archive of exactly these entries, in their order, under the path (written
// beside it and renamed over an older archive); on any failure the older archive stays as
// it was, and Dateifehler (a file step) or std::runtime_error (the packing) says why.
void SchreibeArchiv(const std::filesystem::path& archivpfad, const std::vector<Archivdatei>& dateien);

}  // namespace transfer
