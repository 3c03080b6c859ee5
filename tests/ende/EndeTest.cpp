// The whole road through the real program, as a club official walks it: a fresh demo
// meet folder, a language, the club dialog that opens by itself, two swimmers, a relay
// team, an official, the transfer with its declarations and two copies, the shipping
// dialog. Then the archive is read back with unzip.

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <filesystem>
#include <set>

#include "Rundgang.h"
#include "Testordner.h"
#include "basis/Win1252.h"
#include "shell/Hauptbildschirm.h"

using namespace basis;
using namespace shell;

namespace fs = std::filesystem;

namespace {

// Runs a program to its end and returns what it printed. A program that cannot be started, takes
// over 20 seconds or exits with an error ends the whole test run through qFatal, so callers need
// not check for failure.
QByteArray Aufruf(const QString& programm, const QStringList& argumente) {
  QProcess p;
  p.start(programm, argumente);
  if (!p.waitForFinished(20000) || p.exitCode() != 0)
    qFatal("%s %s: %s", qPrintable(programm), qPrintable(argumente.join(' ')), p.readAllStandardError().constData());
  return p.readAllStandardOutput();
}

QByteArray Unzip(const QStringList& argumente) { return Aufruf("unzip", argumente); }

// A set, because a directory is read in no particular order. Names of subfolders would be included
// too, so the comparison also notices anything left over.
std::set<std::string> Dateien(const fs::path& ordner) {
  std::set<std::string> namen;
  for (const auto& eintrag : fs::directory_iterator(ordner)) namen.insert(eintrag.path().filename().string());
  return namen;
}

// The lines of the entry file from the club line on, as the road entered them (UTF-8
// here, Windows-1252 in the file), each ended by CR LF.
std::string Vereinsteil(const QStringList& zeit) {
  // The seven times are used by position: 0 to 2 for Müller, 3 and 4 for Schmidt, 5 and 6 for the
  // relay. A data row with fewer would read past the end of the list.
  auto z = [&zeit](int i) { return zeit[i].toStdString(); };
  const std::string zeilen[] = {
      "VEREIN: SC Neptun Würselen 08; VNKENNZAHL: 4711; LSV: 17; NATION: GER;",
      "ANSPRECHPARTNER: Erika Muster; Hauptstr. 1; 52146; Würselen; Germany; +49 2405 123456;???; "
      "meldung@neptun-wuerselen.de;",
      "KARIMELDUNG: Muster, Hans                  ; 2; ABSCHNITTE: 1; 3;",
      "PNMELDUNG: Müller, Anna                            ;         123456; W; 2010; ;",
      "STARTS:   1; " + z(0) + ";  13; " + z(1) + ";  14; " + z(2) + ";",
      "PNMELDUNG: Schmidt, jun.#Paul                      ;         000000; M; 2009; ;",
      "STARTS:   2; " + z(3) + ";  12; " + z(4) + ";",
      "STMELDUNG: 1; Jugend A;",
      "STARTS:   9; " + z(5) + ";  27; " + z(6) + ";",
      "DATEIENDE",
  };
  std::string text;
  for (const std::string& zeile : zeilen) text += Win1252(zeile) + "\r\n";
  return text;
}

}  // namespace

class EndeTest : public QObject {
  Q_OBJECT

