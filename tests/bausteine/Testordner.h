#pragma once
// A temporary meet folder for one test; it becomes the program folder and is removed
// afterwards.

#include <cstddef>
#include <string>

#include "Musterordner.h"

class Testordner {
 public:
  // An empty folder, set as the program folder.
  Testordner();
  // A folder holding the meet files of v; the meet title record is put in memory as the
  // program does at start-up.
  explicit Testordner(const Musterveranstaltung& v);
  ~Testordner();
  Testordner(const Testordner&) = delete;
  Testordner& operator=(const Testordner&) = delete;

  const std::string& Pfad() const { return pfad_; }  // UTF-8
  // The path of a file in the folder (name in UTF-8, "/" between its parts), as the system writes it.
  std::string Datei(const std::string& name) const;

 private:
  std::string pfad_;
};

// The longest path the system takes: PATH_MAX bytes on Linux, 32767 UTF-16 units in
// Windows' long-path form.
#ifdef _WIN32
inline constexpr std::size_t Pfadgrenze = 32767;
#else
inline constexpr std::size_t Pfadgrenze = 4096;
#endif

// The bytes of a file, for byte-for-byte comparisons.
std::string Inhalt(const std::string& pfad);
