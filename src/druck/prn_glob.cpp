/*
 * Turns drawing calls in layout units into QPainter calls on a printer or a PDF writer. The
 * constructor begins the painter and works out the scale factors before it sets the first font,
 * because font heights are kept in device pixels. The font setters change one field of schrift_
 * and have the whole QFont rebuilt from it, so the other properties last. Beende has to be the
 * last call on a good job, since the destructor aborts a printer job that has not reached it.
 */
#include "druck/prn_glob.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>

#include "qttext/QtText.h"
#include "rtf/Emblem.h"
#include "transfer/Druckfehler.h"

using namespace basis;
using namespace qttext;
using transfer::Druckfehler;

namespace druck {

namespace {

// nearbyint follows the current rounding mode, by default to the even neighbour: 2.5 gives 2 and
// 3.5 gives 4.
int RundeHalbZuGerade(double wert) { return static_cast<int>(std::nearbyint(wert)); }

// Null for a PDF writer, which the callers use as their test for a real printer.
QPrinter* AlsDrucker(QPagedPaintDevice& geraet) { return dynamic_cast<QPrinter*>(&geraet); }

// Whom a failure names: the printer, or the PDF file the caller saves the pages to.
std::string Geraetename(QPagedPaintDevice& geraet) {
  QPrinter* drucker = AlsDrucker(geraet);
  return drucker ? AlsWin1252(drucker->printerName()) : std::string("PDF");
}

}  // namespace

std::string Druckjob::Titel() const {
  return Dokument + "  (" + std::to_string(Kopie) + "/" + std::to_string(Kopien) + ")";
}

Druckauftrag::Druckauftrag(QPagedPaintDevice& geraet, const Druckjob& job) : geraet_(geraet) {
  // The title is set before begin, as the print job takes its name when it starts.
  if (QPrinter* drucker = AlsDrucker(geraet)) drucker->setDocName(AlsQString(job.Titel()));
  if (auto* pdf = dynamic_cast<QPdfWriter*>(&geraet)) pdf->setTitle(AlsQString(job.Titel()));
  if (!druckerkontext_.begin(&geraet)) throw Druckfehler(Druckfehler::Art::Oeffnen, Geraetename(geraet));
  // At 600 dpi the factor is 2, so 45 units become 90 pixels.
  faktorX_ = geraet.logicalDpiX() / 300.0;
  faktorY_ = geraet.logicalDpiY() / 300.0;
  SchriftAnfang();
  SetzeAusrichtung(Ausrichtung::Links);
  druckerkontext_.setBackgroundMode(Qt::TransparentMode);
}

Druckauftrag::~Druckauftrag() {
  // The abort has to come before end, which would otherwise finish the half-drawn job as a normal
  // one. A PDF writer has no abort and is just ended.
  if (QPrinter* drucker = AlsDrucker(geraet_); drucker && !beendet_) drucker->abort();
  if (druckerkontext_.isActive()) druckerkontext_.end();
}

void Druckauftrag::NeueSeite() {
  if (!geraet_.newPage()) throw Druckfehler(Druckfehler::Art::Seite, Geraetename(geraet_));
}

void Druckauftrag::Beende() {
  QCoreApplication::processEvents();
  // Set before end, so that a failure thrown below does not make the destructor abort as well.
  beendet_ = true;
  if (!druckerkontext_.end()) throw Druckfehler(Druckfehler::Art::Abschluss, Geraetename(geraet_));
}

int Druckauftrag::DruckX(double v) const { return RundeHalbZuGerade(v * faktorX_); }
int Druckauftrag::DruckY(double v) const { return RundeHalbZuGerade(v * faktorY_); }

// The height is the cell height (ascent + descent), as printers take it; Qt sizes a font
// by its em, so the em is derived from the font's own proportions. Points rather than
// pixels keep the fraction of a pixel that matters on a coarse device.
void Druckauftrag::SetzeZellenhoehe(QFont& schrift, int zellenhoehe) const {
  const double dpi = geraet_.logicalDpiY();
  constexpr double probe = 1000;
  // The font is measured at an em of 1000 pixels and scaled from there. If its cell measures 1150,
  // a wanted cell of 90 needs an em of 90 * 1000 / 1150 = 78.3 pixels, which is 9.4 points at 600
  // dpi.
  schrift.setPointSizeF(probe * 72 / dpi);
  const double zelle = QFontMetricsF(schrift, &geraet_).height();
  const double em = zelle > 0 ? zellenhoehe * probe / zelle : zellenhoehe;
  // The floor of one pixel keeps the size positive, as QFont requires.
  schrift.setPointSizeF(std::max(em, 1.0) * 72 / dpi);
}

void Druckauftrag::WendeSchriftAn() {
  QFont schrift(QStringLiteral("Arial"));
  schrift.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
  schrift.setWeight(static_cast<QFont::Weight>(schrift_.Gewicht));
  schrift.setUnderline(schrift_.Unterstrichen);
  schrift.setKerning(false);
  SetzeZellenhoehe(schrift, schrift_.Hoehe);
  druckerkontext_.setFont(schrift);
}

void Druckauftrag::SchriftAnfang() {
  schrift_ = {DruckY(45), 400, false};
  WendeSchriftAn();
}
void Druckauftrag::SchriftGross() { SchriftHoehe(80); }
void Druckauftrag::SchriftNormal() { SchriftHoehe(45); }
void Druckauftrag::SchriftKlein() { SchriftHoehe(40); }
// Weight and underline stay as they are: a change of height within bold text leaves it bold.
void Druckauftrag::SchriftHoehe(int einheiten) {
  schrift_.Hoehe = DruckY(einheiten);
  WendeSchriftAn();
}
void Druckauftrag::FettEin() {
  schrift_.Gewicht = 700;
  WendeSchriftAn();
}
void Druckauftrag::FettAus() {
  schrift_.Gewicht = 400;
  WendeSchriftAn();
}
void Druckauftrag::UnterstrichEin() {
  schrift_.Unterstrichen = true;
  WendeSchriftAn();
}
void Druckauftrag::UnterstrichAus() {
  schrift_.Unterstrichen = false;
  WendeSchriftAn();
}

void Druckauftrag::SetzeAusrichtung(Ausrichtung wie) { ausrichtung_ = wie; }

// Device coordinates; y is the top of the text.
void Druckauftrag::ZeichneText(double x, double y, const QString& text, Ausrichtung wie) {
  // Measured for the output device, not the screen, so that centring and right alignment fit the
  // printed width. drawText takes the baseline, hence the ascent added to y.
  const QFontMetricsF masse(druckerkontext_.font(), &geraet_);
  const double breite = masse.horizontalAdvance(text);
  if (wie == Ausrichtung::Mitte) x -= breite / 2;
  if (wie == Ausrichtung::Rechts) x -= breite;
  druckerkontext_.drawText(QPointF(x, y + masse.ascent()), text);
}

// Each corner is rounded by itself, so shapes that share a coordinate meet on the same pixel.
QPointF Druckauftrag::Punkt(int x, int y) const { return QPointF(DruckX(x), DruckY(y)); }
QRectF Druckauftrag::Flaeche(int x1, int y1, int x2, int y2) const { return QRectF(Punkt(x1, y1), Punkt(x2, y2)); }

void Druckauftrag::DruckeText(int x, int y, const std::string& text) {
  ZeichneText(DruckX(x), DruckY(y), AlsQString(text), ausrichtung_);
}

// The loop drops the last character as long as the text before it already reaches the edge. With a
// start at 100, an edge at 200 and characters 30 wide, a fifth would begin at 220 and goes; the
// fourth begins at 190, stays and is cut by the clip.
void Druckauftrag::DruckeTextBegrenzt(int x, int y, int rechts, const std::string& text) {
  const double links = DruckX(x), kante = DruckX(rechts);
  const QFontMetricsF masse(druckerkontext_.font(), &geraet_);
  // Characters that begin beyond the edge would only be invisible text in the output.
  QString sichtbar = AlsQString(text);
  while (!sichtbar.isEmpty() && links + masse.horizontalAdvance(sichtbar.chopped(1)) >= kante) sichtbar.chop(1);
  // Saved and restored so that the clip does not hide what is drawn later.
  druckerkontext_.save();
  druckerkontext_.setClipRect(QRectF(links, DruckY(y), kante - links, schrift_.Hoehe));
  ZeichneText(links, DruckY(y), sichtbar, Ausrichtung::Links);
  druckerkontext_.restore();
}

void Druckauftrag::DruckeTextTabuliert(int x, int y, const std::string& text) {
  const QFontMetricsF masse(druckerkontext_.font(), &geraet_);
  const double schritt = 8 * masse.averageCharWidth();
  const QStringList stuecke = AlsQString(text).split(QLatin1Char('\t'));
  double stelle = DruckX(x);
  for (qsizetype i = 0; i < stuecke.size(); ++i) {
    ZeichneText(stelle, DruckY(y), stuecke[i], Ausrichtung::Links);
    stelle += masse.horizontalAdvance(stuecke[i]);
    // A text that ends exactly on a stop moves on a full step: with steps of 80, 130 goes to 160
    // and 160 to 240.
    if (schritt > 0) stelle = (std::floor(stelle / schritt) + 1) * schritt;
  }
}

void Druckauftrag::DruckeZahl(int x, int y, long n) { DruckeText(x, y, std::to_string(n)); }

void Druckauftrag::DruckeLinie(int x1, int y1, int x2, int y2) { druckerkontext_.drawLine(Punkt(x1, y1), Punkt(x2, y2)); }

void Druckauftrag::DruckeRechteck(int x1, int y1, int x2, int y2) { druckerkontext_.drawRect(Flaeche(x1, y1, x2, y2)); }

void Druckauftrag::DruckeRahmen(int x1, int y1, int x2, int y2) {
  druckerkontext_.drawRoundedRect(Flaeche(x1, y1, x2, y2), DruckX(50) / 2.0, DruckY(50) / 2.0);
}

void Druckauftrag::SchwarzerStift() {
  druckerkontext_.setPen(QPen(Qt::black, DruckX(6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void Druckauftrag::DruckeEmblem() {
  constexpr int oben = 70;
  SchwarzerStift();
  // DruckeRechteck fills with the current brush, so it is taken back at the end; the black pen
  // stays selected.
  druckerkontext_.setBrush(Qt::black);
  for (int links : {100, 1860})
    for (const rtf::EmblemRechteck& r : rtf::EmblemRechtecke())
      DruckeRechteck(links + r.links, oben + r.oben, links + r.rechts, oben + r.unten);
  druckerkontext_.setBrush(Qt::NoBrush);
}

}  // namespace druck
