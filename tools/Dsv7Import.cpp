// dsv7-import [--sprache D|E|F] DEFINITIONSLISTE.DSV7 ORDNER
// Makes a meet folder from an organizer's definition list of format 7: the meet files,
// the list itself and links to the program and its help files, so that the program
// starts there. Prints the folder's path; notes on what had to change go to standard
// error. Nothing is written when the list is faulty or the folder exists.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Aufruf.h"
#include "basis/Dateifehler.h"
#include "basis/Win1252.h"
#include "fehlermeldung/Fehlermeldung.h"
#include "ordnerbau/Meldeordneranlage.h"

using namespace basis;
using namespace fehlermeldung;

namespace fs = std::filesystem;

namespace {

struct Auftrag {
  std::string liste, ordner;
  char sprache = 'D';
  bool hilfe = false;
  bool falsch = false;
};

const char* Aufruf(char sprache) {
  switch (sprache) {
    case 'E':
      return "Usage: dsv7-import [--sprache D|E|F] DEFINITION-LIST.DSV7 FOLDER\n"
             "  makes the meet folder FOLDER (which must not exist) from the organizer's definition list\n"
             "  --sprache  language of the messages (default D)\n"
             "  --help  this help\n";
    case 'F':
      return "Usage : dsv7-import [--sprache D|E|F] LISTE-DE-DEFINITION.DSV7 DOSSIER\n"
             "  crée le dossier DOSSIER (qui ne doit pas exister) à partir de la liste de définition de l'organisateur\n"
             "  --sprache  langue des messages (D par défaut)\n"
             "  --help  cette aide\n";
    default:
      return "Aufruf: dsv7-import [--sprache D|E|F] DEFINITIONSLISTE.DSV7 ORDNER\n"
             "  legt den Meldeordner ORDNER (den es noch nicht geben darf) aus der Wettkampfdefinitionsliste an\n"
             "  --sprache  Sprache der Meldungen (Vorgabe D)\n"
             "  --help  diese Hilfe\n";
  }
}

bool IstSprache(const char* text) { return std::strlen(text) == 1 && std::strchr("DEF", text[0]); }

Auftrag LiesAufruf(int argc, char** argv) {
  Auftrag a;
  std::vector<std::string> namen;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (IstHilfe(arg)) {
      a.hilfe = true;
    } else if (arg == "--sprache" && i + 1 < argc && IstSprache(argv[i + 1])) {
      a.sprache = argv[++i][0];
    } else if (IstOption(arg)) {
      a.falsch = true;
    } else {
      namen.push_back(arg);
    }
  }
  if (namen.size() == 2) {
    a.liste = namen[0];
    a.ordner = namen[1];
  }
  a.falsch = a.falsch || (namen.size() != 2 && !a.hilfe);
  return a;
}

int Fehler(const std::string& utf8) {
  std::fprintf(stderr, "dsv7-import: %s\n", utf8.c_str());
  return 1;
}

// Installed, the program and the help files lie in fixed places relative to this tool;
// in the build tree, beside it and in the sources.
std::vector<ordnerbau::Verweis> Verweise() {
  std::error_code fehler;
  const fs::path hier = fs::read_symlink("/proc/self/exe", fehler).parent_path();
  fs::path programm = hier / PROGRAMM_INSTALLIERT, hilfe = hier / HILFE_INSTALLIERT;
  if (fehler || !fs::is_regular_file(programm, fehler)) programm = PROGRAMM_BAU, hilfe = HILFE_QUELLE;
  std::vector<ordnerbau::Verweis> verweise;
  if (fs::is_regular_file(programm, fehler)) verweise.push_back({"Transfer", fs::canonical(programm).string()});
  for (const char* name : {"Trans-D.hlp", "Trans-E.hlp", "Trans-F.hlp"})
    if (fs::is_regular_file(hilfe / name, fehler)) verweise.push_back({name, fs::canonical(hilfe / name).string()});
  return verweise;
}

}  // namespace

int main(int argc, char** argv) {
  const Auftrag auftrag = LiesAufruf(argc, argv);
  if (auftrag.hilfe || auftrag.falsch) return ZeigeAufruf(Aufruf(auftrag.sprache), !auftrag.falsch);
  try {
    const fs::path ordner = fs::absolute(auftrag.ordner).lexically_normal();
    for (const std::string& hinweis : ordnerbau::LegeMeldeordnerAn(auftrag.liste, ordner.string(), auftrag.sprache, Verweise()))
      std::fprintf(stderr, "dsv7-import: %s\n", hinweis.c_str());
    std::printf("%s\n", ordner.string().c_str());
  } catch (const Dateifehler& e) {
    return Fehler(Utf8(Fehlermeldung(e, auftrag.sprache, "")));
  } catch (const std::exception& e) {
    return Fehler(e.what());  // a fault of the list or a folder that exists, said in the language already
  }
  return 0;
}
