/*
 * Tests the transfer dialog from opening to the shipping address that follows a successful
 * transfer. Aufbau sets up a meet folder with the dialog open on it, and Antworten or Antwortgeber
 * deals with the windows that appear along the way, so they are created before the click that
 * opens those windows. OK is reachable once three declarations are ticked; it may ask questions,
 * then writes the Export folder and shows the shipping dialog. Tests that need another event list
 * hide the dialog, replace the file and show it again, because the folder is read on opening. Mail
 * links are caught by a handler for the whole class.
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
#include <chrono>
#include <cstdio>
#include <deque>
#include <filesystem>

#include "Beispiele.h"
#include "Dialoghilfe.h"
#include "Meldeszenario.h"
#include "Steuerelement.h"
#include "Transferaufbau.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Win1252.h"
#include "dialoge/TTransferDialog.h"
#include "dialoge/TVersandadresse.h"
#include "meet/Meldeordner.h"
#include "meldestand/Bemerkungen.h"
#include "qttext/QtText.h"
#include "steuerelemente/BlinkLabel.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace meet;
using namespace dialoge;
using namespace steuerelemente;

class TransferDialogTest : public QObject {
  Q_OBJECT

 public slots:
  // Kept out of the private slots, which Qt Test would run as test functions. QDesktopServices
  // calls it by the name given as a string, so renaming it means changing both setUrlHandler
  // calls.
  void Oeffne(const QUrl& link) { geoeffnet_ << link; }

 private:
  // Collects the links caught by the handler across tests; a test that counts them has to clear
  // the list first.
  QList<QUrl> geoeffnet_;

  static QColor Farbe(QWidget* w) { return w->palette().color(QPalette::WindowText); }

 private slots:
  // Without this handler a click on the mail button would hand the link to the system instead of
  // the test.
  void initTestCase() { QDesktopServices::setUrlHandler("mailto", this, "Oeffne"); }
  void cleanupTestCase() { QDesktopServices::unsetUrlHandler("mailto"); }

  void AngabenMitBetragImFeld() {
    for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch}) {
      Aufbau a(sprache);
      const QString zeilen = a.Teil<QTextEdit>("MemoAngaben")->toPlainText();
      // The size is checked first because index 5, the fee, is read next. The amount follows the
      // language: 12,50 in German, 12.50 in English.
      QCOMPARE(zeilen.split('\n').size(), 6);
      QCOMPARE(zeilen.split('\n')[5], sprache == Sprache::Deutsch ? QString("Meldegeld:        12,50 Euro")
                                                     : QString("Entering-Fee:        12.50 Euro"));
      QCOMPARE(a.Teil<QPlainTextEdit>("MemoBemerkungen")->toPlainText(), QString("alte Bemerkung"));
      QCOMPARE(a.Teil<QSpinBox>("Kopien")->value(), 1);
      QVERIFY(!a.Teil<QLabel>("Druckername")->text().isEmpty());
    }
  }

  // Three boxes govern five captions and the OK button. A caption blinks in red while something it
  // depends on is unticked and stands still in black afterwards; OK needs all three boxes and is
  // locked again as soon as one is cleared.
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
    // Caption 3 does not wait for the third box: it rests once 1 and 2 are ticked, while 1 and 5
    // go on blinking.
    QVERIFY(!a.Versicherung(3)->Blinkt());
    QVERIFY(a.Versicherung(5)->Blinkt());
    QVERIFY(a.Versicherung(1)->Blinkt());
    QVERIFY(!ok->isEnabled());
    a.Ankreuzen(3, true);
    for (int n = 1; n <= 5; ++n) {
      QVERIFY(!a.Versicherung(n)->Blinkt());
      // Blinking can end while the caption is switched off, so it must be made visible again on
      // stopping or the text would be lost.
      QVERIFY(a.Versicherung(n)->Sichtbar());
      QCOMPARE(Farbe(a.Versicherung(n)), QColor(Qt::black));
    }
    QVERIFY(ok->isEnabled());
    a.Ankreuzen(2, false);
    QVERIFY(a.Versicherung(1)->Blinkt() && a.Versicherung(2)->Blinkt() && a.Versicherung(4)->Blinkt());
    // Clearing box 2 sets 1, 2 and 4 blinking again but leaves caption 3 at rest.
    QVERIFY(!a.Versicherung(3)->Blinkt());
    QVERIFY(!ok->isEnabled());
    // Blinking means the caption comes and goes.
    const bool vorher = a.Versicherung(4)->Sichtbar();
    // One interval plus 150 ms gives the timer some slack for one change. A wait of two intervals
    // would prove nothing, as the caption would be back in its earlier state.
    QTest::qWait(BlinkLabel::Intervall + 150);
    QVERIFY(a.Versicherung(4)->Sichtbar() != vorher);
  }

  // The remarks are held to ten lines and 90 characters in a line, whether the text is set at once
  // or typed. Excess is cut at the end: twelve lines leave the first ten, and 91 characters leave
  // 90.
  void BemerkungenBleibenInIhrenGrenzen() {
    Aufbau a;
    auto* memo = a.Teil<QPlainTextEdit>("MemoBemerkungen");
    const QString zehn = "1\n2\n3\n4\n5\n6\n7\n8\n9\n10";
    memo->setPlainText(zehn + "\nelf\nzw\u00f6lf");  // pasted
    QCOMPARE(memo->toPlainText(), zehn);
    memo->moveCursor(QTextCursor::End);
    Tippe(memo, "\n");  // typed: the new line goes at once
    QCOMPARE(memo->toPlainText(), zehn);
    memo->setPlainText(QString(91, 'x'));
    QCOMPARE(memo->toPlainText(), QString(90, 'x'));
    // Needed from here on because the a-macron raises a message. The euro sign is part of
    // Windows-1252 and stays; the message may follow the keystroke with a delay, hence the waiting
    // comparison.
    Antworten antworten;
    memo->setPlainText("x");
    memo->moveCursor(QTextCursor::End);
    Tippe(memo, QString::fromUtf8("\u20ac\u0101"));  // the euro sign fits, a-macron does not
    QCOMPARE(memo->toPlainText(), QString::fromUtf8("x\u20ac"));
    QTRY_COMPARE(antworten.meldungen.size(), 1);
  }

  // A meet folder that cannot be loaded or counted leaves the dialog closed; the error,
  // which names the file, goes to the caller (the guard around the event loop shows it).
  void UnlesbarerOrdnerLaesstDenDialogZu() {
    Aufbau a;  // opened once more below, now that the team's start has no fee
    // The file is shortened only after Aufbau has opened the dialog on the intact folder. Hiding
    // it makes the next opening load again, and that one has to fail.
    KuerzeMeldegeld(*a.ordner, 3);
    a.dialog.hide();
    const QString fehler = FehlerBeimOeffnen(&a.dialog, a.meldeordner);
    QVERIFY2(fehler.contains("MeldGeld.Dat"), qPrintable(fehler));
    QVERIFY(!a.dialog.isVisible());
    // The data of the first, successful opening must not survive the failed one, or the dialog
    // would go on working with a folder it could not read.
    QVERIFY(!a.dialog.Geladen());
  }

  void DruckereinrichtungSetztKopienZurueck() {
    Aufbau a;
    a.Teil<QSpinBox>("Kopien")->setValue(5);
    auto* bild = a.Teil("ImageSetup");
    auto* panel = a.Teil<QFrame>("SchalterSetup");
    const QPoint lage = bild->pos();
    // The picture acts as a button: pressing sinks the frame and shifts the image by two pixels
    // each way, releasing undoes both and opens the printer set-up. The answers are therefore
    // created between press and release.
    QTest::mousePress(bild, Qt::LeftButton);
    QCOMPARE(panel->frameShadow(), QFrame::Sunken);
    QCOMPARE(bild->pos(), lage + QPoint(2, 2));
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
    Aufbau a(Sprache::Franzoesisch);
    a.Teil<QSpinBox>("Kopien")->setValue(2);
    Antworten antworten;
    antworten.einrichtungKopien = 4;
    QStringList angeboten;
    // Runs while the set-up is open and notes what is still on offer. The names are object names
    // inside Qt's own print dialog. isHidden is asked instead of isVisible, since a widget on a
    // tab that is not in front is invisible without having been hidden.
    antworten.inDerEinrichtung = [&](QPrintDialog* einrichtung) {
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
    // One tab, then the window title and the caption of the button. Any of the five controls or
    // another tab left on offer would add an entry and fail the comparison.
    QCOMPARE(angeboten, (QStringList{"copiesTab", "Configuration de l'imprimante", "OK"}));
    QCOMPARE(antworten.einrichtungKopienVorher, 2);
    // The number of copies travels both ways: the dialog's 2 is what the set-up starts with, and
    // the 4 entered there comes back.
    QCOMPARE(a.Teil<QSpinBox>("Kopien")->value(), 4);
  }

  void AbbruchErzeugtNichts() {
    Aufbau a;
    a.Teil<QPlainTextEdit>("MemoBemerkungen")->setPlainText("neu");
    a.Teil<QPushButton>("SchalterAbbruch")->click();
    QVERIFY(!a.dialog.isVisible());
    // Cancel must leave the disk as it was: no Export folder is created, and the changed remarks
    // are not written to Bemerk.Dat.
    QVERIFY(!OrdnerExistiert(a.ordner->Datei("Export")));
    QCOMPARE(Inhalt(a.ordner->Datei("Bemerk.Dat")), std::string("alte Bemerkung\r\n"));
  }

  void OKUebertraegtUndZeigtDieVersandadresse() {
    Aufbau a;
    a.Teil<QPlainTextEdit>("MemoBemerkungen")->setPlainText(QString::fromUtf8("Grüße"));
    a.Teil<QSpinBox>("Kopien")->setValue(2);
    for (int n = 1; n <= 3; ++n) a.Ankreuzen(n, true);
    Antworten antworten;
    a.Teil<QPushButton>("SchalterOK")->click();
    // The click returns only after the whole run, including the shipping dialog, so what happened
    // in between is read from the flags that Antworten recorded.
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
    // The archive is what remains for sending; no loose .DSV file may lie beside it.
    QVERIFY(!DateiExistiert(basis + ".DSV"));
    for (const char* pdf : {"Meldebogen_1.pdf", "Meldeliste_1.pdf", "Meldebogen_2.pdf", "Meldeliste_2.pdf"})
      QVERIFY2(DateiExistiert(a.ordner->Datei("Export/") + pdf), pdf);  // no print system: PDF files
    // The remarks are stored in Windows-1252 with a closing CR LF, not in the UTF-8 of the source
    // literal.
    QCOMPARE(Inhalt(a.ordner->Datei("Bemerk.Dat")), Win1252("Grüße\r\n"));
    // the declarations of the language chosen, in the form the archive holds
    QCOMPARE(a.dialog.Geladen()->Sprache, basis::Sprache::Deutsch);
    const std::string bogen = Entpackt(basis + ".Zip", "Meldebogen_-_SVBeispiel09.rtf");
    QVERIFY(bogen.find("Alle gemeldeten Aktiven und Mannschaften") != std::string::npos);
  }

  // Where the meet collects its fees by direct debit, the club's answer: a line of its
  // own, unticked at every opening, and J or N in the entry list. Elsewhere no such line.
  void LastschriftNurWoDieVeranstaltungSieEinzieht() {
    Aufbau a;
    auto* lastschrift = a.Teil<QCheckBox>("CheckLastschrift");
    // Taken before the list is replaced, as the measure for the 24 pixels by which the extra line
    // later lengthens the dialog and pushes the buttons down.
    const int hoehe = a.dialog.height(), okOben = a.Teil("GruppeOK")->y();
    QVERIFY(lastschrift->isHidden());
    a.dialog.hide();
    ErsetzeDatei(a.ordner->Datei("Wettkampfdefinitionsliste.DSV8"),
                 Kurzliste("LASTSCHRIFT:J;\nWETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\nWETTKAMPF:2;E;1;;200;B;GL;M;SW;;;\n"
                           "WETTKAMPF:3;E;1;4;50;L;GL;X;SW;;;\nWERTUNG:3;E;1;JG;0;9999;;offen;\n",
                           8));
    // The order matters: the first pass ticks the box, so the second one shows that the next
    // opening clears it again.
    for (bool erlaubt : {true, false}) {
      a.dialog.show();
      QVERIFY(!lastschrift->isHidden());
      QVERIFY(!lastschrift->isChecked());
      QCOMPARE(lastschrift->text(), QString("Der Verein erlaubt, das Meldegeld per Lastschrift einzuziehen."));
      QCOMPARE(a.dialog.height(), hoehe + 24);
      QCOMPARE(a.Teil("GruppeOK")->y(), okOben + 24);
      QVERIFY(lastschrift->geometry().bottom() < a.Teil("GruppeOK")->y());
      for (int n = 1; n <= 3; ++n) a.Ankreuzen(n, true);
      if (erlaubt) lastschrift->click();
      Antworten antworten;
      a.Teil<QPushButton>("SchalterOK")->click();
      QVERIFY(antworten.versandGezeigt);
      const std::string liste = Inhalt(a.ordner->Datei("Export/2002-03-09-Musterst-SVBeispiel09-Me.DSV8"));
      // The answer is the last field of its line, so the search includes the country before it and
      // the line end after it.
      QVERIFY(liste.find(erlaubt ? ";GER;J;\r\n" : ";GER;N;\r\n") != std::string::npos);
    }
  }

  // After the deadline OK asks first, naming it; then it lists the entries below their
  // qualifying times. No to either sends nothing and leaves the dialog open.
  void FragenNachMeldeschlussUndPflichtzeit() {
    using namespace std::chrono;
    Aufbau a;
    a.dialog.hide();
    // The deadline is 1 March 2027, 18:00. Events 1 and 3 get qualifying times of 1:05,00 and
    // 2:00,00, which the entries of 1:05,30 and 2:10,00 miss; event 2 has none and must not be
    // listed.
    ErsetzeDatei(a.ordner->Datei("Wettkampfdefinitionsliste.DSV8"),
                 Kurzliste("MELDESCHLUSS:01.03.2027;18:00;\nWETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n"
                           "WETTKAMPF:2;E;1;;200;B;GL;M;SW;;;\nWETTKAMPF:3;E;1;4;50;L;GL;X;SW;;;\n"
                           "WERTUNG:3;E;1;JG;0;9999;;offen;\nPFLICHTZEIT:1;E;JG;0;9999;00:01:05,00;;\n"
                           "PFLICHTZEIT:3;E;JG;0;9999;00:02:00,00;;\n",
                           8));
    const std::string archiv = a.ordner->Datei("Export/010513-Musterstadt-Me-SVBeispiel09.Zip");
    const QString frist = "Der Meldeschluss war am 01.03.2027, 18:00.";
    const QString liste = "Muster, Lisa, Wk 1: 1:05,30 (Pflichtzeit 1:05,00)\n"
                          "Mannschaft 1, offen, mixed, Wk 3: 2:10,00 (Pflichtzeit 2:00,00)";
    // Midnight at the start of 2 March is six hours past the deadline, 1 February is well before
    // it.
    const regeln::Zeitpunkt nachher = local_days(2027y / 3 / 2), vorher = local_days(2027y / 2 / 1);
    const struct {
      regeln::Zeitpunkt jetzt;
      std::deque<Hinweisergebnis> antworten;
      QStringList fragen;  // a piece of each
      bool gesendet;
    } faelle[] = {
        {nachher, {ErgebnisNein}, {frist}, false},
        {nachher, {ErgebnisJa, ErgebnisNein}, {frist, liste}, false},
        {vorher, {ErgebnisNein}, {liste}, false},
        {nachher, {ErgebnisJa, ErgebnisJa}, {frist, liste}, true},
    };
    for (const auto& f : faelle) {
      // The dialog takes the current time from this function, so the outcome does not depend on
      // the day the test runs. The lambda refers to the table entry, which outlives the loop.
      a.dialog.Uhr = [&f] { return f.jetzt; };
      a.dialog.show();
      for (int n = 1; n <= 3; ++n) a.Ankreuzen(n, true);
      Antworten versand;
      Antwortgeber skript(f.antworten);
      a.Teil<QPushButton>("SchalterOK")->click();
      QVERIFY(skript.Fertig());
      // Comparing the counts catches a surplus question: before the deadline the list of slow
      // entries must be the only one, and a No to the first question must suppress the second.
      QCOMPARE(skript.texte.size(), f.fragen.size());
      for (int i = 0; i < f.fragen.size(); ++i) QVERIFY2(skript.texte[i].contains(f.fragen[i]), qPrintable(skript.texte[i]));
      QCOMPARE(DateiExistiert(archiv), f.gesendet);
      QCOMPARE(versand.versandGezeigt, f.gesendet);
      // Closed after sending, open after a No. It is then hidden in either case so that the next
      // pass starts with a real opening.
      QCOMPARE(a.dialog.isVisible(), !f.gesendet);
      a.dialog.hide();
    }
  }

  // After the transfer the shipping dialog states the fee and how it is paid: to the
  // meet's account with the purpose, or by the meet's direct debit with the club's answer;
  // a folder made without a list shows no such lines.
  void VersandNenntDieZahlung() {
    // The list holds the IBAN without blanks; the dialog is expected to show it in groups of four,
    // with the remaining two digits at the end.
    const std::string konto = "BANKVERBINDUNG:Sparkasse Adorf;DE02100100100006820101;SPKADE2AXXX;SV Adorf e.V.;\n";
    const struct {
      std::string element;
      bool erlaubt;
      QString zahlung;
    } faelle[] = {
        {konto, false,
         "Meldegeld: 12,50 Euro – bitte überweisen an\nSV Adorf e.V.\nIBAN DE02 1001 0010 0006 8201 01\n"
         "Sparkasse Adorf, BIC SPKADE2AXXX\nVerwendungszweck: SV Beispiel 09, Kurztest"},
        {"LASTSCHRIFT:J;\n", true,
         "Meldegeld: 12,50 Euro\nDer Veranstalter zieht es per Lastschrift ein.\nDer Verein hat der Lastschrift "
         "zugestimmt (J)."},
        {"LASTSCHRIFT:J;\n", false,
         "Meldegeld: 12,50 Euro\nDer Veranstalter zieht es per Lastschrift ein.\nDer Verein hat der Lastschrift nicht "
         "zugestimmt (N)."},
    };
    for (const auto& f : faelle) {
      Aufbau a;
      // A fresh Aufbau in each pass gives the height before any payment lines are added, so growth
      // from an earlier case cannot count here.
      const int hoehe = a.versand.height();
      a.dialog.hide();
      ErsetzeDatei(a.ordner->Datei("Wettkampfdefinitionsliste.DSV8"),
                   Kurzliste(f.element + "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\nWETTKAMPF:2;E;1;;200;B;GL;M;SW;;;\n"
                                         "WETTKAMPF:3;E;1;4;50;L;GL;X;SW;;;\nWERTUNG:3;E;1;JG;0;9999;;offen;\n",
                             8));
      a.dialog.show();
      for (int n = 1; n <= 3; ++n) a.Ankreuzen(n, true);
      // The box is offered only with direct debit. In the case with the bank account it stays
      // untouched and the text names the transfer details instead.
      if (f.erlaubt) a.Teil<QCheckBox>("CheckLastschrift")->click();
      Antworten antworten;
      a.Teil<QPushButton>("SchalterOK")->click();
      QCOMPARE(antworten.zahlung, f.zahlung);
      QVERIFY(a.versand.height() > hoehe);  // the dialog grew by the lines, its buttons below them
      QVERIFY(Steuerelement(&a.versand, "Zahlung")->geometry().bottom() < Steuerelement(&a.versand, "SchalterOK")->y());
    }
    // The folder as Aufbau makes it, with no list put in its place: the shipping dialog still
    // appears, but without a word on payment.
    Aufbau ohne;
    Antworten antworten;
    ohne.Uebertrage();
    QVERIFY(antworten.versandGezeigt);
    QVERIFY(antworten.zahlung.isEmpty());
  }

  void FehlgeschlagenerTransferLaesstDenDialogBenutzbar() {
    Aufbau a;
    // A file named Export prevents the folder of that name from being created, so the transfer
    // fails in a way that does not depend on access rights.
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
    // The remarks on disk are still the old ones: a failed transfer leaves them untouched, and the
    // user can try again at once because dialog and button are enabled.
    QCOMPARE(Inhalt(a.ordner->Datei("Bemerk.Dat")), std::string("alte Bemerkung\r\n"));
  }

  // The path as the system names it, case kept, with invisible break points after the
  // separators; the link names exactly the stored address, however it is written.
  void VersandadressePfadUndMailLink() {
    // The address is encoded so that none of it can act as part of the link. A question mark
    // becomes %3F and an ampersand %26, so the fifth address cannot add a recipient or a body, and
    // a percent sign becomes %25, which turns a%2Cb into a%252Cb.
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
      TVersandadresse versand(Testhinweise(), Testhilfe(ordner.Meldeordner()));
      versand.SetzeSprache(Sprache::Englisch);
      const std::string archiv = ordner.Pfad() + "/Export/010513-Ort-Me-SCMoewe.Zip";
      versand.Fuelle(empfaenger, archiv);
      versand.show();
      const QString memo = versand.findChild<QTextEdit*>("MemoTitel")->toPlainText();
      // U+200B is a zero-width space that lets a long path wrap after a slash. It is part of the
      // plain text, so the expected string needs it too.
      QCOMPARE(memo, "Please send the file\n\n" + QString::fromStdString(archiv).replace("/", QString("/") + QChar(0x200B)));
      QCOMPARE(versand.findChild<QTextEdit*>("eMail")->toPlainText(), QString(f.adresse));
      QVERIFY(versand.findChild<QTextEdit*>("Diskette")->toPlainText().contains("Tel.:\t"));
      // Links from earlier passes and tests would otherwise be counted below.
      geoeffnet_.clear();
      Antworten antworten;
      versand.findChild<QPushButton*>("SchaltereMail")->click();
      // The single message is the reminder to attach the file, which a mailto link cannot do by
      // itself; it names the full path of the archive.
      QCOMPARE(antworten.meldungen.size(), 1);
      QVERIFY(antworten.meldungen[0].contains("Please don't forget to attach the file"));
      QVERIFY(antworten.meldungen[0].contains(QString::fromStdString(archiv)));
      QCOMPARE(geoeffnet_.size(), 1);
      QCOMPARE(geoeffnet_[0].toString(QUrl::FullyEncoded), QString(f.link));
      // Decoding must give back the stored address character for character, and the subject must
      // be the single query item; together they show that nothing was lost or split off.
      QCOMPARE(geoeffnet_[0].path(QUrl::FullyDecoded), QString(f.adresse));
      QCOMPARE(QUrlQuery(geoeffnet_[0]).queryItems().size(), 1);
    }
  }

  void VersandPfadBehaeltGrossUndKleinUndUmlaute() {
    Testordner ordner(KleineVeranstaltung());
    TVersandadresse versand(Testhinweise(), Testhilfe(ordner.Meldeordner()));
    versand.SetzeSprache(Sprache::Deutsch);
    // The literal is split because b and e are hexadecimal digits: written in one piece, \xBC
    // would run on into the word and no longer be the second byte of the ü.
    versand.Fuelle(club::VereinsDatensatz{}, "/tmp/Meldung_\xC3\xBC" "ber/Export/a.Zip");  // a UTF-8 folder name
    QCOMPARE(versand.findChild<QTextEdit*>("MemoTitel")->toPlainText().split('\n').last().remove(QChar(0x200B)),
             QString::fromUtf8("/tmp/Meldung_über/Export/a.Zip"));
  }

  // Where nothing takes the link (no mail program; the offscreen platform opens none), the
  // user is told and offered the address for the clipboard.
  void OhneMailprogrammDieAdresseZumKopieren() {
    Testordner ordner(KleineVeranstaltung());
    club::VereinsDatensatz empfaenger = Musterempfaenger();
    empfaenger.eMail = "meldung@verein.de";
    TVersandadresse versand(Testhinweise(), Testhilfe(ordner.Meldeordner()));
    versand.SetzeSprache(Sprache::Englisch);
    versand.Fuelle(empfaenger, ordner.Pfad() + "/Export/a.Zip");
    versand.show();
    // With the handler gone the link falls to the platform, which does not open it here, so the
    // dialog has to take the path for a missing mail program.
    QDesktopServices::unsetUrlHandler("mailto");
    for (const Hinweisergebnis antwort : {ErgebnisNein, ErgebnisJa}) {
      // A known text is put in before each answer: after No it must still be there, after Yes it
      // must have given way to the address.
      QApplication::clipboard()->setText("vorher");
      Antwortgeber antworten({ErgebnisOK, antwort});  // the reminder, then the offer
      versand.findChild<QPushButton*>("SchaltereMail")->click();
      QVERIFY(antworten.Fertig());
      QCOMPARE(antworten.texte.size(), 2);
      QCOMPARE(antworten.texte[1], "No eMail program is set up on this computer.\n\nCopy the address\n"
                                   "meldung@verein.de\nto the clipboard ?");
      QCOMPARE(QApplication::clipboard()->text(), antwort == ErgebnisJa ? "meldung@verein.de" : "vorher");
    }
    // Puts the handler back for the rest of the class.
    QDesktopServices::setUrlHandler("mailto", this, "Oeffne");
  }
};

QTEST_MAIN(TransferDialogTest)
#include "TransferDialogTest.moc"
