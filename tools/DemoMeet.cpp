// demo-meet FOLDER [--stunden] [--neu] [--programm PATH] | --help
// Writes a complete distribution folder: the meet files, the recipient, the help files
// and (with --programm) a link to the program, so that the program can start there. A
// folder that holds anything the user entered is left as it is, unless --neu asks for a
// fresh one.

#include <filesystem>
#include <iostream>
#include <string>
#include <system_error>

#include "Aufruf.h"
#include "Musterordner.h"
#include "basis/Datei.h"
#include "meet/Anwendung.h"
#include "shell/Arbeitsdateien.h"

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

// What the program keeps of the user's entries; M_Verein.dat is written anew with the meet.
void LoescheEingaben(const fs::path& ordner) {
  for (std::string_view name : {meet::Dateiname::Einzelmeldungen, meet::Dateiname::Staffelmeldungen,
                                meet::Dateiname::Kampfrichter, meet::Dateiname::Bemerkungen}) {
    const fs::path pfad = basis::FindeDatei(ordner, name);
    if (basis::Belegt(pfad)) basis::Loesche(pfad);
  }
}

}  // namespace

const char* const Aufruf =
    "Aufruf: demo-meet ORDNER [--stunden] [--neu] [--programm PFAD]\n"
    "  ORDNER  wird angelegt und bekommt die Dateien der Demo-Veranstaltung\n"
    "  --stunden  Meldezeiten mit Stunden\n"
    "  --neu  legt den Ordner neu an, auch wenn darin schon etwas eingegeben ist: das\n"
    "         Eingegebene (Verein, Meldungen, Kampfrichter, Bemerkungen) wird gelöscht\n"
    "  --programm  legt einen Verweis auf das Programm in den Ordner\n"
    "  --help  diese Hilfe\n";

int main(int argc, char** argv) {
  bool mitStunden = false, neu = false;
  std::string programm, ordnername;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (IstHilfe(arg)) {
      return ZeigeAufruf(Aufruf, true);
    } else if (arg == "--stunden") {
      mitStunden = true;
    } else if (arg == "--neu") {
      neu = true;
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
    if (fs::is_directory(ordner) && shell::EingabenIn(ordner).Irgendwelche()) {
      if (!neu) {
        std::cerr << "demo-meet: Im Ordner " << fs::absolute(ordner).string()
                  << " ist schon etwas eingegeben; er bleibt, wie er ist. --neu legt ihn neu an.\n"
                     "(The folder holds entries and is left as it is; --neu writes it afresh.)\n";
        return 1;
      }
      LoescheEingaben(ordner);
    }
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
