// The printed entry form and entry list, rendered to PDF and read back.

#include <QPdfWriter>
#include <QtTest>
#include <cerrno>

#include "DruckPdf.h"
#include "Fehlerinjektion.h"
#include "Meldeszenario.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Zeiten.h"
#include "club/Verbaende.h"
#include "druck/Druckdokumente.h"
#include "druck/Kopiendruck.h"
#include "druck/prn_glob.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Meldeordner.h"
#include "meldestand/Exportnamen.h"
#include "officials/Kampfrichter.h"
#include "qttext/QtText.h"
#include "transfer/Druckfehler.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace meet;
using namespace club;
using namespace entries;
using namespace officials;
using namespace transfer;
using namespace druck;
using namespace meldestand;
using namespace qttext;

namespace {

EinzelDatensatz Schwimmer(int satzNr, const std::string& familienname, const std::string& pass, int starts) {
  Startliste meldungen;
  for (int i = 0; i < starts; ++i) meldungen.push_back({1 + i % 2, ZeitPacken(" 1:05,30", false)});
  return SchwimmerSatz({.SatzNr = satzNr,
                        .Familienname = familienname,
                        .Vorname = "Anna",
                        .WkPass = pass,
                        .Jahrgang = "1992",
                        .Geschlecht = 'M',
                        .Meldungen = meldungen});
}

// The small meet with the relay event numbered " 3" (with its blank), a recipient whose
// partner line is too long for its half, the sending club, two officials, swimmers A to C
// with 20 starts each (C's starts cross the first page break), a deleted swimmer, one
// without starts, a relay team and one without age class.
Musterveranstaltung Veranstaltung() {
  Musterveranstaltung v = KleineVeranstaltung();
  // The relay starts name event 3 as a number, so the blank in " 3" shows whether the lookup by
  // event number copes with it.
  v.Wettkaempfe[2].WkNr = " 3";
  v.Empfaenger.Partner = "Meldestelle Wasserball WUPPERTAL MMMMMMM";
  return v;
}

void SchreibeMeldungen(const Testordner& ordner) {
  SchreibeSatz(ordner.Meldeordner().Datei(Dateiname::Verein), SatzMeldenderVerein,
               VereinsSatz({.Vereinsname = "Schwimmverein Grün-Weiß Musterstadt 1911",
                            .Verband = "#16",
                            .Partner = "Petra Meldewart",
                            .Strasse = "Am Bad 3",
                            .Land = "Deutschland",
                            .Telefon = "0123 45678",
                            .Fax = "0123 45679",
                            .eMail = "meldung@sv-muster.example",
                            .ID = "0815"}));
  LegeSatzdateiAn(ordner.Meldeordner().Datei(Dateiname::Kampfrichter),
                  std::vector{KampfrichterFueller(), KampfrichterSatz("Otto Ohneabschnitt", 2, {}),
                              KampfrichterSatz("Karla Kampfrichterin", 1, {1, 3})});
  LegeSatzdateiAn(ordner.Meldeordner().Datei(Dateiname::Einzelmeldungen),
                  std::vector{EinzelVorlage(false), Schwimmer(1, "Aal", "PASS-A", 20), Schwimmer(2, "Barsch", "PASS-B", 20),
                              Schwimmer(3, "Carpfen", "PASS-C", 20), Schwimmer(-1, "Geloescht", "PASS-X", 3),
                              Schwimmer(5, "Ohnestart", "PASS-Y", 0)});
  const Startliste zwei{{3, ZeitPacken(" 2:10,00", false)}, {3, ZeitPacken(" 2:20,00", false)}};
  const StaffelDatensatz team = StaffelSatz({.Geschlecht = 'M', .Meldungen = zwei});
  const StaffelDatensatz ohneKlasse =
      StaffelSatz({.SatzNr = 2, .StaffelNummer = 2, .Altersklasse = "????", .Geschlecht = 'M', .Meldungen = zwei});
  LegeSatzdateiAn(ordner.Meldeordner().Datei(Dateiname::Staffelmeldungen), std::vector{StaffelVorlage(false), team, ohneKlasse});
}

// The folder as loaded, with two lines of remarks; German declarations.
Meldestand Stand(const Testordner& ordner) {
  Meldestand stand = LadeMeldestand(ordner.Meldeordner(), Sprache::Deutsch);
  stand.Bemerkungen = {"Erste Zeile der Bemerkungen", "Zweite\tZeile"};
  return stand;
}

// x and y are in the layout units of the print code, which AlsPunkte converts to PDF points. x
// means the left edge, the centre or the right edge of the text, depending on ausrichtung.
struct Erwartet {
  QString text;
  int x, y;
  Ausrichtung ausrichtung;
};

// Each text stands at least once at its place (x as aligned, y its top).
void PruefeStellen(const PdfSeite& seite, const std::vector<Erwartet>& erwartet) {
  for (const Erwartet& e : erwartet) {
    bool gefunden = false;
    for (const QRectF& box : Fundstellen(seite, e.text)) {
      const double x = e.ausrichtung == Ausrichtung::Links  ? box.left()
                       : e.ausrichtung == Ausrichtung::Mitte ? box.center().x()
                                                             : box.right();
      gefunden = gefunden || (std::abs(x - AlsPunkte(e.x)) < 1.0 && std::abs(box.top() - AlsPunkte(e.y)) < 1.5);
    }
    QVERIFY2(gefunden, qPrintable(e.text));
  }
}

// One-letter names keep the tables of expected places below readable.
constexpr Ausrichtung L = Ausrichtung::Links, M = Ausrichtung::Mitte, R = Ausrichtung::Rechts;

}  // namespace

