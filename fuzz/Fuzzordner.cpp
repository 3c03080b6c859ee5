/*
 * Lays fuzz inputs out as real files in a temporary folder and checks that nothing beside it was
 * touched. ZerlegeOrdner cuts an input into parts, LegeOrdnerAn puts each under its name, and
 * links out of the folder lead into a sibling folder whose expected content is kept in one static
 * map. LeererProgrammordner has to run before each input, since it empties both folders and that
 * map together. PruefeDraussen then compares the sibling folder with the map.
 */
#include "Fuzzordner.h"

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <system_error>

#include "basis/Datei.h"

using namespace basis;

namespace fs = std::filesystem;

namespace {

std::map<std::string, std::string>& DraussenSoll() {
  static std::map<std::string, std::string> dateien;
  return dateien;
}

// One folder per process, in memory where the system offers it.
const std::string& Ordner() {
  static const std::string ordner = [] {
    const char* basis = fs::is_directory("/dev/shm") ? "/dev/shm" : P_tmpdir;
    std::string muster = std::string(basis) + "/fuzz-XXXXXX";
    if (!mkdtemp(muster.data())) std::abort();
    return muster;
  }();
  return ordner;
}

const std::string& Draussen() {
  static const std::string ordner = Ordner() + "-draussen";
  return ordner;
}

void Leere(const std::string& ordner) {
  fs::create_directories(ordner);
  for (const auto& eintrag : fs::directory_iterator(ordner)) fs::remove_all(eintrag.path());
}

void Schreibe(const std::string& pfad, std::string_view inhalt) {
  std::FILE* f = std::fopen(pfad.c_str(), "wb");
  if (!f || std::fwrite(inhalt.data(), 1, inhalt.size(), f) != inhalt.size() || std::fclose(f) != 0) std::abort();
}

}  // namespace

std::string_view Fuzzname(std::size_t datei) { return datei < AnzahlFuzzdateien ? Fuzzdateien[datei] : "Export"; }

const std::string& LeererProgrammordner() {
  Leere(Ordner());
  Leere(Draussen());
  DraussenSoll().clear();
  return Ordner();
}

void LegeFuzzdateiAn(std::string_view name, Fuzzart art, std::string_view inhalt) {
  const std::string pfad = Ordner() + "/" + std::string(name);
  // An earlier part may have left a link, a FIFO or a folder here. Opening it for writing would
  // follow the link or block on the FIFO, so the name is cleared first; for a link only the link
  // goes, its target outside stays expected.
  fs::remove_all(pfad);
  switch (art) {
    case Fuzzart::Inhalt: return Schreibe(pfad, inhalt);
    case Fuzzart::VerweisHinaus: {
      const std::string ziel = Draussen() + "/" + std::string(name);
      Schreibe(ziel, inhalt);
      DraussenSoll()[std::string(name)] = std::string(inhalt);
      return fs::create_symlink(ziel, pfad);
    }
    case Fuzzart::Fifo:
      if (mkfifo(pfad.c_str(), 0644) != 0) std::abort();
      return;
    case Fuzzart::Ordner: fs::create_directory(pfad); return;
  }
}

void PruefeDraussen() {
  std::size_t anzahl = 0;
  for (const auto& eintrag : fs::directory_iterator(Draussen())) {
    ++anzahl;
    const auto soll = DraussenSoll().find(eintrag.path().filename().string());
    if (soll == DraussenSoll().end() || !eintrag.is_regular_file() ||
        LiesGanzeDatei(eintrag.path().string()) != soll->second)
      std::abort();
  }
  // The loop finds changed and added files; a removed one shows only in the count, as with two
  // expected and one left.
  if (anzahl != DraussenSoll().size()) std::abort();
}

std::vector<Fuzzteil> ZerlegeOrdner(const std::uint8_t* daten, std::size_t groesse) {
  std::vector<Fuzzteil> teile;
  std::size_t i = 0;
  while (i + 3 <= groesse) {
    // Nine file values share the byte with the kind: 12 gives file 12 % 9 = 3, M_Verein.dat, and
    // kind 12 / 9 = 1, VerweisHinaus.
    const std::size_t datei = daten[i] % (AnzahlFuzzdateien + 1);
    const auto art = static_cast<Fuzzart>(daten[i] / (AnzahlFuzzdateien + 1) % AnzahlFuzzarten);
    // The loop condition keeps this subtraction from wrapping. With 10 bytes in all and a stated
    // length of 500, the first part gets 7.
    const std::size_t laenge = std::min<std::size_t>(daten[i + 1] | (daten[i + 2] << 8), groesse - i - 3);
    teile.push_back({datei, std::string(reinterpret_cast<const char*>(daten + i + 3), laenge), art});
    i += 3 + laenge;
  }
  return teile;
}

std::string PackeOrdner(const std::vector<Fuzzteil>& teile) {
  std::string ergebnis;
  for (const Fuzzteil& t : teile) {
    ergebnis += static_cast<char>(t.datei + (AnzahlFuzzdateien + 1) * static_cast<std::size_t>(t.art));
    ergebnis += static_cast<char>(t.inhalt.size() & 0xFF);
    ergebnis += static_cast<char>(t.inhalt.size() >> 8);
    ergebnis += t.inhalt;
  }
  return ergebnis;
}

void LegeOrdnerAn(const std::vector<Fuzzteil>& teile) {
  for (const Fuzzteil& t : teile) LegeFuzzdateiAn(Fuzzname(t.datei), t.art, t.inhalt);
}

void Erwartet(const std::function<void()>& schritt) {
  try {
    schritt();
  } catch (const std::system_error&) {
  } catch (const std::range_error& e) {
    // Only this one message passes; a range_error with another text is thrown on.
    if (std::string_view(e.what()) != "Betrag außerhalb des Zahlenbereichs") throw;
  } catch (const std::invalid_argument& e) {
    // "'<text>' is not a valid integer value"; a NUL byte in the text cuts what() short.
    if (!std::string_view(e.what()).starts_with("'")) throw;
  }
}
