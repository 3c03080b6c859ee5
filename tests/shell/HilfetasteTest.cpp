// F1 opens the help at the dialog's topic in every dialog that has a Help button, from
// whatever control has the focus.

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <fstream>
#include <string>

#include "Dialoghilfe.h"
#include "Meldeszenario.h"
#include "club/TmeldenderVerein.h"
#include "entries/TMeldeDialog.h"
#include "meet/Anwendung.h"
#include "officials/TKampfrichterDlg.h"
#include "shell/TitelAbout.h"
#include "transfer/TTransferDialog.h"
#include "transfer/TVersandadresse.h"

namespace {

// Paired by index with dialoge below, so both lists need the same order and length; the third and
// fourth topic belong to two objects of one class.
const char* const Themen[] = {"Uebersicht",   "meldender_Verein", "Einzelmeldungen", "Staffelmeldungen",
                              "Kampfrichter", "Transfer_Dialog",  "Versandadresse"};

// Returns the first visible browser named Hilfe, or nullptr. It can tell one help window from
// another only because the test closes each before the next F1.
QTextBrowser* Hilfefenster() {
  for (QWidget* w : QApplication::allWidgets())
    if (auto* b = qobject_cast<QTextBrowser*>(w); b && b->objectName() == "Hilfe" && b->isVisible()) return b;
  return nullptr;
}

}  // namespace

class HilfetasteTest : public QObject {
  Q_OBJECT
 private slots:
  void F1ZeigtDasThemaDesDialogs() {
    Meldeszenario szenario;
    Testordner ordner(szenario.veranstaltung);
    SchreibeMeldungen(ordner, szenario);
    // the topics far apart, each under a heading of its name
    std::ofstream hilfe(ordner.Datei("Trans-E.hlp"));
    hilfe << "<html><body>";
    for (const char* thema : Themen) {
      hilfe << "<a name=\"" << thema << "\"></a><h1>" << thema << "</h1>";
      // The filler after each heading, the last one included, leaves enough text below for the
      // view to scroll the heading up to its top edge.
      for (int i = 0; i < 150; ++i) hilfe << "<p>.</p>";
    }
    hilfe << "</body></html>";
    hilfe.close();
    meet::Anwendung().Sprache = 'E';

    shell::TAboutBoxTrans info;
    club::TmeldenderVerein verein(Testhinweise());
    entries::TMeldeDialog einzel(Testhinweise()), staffel(Testhinweise());
    einzel.SetzeModus(entries::Meldeart::Einzel);
    staffel.SetzeModus(entries::Meldeart::Staffel);
    officials::TKampfrichterDlg kampfrichter(Testhinweise());
    kampfrichter.Scalieren();
    transfer::TVersandadresse versand(Testhinweise());
    // Takes versand, which therefore has to be declared first and is destroyed after it.
    transfer::TTransferDialog transfer(versand, Testhinweise());
    QDialog* dialoge[] = {&info, &verein, &einzel, &staffel, &kampfrichter, &transfer, &versand};
    for (std::size_t i = 0; i < std::size(dialoge); ++i) {
      QDialog* dialog = dialoge[i];
      const QString thema = Themen[i];
      dialog->show();
      dialog->activateWindow();
      // Until the window is active, QApplication::focusWidget() may be null or belong to another
      // window.
      QVERIFY(QTest::qWaitForWindowActive(dialog));
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
      QTextBrowser* fenster = Hilfefenster();
      QVERIFY2(fenster, qPrintable(thema));
      // The block under the upper left corner is the topic's heading only if the view has scrolled
      // to the anchor; the comparison is retried because that may happen after the key press
      // returns.
      QTRY_COMPARE(fenster->cursorForPosition(QPoint(4, 4)).block().text(), thema);
      fenster->close();
      dialog->hide();
    }
  }
};

QTEST_MAIN(HilfetasteTest)
#include "HilfetasteTest.moc"
