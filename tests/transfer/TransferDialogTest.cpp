/*
 * Operates the transfer dialog and the window with the dispatch address through their widgets,
 * which are looked up by object name. Aufbau supplies an opened dialog with its meet folder, and
 * the tests then click, type and compare widgets, files and archive contents. Where a step raises
 * a message or a modal window, an Antworten or Antwortgeber is created first, because the click
 * does not return until that window is closed. The language in Anwendung() and the handler for
 * mailto links are shared by the whole process, so tests that depend on them set them.
 */
#include <QApplication>
#include <QClipboard>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrlQuery>
#include <cstdio>
#include <filesystem>

#include "Beispiele.h"
#include "Dialoghilfe.h"
#include "Transferaufbau.h"
#include "Meldeszenario.h"
#include "Steuerelement.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Win1252.h"
#include "druck/QtText.h"
#include "meet/Anwendung.h"
#include "transfer/BlinkLabel.h"
#include "transfer/TTransferDialog.h"
#include "transfer/TVersandadresse.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace meet;
using namespace transfer;

// Qt Test runs the private slots as tests in the order of their declaration, with initTestCase and
// cleanupTestCase around them. Oeffne is a public slot so that it is not run as a test itself.
class TransferDialogTest : public QObject {
  Q_OBJECT

 public slots:
  // Called by QDesktopServices in place of a mail program. It is found by its name as a string, so
  // renaming it compiles but breaks the link tests.
  void Oeffne(const QUrl& link) { geoeffnet_ << link; }

 private:
  // Collects over the whole run; a test that counts links clears it first.
  QList<QUrl> geoeffnet_;

  static QColor Farbe(QWidget* w) { return w->palette().color(QPalette::WindowText); }

 private slots:
  void initTestCase() { QDesktopServices::setUrlHandler("mailto", this, "Oeffne"); }
  void cleanupTestCase() { QDesktopServices::unsetUrlHandler("mailto"); }

  void AngabenMitBetragImFeld() {
    for (char sprache : {'D', 'E'}) {
      Aufbau a(sprache);
      // The amount is right-aligned in ten places, so 12,50 gets five blanks of padding. Besides
      // the wording, the decimal sign changes with the language.
      const QString zeilen = a.Teil<QTextEdit>("MemoAngaben")->toPlainText();
      QCOMPARE(zeilen.split('\n').size(), 6);
      QCOMPARE(zeilen.split('\n')[5], sprache == 'D' ? QString("Meldegeld:        12,50 Euro")
                                                     : QString("Entering-Fee:        12.50 Euro"));
      // The text comes from the Bemerk.Dat in the folder, read when the dialog opened.
      QCOMPARE(a.Teil<QPlainTextEdit>("MemoBemerkungen")->toPlainText(), QString("alte Bemerkung"));
      QCOMPARE(a.Teil<QSpinBox>("Kopien")->value(), 1);
      // The name depends on the machine, so the check asks just for some text.
      QVERIFY(!a.Teil<QLabel>("Druckername")->text().isEmpty());
    }
  }

