#include <QApplication>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "Dialoghilfe.h"
#include "meet/Anwendung.h"
#include "shell/Bild.h"
#include "shell/HinweisTrans.h"
#include "basis/Win1252.h"

using namespace basis;
using namespace meet;
using namespace shell;

namespace {
QPushButton* Schalter(QWidget* dialog, int n) {
  return dialog->findChild<QPushButton*>(QString("Schalter%1").arg(n));
}

// Runs ZeigeHinweis and acts on the open dialog from the event loop.
int Zeige(const std::string& text, int zahl, int vorgabe, int a1, int a2, int a3, char symbol,
          std::function<void(QWidget*)> handlung) {
  AmNaechstenDialog(handlung);
  return ZeigeHinweis(text, zahl, vorgabe, a1, a2, a3, symbol);
}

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
 private slots:
  void init() { Anwendung().Sprache = 0; }

  void Gestaltung_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("zahl");
    QTest::addColumn<int>("vorgabe");
    QTest::addColumn<int>("art1");
    QTest::addColumn<int>("art2");
    QTest::addColumn<int>("art3");
    QTest::addColumn<char>("symbol");
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("inhalt");  // the text field, lines joined by '|'
    QTest::addColumn<bool>("rollbalken");
    QTest::addColumn<QString>("schalter");  // caption per position, '*' marks the default
    QTest::addColumn<QString>("titel");
    QTest::addColumn<QString>("bild");

