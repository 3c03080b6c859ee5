// dsv7-import [--sprache D|E|F] DEFINITIONSLISTE ORDNER
// dsv7-import [--sprache D|E|F] --oeffnen DEFINITIONSLISTE [ORDNER]
// Makes a meet folder from an organizer's definition list of format 7 or 8 (plain or
// packed, any name, a link or standard input too): the meet files, the list itself and
// links to the program and its help files, so that the program starts there. Prints the
// folder's path; notes on what was read over or had to change go to standard error.
// Nothing is written when the list is faulty or the folder exists. With --oeffnen, as the
// launcher opens a list: the folder made from the same list before is used as it is.

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "Aufruf.h"
#include "basis/Dateifehler.h"
#include "basis/Fehlermeldung.h"
#include "basis/Pfade.h"
#include "basis/Win1252.h"
#include "dsv7/Fehlertexte.h"
#include "dsv7/Meldeordner.h"

using namespace basis;

namespace fs = std::filesystem;

namespace {

struct Auftrag {
  std::string liste, ordner;
  char sprache = 'D';
  bool oeffnen = false;
  bool hilfe = false;
  bool falsch = false;
};

const char* Aufruf(char sprache) {
  switch (sprache) {
    case 'E':
      return "Usage: dsv7-import [--sprache D|E|F] DEFINITION-LIST FOLDER\n"
             "       dsv7-import [--sprache D|E|F] --oeffnen DEFINITION-LIST [FOLDER]\n"
             "  makes the meet folder FOLDER (which must not exist) from the organizer's definition list\n"
             "  of format 7 or 8 (.DSV7, .DSV8, packed .DSV8z)\n"
             "  --oeffnen  the folder for the list as the launcher opens it: the one made from it before,\n"
             "             else a new one (without FOLDER beside the list, named after it)\n"
             "  --sprache  language of the messages (default D)\n"
             "  --help  this help\n";
    case 'F':
      return "Usage : dsv7-import [--sprache D|E|F] LISTE-DE-DEFINITION DOSSIER\n"
             "        dsv7-import [--sprache D|E|F] --oeffnen LISTE-DE-DEFINITION [DOSSIER]\n"
             "  crée le dossier DOSSIER (qui ne doit pas exister) à partir de la liste de définition de l'organisateur\n"
             "  au format 7 ou 8 (.DSV7, .DSV8, compressée .DSV8z)\n"
             "  --oeffnen  le dossier de la liste tel que le lanceur l'ouvre : celui créé auparavant à partir\n"
             "             d'elle, sinon un nouveau (sans DOSSIER à côté de la liste, nommé d'après elle)\n"
             "  --sprache  langue des messages (D par défaut)\n"
             "  --help  cette aide\n";
    default:
      return "Aufruf: dsv7-import [--sprache D|E|F] DEFINITIONSLISTE ORDNER\n"
             "        dsv7-import [--sprache D|E|F] --oeffnen DEFINITIONSLISTE [ORDNER]\n"
             "  legt den Meldeordner ORDNER (den es noch nicht geben darf) aus der Wettkampfdefinitionsliste\n"
             "  im Format 7 oder 8 an (.DSV7, .DSV8, gepackt .DSV8z)\n"
             "  --oeffnen  der Ordner zur Liste, wie der Starter sie öffnet: der früher aus ihr angelegte,\n"
             "             sonst ein neuer (ohne ORDNER neben der Liste, nach ihr benannt)\n"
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
    } else if (arg == "--oeffnen") {
      a.oeffnen = true;
    } else if (IstOption(arg)) {
      a.falsch = true;
    } else {
      namen.push_back(arg);
    }
  }
  const bool passend = namen.size() == 2 || (a.oeffnen && namen.size() == 1);
  if (passend) {
    a.liste = namen[0];
    a.ordner = namen.size() == 2 ? namen[1] : "";
  }
  a.falsch = a.falsch || (!passend && !a.hilfe);
  return a;
}

int Fehler(const std::string& utf8) {
  std::fprintf(stderr, "dsv7-import: %s\n", utf8.c_str());
  return 1;
}

// Installed, the program and the help files lie in fixed places relative to this tool;
// in the build tree, beside it and in the sources.
std::vector<dsv7::Verweis> Verweise() {
  std::error_code fehler;
  const fs::path hier = fs::read_symlink("/proc/self/exe", fehler).parent_path();
  fs::path programm = hier / PROGRAMM_INSTALLIERT, hilfe = hier / HILFE_INSTALLIERT;
  if (fehler || !fs::is_regular_file(programm, fehler)) programm = PROGRAMM_BAU, hilfe = HILFE_QUELLE;
  std::vector<dsv7::Verweis> verweise;
  if (fs::is_regular_file(programm, fehler)) verweise.push_back({"Transfer", fs::canonical(programm).string()});
  for (const char* name : {"Trans-D.hlp", "Trans-E.hlp", "Trans-F.hlp"})
    if (fs::is_regular_file(hilfe / name, fehler)) verweise.push_back({name, fs::canonical(hilfe / name).string()});
  return verweise;
}

// An argument as an absolute path; an empty one stays empty, for the import to say so.
fs::path Absolut(const std::string& argument) {
  return argument.empty() ? fs::path() : fs::absolute(PfadAusUtf8(argument)).lexically_normal();
}

}  // namespace

int main(int argc, char** argv) {
  const Auftrag auftrag = LiesAufruf(argc, argv);
  if (auftrag.hilfe || auftrag.falsch) return ZeigeAufruf(Aufruf(auftrag.sprache), !auftrag.falsch);
  const fs::path liste = Absolut(auftrag.liste);
  try {
    const fs::path ordner = Absolut(auftrag.ordner);
    const dsv7::Meldeordner m = auftrag.oeffnen ? dsv7::OeffneMeldeordner(liste, ordner, auftrag.sprache, Verweise())
                                                : dsv7::LegeMeldeordnerAn(liste, ordner, auftrag.sprache, Verweise());
    for (const std::string& hinweis : m.Hinweise) std::fprintf(stderr, "dsv7-import: %s\n", hinweis.c_str());
    std::printf("%s\n", PfadAlsUtf8(m.Pfad).c_str());
  } catch (const Dateifehler& e) {
    return Fehler(Utf8(Fehlermeldung(e, auftrag.sprache, "")));
  } catch (const std::bad_alloc&) {
    return Fehler(Text(dsv7::Textart::ZuWenigSpeicher, auftrag.sprache, {PfadAlsUtf8(liste)}));
  } catch (const std::exception& e) {
    return Fehler(e.what());  // a fault of the list or of the folder, said in the language already
  }
  return 0;
}
