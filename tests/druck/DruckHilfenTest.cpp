// The printer helpers, drawn into PDF and read back.

#include <QPdfWriter>
#include <QTemporaryDir>
#include <QtTest>
#include <functional>

#include "DruckPdf.h"
#include "druck/prn_glob.h"
#include "transfer/Druckfehler.h"

using namespace basis;
using namespace transfer;

namespace {
using druck::Druckauftrag;

// One job with the drawing of zeichne; the words of its first page.
PdfSeite Drucke(const QString& datei, const std::function<void(Druckauftrag&)>& zeichne, int dpi = 300) {
  QPrinter drucker;
  RichteTestdruckerEin(drucker, datei, dpi);
  Druckauftrag auftrag(drucker, {"Probe", 1, 1});
  zeichne(auftrag);
  auftrag.Beende();
  return LiesPdfSeiten(datei).at(0);
}

QRectF EineStelle(const PdfSeite& seite, const QString& text) {
  const auto funde = Fundstellen(seite, text);
  if (funde.size() != 1) qWarning() << text << "found" << funde.size() << "times";
  return funde.size() == 1 ? funde.front() : QRectF();
}
}  // namespace

class DruckHilfenTest : public QObject {
  Q_OBJECT
  QTemporaryDir ordner_;
  QString Datei(const QString& name) { return ordner_.filePath(name); }

 private slots:
  // DRUCKTEST_BEHALTEN keeps the PDF files for a look at them.
  void initTestCase() {
    ordner_.setAutoRemove(!qEnvironmentVariableIsSet("DRUCKTEST_BEHALTEN"));
    if (!ordner_.autoRemove()) qInfo() << "PDF files in" << ordner_.path();
  }
  void einheitenRundenHalbeZurGeradenZahl_data() {
    QTest::addColumn<int>("dpi");
    QTest::addColumn<int>("einheiten");
    QTest::addColumn<int>("pixel");
    QTest::newRow("300 dpi") << 300 << 1200 << 1200;
    QTest::newRow("600 dpi") << 600 << 1200 << 2400;
    QTest::newRow("1.5: 1.5 up") << 450 << 1 << 2;
    QTest::newRow("1.5: 4.5 down") << 450 << 3 << 4;
    QTest::newRow("1.5: 7.5 up") << 450 << 5 << 8;
  }
  void einheitenRundenHalbeZurGeradenZahl() {
    QFETCH(int, dpi);
    QFETCH(int, einheiten);
    QFETCH(int, pixel);
    QPrinter drucker;
    RichteTestdruckerEin(drucker, Datei("runden.pdf"), dpi);
    Druckauftrag auftrag(drucker, {"Probe", 1, 1});
    QCOMPARE(auftrag.DruckX(einheiten), pixel);
    QCOMPARE(auftrag.DruckY(einheiten), pixel);
    auftrag.Beende();
  }

  // x is the left edge, the centre or the right edge; y is the top of the text.
  void textStehtNachAusrichtung() {
    for (int dpi : {96, 300, 600}) {
      const PdfSeite seite = Drucke(Datei("ausrichtung.pdf"), [](Druckauftrag& a) {
        a.SetzeAusrichtung(Ausrichtung::Links);
        a.DruckeText(1200, 500, "Links");
        a.SetzeAusrichtung(Ausrichtung::Mitte);
        a.DruckeText(1200, 600, "Mitte");
        a.SetzeAusrichtung(Ausrichtung::Rechts);
        a.DruckeText(1200, 700, "Rechts");
        a.DruckeZahl(1200, 800, 4711);
      }, dpi);
      QVERIFY(std::abs(EineStelle(seite, "Links").left() - AlsPunkte(1200)) < 0.5);
      QVERIFY(std::abs(EineStelle(seite, "Mitte").center().x() - AlsPunkte(1200)) < 0.5);
      QVERIFY(std::abs(EineStelle(seite, "Rechts").right() - AlsPunkte(1200)) < 0.5);
      QVERIFY(std::abs(EineStelle(seite, "4711").right() - AlsPunkte(1200)) < 0.5);
      QVERIFY(std::abs(EineStelle(seite, "Links").top() - AlsPunkte(500)) < 1.5);
    }
  }

  // 45 units is the height of a text line: ascent and descent together.
  void schrifthoeheIstDieZeilenhoehe_data() {
    QTest::addColumn<int>("hoehe");
    QTest::addColumn<bool>("fett");
    QTest::newRow("N40") << 40 << false;
    QTest::newRow("N45") << 45 << false;
    QTest::newRow("B110") << 110 << true;
  }
  void schrifthoeheIstDieZeilenhoehe() {
    QFETCH(int, hoehe);
    QFETCH(bool, fett);
    const PdfSeite seite = Drucke(Datei("hoehe.pdf"), [&](Druckauftrag& a) {
      a.SchriftHoehe(hoehe);
      fett ? a.FettEin() : a.FettAus();
      a.DruckeText(300, 300, "Hg");
    });
    const QRectF box = EineStelle(seite, "Hg");
    QVERIFY2(std::abs(box.height() - hoehe * 72.0 / 300) < 1.0, qPrintable(QString::number(box.height())));
  }