class DruckDokumenteTest : public QObject {
  Q_OBJECT
  QTemporaryDir pdfs_;

 private slots:
  // DRUCKTEST_BEHALTEN keeps the PDF files for a look at them.
  void initTestCase() {
    pdfs_.setAutoRemove(!qEnvironmentVariableIsSet("DRUCKTEST_BEHALTEN"));
    if (!pdfs_.autoRemove()) qInfo() << "PDF files in" << pdfs_.path();
  }
  void meldebogenZeigtJedeAngabeAnIhremPlatz_data() {
    QTest::addColumn<int>("dpi");
    QTest::newRow("96 dpi") << 96;
    QTest::newRow("300 dpi") << 300;
    QTest::newRow("600 dpi") << 600;
  }
  void meldebogenZeigtJedeAngabeAnIhremPlatz() {
    QFETCH(int, dpi);
    Testordner ordner(Veranstaltung());
    SchreibeMeldungen(ordner);
    const QString datei = pdfs_.filePath(QString("bogen-%1.pdf").arg(dpi));
    QPrinter drucker;
    RichteTestdruckerEin(drucker, datei, dpi);
    druck::DruckeMeldebogen(drucker, 1, 1, Stand(ordner));

    const auto seiten = LiesPdfSeiten(datei);
    QCOMPARE(seiten.size(), std::size_t{1});
    PruefeStellen(seiten[0], {
        {"Meldebogen", 1200, 70, M},
        {"Entering-Form", 1200, 180, M},
        {"Formulaire de inscription", 1200, 225, M},
        {QString::fromUtf8("an / to / à"), 200, 500, L},
        {"von / from / de", 1300, 500, L},
        {QString::fromUtf8("SV Wuppertal-Süd 1896 e.V."), 200, 600, L},
        {QString::fromUtf8("Schwimmverein Grün-Weiß Musterstadt 1911"), 1300, 600, L},
        {"42119 Wuppertal", 200, 800, L},
        {AlsQString(VerbandText("#16")) + "   ID: 0815", 1300, 900, L},
        {"Tel.:", 1300, 990, L},
        {"0123 45678", 1450, 990, L},
        {"meldung@sv-muster.example", 1450, 1080, L},
        {"Bezirksmeisterschaften 2001", 600, 1190, L},
        {"12.05.2001  -  13.05.2001", 600, 1235, L},
        {"Musterstadt", 600, 1280, L},
        {"010513-Musterstadt-Me-SchwimmvereinGruen-WeissMusterstadt1911.Zip", 600, 1350, L},
        {"Inhalt / Contents / Contenu", 600, 1450, L},
        {"010513-Musterstadt-Me-SchwimmvereinGruen-WeissMusterstadt1911.DSV", 600, 1500, L},
        {"MeldeBogen.rtf", 600, 1590, L},
        {"60", 970, 1705, R},
        {"2", 970, 1800, R},
        {"1", 970, 1895, R},
        {"300.00 Euro", 2200, 1705, R},
        {"15.00 Euro", 2200, 1800, R},
        {"2.50 Euro", 2200, 1895, R},
        {"317.50 Euro", 2200, 2055, R},
        {"Droits d'inscription", 150, 2095, L},
        {"Erste Zeile der Bemerkungen", 150, 2360, L},
        {"Zweite", 150, 2405, L},
        {QString::fromUtf8("Versicherung gemäß deutscher Wettkampf-Bestimmungen : Alle gemeldeten"), 150, 2810, L},
        {QString::fromUtf8("- können ihre Sportgesundheit"), 150, 2855, L},
        {"- besitzen Startrecht", 150, 2900, L},
        {"Datum / Date / Date", 500, 3200, M},
        {"Unterschrift / Signature / Signature", 1800, 3200, M},
    });

    // The recipient's long partner line is cut at its half's edge, before the middle line.
    const QImage bild = SeitenBild(datei, 1, 150);
    QVERIFY(HatTinte(bild, 150, 1100, 660, 1148, 690));
    QVERIFY(!HatTinte(bild, 150, 1153, 655, 1190, 695));
  }

