#include <QApplication>
#include <QCheckBox>
#include <QDesktopServices>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPrintDialog>
#include <QPrinterInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QUrlQuery>
#include <cstdio>
#include <filesystem>

#include "Dialoghilfe.h"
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

namespace {

// While it lives, notes every message and answers it OK, and answers the modal dialogs
// that open: the shipping dialog is noted while it waits and closed once it lets the user.
class Antworten {
 public:
  Antworten() : beobachter_([this](QWidget* modal) { Beantworte(modal); }) {}

 private:
  Antwortgeber hinweise_{{}};

 public:
  QStringList& meldungen = hinweise_.texte;
  bool versandWartete = false;  // OK disabled and the wait text shown while it waited
  bool versandGezeigt = false;
  bool druckereinrichtung = false;
  QAbstractPrintDialog::PrintDialogOptions einrichtungsoptionen;
  int einrichtungKopienVorher = 0;  // what the set-up shows
  int einrichtungKopien = 0;  // chosen in the set-up and confirmed; 0: the set-up is cancelled
  bool fortschrittVoll = false;  // the transfer dialog, disabled, shows every step done

 private:
  void Beantworte(QWidget* modal) {
    if (auto* versand = qobject_cast<TVersandadresse*>(modal)) {
      for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* transfer = qobject_cast<TTransferDialog*>(w)) {
          auto* balken = transfer->findChild<QProgressBar*>("Fortschritt");
          fortschrittVoll = !transfer->isEnabled() && balken->isVisible() && balken->value() == balken->maximum() &&
                            !transfer->findChild<QPushButton*>("SchalterOK")->isVisible();
        }
      auto* ok = versand->findChild<QPushButton*>("SchalterOK");
      if (!ok->isEnabled()) {
        versandWartete = versand->findChild<QLabel*>("Warten1")->isVisible() &&
                         !versand->findChild<QWidget*>("RahmeneMail")->isVisible();
        return;
      }
      versandGezeigt = true;
      return ok->click();
    }
    if (qobject_cast<TTransferDialog*>(modal)) return;
    if (auto* einrichtung = qobject_cast<QPrintDialog*>(modal)) {
      druckereinrichtung = true;
      einrichtungsoptionen = einrichtung->options();
      auto* kopien = einrichtung->findChild<QSpinBox*>("copies");
      einrichtungKopienVorher = kopien ? kopien->value() : 0;
      if (einrichtungKopien == 0 || !kopien) return einrichtung->reject();
      kopien->setValue(einrichtungKopien);
      return einrichtung->accept();
    }
  }
  Modalbeobachter beobachter_;
};

// One entry of an archive, as unzip reads it.
std::string Entpackt(const std::string& archiv, const std::string& name) {
  std::string inhalt;
  std::FILE* aus = popen(("unzip -p '" + archiv + "' '" + name + "'").c_str(), "r");
  char puffer[4096];
  for (std::size_t n; aus && (n = std::fread(puffer, 1, sizeof puffer, aus)) > 0;) inhalt.append(puffer, n);
  if (aus) pclose(aus);
  return inhalt;
}

}  // namespace

class TransferDialogTest : public QObject {
  Q_OBJECT

 public slots:
  void Oeffne(const QUrl& link) { geoeffnet_ << link; }

 private:
  QList<QUrl> geoeffnet_;

  struct Aufbau {
    Meldeszenario szenario;
    std::unique_ptr<Testordner> ordner;
    TVersandadresse versand{Testhinweise()};
    TTransferDialog dialog{versand, Testhinweise()};
    explicit Aufbau(char sprache = 'D', const std::function<void(Meldeszenario&)>& aendere = {}) {
      szenario.veranstaltung.Pauschale = 0;  // the fees 5 and 7.5 of the two starts: 12.5
      if (aendere) aendere(szenario);
      ordner = std::make_unique<Testordner>(szenario.veranstaltung);
      SchreibeMeldungen(*ordner, szenario);
      SchreibeBemerkungen(ordner->Pfad(), {"alte Bemerkung"});
      Anwendung().Sprache = sprache;
      versand.SetzeSprache();
      versand.WartezeitMs = 300;
      dialog.SetzeSprache();
      dialog.show();
    }
    template <class T = QWidget>
    T* Teil(const char* name) {
      return Steuerelement<T>(&dialog, name);
    }
    BlinkLabel* Versicherung(int n) { return Teil<BlinkLabel>(QString("Versicherung%1").arg(n).toLatin1().constData()); }
    void Ankreuzen(int n, bool an) {
      auto* c = Teil<QCheckBox>(QString("CheckVersicherung%1").arg(n).toLatin1().constData());
      if (c->isChecked() != an) c->click();
    }
  };