  // Three boxes control five captions. Box n settles caption n + 2, while captions 1 and 2 belong
  // to all three boxes and blink until the last one is ticked. OK is enabled just while all three
  // are ticked.
  void VersicherungenSchaltenOK() {
    Aufbau a;
    auto* ok = a.Teil<QPushButton>("SchalterOK");
    QVERIFY(!ok->isEnabled());
    for (int n = 1; n <= 5; ++n) {
      QVERIFY(a.Versicherung(n)->Blinkt());
      QCOMPARE(Farbe(a.Versicherung(n)), QColor(Qt::red));
    }
    a.Ankreuzen(1, true);
    a.Ankreuzen(2, true);
    // Box 1 has settled caption 3; caption 5 still waits for box 3, and caption 1 for the full
    // set.
    QVERIFY(!a.Versicherung(3)->Blinkt());
    QVERIFY(a.Versicherung(5)->Blinkt());
    QVERIFY(a.Versicherung(1)->Blinkt());
    QVERIFY(!ok->isEnabled());
    a.Ankreuzen(3, true);
    for (int n = 1; n <= 5; ++n) {
      QVERIFY(!a.Versicherung(n)->Blinkt());
      // Blinking may stop while a caption is in its hidden phase, so it has to be shown again
      // explicitly.
      QVERIFY(a.Versicherung(n)->Sichtbar());
      QCOMPARE(Farbe(a.Versicherung(n)), QColor(Qt::black));
    }
    QVERIFY(ok->isEnabled());
    // Taking back box 2 restarts its own caption 4 and the shared captions 1 and 2, but not
    // caption 3, whose box stays ticked.
    a.Ankreuzen(2, false);
    QVERIFY(a.Versicherung(1)->Blinkt() && a.Versicherung(2)->Blinkt() && a.Versicherung(4)->Blinkt());
    QVERIFY(!a.Versicherung(3)->Blinkt());
    QVERIFY(!ok->isEnabled());
    // Blinking means the caption comes and goes.
    const bool vorher = a.Versicherung(4)->Sichtbar();
    // Long enough for one change and too short for two, since after a second change the caption
    // would look as before. The margin must therefore stay below one interval.
    QTest::qWait(BlinkLabel::Intervall + 150);
    QVERIFY(a.Versicherung(4)->Sichtbar() != vorher);
  }

  // The limits are ten lines of ninety characters, in characters that Windows-1252 can hold. They
  // apply to text set as a whole as well as to typed keys.
  void BemerkungenBleibenInIhrenGrenzen() {
    Aufbau a;
    auto* memo = a.Teil<QPlainTextEdit>("MemoBemerkungen");
    const QString zehn = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10";
    // Twelve lines go in and the last two are cut.
    memo->setPlainText(zehn + "\nelf\nzw\u00f6lf");  // pasted
    QCOMPARE(memo->toPlainText(), zehn);
    memo->moveCursor(QTextCursor::End);
    Tippe(memo, "\n");  // typed: the new line goes at once
    QCOMPARE(memo->toPlainText(), zehn);
    memo->setPlainText(QString(91, 'x'));
    QCOMPARE(memo->toPlainText(), QString(90, 'x'));
    // Created before the typing, because the character that does not fit raises a message.
    Antworten antworten;
    memo->setPlainText("x");
    memo->moveCursor(QTextCursor::End);
    Tippe(memo, QString::fromUtf8("\u20ac\u0101"));  // the euro sign fits, a-macron does not
    QCOMPARE(memo->toPlainText(), QString::fromUtf8("x\u20ac"));
    // Waits for the message, which may arrive after the typing has returned.
    QTRY_COMPARE(antworten.meldungen.size(), 1);
  }

  // A meet folder that cannot be loaded or counted leaves the dialog closed; the error,
  // which names the file, goes to the caller (the guard around the event loop shows it).
  void UnlesbarerOrdnerLaesstDenDialogZu() {
    Aufbau a;  // opened once more below, now that the team's start has no fee
    // Records 0 to 2 remain, so event 3, where the team starts, has no fee.
    KuerzeMeldegeld(*a.ordner, 3);
    // The folder is read when the dialog is shown, so it must be closed before it can meet the
    // shortened file.
    a.dialog.hide();
    const QString fehler = FehlerBeimOeffnen(&a.dialog);
    QVERIFY2(fehler.contains("MeldGeld.Dat"), qPrintable(fehler));
    QVERIFY(!a.dialog.isVisible());
    // The first opening had loaded a meet; after the failed one that earlier state must not
    // remain.
    QVERIFY(!a.dialog.Geladen());
  }

