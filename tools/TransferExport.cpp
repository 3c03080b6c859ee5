// transfer-export: the output steps of the transfer dialog's OK for scripts: the RTF
// documents, the entry file and the Zip archive of a distribution folder, by the same
// core code. Printing is skipped, or goes to PDF files in Export with --pdf. Prints the
// archive's path, and the path of the entry list of format 7 where one is written.

#include <QGuiApplication>
#include <QPrinter>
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
#include "transfer/Kopiendruck.h"
#include "transfer/Transfer.h"

namespace {

const char* const Aufruf =
    "Aufruf: transfer-export [--sprache D|E|F] [--pdf [--kopien N]] [--dsv7] --versicherungen-bestaetigt ORDNER\n"
    "  ORDNER  der Ordner des Veranstalters mit den Meldungen des Vereins\n"
    "  --versicherungen-bestaetigt  die drei Versicherungen des Transfers sind abgegeben\n"
    "  --sprache  Sprache der Dokumente (Vorgabe D)\n"
    "  --pdf  Meldebogen und Meldeliste als PDF-Dateien in Export (sonst kein Druck)\n"
    "  --kopien  Zahl der Exemplare, 1 bis 999 (Vorgabe 1)\n"
    "  --dsv7  auch die Meldeliste im Format 7 (ohne die Option nur, wo der Ordner aus einer\n"
    "          Wettkampfdefinitionsliste angelegt wurde)\n";

struct Auftrag {
  std::string ordner;
  char sprache = 'D';
  bool bestaetigt = false;
  bool pdf = false;
  bool dsv7 = false;
  int kopien = 1;
};

std::optional<int> Kopienzahl(const char* text) {
  char* ende = nullptr;
  const long n = std::strtol(text, &ende, 10);
  if (*text == '\0' || *ende != '\0' || n < 1 || n > 999) return std::nullopt;
  return static_cast<int>(n);
}

std::optional<Auftrag> LiesAufruf(int argc, char** argv) {
  Auftrag a;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--versicherungen-bestaetigt") {
      a.bestaetigt = true;
    } else if (arg == "--sprache" && i + 1 < argc && std::strlen(argv[i + 1]) == 1 &&
               std::strchr("DEF", argv[i + 1][0])) {
      a.sprache = argv[++i][0];
    } else if (arg == "--pdf") {
      a.pdf = true;
    } else if (arg == "--dsv7") {
      a.dsv7 = true;
    } else if (arg == "--kopien" && i + 1 < argc && Kopienzahl(argv[i + 1])) {
      a.kopien = *Kopienzahl(argv[++i]);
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
  zustand.MeldelisteFormat7 = a.dsv7;
  std::string archiv;
  if (a.pdf) {
    QPrinter drucker(QPrinter::HighResolution);
    drucker.setOutputFormat(QPrinter::PdfFormat);
    archiv = FuehreTransferDurch(zustand, a.kopien, [&](int k, int n) { DruckeKopie(drucker, k, n, zustand); });
  } else {
    archiv = FuehreTransferDurch(zustand, 0, [](int, int) {});
  }
  std::printf("%s\n", archiv.c_str());
  if (!zustand.Format7Datei.empty()) std::printf("%s\n", zustand.Format7Datei.c_str());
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
  // Drawing the pages needs Qt's fonts, not a display.
  if (auftrag->pdf && qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  std::optional<QGuiApplication> anwendung;
  if (auftrag->pdf) anwendung.emplace(argc, argv);
  try {
    return Exportiere(*auftrag);
  } catch (const std::exception& e) {
    return Fehler(e.what());
  }
}