  static QColor Farbe(QWidget* w) { return w->palette().color(QPalette::WindowText); }

 private slots:
  void initTestCase() { QDesktopServices::setUrlHandler("mailto", this, "Oeffne"); }
  void cleanupTestCase() { QDesktopServices::unsetUrlHandler("mailto"); }

  void AngabenMitBetragImFeld() {
    for (char sprache : {'D', 'E'}) {
      Aufbau a(sprache);
      const QString zeilen = a.Teil<QTextEdit>("MemoAngaben")->toPlainText();
      QCOMPARE(zeilen.split('\n').size(), 6);
      QCOMPARE(zeilen.split('\n')[5], sprache == 'D' ? QString("Meldegeld:        12,50 Euro")
                                                     : QString("Entering-Fee:        12.50 Euro"));
      QCOMPARE(a.Teil<QPlainTextEdit>("MemoBemerkungen")->toPlainText(), QString("alte Bemerkung"));
      QCOMPARE(a.Teil<QSpinBox>("Kopien")->value(), 1);
      QVERIFY(!a.Teil<QLabel>("Druckername")->text().isEmpty());
    }
  }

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
    QVERIFY(!a.Versicherung(3)->Blinkt());
    QVERIFY(a.Versicherung(5)->Blinkt());
    QVERIFY(a.Versicherung(1)->Blinkt());
    QVERIFY(!ok->isEnabled());
    a.Ankreuzen(3, true);
    for (int n = 1; n <= 5; ++n) {
      QVERIFY(!a.Versicherung(n)->Blinkt());
      QVERIFY(a.Versicherung(n)->Sichtbar());
      QCOMPARE(Farbe(a.Versicherung(n)), QColor(Qt::black));
    }
    QVERIFY(ok->isEnabled());
    a.Ankreuzen(2, false);
    QVERIFY(a.Versicherung(1)->Blinkt() && a.Versicherung(2)->Blinkt() && a.Versicherung(4)->Blinkt());
    QVERIFY(!a.Versicherung(3)->Blinkt());
    QVERIFY(!ok->isEnabled());
    // Blinking means the caption comes and goes.
    const bool vorher = a.Versicherung(4)->Sichtbar();
    QTest::qWait(BlinkLabel::Intervall + 150);
    QVERIFY(a.Versicherung(4)->Sichtbar() != vorher);
  }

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
    Antworten antworten;
    memo->setPlainText("x");
    memo->moveCursor(QTextCursor::End);
    Tippe(memo, QString::fromUtf8("\u20ac\u0101"));  // the euro sign fits, a-macron does not
    QCOMPARE(memo->toPlainText(), QString::fromUtf8("x\u20ac"));
    QTRY_COMPARE(antworten.meldungen.size(), 1);
  }

  void StartOhneGebuehrMeldetDenFehlerUndSperrtOK() {
    Antworten antworten;
    Aufbau a;  // opened once more below, now that the team's start has no fee
    KuerzeMeldegeld(*a.ordner, 3);
    a.dialog.hide();
    a.dialog.show();
    QTRY_COMPARE(antworten.meldungen.size(), 1);
    QVERIFY2(antworten.meldungen[0].contains("MeldGeld.Dat"), qPrintable(antworten.meldungen[0]));
    for (int n = 1; n <= 3; ++n) a.Ankreuzen(n, true);
    QVERIFY(!a.Teil<QPushButton>("SchalterOK")->isEnabled());
  }

  void DruckereinrichtungSetztKopienZurueck() {
    Aufbau a;
    a.Teil<QSpinBox>("Kopien")->setValue(5);
    auto* bild = a.Teil("ImageSetup");
    auto* panel = a.Teil<QFrame>("SchalterSetup");
    const QPoint lage = bild->pos();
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

  // The set-up offers nothing the transfer would override: no printing to a file of its
  // own, no page range; the copies it shows and takes are the dialog's.
  void DruckereinrichtungBietetNurWasGilt() {
    Aufbau a;
    a.Teil<QSpinBox>("Kopien")->setValue(2);
    Antworten antworten;
    antworten.einrichtungKopien = 4;
    QTest::mousePress(a.Teil("ImageSetup"), Qt::LeftButton);
    QTest::mouseRelease(a.Teil("ImageSetup"), Qt::LeftButton);
    QVERIFY(antworten.druckereinrichtung);
    QVERIFY(!antworten.einrichtungsoptionen.testFlag(QAbstractPrintDialog::PrintToFile));
    QVERIFY(!antworten.einrichtungsoptionen.testFlag(QAbstractPrintDialog::PrintPageRange));
    QVERIFY(!antworten.einrichtungsoptionen.testFlag(QAbstractPrintDialog::PrintCollateCopies));
    QCOMPARE(antworten.einrichtungKopienVorher, 2);
    QCOMPARE(a.Teil<QSpinBox>("Kopien")->value(), 4);
  }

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
    for (int n = 1; n <= 3; ++n) a.Ankreuzen(n, true);
    Antworten antworten;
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
    if (QPrinterInfo::defaultPrinter().isNull())  // the printed copies became PDF files
      for (const char* pdf : {"Meldebogen_1.pdf", "Meldeliste_1.pdf", "Meldebogen_2.pdf", "Meldeliste_2.pdf"})
        QVERIFY2(DateiExistiert(a.ordner->Datei("Export/") + pdf), pdf);
    QCOMPARE(Inhalt(a.ordner->Datei("Bemerk.Dat")), Win1252("Grüße\r\n"));
    // the declarations of the language chosen, in the form the archive holds
    QCOMPARE(a.dialog.Geladen()->Sprache, 'D');
    const std::string bogen = Entpackt(basis + ".Zip", "Meldebogen_-_SVBeispiel09.rtf");
    QVERIFY(bogen.find("Alle gemeldeten Aktiven und Mannschaften") != std::string::npos);
  }

  void FehlgeschlagenerTransferLaesstDenDialogBenutzbar() {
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
      QCOMPARE(memo, "Please send the file\n\n" + QString::fromStdString(archiv).replace("/", QString("/") + QChar(0x200B)));
      QCOMPARE(versand.findChild<QTextEdit*>("eMail")->toPlainText(), QString(f.adresse));
      QVERIFY(versand.findChild<QTextEdit*>("Diskette")->toPlainText().contains("Tel.:\t"));
      geoeffnet_.clear();
      Antworten antworten;
      versand.findChild<QPushButton*>("SchaltereMail")->click();
      QCOMPARE(antworten.meldungen.size(), 1);
      QVERIFY(antworten.meldungen[0].contains("Please don't forget to attach the file"));
      QVERIFY(antworten.meldungen[0].contains(QString::fromStdString(archiv)));
      QCOMPARE(geoeffnet_.size(), 1);
      QCOMPARE(geoeffnet_[0].toString(QUrl::FullyEncoded), QString(f.link));
      QCOMPARE(geoeffnet_[0].path(QUrl::FullyDecoded), QString(f.adresse));
      QCOMPARE(QUrlQuery(geoeffnet_[0]).queryItems().size(), 1);
    }
  }

  void VersandPfadBehaeltGrossUndKleinUndUmlaute() {
    Testordner ordner(KleineVeranstaltung());
    Anwendung().Sprache = 'D';
    TVersandadresse versand(Testhinweise());
    versand.Fuelle(club::VereinsDatensatz{}, "/tmp/Meldung_\xC3\xBC" "ber/Export/a.Zip");  // a UTF-8 folder name
    QCOMPARE(versand.findChild<QTextEdit*>("MemoTitel")->toPlainText().split('\n').last().remove(QChar(0x200B)),
             QString::fromUtf8("/tmp/Meldung_über/Export/a.Zip"));
  }
};

QTEST_MAIN(TransferDialogTest)
#include "TransferDialogTest.moc"
