#include "Fuzzordner.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "shell/Anwendung.h"

namespace fs = std::filesystem;

const std::string& LeererProgrammordner() {
  static const std::string ordner = [] {
    const char* basis = fs::is_directory("/dev/shm") ? "/dev/shm" : P_tmpdir;
    std::string muster = std::string(basis) + "/fuzz-XXXXXX";
    if (!mkdtemp(muster.data())) std::abort();
    return muster;
  }();
  for (const auto& eintrag : fs::directory_iterator(ordner)) fs::remove_all(eintrag.path());
  Anwendung().Programmordner = ordner;
  return ordner;
}

void SchreibeFuzzdatei(std::string_view name, std::string_view inhalt) {
  const std::string pfad = Anwendung().Programmordner + "/" + std::string(name);
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (!f || std::fwrite(inhalt.data(), 1, inhalt.size(), f) != inhalt.size() || std::fclose(f) != 0) std::abort();
}

std::vector<Fuzzteil> ZerlegeOrdner(const std::uint8_t* daten, std::size_t groesse) {
  std::vector<Fuzzteil> teile;
  std::size_t i = 0;
  while (i + 3 <= groesse) {
    const std::size_t datei = daten[i] % AnzahlFuzzdateien;
    const std::size_t laenge = std::min<std::size_t>(daten[i + 1] | (daten[i + 2] << 8), groesse - i - 3);
    teile.push_back({datei, std::string(reinterpret_cast<const char*>(daten + i + 3), laenge)});
    i += 3 + laenge;
  }
  return teile;
}

std::string PackeOrdner(const std::vector<Fuzzteil>& teile) {
  std::string ergebnis;
  for (const Fuzzteil& t : teile) {
    ergebnis += static_cast<char>(t.datei);
    ergebnis += static_cast<char>(t.inhalt.size() & 0xFF);
    ergebnis += static_cast<char>(t.inhalt.size() >> 8);
    ergebnis += t.inhalt;
  }
  return ergebnis;
}

void Erwartet(const std::function<void()>& schritt) {
  try {
    schritt();
  } catch (const std::system_error&) {
  } catch (const std::range_error& e) {
    if (std::string_view(e.what()) != "Betrag außerhalb des Zahlenbereichs") throw;
  } catch (const std::invalid_argument& e) {
    // "'<text>' is not a valid integer value"; a NUL byte in the text cuts what() short.
    if (!std::string_view(e.what()).starts_with("'")) throw;
  }
}