  // The fees per swimmer and per section take two rows more, which the boxes above give
  // up; the team fee is a note beside the total, which leaves it out.
  void meldebogenMitGebuehrenJeSchwimmerUndAbschnitt() {
    Testordner ordner(Veranstaltung());
    SchreibeMeldungen(ordner);
    const QString datei = pdfs_.filePath("bogen-pauschalen.pdf");
    QPrinter drucker;
    RichteTestdruckerEin(drucker, datei, 300);
    Meldestand stand = Stand(ordner);
    stand.Teilnehmermeldegeld = Real48::Aus(3);
    stand.Abschnittspauschale = Real48::Aus(10);
    stand.Mannschaftmeldegeld = Real48::Aus(50);
    druck::DruckeMeldebogen(drucker, 1, 1, stand);

    const auto seiten = LiesPdfSeiten(datei);
    QCOMPARE(seiten.size(), std::size_t{1});
    PruefeStellen(seiten[0], {
        {QString::fromUtf8("an / to / à"), 200, 310, L},
        {"Tel.:", 1300, 800, L},
        {"Bezirksmeisterschaften 2001", 600, 1000, L},
        {"Einzelmeldungen", 1000, 1515, L},
        {"60", 970, 1515, R},
        {"300.00 Euro", 2200, 1515, R},
        {"Pauschale", 1000, 1705, L},
        {"Teilnehmermeldegeld", 1000, 1800, L},
        {"fee per swimmer / droit par participant", 1000, 1845, L},
        {"3", 970, 1800, R},
        {"9.00 Euro", 2200, 1800, R},
        {"Abschnittspauschale", 1000, 1895, L},
        {"2", 970, 1895, R},
        {"20.00 Euro", 2200, 1895, R},
        {"346.50 Euro", 2200, 2055, R},
        {"Mannschaftmeldegeld: 50.00 Euro je Mannschaft", 600, 2010, L},
        {"nicht enthalten / not included / non compris", 600, 2095, L},
        {"Erste Zeile der Bemerkungen", 150, 2360, L},
        {"Datum / Date / Date", 500, 3200, M},
    });
  }

