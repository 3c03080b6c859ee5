// transfer-export: the output steps of the transfer dialog's OK for scripts: the RTF
// documents, the entry file and the Zip archive of a distribution folder, by the same
// core code. Printing is skipped. Prints the archive's path.

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>

#include "entries/Meldedatensaetze.h"
#include "shell/Anwendung.h"
#include "shell/Datei.h"
#include "shell/Datensatzdatei.h"
#include "transfer/Transfer.h"

namespace {

const char* const Aufruf =
    "Aufruf: transfer-export [--sprache D|E|F] --versicherungen-bestaetigt ORDNER\n"
    "  ORDNER  der Ordner des Veranstalters mit den Meldungen des Vereins\n"
    "  --versicherungen-bestaetigt  die drei Versicherungen des Transfers sind abgegeben\n"
    "  --sprache  Sprache der Dokumente (Vorgabe D)\n";

struct Auftrag {
  std::string ordner;
  char sprache = 'D';
  bool bestaetigt = false;
};

std::optional<Auftrag> LiesAufruf(int argc, char** argv) {
  Auftrag a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--versicherungen-bestaetigt") {
      a.bestaetigt = true;
    } else if (arg == "--sprache" && i + 1 < argc && std::strlen(argv[i + 1]) == 1 &&
               std::strchr("DEF", argv[i + 1][0])) {
      a.sprache = argv[++i][0];
    } else if (!arg.starts_with("-") && a.ordner.empty()) {
      a.ordner = arg;
    } else {
      return std::nullopt;
    }
  }
  if (a.ordner.empty()) return std::nullopt;
  return a;
}

int Fehler(const std::string& text) {
  std::fprintf(stderr, "transfer-export: %s\n", text.c_str());
  return 1;
}

bool HatMeldungen() {
  return SatzAnzahl<EinzelDatensatz>(Pfad(Dateiname::Einzelmeldungen)) > 1 ||
         SatzAnzahl<StaffelDatensatz>(Pfad(Dateiname::Staffelmeldungen)) > 1;
}

int Exportiere(const Auftrag& a) {
  std::error_code code;
  const auto ordner = std::filesystem::absolute(a.ordner, code);
  if (code || !OrdnerExistiert(ordner.string())) return Fehler("Ordner nicht gefunden: " + a.ordner);
  Anwendung().Programmordner = ordner.lexically_normal().string();
  if (Anwendung().Programmordner.size() > 1 && Anwendung().Programmordner.back() == '/')
    Anwendung().Programmordner.pop_back();
  Anwendung().Sprache = a.sprache;
  Anwendung().Veranstaltung = LiesVeranstaltung(Pfad(Dateiname::Veranstaltung));
  if (!HatMeldungen()) return Fehler("keine Meldungen in " + Anwendung().Programmordner);

  Transferzustand zustand;
  ZaehleMeldungen(zustand);
  const std::string bemerkungen = Pfad(Dateiname::Bemerkungen);
  zustand.Bemerkungen = DateiExistiert(bemerkungen) ? Begrenzt(LiesBemerkungen()) : std::vector<std::string>{""};
  zustand.Versicherungen = Versicherungstexte(a.sprache);
  std::printf("%s\n", FuehreTransferDurch(zustand, 0, [](int, int) {}).c_str());
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const auto auftrag = LiesAufruf(argc, argv);
  if (!auftrag) {
    std::fputs(Aufruf, stderr);
    return 2;
  }
  if (!auftrag->bestaetigt)
    return Fehler("ohne --versicherungen-bestaetigt wird nichts erzeugt: die drei Versicherungen fehlen");
  try {
    return Exportiere(*auftrag);
  } catch (const std::exception& e) {
    return Fehler(e.what());
  }
}