  // Cut at the column's edge, even inside a character, and not a pixel beyond.
  void begrenzterTextEndetAnDerKante() {
    const QString datei = Datei("begrenzt.pdf");
    Drucke(datei, [](Druckauftrag& a) {
      a.SchriftHoehe(50);
      a.DruckeTextBegrenzt(200, 600, 700, "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWW");
      a.DruckeTextBegrenzt(200, 800, 700, "kurz");
    });
    const QImage bild = SeitenBild(datei, 1, 150);
    QVERIFY(HatTinte(bild, 150, 660, 610, 698, 640));
    QVERIFY(!HatTinte(bild, 150, 702, 595, 1000, 660));
    const PdfSeite seite = LiesPdfSeiten(datei).at(0);
    QVERIFY(EineStelle(seite, "kurz").isValid());
    for (const PdfWort& w : seite)
      if (w.text.startsWith('W')) QVERIFY(w.box.left() < AlsPunkte(700));
  }

  // Tab stops lie every eight average character widths from the printable area's left edge,
  // wherever the text begins.
  void tabulatorGehtZumNaechstenTabstopp() {
    const PdfSeite seite = Drucke(Datei("tab.pdf"), [](Druckauftrag& a) {
      a.SchriftNormal();
      a.DruckeTextTabuliert(150, 500, "a\tEins");
      a.DruckeTextTabuliert(170, 600, "\tZwei");
      a.DruckeTextTabuliert(150, 700, "a\t\tDrei");
    });
    const double eins = EineStelle(seite, "Eins").left() - RandPunkte;
    const double schritt = EineStelle(seite, "Drei").left() - RandPunkte - eins;
    const double em = 45 * 72.0 / 300 / 1.12;
    QVERIFY2(schritt > 8 * 0.4 * em && schritt < 8 * 0.65 * em, qPrintable(QString::number(schritt)));
    QVERIFY(std::abs(EineStelle(seite, "Zwei").left() - RandPunkte - eins) < 0.2);
    QVERIFY(std::abs(eins / schritt - std::round(eins / schritt)) < 0.01);
  }

  void emblemStehtLinksUndRechts() {
    const QString datei = Datei("emblem.pdf");
    Drucke(datei, [](Druckauftrag& a) {
      a.DruckeEmblem();
      a.DruckeRechteck(1000, 1000, 1400, 1400);
    });
    const QImage bild = SeitenBild(datei, 1, 100);
    for (int links : {100, 1860}) {
      QVERIFY(HatTinte(bild, 100, links + 2, 160, links + 6, 165));        // frame, left bar
      QVERIFY(HatTinte(bild, 100, links + 434, 160, links + 438, 165));    // frame, right bar
      QVERIFY(!HatTinte(bild, 100, links + 30, 120, links + 100, 220));    // inside the frame
    }
    QVERIFY(!HatTinte(bild, 100, 560, 70, 1840, 260));
    QVERIFY(!HatTinte(bild, 100, 1020, 1020, 1380, 1380));  // later rectangles are hollow
  }

  // The job carries its title, on a printer as on a PDF writer, and a printer that cannot
  // be opened stops the transfer with Druckfehler without leaving a job behind.
  void auftragMitTitel() {
    QPrinter drucker;
    const QString datei = Datei("titel.pdf");
    RichteTestdruckerEin(drucker, datei);
    {
      Druckauftrag auftrag(drucker, {"Meldebogen", 2, 3});
      QCOMPARE(drucker.docName(), QString("Meldebogen  (2/3)"));
      auftrag.DruckeText(200, 200, "Probe");
      auftrag.Beende();
    }
    QCOMPARE(PdfTitel(datei), QString("Meldebogen  (2/3)"));
    {
      QPdfWriter pdf(Datei("schreiber.pdf"));
      Druckauftrag auftrag(pdf, {"Meldeliste", 1, 2});
      auftrag.DruckeText(200, 200, "Probe");
      auftrag.Beende();
    }
    QCOMPARE(PdfTitel(Datei("schreiber.pdf")), QString("Meldeliste  (1/2)"));

    drucker.setOutputFileName(Datei("fehlt/nicht.pdf"));
    try {
      Druckauftrag auftrag(drucker, {"Meldeliste", 1, 1});
      QFAIL("a printer that cannot be opened began a job");
    } catch (const Druckfehler& f) {
      QCOMPARE(f.Wie(), Druckfehler::Art::Oeffnen);
    }
    QVERIFY(Drucke(Datei("danach.pdf"), [](Druckauftrag& a) { a.DruckeText(200, 200, "danach"); }).size() == 1);
  }
};

QTEST_MAIN(DruckHilfenTest)
#include "DruckHilfenTest.moc"
