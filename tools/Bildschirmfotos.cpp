// bildschirmfotos BILDERORDNER MELDEORDNER
// Walks the demo meet through the real program and saves a picture of every dialog on
// the way (PNG, into BILDERORDNER). MELDEORDNER must not exist yet; it becomes a
// distribution folder with the demo meet (its path must stay within 68 characters).

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Aufruf.h"
#include "Musterveranstaltung.h"
#include "Rundgang.h"
#include "shell/Fehlerschutz.h"
#include "shell/Hauptbildschirm.h"
#include "shell/TitelAbout.h"

using namespace shell;

namespace fs = std::filesystem;

namespace {

// The meet files, the help files and this program's own file, which start-up looks for.
void LegeMeldeordnerAn(const fs::path& ordner, const fs::path& programm) {
  if (fs::exists(ordner)) {
    std::fprintf(stderr, "bildschirmfotos: %s gibt es schon\n", ordner.c_str());
    std::exit(2);
  }
  fs::create_directories(ordner);
  SchreibeVeranstaltungsdateien(ordner.string(), Demoveranstaltung(false));
  for (const char* name : {"Trans-D.hlp", "Trans-E.hlp", "Trans-F.hlp"})
    fs::copy_file(fs::path(HILFE_QUELLE) / name, ordner / name);
  fs::create_symlink(programm, ordner / programm.filename());
}

void Speichere(QWidget* fenster, const QString& datei) {
  // the picture shows the first entry rows, wherever typing has scrolled to
  for (auto* flaeche : fenster->findChildren<QScrollArea*>()) flaeche->verticalScrollBar()->setValue(0);
  if (!fenster->grab().save(datei)) {
    std::fprintf(stderr, "bildschirmfotos: %s nicht geschrieben\n", qPrintable(datei));
    std::exit(1);
  }
  std::printf("%s\n", qPrintable(datei));
}

// The help window as the club dialog's Help button opens it.
void ZeigeHilfe(QWidget* dialog, const QString& datei) {
  dialog->findChild<QPushButton*>("SchalterHilfe")->click();
  for (QWidget* fenster : QApplication::topLevelWidgets())
    if (fenster->objectName() == "Hilfe" && fenster->isVisible()) {
      Speichere(fenster, datei);
      fenster->close();
    }
}

const char* const Aufruf =
    "Aufruf: bildschirmfotos BILDERORDNER MELDEORDNER\n"
    "  BILDERORDNER  bekommt die Bilder (PNG)\n"
    "  MELDEORDNER  darf noch nicht bestehen; wird der Ordner der Demo-Veranstaltung\n"
    "  --help  diese Hilfe\n";

// The two folders, or nothing when the call asks for help or is wrong (an option never
// becomes a folder of its name).
std::vector<std::string> Ordner(int argc, char** argv) {
  std::vector<std::string> ordner;
  for (int i = 1; i < argc; ++i) {
    if (IstOption(argv[i])) return {};
    ordner.push_back(argv[i]);
  }
  return ordner.size() == 2 ? ordner : std::vector<std::string>{};
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> ordner = Ordner(argc, argv);
  if (ordner.empty()) return ZeigeAufruf(Aufruf, argc == 2 && IstHilfe(argv[1]));
  TProgramm programm(argc, argv);
  const QString bilder = QFileInfo(QString::fromStdString(ordner[0])).absoluteFilePath();
  QDir().mkpath(bilder);
  const fs::path meldeordner = fs::absolute(ordner[1]);
  LegeMeldeordnerAn(meldeordner, QCoreApplication::applicationFilePath().toStdString());
  fs::current_path(meldeordner);
  // A store of its own in the meet folder: the pictures show what a first meet shows, and the
  // user's store is not touched.
  qputenv("ORVALT_DATEN", QByteArray::fromStdString((meldeordner / "ablage").string()));

  {
    TTitelbildschirm titel;
    titel.SetzeTitel("Orvalt-Transfer");
    titel.ZeigeMittig();
    Speichere(&titel, bilder + "/titel.png");
  }

  THauptbildschirm haupt;
  Fahrplan plan;
  PlaneRundgang(plan, haupt, Beispielrundgang(basis::Sprache::Englisch, false), [&](const QString& name, QWidget* fenster) {
    Speichere(fenster, bilder + "/" + name + ".png");
    if (name == "verein") ZeigeHilfe(fenster, bilder + "/hilfe.png");
  });
  haupt.setGeometry(haupt.screen()->availableGeometry());
  haupt.showMaximized();
  plan.Fahre(60000);
  for (const QString& fehler : plan.Fehler) std::fprintf(stderr, "bildschirmfotos: %s\n", qPrintable(fehler));
  return plan.Fehler.isEmpty() ? 0 : 1;
}
