// demo-meet FOLDER [--stunden] [--programm PATH]
// Writes a complete distribution folder: the meet files, the recipient, the help files
// and (with --programm) a link to the program, so that the program can start there.

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "Musterordner.h"

namespace fs = std::filesystem;

namespace {

// Installed, the help files lie beside the program; in the build tree, in the sources.
fs::path Hilfequelle() {
  std::error_code fehler;
  const fs::path installiert = fs::read_symlink("/proc/self/exe", fehler).parent_path() / HILFE_INSTALLIERT;
  return !fehler && fs::is_directory(installiert, fehler) ? installiert : fs::path(HILFE_QUELLE);
}

void KopiereHilfe(const fs::path& ziel) {
  const fs::path quelle = Hilfequelle();
  for (const char* name : {"Trans-D.hlp", "Trans-E.hlp", "Trans-F.hlp"})
    fs::copy_file(quelle / name, ziel / name, fs::copy_options::overwrite_existing);
}

void VerlinkeProgramm(const fs::path& programm, const fs::path& ziel) {
  const fs::path link = ziel / programm.filename();
  std::error_code egal;
  fs::remove(link, egal);
  fs::create_symlink(fs::absolute(programm), link);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << "Aufruf: demo-meet ORDNER [--stunden] [--programm PFAD]\n";
    return 2;
  }
  bool mitStunden = false;
  std::string programm;
  for (int i = 2; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--stunden") {
      mitStunden = true;
    } else if (arg == "--programm" && i + 1 < argc) {
      programm = argv[++i];
    } else {
      std::cerr << "demo-meet: unbekannte Option " << arg << "\n";
      return 2;
    }
  }
  try {
    const fs::path ordner = argv[1];
    fs::create_directories(ordner);
    SchreibeVeranstaltungsdateien(ordner.string(), Demoveranstaltung(mitStunden));
    KopiereHilfe(ordner);
    if (!programm.empty()) VerlinkeProgramm(programm, ordner);
    std::cout << fs::absolute(ordner).string() << "\n";
  } catch (const std::exception& e) {
    std::cerr << "demo-meet: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
