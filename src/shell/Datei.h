#pragma once
// Every file operation of the program goes through this module. Each step is checked; a
// failure throws std::system_error carrying the system's error text and the file's path.

#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

using Bytefolge = std::vector<std::uint8_t>;

enum class Dateimodus {
  Lesen,      // existing file, read only
  Aendern,    // existing file, read and write
  Anlegen,    // new or emptied file, read and write
};

// One open file. Close() reports a failing close; the destructor closes quietly when
// an exception is already on its way.
class Datei {
 public:
  Datei(std::string pfad, Dateimodus modus);
  ~Datei();
  Datei(const Datei&) = delete;
  Datei& operator=(const Datei&) = delete;

  std::uint64_t Groesse();
  void Suche(std::uint64_t position);
  // Reads exactly anzahl bytes; fewer (end of file) is an input/output error.
  void Lies(std::uint8_t* ziel, std::size_t anzahl);
  void Schreibe(const void* daten, std::size_t anzahl);
  void Schreibe(std::string_view text) { Schreibe(text.data(), text.size()); }
  void Schliesse();
  const std::string& Pfad() const { return pfad_; }

 private:
  [[noreturn]] void Fehler(const char* schritt, int fehlernummer) const;
  std::string pfad_;
  std::FILE* datei_ = nullptr;
};

bool DateiExistiert(const std::string& pfad);
bool OrdnerExistiert(const std::string& pfad);
void LegeOrdnerAn(const std::string& pfad);
// Renames in one step, replacing an existing target.
void BenenneUm(const std::string& von, const std::string& nach);
// Renames in one step, failing (EEXIST) when the target exists, whatever it is.
void BenenneUmOhneErsetzen(const std::string& von, const std::string& nach);
// Removes a file, or a folder that is empty.
void Loesche(const std::string& pfad);
// A symbolic link at pfad to ziel.
void LegeVerweisAn(const std::string& ziel, const std::string& pfad);
// The whole content of a file.
std::string LiesGanzeDatei(const std::string& pfad);
// Writes the content beside the target and renames it over the target, so that the old
// file stays whole until the new one is.
void ErsetzeDatei(const std::string& pfad, std::string_view inhalt);

// The path of a file in a folder: an existing file is found whatever the case of its
// name; otherwise the name as given.
std::string FindeDatei(const std::string& ordner, std::string_view name);