 private slots:
  void Rundgang_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<bool>("stunden");
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QStringList>("zeiten");
    QTest::addColumn<QStringList>("fragen");  // the club asked for, the save questions: three entries, one official
    // The texts are compared letter by letter and in order with what the program showed; the
    // wording for the official differs from that of the three entries before it.
    QTest::newRow("englisch") << 'E' << false << QString::fromUtf8("42. Internationales Frühjahrsschwimmfest")
                              << QStringList{" 1:05,30", " 0:32,10", " 2:20,00", " 0:58,15", " 5:12,34", " 2:00,00",
                                             " 4:30,00"}
                              << QStringList{"Please enter your club first", "Data has been chanched.\n\nSave data ?",
                                             "Data has been chanched.\n\nSave data ?",
                                             "Data has been chanched.\n\nSave data ?",
                                             "Data has been changed.\n\nSave data ?"};
    // The same times as above, written with hours: " 0:32,10" becomes " 0h00:32,10". Some get a
    // real hour, so that the hours are seen to reach the file.
    QTest::newRow("deutsch, Zeiten mit Stunden")
        << 'D' << true << "Bergisches Langstreckenschwimmen 2027"
        << QStringList{" 0h01:05,30", " 0h00:32,10", " 1h02:20,00", " 0h00:58,15", " 2h05:12,34", " 0h02:00,00",
                       " 0h04:30,00"}
        << QStringList{"Bitte geben Sie zuerst Ihren Verein ein"} +
               QStringList(4, QString::fromUtf8("Datensatz wurde geändert.\n\nDatensatz speichern ?"));
  }

  void Rundgang() {
    QFETCH(char, sprache);
    QFETCH(bool, stunden);
    QFETCH(QString, titel);
    QFETCH(QStringList, zeiten);
    QFETCH(QStringList, fragen);

    // a distribution folder as the organizer ships it, with this program as its program file
    Testordner ordner(Demoveranstaltung(stunden));
    const fs::path pfad = ordner.Pfad();
    for (const char* name : {"Trans-D.hlp", "Trans-E.hlp", "Trans-F.hlp"})
      fs::copy_file(fs::path(HILFE_QUELLE) / name, pfad / name);
    const fs::path programm = QCoreApplication::applicationFilePath().toStdString();
    fs::create_symlink(programm, pfad / programm.filename());
    // The current directory belongs to the whole process. It is set back right after the run and
    // before the first check, since a failing QVERIFY leaves the function at once and would skip
    // it.
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(pfad.string()));
    // Set before the main window is made, so that the window never sees another store.
    qputenv("ORVALT_DATEN", QByteArray::fromStdString((pfad / "ablage").string()));  // the store of this run alone

    THauptbildschirm haupt;
    Fahrplan plan;
    QStringList gesehen;
    // Called with the name of each window the tour reaches. Checks in here go through plan.Pruefe,
    // which collects them for the check of plan.Fehler after the run; a QVERIFY would only leave
    // this function and let the tour go on.
    PlaneRundgang(plan, haupt, Beispielrundgang(basis::SpracheAus(sprache), stunden), [&](const QString& name, QWidget* fenster) {
      gesehen << name;
      if (name == "hauptbildschirm")
        plan.Pruefe(fenster->findChild<QWidget*>("PanelTransfer")->isVisible(), "kein Transfer-Schalter");
      if (name == "transfer")  // Qt's own dialogs, the printer set-up, in the language chosen
        plan.Pruefe(QCoreApplication::translate("QPlatformTheme", "Cancel") == (sprache == 'D' ? "Abbrechen" : "Cancel"),
                    "Qt spricht nicht die gewaehlte Sprache");
      if (name == "versand")
        plan.Pruefe(fenster->findChild<QTextEdit*>("MemoTitel")->toPlainText().remove(QChar(0x200B)).endsWith(
                        QString::fromStdString(pfad.string()) + "/Export/270314-Wuppertal-Sued-Me-SCNeptunWuerselen08.Zip"),
                    "Versanddialog ohne den Pfad des Archivs");
    });
    haupt.setGeometry(haupt.screen()->availableGeometry());
    haupt.show();
    plan.Fahre(60000);
    QDir::setCurrent(vorher);

    QVERIFY2(plan.Fehler.isEmpty(), qPrintable(plan.Fehler.join('\n')));
    QCOMPARE(gesehen, (QStringList{"hauptbildschirm-start", "verein", "einzelmeldung", "staffelmeldung",
                                   "kampfrichter", "hauptbildschirm", "transfer", "versand"}));
    // Also proves that no further question came up, since the lists must have the same length.
    QCOMPARE(plan.Hinweise, fragen);
    QVERIFY(!haupt.isVisible());        // Exit ended the program

    // last event date, venue and club, spelled out for a file name
    const std::string basis = "270314-Wuppertal-Sued-Me-SCNeptunWuerselen08";
    const std::string verein = "SCNeptunWuerselen08";
    // without a print system the copies are PDF files
    QCOMPARE(Dateien(pfad / "Export"), (std::set<std::string>{basis + ".Zip", "Meldebogen_1.pdf", "Meldeliste_1.pdf",
                                                              "Meldebogen_2.pdf", "Meldeliste_2.pdf"}));
    // The "-" makes pdftotext write to its standard output, where Aufruf picks the text up. The
    // second copy is read, which shows that it has content of its own.
    const QString seiten = QString::fromUtf8(
        Aufruf("pdftotext", {QString::fromStdString((pfad / "Export" / "Meldeliste_2.pdf").string()), "-"}));
    for (const char* name : {"Müller, Anna", "Schmidt, jun.#Paul", "Muster, Hans", "(Jugend A)"})
      QVERIFY2(seiten.contains(QString::fromUtf8(name)), name);

    const QString archiv = QString::fromStdString((pfad / "Export" / (basis + ".Zip")).string());
    // Tests the checksums of the entries. The result needs no look, because a damaged archive
    // makes unzip exit with an error, which Aufruf turns into qFatal.
    Unzip({"-tq", archiv});
    const QString dsv = QString::fromStdString(basis + ".DSV");
    const QString bogen = QString::fromStdString("Meldebogen_-_" + verein + ".rtf");
    const QString liste = QString::fromStdString("Liste_der_Meldungen_-_" + verein + "(001).rtf");
    QCOMPARE(QString(Unzip({"-Z1", archiv})).split('\n', Qt::SkipEmptyParts), (QStringList{dsv, bogen, liste}));

    const std::string datei = Unzip({"-p", archiv, dsv}).toStdString();
    QVERIFY(datei.starts_with("VEREINSMELDELISTE:\r\nFORMAT: 5;\r\nVERANSTALTUNG: " + Win1252(titel.toStdString()) +
                              "; " + Win1252("Wuppertal-Süd") + ";\r\n"));
    const std::string erwartet = Vereinsteil(zeiten);
    // The line break in the search text ties the match to the start of a line; the + 2 then skips
    // that CR LF. Everything from there to the end is compared, so nothing may follow DATEIENDE.
    const std::size_t verein_ = datei.find("\r\nVEREIN: ");
    QVERIFY(verein_ != std::string::npos);
    QCOMPARE(QByteArray::fromStdString(datei.substr(verein_ + 2)), QByteArray::fromStdString(erwartet));

    // The club's name is searched only up to the W, because the ü after it need not stand in an
    // RTF file as the plain letter.
    for (const QString& rtf : {bogen, liste}) {
      const QByteArray dokument = Unzip({"-p", archiv, rtf});
      QVERIFY(dokument.startsWith("{\\rtf1"));
      QVERIFY(dokument.contains("SC Neptun W"));
    }
    // The remark typed on the tour must be left in the folder, ended by CR LF.
    QCOMPARE(Inhalt((pfad / "Bemerk.Dat").string()), std::string("Zwei Bahnen am Samstag, bitte.\r\n"));
  }
};

QTEST_MAIN(EndeTest)
#include "EndeTest.moc"