    QTest::newRow("one line, OK") << "Fehler" << 1 << 1 << 1 << 0 << 0 << 'E' << 'D' << "|||Fehler" << false
                                  << "-|OK*|-" << "Fehler" << "Hand";
    QTest::newRow("two lines") << "a\nb" << 1 << 1 << 1 << 0 << 0 << 'I' << 'F' << "||a|b" << false << "-|OK*|-"
                               << "Information" << "Auskunft";
    QTest::newRow("three lines") << "a\nb\nc" << 1 << 1 << 1 << 0 << 0 << 'W' << 'F' << "||a|b|c" << false
                                 << "-|OK*|-" << "Avertissement" << "Ausrufezeichen";
    QTest::newRow("trailing line feed counts") << "a\nb\nc\n" << 1 << 1 << 1 << 0 << 0 << 'W' << 'E' << "|a|b|c|"
                                               << false << "-|OK*|-" << "Warning" << "Ausrufezeichen";
    QTest::newRow("five lines") << "1\n2\n3\n4\n5" << 1 << 1 << 1 << 0 << 0 << 'I' << 'E' << "|1|2|3|4|5" << false
                                << "-|OK*|-" << "Information" << "Auskunft";
    QTest::newRow("six lines, none on top")
        << "1\n2\n3\n4\n5\n6" << 1 << 1 << 1 << 0 << 0 << 'I' << 'D' << "1|2|3|4|5|6" << false << "-|OK*|-"
        << "Information" << "Auskunft";
    QTest::newRow("seven lines, no scroll bar")
        << "1\n2\n3\n4\n5\n6\n7" << 1 << 1 << 1 << 0 << 0 << 'I' << 'D' << "1|2|3|4|5|6|7" << false << "-|OK*|-"
        << "Information" << "Auskunft";
    QTest::newRow("eight lines, scroll bar")
        << "1\n2\n3\n4\n5\n6\n7\n8" << 1 << 1 << 1 << 0 << 0 << 'I' << 'D' << "1|2|3|4|5|6|7|8" << true
        << "-|OK*|-" << "Information" << "Auskunft";
    QTest::newRow("OK and Help") << "Zeit?" << 2 << 1 << 1 << 3 << 0 << 'E' << 'F' << "|||Zeit?" << false
                                 << "OK*|-|Appui" << "Faute" << "Hand";
    QTest::newRow("yes/no question") << "Speichern?" << 2 << 1 << 4 << 5 << 0 << 'C' << 'F' << "|||Speichern?"
                                     << false << "oui*|-|non" << "Question" << "Fragezeichen";
    QTest::newRow("yes/no, second default") << "x" << 2 << 2 << 4 << 5 << 0 << 'W' << 'D' << "|||x" << false
                                            << "ja|-|nein*" << "Warnung" << "Ausrufezeichen";
    QTest::newRow("yes/no/cancel") << "x" << 3 << 1 << 4 << 5 << 2 << 'C' << 'D' << "|||x" << false
                                   << "ja*|nein|stornieren" << "Frage" << "Fragezeichen";
    QTest::newRow("three, third default") << "x" << 3 << 3 << 4 << 5 << 2 << 'C' << 'E' << "|||x" << false
                                          << "yes|no|cancel*" << "Question" << "Fragezeichen";
    QTest::newRow("French differs by position")
        << "x" << 3 << 1 << 7 << 7 << 9 << 'C' << 'F' << "|||x" << false
        << QString::fromUtf8("arrêter*|arréter|négliger") << "Question" << "Fragezeichen";
    QTest::newRow("French ignore on the left") << "x" << 2 << 1 << 9 << 6 << 0 << 'C' << 'F' << "|||x" << false
                                               << QString::fromUtf8("ignorer??*|-|fermé") << "Question"
                                               << "Fragezeichen";
    QTest::newRow("no language: empty captions")
        << "x" << 1 << 1 << 1 << 0 << 0 << 'E' << '\0' << "|||x" << false << "-|*|-" << "" << "Hand";
    QTest::newRow("unknown symbol: no picture") << "x" << 1 << 1 << 1 << 0 << 0 << 'Q' << 'D' << "|||x" << false
                                                << "-|OK*|-" << "" << "";
  }

  void Gestaltung() {
    QFETCH(QString, text);
    QFETCH(int, zahl);
    QFETCH(int, vorgabe);
    QFETCH(int, art1);
    QFETCH(int, art2);
    QFETCH(int, art3);
    QFETCH(char, symbol);
    QFETCH(char, sprache);
    QFETCH(QString, inhalt);
    QFETCH(bool, rollbalken);
    QFETCH(QString, schalter);
    QFETCH(QString, titel);
    QFETCH(QString, bild);
    Anwendung().Sprache = sprache;
    Hinweisdialog().setWindowTitle("");
    Zeige(text.toStdString(), zahl, vorgabe, art1, art2, art3, symbol, [&](QWidget* d) {
      auto* feld = d->findChild<QTextEdit*>("Textfeld");
      QCOMPARE(feld->toPlainText().replace('\n', '|'), inhalt);
      QCOMPARE(feld->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOn, rollbalken);
      QCOMPARE(Sichtbar(d), schalter);
      QCOMPARE(d->windowTitle(), titel);
      QCOMPARE(SichtbaresSymbol(d), bild);
      for (int i = 1; i <= 3; ++i)
        if (Schalter(d, i)->isDefault()) QCOMPARE(d->focusWidget(), Schalter(d, i));  // also before activation
      for (int i = 1; i <= 3; ++i)
        if (Schalter(d, i)->isVisible() && Schalter(d, i)->text() != "Hilfe" && Schalter(d, i)->text() != "Help" &&
            Schalter(d, i)->text() != "Appui")
          return Schalter(d, i)->click();
    });
  }

  void Ergebnisse_data() {
    QTest::addColumn<int>("zahl");
    QTest::addColumn<int>("vorgabe");
    QTest::addColumn<int>("art1");
    QTest::addColumn<int>("art2");
    QTest::addColumn<int>("art3");
    QTest::addColumn<int>("taste");
    QTest::addColumn<int>("ergebnis");
    QTest::newRow("Enter on OK") << 1 << 1 << 1 << 0 << 0 << int(Qt::Key_Return) << 1;
    QTest::newRow("Enter on default Yes") << 2 << 1 << 4 << 5 << 0 << int(Qt::Key_Return) << 6;
    QTest::newRow("Enter on default No") << 2 << 2 << 4 << 5 << 0 << int(Qt::Key_Enter) << 7;
    QTest::newRow("Esc presses No") << 2 << 1 << 4 << 5 << 0 << int(Qt::Key_Escape) << 7;
    QTest::newRow("Esc presses the first of No and Cancel") << 3 << 1 << 4 << 2 << 5 << int(Qt::Key_Escape) << 2;
    QTest::newRow("Enter on default Cancel") << 3 << 3 << 4 << 5 << 2 << int(Qt::Key_Return) << 2;
  }

  void Ergebnisse() {
    QFETCH(int, zahl);
    QFETCH(int, vorgabe);
    QFETCH(int, art1);
    QFETCH(int, art2);
    QFETCH(int, art3);
    QFETCH(int, taste);
    QFETCH(int, ergebnis);
    Anwendung().Sprache = 'E';
    const int r = Zeige("Frage", zahl, vorgabe, art1, art2, art3, 'C',
                        [taste](QWidget* d) { QTest::keyClick(d->focusWidget() ? d->focusWidget() : d, Qt::Key(taste)); });
    QCOMPARE(r, ergebnis);
  }

  // Esc without No or Cancel, Help and the close box leave the dialog open.
  void BleibtOffen() {
    Anwendung().Sprache = 'E';
    const int r = Zeige("Zeit", 2, 1, 1, 3, 0, 'E', [](QWidget* d) {
      QTest::keyClick(d, Qt::Key_Escape);
      Schalter(d, 3)->click();
      d->close();
      QVERIFY(d->isVisible());
      QVERIFY(!(d->windowFlags() & Qt::WindowCloseButtonHint));
      Schalter(d, 1)->click();
    });
    QCOMPARE(r, 1);
  }

  void LangeTexteWerdenGekuerzt() {
    Anwendung().Sprache = 'D';
    const std::string lang = std::string(250, 'a') + Win1252("äöüßéXYZ");
    Zeige(lang, 1, 1, 1, 0, 0, 'I', [](QWidget* d) {
      const QString text = d->findChild<QTextEdit*>("Textfeld")->toPlainText().trimmed();
      QCOMPARE(text, QString(250, 'a') + QString::fromUtf8("äöüßé"));
      Schalter(d, 2)->click();
    });
  }
};

QTEST_MAIN(HinweisTransTest)
#include "HinweisTransTest.moc"
