/*
 * Puts messages through one THinweisTrans object and checks what they show and return: text,
 * picture, captions, default button, keys, position and native window. Tables feed the layout and
 * key tests, whose helper calls Vorbereiten and show() without a modal loop, so the checks run in
 * line. The tests that need the loop call the dialog's own Zeige, which returns only after the
 * message is closed, and so hand their clicks to AmNaechstenDialog beforehand. Because the dialog
 * object is shared, init and cleanup reset its title and hide it around each test and table row.
 */
#include <QApplication>
#include <QGroupBox>
#include <QPlatformSurfaceEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "Dialoghilfe.h"
#include "basis/Win1252.h"
#include "shell/HinweisTrans.h"
#include "steuerelemente/Bild.h"
#include "steuerelemente/Gruppenrahmen.h"

using namespace basis;
using namespace shell;
using namespace steuerelemente;

// Lets the enum travel through QVariant, which addColumn and QFETCH rely on; it has to stand at
// global scope, before the first use in a table.
Q_DECLARE_METATYPE(Hinweissymbol)

namespace {
// n is the position from left to right, 1 to 3, not the kind of button: a lone OK button sits at
// 2.
QPushButton* Schalter(QWidget* dialog, int n) {
  return dialog->findChild<QPushButton*>(QString("Schalter%1").arg(n));
}

std::vector<Schalterart> Arten(const QList<int>& arten) {
  std::vector<Schalterart> liste;
  for (int a : arten) liste.push_back(static_cast<Schalterart>(a));
  return liste;
}

// What the window system was given and shown: windows given back, and the text of the
// first picture of the text field.
class Fensterzeuge : public QObject {
 public:
  // The text field has to exist already. Its viewport is watched because a scroll area gets its
  // paint events there, not on the field itself.
  explicit Fensterzeuge(QWidget* dialog) : textfeld_(dialog->findChild<QTextEdit*>("Textfeld")) {
    dialog->installEventFilter(this);
    textfeld_->viewport()->installEventFilter(this);
  }
  int zurueckgegeben = 0;
  QString erstesBild;

  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (ereignis->type() == QEvent::PlatformSurface &&
        static_cast<QPlatformSurfaceEvent*>(ereignis)->surfaceEventType() ==
            QPlatformSurfaceEvent::SurfaceAboutToBeDestroyed)
      ++zurueckgegeben;
    // A filter runs before the widget handles the event, so this is the text about to be painted.
    // Null means nothing painted yet; a test that wants the next message's first picture resets
    // erstesBild to QString().
    if (ereignis->type() == QEvent::Paint && objekt == textfeld_->viewport() && erstesBild.isNull())
      erstesBild = textfeld_->toPlainText().trimmed();
    // True would swallow the event, and the dialog would neither paint nor react.
    return false;
  }

 private:
  QTextEdit* textfeld_;
};

// The largest difference of one colour channel between two pictures of the same size.
int GroessterUnterschied(const QImage& a, const QImage& b) {
  // 255 is the largest difference a channel can have, so unequal sizes fail every smaller
  // tolerance; it also keeps the second pixel() call inside its picture.
  if (a.size() != b.size()) return 255;
  int groesster = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      groesster = std::max({groesster, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                            std::abs(qBlue(p) - qBlue(q))});
    }
  return groesster;
}

// Gives the captions by position, as in "ja|-|nein*": a dash for a hidden button, a star behind
// the default. isVisible() is false for children of a hidden dialog, so the dialog must be shown
// first.
QString Sichtbar(QWidget* dialog) {
  QString s;
  for (int i = 1; i <= 3; ++i) {
    QPushButton* b = Schalter(dialog, i);
    s += b->isVisible() ? b->text() + (b->isDefault() ? "*" : "") : "-";
    if (i < 3) s += "|";
  }
  return s;
}

QString SichtbaresSymbol(QWidget* dialog) {
  for (Bild* b : dialog->findChildren<Bild*>())
    if (b->isVisible()) return b->objectName();
  return {};
}
}  // namespace

class HinweisTransTest : public QObject {
  Q_OBJECT
  shell::THinweisTrans dialog_;

