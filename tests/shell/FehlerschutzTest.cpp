/*
 * Lets the first file operation after a language click fail and watches how the program takes it.
 * The click runs from the event loop, a polling timer catches the error box, and a later single
 * shot shows that the loop still turns. The application object is a TProgramm, created after the
 * offscreen platform is set, as Qt reads that setting on construction.
 */
#include <QDir>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <cerrno>
#include <cstring>
#include <functional>

#include "Dialoghilfe.h"
#include "Fehlerinjektion.h"
#include "Steuerelement.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "shell/Fehlerschutz.h"
#include "shell/Hauptbildschirm.h"

using namespace basis;
using namespace shell;

// A failed file operation in a handler reaches the guard: the standard error box shows
// the system's text, and the program runs on.
class FehlerschutzTest : public QObject {
  Q_OBJECT
 private slots:
  void DateifehlerImHandler() {
    Testordner ordner(KleineVeranstaltung());
    Verteilung(ordner.Pfad());
    const QString vorher = QDir::currentPath();
    QDir::setCurrent(QString::fromStdString(ordner.Pfad()));
    THauptbildschirm h;
    h.Titelwartezeit = 0;
    h.show();
    QTRY_VERIFY(!Steuerelement(&h, "PanelExit")->isHidden());
    QString meldung;
    QMessageBox::Icon symbol = QMessageBox::NoIcon;
    auto* uhr = new QTimer(this);
    // The modal box blocks its caller, so a timer has to find it, note its text and icon, and
    // close it.
    connect(uhr, &QTimer::timeout, [&, uhr] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      if (!box) return;
      uhr->stop();
      meldung = box->text();
      symbol = box->icon();
      box->accept();
    });
    uhr->start(5);
    // Armed only once the screen is up; otherwise an operation of the start would use up the
    // failure.
    Fehlerinjektion::Scharf(1, ENOSPC);
    bool weiter = false;
    QTimer::singleShot(0, &h, [&h] { h.DeutschClick(); });
    QTimer::singleShot(50, [&] { weiter = true; });
    QTRY_VERIFY(weiter && !meldung.isEmpty());
    Fehlerinjektion::Aus();
    QVERIFY2(meldung.contains(QString::fromUtf8(std::strerror(ENOSPC))), qPrintable(meldung));
    QCOMPARE(symbol, QMessageBox::Critical);
    QVERIFY(!DateiExistiert(ordner.Datei("EMeldung.Dat")));
    QDir::setCurrent(vorher);
  }
};

int main(int argc, char** argv) {
  qputenv("QT_QPA_PLATFORM", "offscreen");
  TProgramm programm(argc, argv);
  FehlerschutzTest test;
  return QTest::qExec(&test, argc, argv);
}
#include "FehlerschutzTest.moc"
