// The transfer on a print system of its own (cupsd with one queue, "Buero", its default):
// the copies as the queue's jobs, the printer's state in the dialog, and printers that
// take no job: the message and the copies as PDF files in Export.

#include <QLabel>
#include <QPrintDialog>
#include <QComboBox>
#include <QPrinter>
#include <QSpinBox>
#include <QTest>
#include <memory>

#include "DruckPdf.h"
#include "Testdrucksystem.h"
#include "Transferaufbau.h"
#include "basis/Datei.h"
#include "druck/Kopiendruck.h"
#include "meldestand/Exportnamen.h"

using namespace basis;
using namespace meldestand;

namespace {

// 60 officials: the list takes two pages.
void ZweiListenseiten(Meldeszenario& s) { s.kampfrichter.assign(60, KampfrichterSatz("Muster, Hans", 2, {1})); }

QStringList PdfDateien(const Aufbau& a) {
  return QDir(QString::fromStdString(a.ordner->Datei("Export"))).entryList({"*.pdf"}, QDir::Files, QDir::Name);
}

const QStringList ZweiKopien{"Meldebogen_1.pdf", "Meldebogen_2.pdf", "Meldeliste_1.pdf", "Meldeliste_2.pdf"};

}  // namespace

class TransferDruckTest : public QObject {
  Q_OBJECT
  std::unique_ptr<Testdrucksystem> system_;

 private slots:
  void initTestCase() {
    system_ = std::make_unique<Testdrucksystem>();
    system_->Verwende();
  }
  void init() { system_->Bereit(); }
  void cleanupTestCase() { system_.reset(); }

  // Two copies are four jobs of one copy each, form and list in turn, with every page,
  // on A4 though the queue's paper is Letter; no PDF files. A copy written without a
  // printer is the same drawing, moved by the difference of the margins.
  void KopienSindAuftraegeDesDruckers() {
    Aufbau a(basis::Sprache::Deutsch, ZweiListenseiten);
    QCOMPARE(a.Teil<QLabel>("Druckername")->text(), QString("Buero"));
    a.Teil<QSpinBox>("Kopien")->setValue(2);
    const std::size_t vorher = system_->Gedruckt().size();
    const int bekannt = system_->Auftragszahl();
    Antworten antworten;
    a.Uebertrage();
    QVERIFY(antworten.versandGezeigt);
    QCOMPARE(antworten.meldungen, QStringList());
    const auto auftraege = system_->WarteAuf(vorher + 4);
    QCOMPARE(auftraege.size(), vorher + 4);
    QCOMPARE(system_->Auftragszahl(), bekannt + 4);
    const char* titel[] = {"Meldebogen  (1/2)", "Meldeliste  (1/2)", "Meldebogen  (2/2)", "Meldeliste  (2/2)"};
    for (std::size_t i = 0; i < 4; ++i) {
      const Testdrucksystem::Auftrag& auftrag = auftraege[vorher + i];
      QCOMPARE(auftrag.Titel, std::string(titel[i]));
      QCOMPARE(auftrag.Kopien, 1);
      const QString pdf = QString::fromStdString(auftrag.Pdf);
      QCOMPARE(LiesPdfSeiten(pdf).size(), std::size_t(i % 2 == 0 ? 1 : 2));
      QVERIFY2(PdfSeitenmass(pdf).endsWith("(A4)"), qPrintable(PdfSeitenmass(pdf)));
    }
    QCOMPARE(PdfDateien(a), QStringList());

    const Meldestand& stand = *a.dialog.Geladen();
    druck::Kopiendruck("").DruckeKopie(1, 2, stand, PlaneMeldeliste(stand), InsExport(stand));
    const auto gedruckt = LiesPdfSeiten(QString::fromStdString(auftraege[vorher + 1].Pdf));
    const auto datei = LiesPdfSeiten(QString::fromStdString(a.ordner->Datei("Export/Meldeliste_1.pdf")));
    // The queue's margins on A4 and the PDF writer's, both on whole pixels of 1/1200 inch.
    const QPointF verschoben(18 - 10, 36 - 10);
    QCOMPARE(datei.size(), gedruckt.size());
    for (std::size_t s = 0; s < datei.size(); ++s) {
      QCOMPARE(datei[s].size(), gedruckt[s].size());
      for (std::size_t w = 0; w < datei[s].size(); ++w) {
        QCOMPARE(gedruckt[s][w].text, datei[s][w].text);
        const QPointF abstand = gedruckt[s][w].box.topLeft() - datei[s][w].box.topLeft() - verschoben;
        QVERIFY2(abstand.manhattanLength() < 0.05, qPrintable(datei[s][w].text));
        QVERIFY(std::abs(gedruckt[s][w].box.width() - datei[s][w].box.width()) < 0.01);
      }
    }
  }

  // The set-up starts from an A4 printer of the one shown, whatever the queue's paper,
  // lists the queue, and its copies become the dialog's.
  void DruckereinrichtungMitWarteschlange() {
    Aufbau a;
    Antworten antworten;
    bool a4 = false;
    QStringList drucker;
    antworten.inDerEinrichtung = [&](QPrintDialog* einrichtung) {
      a4 = einrichtung->printer()->pageLayout().pageSize().id() == QPageSize::A4 &&
           einrichtung->printer()->printerName() == "Buero";
      auto* liste = einrichtung->findChild<QComboBox*>("printers");
      for (int i = 0; liste && i < liste->count(); ++i) drucker << liste->itemText(i);
    };
    antworten.einrichtungKopien = 3;
    QTest::mouseRelease(a.Teil("ImageSetup"), Qt::LeftButton);
    QVERIFY(antworten.druckereinrichtung);
    QVERIFY(a4);
    QCOMPARE(drucker, QStringList{"Buero"});
    QCOMPARE(a.Teil<QSpinBox>("Kopien")->value(), 3);
    QCOMPARE(a.Teil<QLabel>("Druckername")->text(), QString("Buero"));
  }