  // The dialog filled for the message and on the screen, without an event loop of its own.
  QWidget* Zeige(const Hinweis& hinweis) {
    dialog_.Vorbereiten(hinweis);
    dialog_.show();
    return &dialog_;
  }

 private slots:
  // Without this a title left by an earlier row could pass for the one the current row should have
  // set.
  void init() { dialog_.setWindowTitle(""); }
  void cleanup() { dialog_.hide(); }

  void Gestaltung_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QList<int>>("arten");
    QTest::addColumn<int>("vorgabe");
    QTest::addColumn<Hinweissymbol>("symbol");
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("inhalt");  // the text field, lines joined by '|'
    QTest::addColumn<bool>("rollbalken");
    QTest::addColumn<QString>("schalter");  // caption per position, '*' marks the default
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("bild");

    const QList<int> ok{1};
    const auto F = Hinweissymbol::Fehler, A = Hinweissymbol::Auskunft, W = Hinweissymbol::Warnung,
               C = Hinweissymbol::Frage;
    // Short texts are moved down by empty lines: three above one line, two above two or three, one
    // above four or five, none from six on. A final line feed counts, so "a\nb\nc\n" has four
    // lines and gets one above.
    QTest::newRow("one line, OK") << "Fehler" << ok << 0 << F << 'D' << "|||Fehler" << false << "-|OK*|-"
                                  << "Fehler" << "Hand";
    QTest::newRow("two lines") << "a\nb" << ok << 0 << A << 'F' << "||a|b" << false << "-|OK*|-" << "Information"
                               << "Auskunft";
    QTest::newRow("three lines") << "a\nb\nc" << ok << 0 << W << 'F' << "||a|b|c" << false << "-|OK*|-"
                                 << "Avertissement" << "Ausrufezeichen";
    QTest::newRow("trailing line feed counts") << "a\nb\nc\n" << ok << 0 << W << 'E' << "|a|b|c|" << false
                                               << "-|OK*|-" << "Warning" << "Ausrufezeichen";
    QTest::newRow("five lines") << "1\n2\n3\n4\n5" << ok << 0 << A << 'E' << "|1|2|3|4|5" << false << "-|OK*|-"
                                << "Information" << "Auskunft";
    QTest::newRow("six lines, none on top") << "1\n2\n3\n4\n5\n6" << ok << 0 << A << 'D' << "1|2|3|4|5|6" << false
                                            << "-|OK*|-" << "Information" << "Auskunft";
    QTest::newRow("seven lines, no scroll bar") << "1\n2\n3\n4\n5\n6\n7" << ok << 0 << A << 'D' << "1|2|3|4|5|6|7"
                                                << false << "-|OK*|-" << "Information" << "Auskunft";
    QTest::newRow("eight lines, scroll bar") << "1\n2\n3\n4\n5\n6\n7\n8" << ok << 0 << A << 'D'
                                             << "1|2|3|4|5|6|7|8" << true << "-|OK*|-" << "Information"
                                             << "Auskunft";
    QTest::newRow("OK and Help") << "Zeit?" << QList<int>{1, 3} << 0 << F << 'F' << "|||Zeit?" << false
                                 << "OK*|-|Appui" << "Faute" << "Hand";
    QTest::newRow("yes/no question") << "Speichern?" << QList<int>{4, 5} << 0 << C << 'F' << "|||Speichern?"
                                     << false << "oui*|-|non" << "Question" << "Fragezeichen";
    // vorgabe counts in the list of buttons from 0, not in positions: two buttons take positions 1
    // and 3, so index 1 marks the right one.
    QTest::newRow("yes/no, second default") << "x" << QList<int>{4, 5} << 1 << W << 'D' << "|||x" << false
                                            << "ja|-|nein*" << "Warnung" << "Ausrufezeichen";
    QTest::newRow("yes/no/cancel") << "x" << QList<int>{4, 5, 2} << 0 << C << 'D' << "|||x" << false
                                   << "ja*|nein|stornieren" << "Frage" << "Fragezeichen";
    QTest::newRow("three, third default") << "x" << QList<int>{4, 5, 2} << 2 << C << 'E' << "|||x" << false
                                          << "yes|no|cancel*" << "Question" << "Fragezeichen";
    QTest::newRow("French differs by position")
        << "x" << QList<int>{7, 7, 9} << 0 << C << 'F' << "|||x" << false
        << QString::fromUtf8("arrêter*|arréter|négliger") << "Question" << "Fragezeichen";
    QTest::newRow("French ignore on the left") << "x" << QList<int>{9, 6} << 0 << C << 'F' << "|||x" << false
                                               << QString::fromUtf8("ignorer??*|-|fermé") << "Question"
                                               << "Fragezeichen";
    QTest::newRow("no language: empty captions") << "x" << ok << 0 << F << '\0' << "|||x" << false << "-|*|-" << ""
                                                 << "Hand";
  }

  void Gestaltung() {
    QFETCH(QString, text);
    QFETCH(QList<int>, arten);
    QFETCH(int, vorgabe);
    QFETCH(Hinweissymbol, symbol);
    QFETCH(char, sprache);
    QFETCH(QString, inhalt);
    QFETCH(bool, rollbalken);
    QFETCH(QString, schalter);
    QFETCH(QString, titel);
    QFETCH(QString, bild);
    QWidget* d = Zeige({.Text = text.toStdString(),
                        .Schalter = Arten(arten),
                        .Vorgabe = static_cast<std::size_t>(vorgabe),
                        .Symbol = symbol,
                        .Sprache = SpracheAus(sprache)});
    auto* feld = d->findChild<QTextEdit*>("Textfeld");
    QCOMPARE(feld->toPlainText().replace('\n', '|'), inhalt);
    // The policy is compared, not the bar's visibility, so the result does not hang on font or
    // layout.
    QCOMPARE(feld->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, rollbalken);
    QCOMPARE(Sichtbar(d), schalter);
    QCOMPARE(d->windowTitle(), titel);
    QCOMPARE(SichtbaresSymbol(d), bild);
    for (int i = 1; i <= 3; ++i)
      if (Schalter(d, i)->isDefault()) QCOMPARE(d->focusWidget(), Schalter(d, i));  // also before activation
  }

  // Kinds and results are numbered differently: yes is kind 4 and result 6, no is kind 5 and
  // result 7, while OK and cancel keep 1 and 2 in both.
  void Ergebnisse_data() {
    QTest::addColumn<QList<int>>("arten");
    QTest::addColumn<int>("vorgabe");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("Enter on OK") << QList<int>{1} << 0 << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter on default Yes") << QList<int>{4, 5} << 0 << int(Qt::Key_Return) << 6;
    QTest::newRow("Enter on default No") << QList<int>{4, 5} << 1 << int(Qt::Key_Enter) << 7;
    QTest::newRow("Esc presses No") << QList<int>{4, 5} << 0 << int(Qt::Key_Escape) << 7;
    // The list holds cancel before no, so Esc gives 2; in the row above it has only no to press
    // and gives 7.
    QTest::newRow("Esc presses the first of No and Cancel") << QList<int>{4, 2, 5} << 0 << int(Qt::Key_Escape) << 2;
    QTest::newRow("Enter on default Cancel") << QList<int>{4, 5, 2} << 2 << int(Qt::Key_Return) << 2;
  }

  void Ergebnisse() {
    QFETCH(QList<int>, arten);
    QFETCH(int, vorgabe);
    QFETCH(int, taste);
    QFETCH(int, ergebnis);
    QWidget* d = Zeige({.Text = "Frage",
                        .Schalter = Arten(arten),
                        .Vorgabe = static_cast<std::size_t>(vorgabe),
                        .Symbol = Hinweissymbol::Frage,
                        .Sprache = basis::Sprache::Englisch});
    // The key goes to the focused button, as it would from the keyboard; the dialog itself is the
    // fallback when nothing in it has the focus.
    QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key(taste));
    QVERIFY(!d->isVisible());
    QCOMPARE(dialog_.result(), ergebnis);
  }

  // Through the modal loop: centred on the screen; Esc without No or Cancel, Help and the
  // close box leave the dialog open, OK closes it with its result.
  void BleibtOffen() {
    QPoint mitte;
    // Has to be set up before Zeige, which does not return until the last click here closes the
    // dialog; so mitte is still alive when the lambda writes to it.
    AmNaechstenDialog([&mitte](QWidget* d) {
      mitte = d->geometry().center();
      QTest::keyClick(d, Qt::Key_Escape);
      Schalter(d, 3)->click();
      d->close();
      QVERIFY(d->isVisible());
      QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
      Schalter(d, 1)->click();
    });
    const Hinweisergebnis r = dialog_.Zeige({.Text = "Zeit",
                                                    .Schalter = {SchalterartOK, SchalterartHilfe},
                                                    .Symbol = Hinweissymbol::Fehler,
                                                    .Sprache = basis::Sprache::Englisch});
    QCOMPARE(r, ErgebnisOK);
    // Both centres are rounded to whole pixels, hence the tolerance of two.
    const QPoint abstand = mitte - QGuiApplication::primaryScreen()->geometry().center();
    QVERIFY2(std::abs(abstand.x()) <= 2 && std::abs(abstand.y()) <= 2, qPrintable(QString::number(abstand.x())));
  }

  // Message after message in one window (none given back for the window system to make
  // anew), and the first picture of each shows its own text.
  void EinFensterFuerAlleMeldungen() {
    Fensterzeuge zeuge(&dialog_);
    for (const QString text : {"erste", "zweite"}) {
      AmNaechstenDialog([](QWidget* d) { Schalter(d, 2)->click(); });
      zeuge.erstesBild = QString();
      QCOMPARE(dialog_.Zeige({.Text = text.toStdString(), .Schalter = {SchalterartOK}, .Sprache = basis::Sprache::Deutsch}), ErgebnisOK);
      QCOMPARE(zeuge.erstesBild, text);
    }
    // Hiding a message must keep the native window; each SurfaceAboutToBeDestroyed would have been
    // counted.
    QCOMPARE(zeuge.zurueckgegeben, 0);
  }

  // The message's frames look as the style draws a group box (drawn over the background
  // from a picture, a colour may round off by one step), and a frame of another size or
  // title is drawn anew, also when an earlier look comes back.
  void RahmenWieGruppen() {
    // Both frames share parent and font, so a difference between the pictures can come only from
    // how they are drawn. grab() renders without the parent being shown.
    QWidget eltern;
    eltern.setFont(dialog_.font());
    Gruppenrahmen rahmen(&eltern);
    QGroupBox gruppe(&eltern);
    // The steps change size and title together, then the title alone, then the size alone, which
    // returns to the first look.
    const std::vector<std::pair<QSize, QString>> ansichten{
        {{300, 120}, ""}, {{200, 80}, "Drucker"}, {{200, 80}, ""}, {{300, 120}, ""}};
    for (const auto& [groesse, titel] : ansichten) {
      for (QGroupBox* g : {static_cast<QGroupBox*>(&rahmen), &gruppe}) {
        g->resize(groesse);
        g->setTitle(titel);
      }
      QVERIFY2(GroessterUnterschied(rahmen.grab().toImage(), gruppe.grab().toImage()) <= 1, qPrintable(titel));
    }
  }

  void LangeTexteWerdenGekuerzt() {
    // 250 letters and eight more make 258 bytes in Windows-1252, one byte each. 255 are kept: five
    // of the eight remain and XYZ is cut.
    const std::string lang = std::string(250, 'a') + Win1252("äöüßéXYZ");
    QWidget* d = Zeige({.Text = lang, .Symbol = Hinweissymbol::Auskunft, .Sprache = basis::Sprache::Deutsch});
    const QString text = d->findChild<QTextEdit*>("Textfeld")->toPlainText().trimmed();
    QCOMPARE(text, QString(250, 'a') + QString::fromUtf8("äöüßé"));
  }
};

// QTEST_MAIN creates the QApplication before the test object, which needs it because dialog_ is a
// widget held as a member.
QTEST_MAIN(HinweisTransTest)
#include "HinweisTransTest.moc"