  // The picture and its frame act as one button: pressing sinks the frame and shifts the picture
  // by two pixels, releasing undoes both and opens the set-up.
  void DruckereinrichtungSetztKopienZurueck() {
    Aufbau a;
    a.Teil<QSpinBox>("Kopien")->setValue(5);
    auto* bild = a.Teil("ImageSetup");
    auto* panel = a.Teil<QFrame>("SchalterSetup");
    const QPoint lage = bild->pos();
    QTest::mousePress(bild, Qt::LeftButton);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    QCOMPARE(bild->pos(), lage + QPoint(2, 2));
    // Needed before the release, since that is what opens the modal set-up.
    Antworten antworten;
    QTest::mouseRelease(bild, Qt::LeftButton);
    QVERIFY(antworten.druckereinrichtung);
    QCOMPARE(panel->frameShadow(), QFrame::Raised);
    QCOMPARE(bild->pos(), lage);
    QCOMPARE(a.Teil<QSpinBox>("Kopien")->value(), 1);
  }

  // The set-up offers only what the transfer honours, the printer and its copies: no file
  // of its own, no range, set or order of pages, no paper (and with it the printer's
  // properties), no colour or two sides; the copies it shows and takes are the dialog's,
  // and its button says that it chooses, not that it prints.
  void DruckereinrichtungBietetNurWasGilt() {
    Aufbau a('F');
    // Differs from the initial 1, so the later check shows that the set-up received the dialog's
    // value.
    a.Teil<QSpinBox>("Kopien")->setValue(2);
    Antworten antworten;
    antworten.einrichtungKopien = 4;
    QStringList angeboten;
    // Runs while the set-up is open, the one time its widgets can be examined. What is on offer
    // goes into one list, so a single comparison shows every surplus item.
    antworten.inDerEinrichtung = [&](QPrintDialog* einrichtung) {
      // These are object names from Qt's own print dialog and have to follow it if Qt renames
      // them. isHidden asks whether the widget itself was hidden, so a part on an unselected tab
      // still counts as offered.
      for (const char* teil : {"properties", "gbPrintRange", "pageSetCombo", "reverse", "collate"})
        if (!einrichtung->findChild<QWidget*>(teil)->isHidden()) angeboten << teil;
      auto* reiter = einrichtung->findChild<QTabWidget*>("tabs");
      for (int i = 0; i < reiter->count(); ++i)
        if (reiter->isTabVisible(i)) angeboten << reiter->widget(i)->objectName();
      angeboten << einrichtung->windowTitle()
                << einrichtung->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->text();
    };
    QTest::mousePress(a.Teil("ImageSetup"), Qt::LeftButton);
    QTest::mouseRelease(a.Teil("ImageSetup"), Qt::LeftButton);
    QVERIFY(antworten.druckereinrichtung);
    QVERIFY(!antworten.einrichtungsoptionen.testFlag(QAbstractPrintDialog::PrintToFile));
    // From the widgets and tabs just the copies tab remains, followed by the French title and the
    // button text.
    QCOMPARE(angeboten, (QStringList{"copiesTab", "Configuration de l'imprimante", "OK"}));
    QCOMPARE(antworten.einrichtungKopienVorher, 2);
    QCOMPARE(a.Teil<QSpinBox>("Kopien")->value(), 4);
  }

  // The remark is edited first, so the unchanged file shows that cancelling drops the edit; the
  // missing Export folder shows that no output was begun.
  void AbbruchErzeugtNichts() {
    Aufbau a;
    a.Teil<QPlainTextEdit>("MemoBemerkungen")->setPlainText("neu");
    a.Teil<QPushButton>("SchalterAbbruch")->click();
    QVERIFY(!a.dialog.isVisible());
    QVERIFY(!OrdnerExistiert(a.ordner->Datei("Export")));
    QCOMPARE(Inhalt(a.ordner->Datei("Bemerk.Dat")), std::string("alte Bemerkung\r\n"));
  }

