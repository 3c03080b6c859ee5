#pragma once
// Printed pages read back: a test printer that writes PDF, the words of its pages as
// pdftotext -bbox finds them, and the pages as pictures.

#include <QImage>
#include <QPrinter>
#include <QRectF>
#include <QString>
#include <vector>

// The test printer's margins: a quarter inch all round, so a position of u units lies at
// u x 72 / 300 + 18 points on the page.
inline constexpr double RandPunkte = 18.0;
inline double AlsPunkte(int einheiten) { return einheiten * 72.0 / 300.0 + RandPunkte; }

// A4, PDF into datei, at dpi.
void RichteTestdruckerEin(QPrinter& drucker, const QString& datei, int dpi = 300);

struct PdfWort {
  QRectF box;  // points
  QString text;
};
using PdfSeite = std::vector<PdfWort>;

std::vector<PdfSeite> LiesPdfSeiten(const QString& pdf);

// Boxes of every place where the words of text stand one after the other on one line.
std::vector<QRectF> Fundstellen(const PdfSeite& seite, const QString& text);

// The page (counted from 1) as a grey picture at dpi, and whether the area given in units
// holds any dark pixel.
QImage SeitenBild(const QString& pdf, int seite, int dpi);
bool HatTinte(const QImage& bild, int dpi, int x1, int y1, int x2, int y2);

// The document title that the PDF file carries.
QString PdfTitel(const QString& pdf);
// The size of its pages as pdfinfo says it ("595.276 x 841.89 pts (A4)").
QString PdfSeitenmass(const QString& pdf);