  void meldelisteBrichtUmUndWiederholtDieNamenszeile() {
    Testordner ordner(Veranstaltung());
    SchreibeMeldungen(ordner);
    const QString datei = pdfs_.filePath("liste.pdf");
    QPrinter drucker;
    RichteTestdruckerEin(drucker, datei);
    const Meldestand stand = Stand(ordner);
    druck::DruckeMeldeliste(drucker, 1, 1, stand, PlaneMeldeliste(stand));

    const auto seiten = LiesPdfSeiten(datei);
    QCOMPARE(seiten.size(), std::size_t{2});
    for (int s = 0; s < 2; ++s)
      PruefeStellen(seiten[s], {
          {"Meldeliste", 1200, 70, M},
          {"Liste d'inscriptions", 1200, 225, M},
          {QString::fromUtf8("Schwimmverein Grün-Weiß Musterstadt"), 200, 310, L},
          {"12345 Musterstadt", 200, 460, L},
          {"meldung@sv-muster.example", 1450, 415, L},
          {AlsQString(VerbandText("#16")) + "   ID: 0815", 1300, 510, L},
          {"12.05.2001  -  13.05.2001", 600, 660, L},
          {"Seite", 200, 810, L},
          {QString::number(s + 1), 400, 838, M},
          {"2", 700, 838, M},
          {QString::fromUtf8("No de compétition"), 1800, 900, M},
      });

    PruefeStellen(seiten[0], {
        {"Kampfrichter / Officials / Arbitres", 150, 1000, L},
        {"Otto Ohneabschnitt", 200, 1090, L},
        {"( Gruppe 2 )", 800, 1090, L},
        {"Abschnitte: 1, 3", 1100, 1135, L},
        {"Meldungen / Entries / Inscriptions", 150, 1225, L},
        {"Aal, Anna", 200, 1315, L},
        {"(1992) ID: PASS-A", 1200, 1315, L},
        {"1", 1830, 1315, R},
        {"1:05,30", 2190, 1315, R},
        {"2", 1830, 1360, R},
        {"Barsch, Anna", 200, 1000 + 28 * 45, L},
        {"Carpfen, Anna", 200, 3205, L},
        {"(1992) ID: PASS-C", 1200, 3205, L},
    });
    // The last start of page 1 stands on its 50th body line, C's second one at the top of page 2
    // with the name line again, now without "ID:".
    PruefeStellen(seiten[1], {
        {"Carpfen, Anna", 200, 1000, L},
        {"(1992) PASS-C", 1200, 1000, L},
        {"2", 1830, 1000, R},
        {QString::fromUtf8("Mannschaft / Team / Équipe 1"), 200, 1000 + 20 * 45, L},
        {"(offen)", 1200, 1000 + 20 * 45, L},
        {"3", 1830, 1000 + 20 * 45, R},
        {"2:10,00", 2180, 1000 + 20 * 45, R},
        {"2:20,00", 2180, 1000 + 21 * 45, R},
    });
    QCOMPARE(Fundstellen(seiten[1], "ID:").size(), std::size_t{1});  // the header's
    for (const auto& seite : seiten)
      for (const char* fehlt : {"Geloescht,", "Ohnestart,", "(?\?\?\?)", "Team / \u00c9quipe 2"})
        QVERIFY(Fundstellen(seite, QString::fromUtf8(fehlt)).empty());
  }

  // Three copies as the transfer prints them: six jobs, form and list in turn, each with its
  // title; without a printer each goes to its own PDF file in Export. Their order is that of
  // the file calls: files written within one tick of the clock have the same time.
  void dreiKopienSindSechsAuftraegeImWechsel() {
    Testordner ordner(Veranstaltung());
    SchreibeMeldungen(ordner);
    const Meldestand stand = Stand(ordner);
    LegeOrdnerAn(Exportordner(stand.Ordner));
    druck::Kopiendruck pdf("");
    Fehlerinjektion::Zaehle();
    for (int k = 1; k <= 3; ++k) pdf.DruckeKopie(k, 3, stand, PlaneMeldeliste(stand), InsExport(stand));
    QStringList dateien;
    for (const auto& e : Fehlerinjektion::Protokoll())
      if (e.aufruf == Fehlerinjektion::Aufruf::Umbenennen) dateien << QString::fromStdString(e.ziel);
    Fehlerinjektion::Aus();

    QStringList titel, ueberschriften;
    for (const QString& datei : dateien) {
      titel << PdfTitel(datei);
      ueberschriften << LiesPdfSeiten(datei).at(0).at(0).text;
    }
    QCOMPARE(titel, QStringList({"Meldebogen  (1/3)", "Meldeliste  (1/3)", "Meldebogen  (2/3)", "Meldeliste  (2/3)",
                                 "Meldebogen  (3/3)", "Meldeliste  (3/3)"}));
    QCOMPARE(ueberschriften, QStringList({"Meldebogen", "Meldeliste", "Meldebogen", "Meldeliste", "Meldebogen",
                                          "Meldeliste"}));
  }