  void OKUebertraegtUndZeigtDieVersandadresse() {
    Aufbau a;
    a.Teil<QPlainTextEdit>("MemoBemerkungen")->setPlainText(QString::fromUtf8("Grüße"));
    a.Teil<QSpinBox>("Kopien")->setValue(2);
    // Without all three ticks OK stays disabled and the click would do nothing.
    for (int n = 1; n <= 3; ++n) a.Ankreuzen(n, true);
    Antworten antworten;
    // Returns after the transfer and the dispatch window are both done, so everything below sees
    // the finished state.
    a.Teil<QPushButton>("SchalterOK")->click();
    QVERIFY(antworten.versandWartete);
    QVERIFY(antworten.versandGezeigt);
    QVERIFY(antworten.fortschrittVoll);
    QVERIFY(antworten.meldungen.isEmpty());
    QVERIFY(!a.Teil<QPushButton>("SchalterOK")->isHidden());  // the buttons are back for the next opening
    QVERIFY(a.Teil<QProgressBar>("Fortschritt")->isHidden());
    QCOMPARE(a.dialog.result(), int(QDialog::Accepted));
    QVERIFY(a.dialog.isEnabled());
    const std::string basis = a.ordner->Datei("Export/010513-Musterstadt-Me-SVBeispiel09");
    QVERIFY(DateiExistiert(basis + ".Zip"));
    QVERIFY(!DateiExistiert(basis + ".DSV"));
    for (const char* pdf : {"Meldebogen_1.pdf", "Meldeliste_1.pdf", "Meldebogen_2.pdf", "Meldeliste_2.pdf"})
      QVERIFY2(DateiExistiert(a.ordner->Datei("Export/") + pdf), pdf);  // no print system: PDF files
    // The field holds Unicode, the file Windows-1252 with CR LF.
    QCOMPARE(Inhalt(a.ordner->Datei("Bemerk.Dat")), Win1252("Grüße\r\n"));
    // the declarations of the language chosen, in the form the archive holds
    QCOMPARE(a.dialog.Geladen()->Sprache, 'D');
    const std::string bogen = Entpackt(basis + ".Zip", "Meldebogen_-_SVBeispiel09.rtf");
    QVERIFY(bogen.find("Alle gemeldeten Aktiven und Mannschaften") != std::string::npos);
  }

  // Where the meet collects its fees by direct debit, the club's answer: a line of its
  // own, unticked at every opening, and J or N in the entry list. Elsewhere no such line.
  void LastschriftNurWoDieVeranstaltungSieEinzieht() {
    Aufbau a;
    auto* lastschrift = a.Teil<QCheckBox>("CheckLastschrift");
    // Measured while the line is absent, as the base for the shift expected later.
    const int hoehe = a.dialog.height(), okOben = a.Teil("GruppeOK")->y();
    QVERIFY(lastschrift->isHidden());
    a.dialog.hide();
    // Swapped while the dialog is closed; the next opening reads the new list.
    ErsetzeDatei(a.ordner->Datei("Wettkampfdefinitionsliste.DSV8"),
                 Kurzliste("LASTSCHRIFT:J;\nWETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\nWETTKAMPF:2;E;1;;200;B;GL;M;SW;;;\n"
                           "WETTKAMPF:3;E;1;4;50;L;GL;X;SW;;;\nWERTUNG:3;E;1;JG;0;9999;;offen;\n",
                           8));
    // The second pass opens the same dialog after a ticked run, which proves that the tick is not
    // carried over.
    for (bool erlaubt : {true, false}) {
      a.dialog.show();
      QVERIFY(!lastschrift->isHidden());
      QVERIFY(!lastschrift->isChecked());
      QCOMPARE(lastschrift->text(), QString("Der Verein erlaubt, das Meldegeld per Lastschrift einzuziehen."));
      // Still 24 above the first measurement on the second pass, so the room for the line is not
      // added again at each opening.
      QCOMPARE(a.dialog.height(), hoehe + 24);
      QCOMPARE(a.Teil("GruppeOK")->y(), okOben + 24);
      QVERIFY(lastschrift->geometry().bottom() < a.Teil("GruppeOK")->y());
      for (int n = 1; n <= 3; ++n) a.Ankreuzen(n, true);
      if (erlaubt) lastschrift->click();
      Antworten antworten;
      a.Teil<QPushButton>("SchalterOK")->click();
      QVERIFY(antworten.versandGezeigt);
      const std::string liste = Inhalt(a.ordner->Datei("Export/2002-03-09-Musterst-SVBeispiel09-Me.DSV8"));
      QVERIFY(liste.find(erlaubt ? ";GER;J;\r\n" : ";GER;N;\r\n") != std::string::npos);
    }
  }

