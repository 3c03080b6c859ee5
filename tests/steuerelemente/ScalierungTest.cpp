/*
 * Checks how a scale of m/d is applied to dialogs, controls and fonts, and how the help window
 * reaches a topic. The scaling tests set the pair first and then call code that takes no pair as
 * an argument, so the scale is state shared between the tests: one that skips this step runs with
 * the pair left by the test before it. The help test writes its own page into a test folder and
 * finds the window through Qt's list of top-level widgets.
 */
#include <QDialog>
#include <QGroupBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <fstream>

#include "Testordner.h"
#include "meet/Meldeordner.h"
#include "shell/HinweisTrans.h"
#include "steuerelemente/Hilfe.h"
#include "steuerelemente/Scalierung.h"

using namespace meet;
using namespace shell;
using namespace steuerelemente;

namespace {
// m multiplies and d divides: {5, 4} turns a width of 404 into 505.
void Paar(int m, int d) { SetzeSkalierung({m, d}); }
}  // namespace

class ScalierungTest : public QObject {
  Q_OBJECT
 private slots:
  // Controls round, the dialog itself truncates; fonts the same way.
  void DialogUndSteuerelemente() {
    struct Fall {
      int m, d;
      QRect dialog;
      int schrift;
      QRect kind;
      int eigeneSchrift;
      QRect enkel;
    };
    // With 5/4 the group's x of 12.5 becomes 13 and its width of 91.25 becomes 91. With 13/10 the
    // dialog's width of 525.2 becomes 525 and the group's 94.9 becomes 95. Equal numbers must
    // change nothing.
    const Fall faelle[] = {
        {5, 4, {0, 0, 505, 250}, 10, {13, 13, 91, 41}, 11, {5, 5, 25, 25}},
        {13, 10, {0, 0, 525, 260}, 10, {13, 13, 95, 43}, 12, {5, 5, 26, 26}},
        {640, 640, {0, 0, 404, 200}, 8, {10, 10, 73, 33}, 9, {4, 4, 20, 20}},
    };
    for (const Fall& f : faelle) {
      Paar(f.m, f.d);
      QDialog dialog;
      dialog.setFont(QFont("Arial", 8));
      dialog.resize(404, 200);
      auto* gruppe = new QGroupBox(&dialog);
      gruppe->setGeometry(10, 10, 73, 33);
      gruppe->setFont(QFont("Arial", 9));
      auto* knopf = new QPushButton(gruppe);
      knopf->setGeometry(4, 4, 20, 20);
      auto* ohneSchrift = new QPushButton(&dialog);
      Scalieren(&dialog);
      QCOMPARE(QRect(QPoint(0, 0), dialog.size()), f.dialog);
      QCOMPARE(dialog.font().pointSize(), f.schrift);
      QCOMPARE(gruppe->geometry(), f.kind);
      QCOMPARE(gruppe->font().pointSize(), f.eigeneSchrift);
      QCOMPARE(knopf->geometry(), f.enkel);
      QCOMPARE(ohneSchrift->font().pointSize(), f.schrift);  // follows the dialog's font
      QVERIFY(!(dialog.windowFlags() & Qt::WindowCloseButtonHint));
      QVERIFY(!(dialog.windowFlags() & Qt::WindowSystemMenuHint));
    }
  }

  void Skaliert_schneidet_ab() {
    Paar(1024, 640);
    QCOMPARE(Skaliert(8), 12);  // 12.8
    QCOMPARE(Gerundet(8), 13);
    // 632 * 690 / 414 is 1053.33. Dividing first in whole numbers would give a factor of 1 and
    // leave 632.
    Paar(690, 414);
    QCOMPARE(Skaliert(632), 1053);
  }

  // The message dialog's text field follows the screen height.
  void TextfeldHoehe() {
    Paar(640, 640);
    shell::THinweisTrans dialog;
    dialog.setFont(QFont("Arial", 8, QFont::Bold));
    dialog.Scalieren();
    const int schirmhoehe = QGuiApplication::primaryScreen()->geometry().height();
    // Whole-number division again: a screen 768 high gives 5376 / 60 = 89, and 45 more makes 134.
    QCOMPARE(dialog.findChild<QTextEdit*>("Textfeld")->height(), schirmhoehe * 7 / 60 + 45);
  }

  // Help shows the current language's file at the topic, in one window.
  void HilfeZeigtThema() {
    Testordner ordner;
    std::string seite = "<html><body><a name=\"Uebersicht\"></a><h1>Vue</h1>";
    // These lines push the second anchor below the first screenful; those after it leave room to
    // scroll it to the top.
    for (int i = 0; i < 200; ++i) seite += "<p>ligne</p>";
    seite += "<a name=\"Kampfrichter\"></a><h1>Arbitres</h1>";
    for (int i = 0; i < 200; ++i) seite += "<p>ligne</p>";
    // The unnamed stream closes at the end of this statement, so the page is complete on disk
    // before the help reads it.
    std::ofstream(ordner.Datei("trans-f.HLP")) << seite << "</body></html>";
    ZeigeHilfe(ordner.Meldeordner(), basis::Sprache::Franzoesisch, "Kampfrichter");
    auto fenster = QApplication::topLevelWidgets();
    QTextBrowser* hilfe = nullptr;
    for (QWidget* w : fenster)
      if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->objectName() == "Hilfe") hilfe = b;
    QVERIFY(hilfe);
    QVERIFY(hilfe->isVisible());
    QCOMPARE(hilfe->windowTitle(), "Appui");
    QVERIFY(hilfe->toPlainText().contains("Arbitres"));
    // The scroll position may settle only once events have run, so this waits instead of checking
    // once.
    QTRY_VERIFY(hilfe->verticalScrollBar()->value() > 0);
    ZeigeHilfe(ordner.Meldeordner(), basis::Sprache::Franzoesisch, "Uebersicht");
    QTRY_VERIFY(hilfe->verticalScrollBar()->value() < 10);  // the anchor stands at the top
    int anzahl = 0;
    for (QWidget* w : QApplication::topLevelWidgets()) anzahl += w->objectName() == "Hilfe";
    QCOMPARE(anzahl, 1);
  }
};

QTEST_MAIN(ScalierungTest)
#include "ScalierungTest.moc"
