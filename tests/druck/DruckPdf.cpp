/*
 * Turns a QPrinter into a PDF writer with known margins, then reads finished PDFs back through the
 * command-line tools pdftotext, pdftoppm and pdfinfo. Text comes back as words with boxes in
 * points, pictures as grey pixels, and the area test converts printer units through AlsPunkte so
 * that drawing and checking share one coordinate system. The PDF must be complete on disk before a
 * reading function is called.
 */
#include "DruckPdf.h"

#include <QFile>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>
#include <stdexcept>

namespace {
// Blocks for up to 60 seconds. A tool that cannot start, runs too long or exits with a nonzero
// code ends in an exception carrying its error output.
QByteArray Ausgabe(const QString& programm, const QStringList& argumente) {
  QProcess prozess;
  prozess.start(programm, argumente);
  if (!prozess.waitForFinished(60000) || prozess.exitCode() != 0)
    throw std::runtime_error((programm + " failed: " + prozess.readAllStandardError()).toStdString());
  return prozess.readAllStandardOutput();
}

// The ampersand comes last: "&amp;lt;" must become "&lt;", not "<".
QString OhneEntitaeten(QString text) {
  return text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&apos;", "'").replace(
      "&amp;", "&");
}
}  // namespace

void RichteTestdruckerEin(QPrinter& drucker, const QString& datei, int dpi) {
  drucker.setOutputFormat(QPrinter::PdfFormat);
  drucker.setOutputFileName(datei);
  drucker.setResolution(dpi);
  drucker.setPageSize(QPageSize(QPageSize::A4));
  // A quarter inch is 18 points and has to agree with RandPunkte, or every expected position
  // shifts.
  drucker.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
}

std::vector<PdfSeite> LiesPdfSeiten(const QString& pdf) {
  const QString html = QString::fromUtf8(Ausgabe("pdftotext", {"-bbox", pdf, "-"}));
  // The lazy match stops at the nearest closing tag, and the dot has to cross line ends. A page
  // without words still yields an empty entry, so index n - 1 stays page n.
  static const QRegularExpression seitenmuster("<page [^>]*>(.*?)</page>",
                                               QRegularExpression::DotMatchesEverythingOption);
  static const QRegularExpression wortmuster(
      R"w(<word xMin="([\d.]+)" yMin="([\d.]+)" xMax="([\d.]+)" yMax="([\d.]+)">(.*?)</word>)w");
  std::vector<PdfSeite> seiten;
  for (const auto& seite : seitenmuster.globalMatch(html)) {
    PdfSeite woerter;
    for (const auto& w : wortmuster.globalMatch(seite.captured(1)))
      woerter.push_back({QRectF(QPointF(w.captured(1).toDouble(), w.captured(2).toDouble()),
                                QPointF(w.captured(3).toDouble(), w.captured(4).toDouble())),
                         OhneEntitaeten(w.captured(5))});
    seiten.push_back(std::move(woerter));
  }
  return seiten;
}

// An empty text finds nothing.
std::vector<QRectF> Fundstellen(const PdfSeite& seite, const QString& text) {
  const QStringList gesucht = text.split(' ', Qt::SkipEmptyParts);
  std::vector<QRectF> funde;
  for (const PdfWort& erstes : seite) {
    if (gesucht.isEmpty() || erstes.text != gesucht.front()) continue;
    QRectF box = erstes.box;
    bool ganz = true;
    for (qsizetype i = 1; i < gesucht.size() && ganz; ++i) {
      // the nearest word to the right on the same line
      const PdfWort* naechstes = nullptr;
      // Tops may differ by up to 2 points and boxes overlap by half a point: after a box ending at
      // 100, a word starting at 99.6 still counts.
      for (const PdfWort& w : seite)
        if (std::abs(w.box.top() - box.top()) < 2 && w.box.left() >= box.right() - 0.5 &&
            (!naechstes || w.box.left() < naechstes->box.left()))
          naechstes = &w;
      ganz = naechstes && naechstes->text == gesucht[i];
      if (ganz) box = box.united(naechstes->box);
    }
    if (ganz) funde.push_back(box);
  }
  return funde;
}

QImage SeitenBild(const QString& pdf, int seite, int dpi) {
  QTemporaryDir ordner;
  const QString basis = ordner.filePath("seite");
  // With -singlefile the tool adds just ".png" to the given name, no page number. The picture is
  // loaded before the temporary folder goes away on return.
  Ausgabe("pdftoppm", {"-gray", "-png", "-r", QString::number(dpi), "-f", QString::number(seite), "-l",
                       QString::number(seite), "-singlefile", pdf, basis});
  return QImage(basis + ".png").convertToFormat(QImage::Format_Grayscale8);
}

bool HatTinte(const QImage& bild, int dpi, int x1, int y1, int x2, int y2) {
  // At 100 dpi, 300 units are 72 + 18 = 90 points, hence pixel 125. Both edges belong to the area,
  // and pixels off the page are skipped.
  const auto pixel = [dpi](int einheiten) { return static_cast<int>(std::lround(AlsPunkte(einheiten) * dpi / 72.0)); };
  for (int y = pixel(y1); y <= pixel(y2); ++y)
    for (int x = pixel(x1); x <= pixel(x2); ++x)
      if (bild.valid(x, y) && qGray(bild.pixel(x, y)) < 128) return true;
  return false;
}

namespace {
QString PdfAngabe(const QString& pdf, const QString& name) {
  // The name goes into the pattern unescaped. A missing entry gives an empty string.
  const QRegularExpression muster("^" + name + ":\\s*(.*)$", QRegularExpression::MultilineOption);
  return muster.match(QString::fromUtf8(Ausgabe("pdfinfo", {pdf}))).captured(1).trimmed();
}
}  // namespace

QString PdfTitel(const QString& pdf) { return PdfAngabe(pdf, "Title"); }
QString PdfSeitenmass(const QString& pdf) { return PdfAngabe(pdf, "Page size"); }