  void FehlgeschlagenerTransferLaesstDenDialogBenutzbar() {
    // Opened with a usable folder; the obstacle comes afterwards, so the failure arises in the
    // transfer and not in loading.
    Aufbau a;
    ErsetzeDatei(a.ordner->Datei("Export"), "");  // a file where the folder should be
    for (int n = 1; n <= 3; ++n) a.Ankreuzen(n, true);
    Antworten antworten;
    a.Teil<QPushButton>("SchalterOK")->click();
    QCOMPARE(antworten.meldungen.size(), 1);
    QVERIFY(antworten.meldungen[0].contains("Export"));
    QVERIFY(!antworten.versandGezeigt);
    QVERIFY(a.dialog.isVisible());
    QVERIFY(a.dialog.isEnabled());
    QVERIFY(a.Teil<QPushButton>("SchalterOK")->isEnabled());
    QCOMPARE(Inhalt(a.ordner->Datei("Bemerk.Dat")), std::string("alte Bemerkung\r\n"));
  }

  // The path as the system names it, case kept, with invisible break points after the
  // separators; the link names exactly the stored address, however it is written.
  void VersandadressePfadUndMailLink() {
    // Characters with a meaning in a link must arrive encoded. A question mark becomes %3F and
    // cannot start the query, and a typed %2C becomes %252C, so it decodes to the same three
    // characters and not to a comma.
    const struct {
      const char* adresse;
      const char* link;
    } faelle[] = {{"meldung@verein.de", "mailto:meldung@verein.de?subject=Meldungen"},
                  {"???", "mailto:%3F%3F%3F?subject=Meldungen"},
                  {"a@b.de,c@d.de", "mailto:a@b.de%2Cc@d.de?subject=Meldungen"},
                  {"a@b.de; c@d.de", "mailto:a@b.de%3B%20c@d.de?subject=Meldungen"},
                  {"a@b.de?cc=c@d.de&body=x#y", "mailto:a@b.de%3Fcc%3Dc@d.de%26body%3Dx%23y?subject=Meldungen"},
                  {"a%2Cb@c.de", "mailto:a%252Cb@c.de?subject=Meldungen"}};
    for (const auto& f : faelle) {
      Testordner ordner(KleineVeranstaltung());
      club::VereinsDatensatz empfaenger = Musterempfaenger();
      empfaenger.eMail = f.adresse;
      Anwendung().Sprache = 'E';
      TVersandadresse versand(Testhinweise());
      versand.SetzeSprache();
      const std::string archiv = ordner.Pfad() + "/Export/010513-Ort-Me-SCMoewe.Zip";
      versand.Fuelle(empfaenger, archiv);
      versand.show();
      const QString memo = versand.findChild<QTextEdit*>("MemoTitel")->toPlainText();
      // U+200B, a space of no width, follows each slash, so a long path can wrap while looking
      // unchanged.
      QCOMPARE(memo, "Please send the file\n\n" + QString::fromStdString(archiv).replace("/", QString("/") + QChar(0x200B)));
      QCOMPARE(versand.findChild<QTextEdit*>("eMail")->toPlainText(), QString(f.adresse));
      QVERIFY(versand.findChild<QTextEdit*>("Diskette")->toPlainText().contains("Tel.:\t"));
      // Drops the link of the previous case, so the count of 1 below holds for each.
      geoeffnet_.clear();
      Antworten antworten;
      versand.findChild<QPushButton*>("SchaltereMail")->click();
      QCOMPARE(antworten.meldungen.size(), 1);
      QVERIFY(antworten.meldungen[0].contains("Please don't forget to attach the file"));
      QVERIFY(antworten.meldungen[0].contains(QString::fromStdString(archiv)));
      QCOMPARE(geoeffnet_.size(), 1);
      QCOMPARE(geoeffnet_[0].toString(QUrl::FullyEncoded), QString(f.link));
      QCOMPARE(geoeffnet_[0].path(QUrl::FullyDecoded), QString(f.adresse));
      // The subject is the single query item; a cc or body within the address has not become
      // another.
      QCOMPARE(QUrlQuery(geoeffnet_[0]).queryItems().size(), 1);
    }
  }

