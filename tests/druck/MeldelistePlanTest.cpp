// One page plan, two documents: the RTF list read back through LibreOffice and the printed
// list read back with pdftotext -bbox show the same pages, breaks and repeated name lines.
// This file also includes both the RTF helpers and the printer helpers, whose alignments
// are two types of their own.

#include <QRegularExpression>
#include <QTemporaryDir>
#include <QtTest>
#include <algorithm>
#include <map>

#include "DruckPdf.h"
#include "Rtfordner.h"
#include "basis/Datei.h"
#include "basis/Win1252.h"
#include "druck/Druckdokumente.h"
#include "druck/prn_glob.h"
#include "meldestand/Seitenplan.h"
#include "qttext/QtText.h"
#include "rtf/Meldeliste.h"
#include "rtf/Rtf.h"

using namespace basis;

namespace {

using meldestand::Listenzeile;

std::string Dreistellig(int n) {
  std::string text = std::to_string(n);
  return std::string(3 - text.size(), '0') + text;
}

// 20 officials, the first with 30 sections (two lines); 86 swimmers, 41 with four starts
// and 45 with three: 299 starts, many crossing a page break.
Meldeszenario Sechsundachtzig() {
  Meldeszenario s = Rtfszenario();
  std::vector<int> dreissig;
  for (int i = 1; i <= 30; ++i) dreissig.push_back(i);
  s.kampfrichter.push_back(KampfrichterSatz("Richterin Viele", 1, dreissig));
  for (int i = 1; i < 20; ++i) s.kampfrichter.push_back(KampfrichterSatz("Richter " + Dreistellig(i), 2, {1, 2}));
  for (int i = 0; i < 86; ++i) {
    std::vector<std::pair<int, std::string>> starts;
    for (int k = 0; k < (i < 41 ? 4 : 3); ++k) starts.push_back({1 + k % 2, " 1:0" + std::to_string(k) + ",30"});
    s.einzel.push_back(SchwimmerSatz({.Familienname = "Schwimmer" + Dreistellig(i),
                                      .Vorname = "Anna-Katharina Luise",
                                      .WkPass = "P1990",
                                      .Geschlecht = 'M',
                                      .Meldungen = starts}));
  }
  return s;
}

std::string Name(const meldestand::Meldestand& stand, const Listenzeile& z) {
  const entries::EinzelDatensatz& e = stand.Einzel[z.satz];
  return Utf8(e.Familienname + ", " + e.Vorname);
}

bool IstStart(const Listenzeile& z) { return z.art == Listenzeile::Art::Einzel; }

// The numbers in the header row of "Seite n von m": the words right of "Seite" on its row.
std::vector<int> Seitenangabe(const PdfSeite& seite) {
  const auto seiteWort = std::find_if(seite.begin(), seite.end(), [](const PdfWort& w) { return w.text == "Seite"; });
  if (seiteWort == seite.end()) return {};
  std::vector<std::pair<double, int>> zahlen;
  for (const PdfWort& w : seite) {
    bool zahl = false;
    const int wert = w.text.toInt(&zahl);
    if (zahl && w.box.left() > seiteWort->box.left() && std::abs(w.box.center().y() - seiteWort->box.center().y()) < 25)
      zahlen.push_back({w.box.left(), wert});
  }
  std::sort(zahlen.begin(), zahlen.end());
  std::vector<int> werte;
  for (const auto& z : zahlen) werte.push_back(z.second);
  return werte;
}

int Zeiten(const PdfSeite& seite) {
  static const QRegularExpression zeit("^\\d:\\d\\d,\\d\\d$");
  return static_cast<int>(std::count_if(seite.begin(), seite.end(), [](const PdfWort& w) { return zeit.match(w.text).hasMatch(); }));
}

}  // namespace

class MeldelistePlanTest : public QObject {
  Q_OBJECT
  QTemporaryDir dateien_;

 private slots:
  void initTestCase() {
    dateien_.setAutoRemove(!qEnvironmentVariableIsSet("DRUCKTEST_BEHALTEN"));
    if (!dateien_.autoRemove()) qInfo() << "files in" << dateien_.path();
  }