  // A copy saved as PDF in Export has the pages the printer gets, on A4 at the printer's
  // resolution: every word at its place.
  void pdfInExportWieAufDemDrucker() {
    Testordner ordner(Veranstaltung());
    SchreibeMeldungen(ordner);
    const Meldestand stand = Stand(ordner);
    const Seitenplan plan = PlaneMeldeliste(stand);
    LegeOrdnerAn(Exportordner(stand.Ordner));
    druck::Kopiendruck("").DruckeKopie(1, 1, stand, plan, InsExport(stand));
    QPrinter drucker(QPrinter::HighResolution);
    druck::RichteDruckerEin(drucker, "");
    drucker.setOutputFileName(pdfs_.filePath("direkt.pdf"));
    QCOMPARE(drucker.resolution(), 1200);
    druck::DruckeMeldeliste(drucker, 1, 1, stand, plan);
    const auto direkt = LiesPdfSeiten(pdfs_.filePath("direkt.pdf"));
    const auto export_ = LiesPdfSeiten(QString::fromStdString(Exportpfad(stand.Ordner, "Meldeliste_1.pdf")));
    QCOMPARE(export_.size(), direkt.size());
    for (std::size_t i = 0; i < direkt.size(); ++i) {
      QCOMPARE(export_[i].size(), direkt[i].size());
      for (std::size_t w = 0; w < direkt[i].size(); ++w) {
        QCOMPARE(export_[i][w].text, direkt[i][w].text);
        QCOMPARE(export_[i][w].box, direkt[i][w].box);
      }
    }
  }

  // A full disk under a PDF copy is reported for that file and leaves no half PDF.
  void pdfAufVollerPlatteGemeldet() {
    Testordner ordner(Veranstaltung());
    SchreibeMeldungen(ordner);
    const Meldestand stand = Stand(ordner);
    LegeOrdnerAn(Exportordner(stand.Ordner));
    druck::Kopiendruck pdf("");
    Fehlerinjektion::ScharfBei(Fehlerinjektion::Aufruf::Schreiben, 1, ENOSPC);
    try {
      pdf.DruckeKopie(1, 1, stand, PlaneMeldeliste(stand), InsExport(stand));
      QFAIL("a full disk was not reported");
    } catch (const Dateifehler& e) {
      QCOMPARE(e.Datei(), Exportpfad(stand.Ordner, "Meldebogen_1.pdf"));
      QCOMPARE(e.code(), std::make_error_code(std::errc::no_space_on_device));
    }
    Fehlerinjektion::Aus();
    QVERIFY(QDir(QString::fromStdString(Exportordner(stand.Ordner))).isEmpty());
  }

  // A page the printer refuses stops the job with Druckfehler; the job is let go, and the
  // next one prints normally: the jobs share no state.
  void abgelehnteSeiteBrichtDenAuftragAb() {
    Testordner ordner(Veranstaltung());
    SchreibeMeldungen(ordner);
    const Meldestand stand = Stand(ordner);
    struct OhneZweiteSeite : QPdfWriter {
      using QPdfWriter::QPdfWriter;
      bool newPage() override { return false; }
    } ablehnend(pdfs_.filePath("abgelehnt.pdf"));
    try {
      druck::DruckeMeldeliste(ablehnend, 1, 1, stand, PlaneMeldeliste(stand));
      QFAIL("a refused page was not reported");
    } catch (const Druckfehler& f) {
      QCOMPARE(f.Wie(), Druckfehler::Art::Seite);
    }
    QPrinter drucker;
    const QString datei = pdfs_.filePath("danach.pdf");
    RichteTestdruckerEin(drucker, datei);
    druck::DruckeMeldebogen(drucker, 1, 1, stand);
    QCOMPARE(LiesPdfSeiten(datei).size(), std::size_t{1});
  }
};

// Printing and fonts need the application object that QTEST_MAIN creates before it runs the slots.
QTEST_MAIN(DruckDokumenteTest)
#include "DruckDokumenteTest.moc"