  // The printer is named with its state each time the dialog opens; one gone is replaced
  // by the system's default, here none.
  void ZustandDesDruckers() {
    const struct {
      void (Testdrucksystem::*aendere)();
      Sprache sprache;
      const char* name;
    } faelle[] = {{&Testdrucksystem::HalteAn, Sprache::Deutsch, "Buero: angehalten"},
                  {&Testdrucksystem::HalteAn, Sprache::Englisch, "Buero: paused"},
                  {&Testdrucksystem::HalteAn, Sprache::Franzoesisch, "Buero: en pause"},
                  {&Testdrucksystem::LehneAb, Sprache::Deutsch, "Buero: weist Aufträge ab"},
                  {&Testdrucksystem::LehneAb, Sprache::Englisch, "Buero: rejecting jobs"},
                  {&Testdrucksystem::Entferne, Sprache::Deutsch, "kein Drucker: PDF-Dateien im Ordner Export"}};
    for (const auto& f : faelle) {
      system_->Bereit();
      Aufbau a(f.sprache);
      QCOMPARE(a.Teil<QLabel>("Druckername")->text(), QString("Buero"));
      (system_.get()->*f.aendere)();
      a.dialog.hide();
      a.dialog.show();
      QCOMPARE(a.Teil<QLabel>("Druckername")->text(), QString::fromUtf8(f.name));
    }
  }

  // A printer that refuses jobs, or is removed while the dialog is open, gets no job: the
  // message names it and says where the copies are, Export holds them as PDF files, and
  // the transfer goes on to the shipping dialog.
  void DruckerOhneAuftraegeGibtPdfDateienUndMeldung() {
    const struct {
      void (Testdrucksystem::*aendere)();
      const char* kopf;
    } faelle[] = {{&Testdrucksystem::LehneAb, "Der Drucker „Buero“ nimmt keine Aufträge an."},
                  {&Testdrucksystem::Entferne, "Den Drucker „Buero“ gibt es nicht mehr."}};
    for (const auto& f : faelle) {
      system_->Bereit();
      Aufbau a;
      a.Teil<QSpinBox>("Kopien")->setValue(2);
      (system_.get()->*f.aendere)();
      const int bekannt = system_->Auftragszahl();
      Antworten antworten;
      a.Uebertrage();
      QCOMPARE(antworten.meldungen.size(), 1);
      QVERIFY2(antworten.meldungen[0].startsWith(QString::fromUtf8(f.kopf)), qPrintable(antworten.meldungen[0]));
      QVERIFY(antworten.meldungen[0].contains("PDF-Dateien im Ordner Export"));
      QCOMPARE(PdfDateien(a), ZweiKopien);
      QCOMPARE(system_->Auftragszahl(), bekannt);
      QVERIFY(antworten.versandGezeigt);
      QVERIFY(DateiExistiert(a.ordner->Datei("Export/010513-Musterstadt-Me-SVBeispiel09.Zip")));
    }
  }

  // A job the queue does not take after the first copy went out: that copy is on paper,
  // the rest become PDF files, and the failure carries the print system's own words.
  void AuftragOhneAnnahmeMittenImDruck() {
    Aufbau a;
    const Meldestand& stand = *a.dialog.Geladen();
    LegeOrdnerAn(Exportordner(stand.Ordner));
    const std::size_t vorher = system_->Gedruckt().size();
    druck::Kopiendruck kopien("Buero");
    QVERIFY(!kopien.DruckeKopie(1, 2, stand, PlaneMeldeliste(stand), InsExport(stand)));
    system_->LehneAb();
    const auto ausfall = kopien.DruckeKopie(2, 2, stand, PlaneMeldeliste(stand), InsExport(stand));
    QVERIFY(ausfall);
    QCOMPARE(ausfall->Wie(), transfer::Druckfehler::Art::Abgelehnt);
    QVERIFY2(QString::fromStdString(ausfall->System()).contains("Buero"), ausfall->System().c_str());
    QCOMPARE(system_->WarteAuf(vorher + 2).size(), vorher + 2);
    QCOMPARE(PdfDateien(a), (QStringList{"Meldebogen_2.pdf", "Meldeliste_2.pdf"}));
  }

  // A paused queue takes the jobs and holds them until it is started again; that is no
  // failure.
  void AngehaltenerDruckerHaeltDieAuftraege() {
    system_->HalteAn();
    Aufbau a;
    const std::size_t vorher = system_->Gedruckt().size();
    const int bekannt = system_->Auftragszahl();
    Antworten antworten;
    a.Uebertrage();
    QCOMPARE(antworten.meldungen, QStringList());
    QCOMPARE(system_->Auftragszahl(), bekannt + 2);
    QCOMPARE(PdfDateien(a), QStringList());
    system_->Bereit();
    QCOMPARE(system_->WarteAuf(vorher + 2).size(), vorher + 2);
  }
};

QTEST_MAIN(TransferDruckTest)
#include "TransferDruckTest.moc"
