// demo-meet FOLDER [--stunden] [--programm PATH] | --help
// Writes a complete distribution folder: the meet files, the recipient, the help files
// and (with --programm) a link to the program, so that the program can start there.

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "Aufruf.h"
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

const char* const Aufruf =
    "Aufruf: demo-meet ORDNER [--stunden] [--programm PFAD]\n"
    "  ORDNER  wird angelegt und bekommt die Dateien der Demo-Veranstaltung\n"
    "  --stunden  Meldezeiten mit Stunden\n"
    "  --programm  legt einen Verweis auf das Programm in den Ordner\n"
    "  --help  diese Hilfe\n";

int main(int argc, char** argv) {
  bool mitStunden = false;
  std::string programm, ordnername;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (IstHilfe(arg)) {
      return ZeigeAufruf(Aufruf, true);
    } else if (arg == "--stunden") {
      mitStunden = true;
    } else if (arg == "--programm" && i + 1 < argc) {
      programm = argv[++i];
    } else if (!IstOption(arg) && ordnername.empty()) {
      ordnername = arg;
    } else {
      std::cerr << "demo-meet: " << (IstOption(arg) ? "unbekannte Option " : "zu viele Ordner: ") << arg << "\n";
      return ZeigeAufruf(Aufruf, false);
    }
  }
  if (ordnername.empty()) return ZeigeAufruf(Aufruf, false);
  try {
    const fs::path ordner = ordnername;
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
