#pragma once
// The Zip archive the club sends: a standard Zip file, deflate level 6, every entry
// under its bare file name.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace archiv {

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

// A step of the packing that failed in libzip: where (at an entry, or reading, making or
// writing the archive) and libzip's own words. what() says it as the German message does
// ("Zip-Archiv schreiben: ..."); fehlermeldung says it in the user's language.
class Archivfehler : public std::runtime_error {
 public:
  enum class Schritt { Eintrag, Lesen, Anlegen, Schreiben };
  Archivfehler(Schritt schritt, std::string eintrag, std::string system);
  Schritt Wo() const { return schritt_; }
  const std::string& Eintrag() const { return eintrag_; }  // the entry's name at Schritt::Eintrag
  const std::string& System() const { return system_; }

 private:
  Schritt schritt_;
  std::string eintrag_, system_;
};

// The bytes of an archive of exactly these entries, in their order, packed in memory; a
// failure of the packing throws Archivfehler.
std::string Archivinhalt(const std::vector<Archivdatei>& dateien);

}  // namespace archiv