  void einPlanFuerBeideListen() {
    Testordner ordner(KleineVeranstaltung());
    SchreibeSzenario(ordner, Sechsundachtzig());
    const meldestand::Meldestand stand = meldestand::LadeMeldestand(ordner.Meldeordner(), Sprache::Deutsch);
    const meldestand::Seitenplan plan = meldestand::PlaneMeldeliste(stand);
    const int seitenzahl = static_cast<int>(plan.Seiten.size());
    QCOMPARE(seitenzahl, 9);
    bool wiederholt = false;
    for (const auto& seite : plan.Seiten) wiederholt = wiederholt || seite.front().name == Listenzeile::Name::Wiederholung;
    QVERIFY(wiederholt);  // a swimmer crosses a break

    // The RTF list: one file a page, each one page long with its header.
    std::vector<std::string> rtf;
    const std::vector<std::string> seiten = rtf::Meldeliste(stand, plan);
    QCOMPARE(static_cast<int>(seiten.size()), seitenzahl);
    for (int n = 1; n <= seitenzahl; ++n) {
      rtf.push_back(dateien_.filePath(QString::fromStdString("Liste-" + Dreistellig(n) + ".rtf")).toStdString());
      ErsetzeDatei(rtf.back(), seiten[static_cast<std::size_t>(n - 1)]);
    }
    const std::vector<std::string> pdfs = MitLibreOffice(rtf, "pdf", ".pdf", dateien_.path().toStdString());

    // The printed list on its pages.
    const QString gedruckt = dateien_.filePath("gedruckt.pdf");
    QPrinter drucker;
    RichteTestdruckerEin(drucker, gedruckt);
    druck::DruckeMeldeliste(drucker, 1, 1, stand, plan);
    const std::vector<PdfSeite> papier = LiesPdfSeiten(gedruckt);
    QCOMPARE(static_cast<int>(papier.size()), seitenzahl);

    for (int n = 1; n <= seitenzahl; ++n) {
      const auto& zeilen = plan.Seiten[static_cast<std::size_t>(n - 1)];
      const std::vector<PdfSeite> datei = LiesPdfSeiten(QString::fromStdString(pdfs[static_cast<std::size_t>(n - 1)]));
      QVERIFY2(datei.size() == 1, qPrintable(QString("RTF page %1 has %2 pages").arg(n).arg(datei.size())));
      QCOMPARE(Seitenangabe(datei[0]), (std::vector<int>{n, seitenzahl}));
      QCOMPARE(Seitenangabe(papier[n - 1]), (std::vector<int>{n, seitenzahl}));
      // The name lines of the page, each as often as the plan has it, and its starts.
      std::map<std::string, std::size_t> namen;
      for (const Listenzeile& z : zeilen)
        if (IstStart(z) && z.name != Listenzeile::Name::Keiner) ++namen[Name(stand, z)];
      for (const auto& [name, anzahl] : namen) {
        QCOMPARE(Fundstellen(datei[0], QString::fromStdString(name)).size(), anzahl);
        QCOMPARE(Fundstellen(papier[n - 1], QString::fromStdString(name)).size(), anzahl);
      }
      const int starts = static_cast<int>(std::count_if(zeilen.begin(), zeilen.end(), IstStart));
      QCOMPARE(Zeiten(datei[0]), starts);
      QCOMPARE(Zeiten(papier[n - 1]), starts);
      // On paper every line stands at its place: line i at y = 1000 + 45 i.
      for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const double y = AlsPunkte(1000 + 45 * static_cast<int>(i));
        const auto an = [&](const QString& text, int x, bool rechts) {
          for (const QRectF& box : Fundstellen(papier[n - 1], text))
            if (std::abs((rechts ? box.right() : box.left()) - AlsPunkte(x)) < 1 && std::abs(box.top() - y) < 1.5) return true;
          return false;
        };
        const Listenzeile& z = zeilen[i];
        if (IstStart(z)) {
          const entries::Meldung& m = stand.Einzel[z.satz].Meldungen[z.slot];
          QVERIFY2(an(QString::fromStdString(Utf8(m.Meldezeit)).trimmed(), 2190, true), qPrintable(QString::number(i)));
          if (z.name != Listenzeile::Name::Keiner)
            QVERIFY2(an(QString::fromStdString(Name(stand, z)), 200, false), qPrintable(QString::number(i)));
        }
        if (z.art == Listenzeile::Art::Kampfrichter && z.name == Listenzeile::Name::Keiner)
          QVERIFY(an(QString::fromStdString(z.abschnitte), 1100, false));
      }
    }
  }
};

QTEST_MAIN(MeldelistePlanTest)
#include "MeldelistePlanTest.moc"
