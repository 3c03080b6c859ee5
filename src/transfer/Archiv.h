#pragma once
// The Zip archive the club sends: a standard Zip file, deflate level 6, every entry
// under its bare file name.

#include <cstdint>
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

// The bytes of an archive of exactly these entries, in their order, packed in memory; a
// failure of the packing throws std::runtime_error.
std::string Archivinhalt(const std::vector<Archivdatei>& dateien);

}  // namespace transfer