  void VersandPfadBehaeltGrossUndKleinUndUmlaute() {
    Testordner ordner(KleineVeranstaltung());
    Anwendung().Sprache = 'D';
    TVersandadresse versand(Testhinweise());
    // The literal is split after \xBC because a hex escape takes in every hex digit that follows,
    // and the b and e of the next word are such digits.
    versand.Fuelle(club::VereinsDatensatz{}, "/tmp/Meldung_\xC3\xBC" "ber/Export/a.Zip");  // a UTF-8 folder name
    // The path is the last line; the invisible break points are removed before comparing.
    QCOMPARE(versand.findChild<QTextEdit*>("MemoTitel")->toPlainText().split('\n').last().remove(QChar(0x200B)),
             QString::fromUtf8("/tmp/Meldung_über/Export/a.Zip"));
  }

  // Where nothing takes the link (no mail program; the offscreen platform opens none), the
  // user is told and offered the address for the clipboard.
  void OhneMailprogrammDieAdresseZumKopieren() {
    Testordner ordner(KleineVeranstaltung());
    club::VereinsDatensatz empfaenger = Musterempfaenger();
    empfaenger.eMail = "meldung@verein.de";
    Anwendung().Sprache = 'E';
    TVersandadresse versand(Testhinweise());
    versand.SetzeSprache();
    versand.Fuelle(empfaenger, ordner.Pfad() + "/Export/a.Zip");
    versand.show();
    // Without the handler the link goes to the platform, which is the case under test.
    QDesktopServices::unsetUrlHandler("mailto");
    for (const Hinweisergebnis antwort : {ErgebnisNein, ErgebnisJa}) {
      // Reset in each pass, so after a No the old text shows that the clipboard was left alone.
      QApplication::clipboard()->setText("vorher");
      Antwortgeber antworten({ErgebnisOK, antwort});  // the reminder, then the offer
      versand.findChild<QPushButton*>("SchaltereMail")->click();
      QVERIFY(antworten.Fertig());
      QCOMPARE(antworten.texte.size(), 2);
      QCOMPARE(antworten.texte[1], "No eMail program is set up on this computer.\n\nCopy the address\n"
                                   "meldung@verein.de\nto the clipboard ?");
      QCOMPARE(QApplication::clipboard()->text(), antwort == ErgebnisJa ? "meldung@verein.de" : "vorher");
    }
    // The handler is shared by the process, so it is put back for whatever runs later.
    QDesktopServices::setUrlHandler("mailto", this, "Oeffne");
  }
};

// Creates the QApplication that widgets and clipboard need. The moc file is included below because
// the Q_OBJECT class is defined in a source file and not in a header.
QTEST_MAIN(TransferDialogTest)
#include "TransferDialogTest.moc"
