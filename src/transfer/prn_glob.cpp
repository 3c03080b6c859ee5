/*
 * Draws text, lines and boxes on one print device at a time through a single shared painter,
 * converting layout units into device pixels. A Druckauftrag opens the painter on a printer or PDF
 * writer, sets the factors and the starting font, and releases it at its end; drawing without one
 * throws std::logic_error. Height, weight and underline live in one shared description, and each
 * change rebuilds the painter's font from it, so a setting holds until it is changed again.
 */
#include "transfer/prn_glob.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "shell/Emblem.h"
#include "shell/Fehlermeldung.h"
#include "shell/QtText.h"

namespace {
// The font wanted, kept apart from the painter so that changing one property keeps the other two.
struct Schriftbeschreibung {
  int Hoehe = 0;  // cell height (ascent + descent) in device pixels
  int Gewicht = 400;
  bool Unterstrichen = false;
};
Schriftbeschreibung Schrift;
std::unique_ptr<QPainter> druckerkontext;
// Device pixels per layout unit, set when a job begins: a device of 600 dpi gives 2.0, so 45 units
// become 90 pixels.
double faktorX = 1.0, faktorY = 1.0;
Ausrichtung ausrichtung = Ausrichtung::Links;

// nearbyint follows the rounding mode, by default to the even neighbour: 2.5 gives 2, where
// std::round would give 3.
int RundeHalbZuGerade(double wert) { return static_cast<int>(std::nearbyint(wert)); }

QPainter& Kontext() {
  if (!druckerkontext) throw std::logic_error("no print job is running");
  return *druckerkontext;
}

// Measured for the print device rather than the screen, so that widths are in the same pixels the
// painter draws in.
QFontMetricsF Masse() { return QFontMetricsF(Kontext().font(), Kontext().device()); }

// The height is the cell height (ascent + descent), as printers take it; Qt sizes a font
// by its em, so the em is derived from the font's own proportions. Points rather than
// pixels keep the fraction of a pixel that matters on a coarse device.
void SetzeZellenhoehe(QFont& schrift, int zellenhoehe) {
  const double dpi = Kontext().device()->logicalDpiY();
  // The font is first measured at a large em, and the em wanted follows by proportion. If the
  // probe's cell is 1150 high, a cell of 92 pixels needs an em of 80, which is 9.6 points at 600
  // dpi.
  constexpr double probe = 1000;
  schrift.setPointSizeF(probe * 72 / dpi);
  const double zelle = QFontMetricsF(schrift, Kontext().device()).height();
  const double em = zelle > 0 ? zellenhoehe * probe / zelle : zellenhoehe;
  // Qt refuses a point size of zero or less, hence the em of at least one pixel.
  schrift.setPointSizeF(std::max(em, 1.0) * 72 / dpi);
}

void WendeSchriftAn() {
  QFont schrift(QStringLiteral("Arial"));
  schrift.setStyleHint(QFont::SansSerif, QFont::PreferQuality);
  schrift.setWeight(static_cast<QFont::Weight>(Schrift.Gewicht));
  schrift.setUnderline(Schrift.Unterstrichen);
  schrift.setKerning(false);
  SetzeZellenhoehe(schrift, Schrift.Hoehe);
  Kontext().setFont(schrift);
}

// Device coordinates; y is the top of the text.
void ZeichneText(double x, double y, const QString& text, Ausrichtung wie) {
  // Qt places text by its baseline, so the ascent is added to the top. For centred or
  // right-aligned text x is the middle or the right edge: a text 120 wide at 500 starts at 440 or
  // 380.
  const QFontMetricsF masse = Masse();
  const double breite = masse.horizontalAdvance(text);
  if (wie == Ausrichtung::Mitte) x -= breite / 2;
  if (wie == Ausrichtung::Rechts) x -= breite;
  Kontext().drawText(QPointF(x, y + masse.ascent()), text);
}

QPointF Punkt(int x, int y) { return QPointF(DruckX(x), DruckY(y)); }
QRectF Flaeche(int x1, int y1, int x2, int y2) { return QRectF(Punkt(x1, y1), Punkt(x2, y2)); }
}  // namespace

int DruckX(double v) { return RundeHalbZuGerade(v * faktorX); }
int DruckY(double v) { return RundeHalbZuGerade(v * faktorY); }

// The height is stored in device pixels, so this must run after the factors of the device are set.
void SchriftAnfang() {
  Schrift = {DruckY(45), 400, false};
  WendeSchriftAn();
}
void SchriftGross() { SchriftHoehe(80); }
void SchriftNormal() { SchriftHoehe(45); }
void SchriftKlein() { SchriftHoehe(40); }
void SchriftHoehe(int einheiten) {
  Schrift.Hoehe = DruckY(einheiten);
  WendeSchriftAn();
}
void FettEin() {
  Schrift.Gewicht = 700;
  WendeSchriftAn();
}
void FettAus() {
  Schrift.Gewicht = 400;
  WendeSchriftAn();
}
void UnterstrichEin() {
  Schrift.Unterstrichen = true;
  WendeSchriftAn();
}
void UnterstrichAus() {
  Schrift.Unterstrichen = false;
  WendeSchriftAn();
}

void SetzeAusrichtung(Ausrichtung wie) { ausrichtung = wie; }

void DruckeText(int x, int y, const std::string& text) {
  ZeichneText(DruckX(x), DruckY(y), AlsQString(text), ausrichtung);
}

// A character stays if it begins before the right edge, and the clip cuts what sticks out. From
// 100 with characters 20 wide and the edge at 150, three remain and half of the third shows. The
// alignment set by SetzeAusrichtung does not apply here.
void DruckeTextBegrenzt(int x, int y, int rechts, const std::string& text) {
  const double links = DruckX(x), kante = DruckX(rechts);
  const QFontMetricsF masse = Masse();
  // Characters that begin beyond the edge would only be invisible text in the output.
  QString sichtbar = AlsQString(text);
  while (!sichtbar.isEmpty() && links + masse.horizontalAdvance(sichtbar.chopped(1)) >= kante) sichtbar.chop(1);
  QPainter& kontext = Kontext();
  // Saved and restored so that the clip ends with this text; later output would otherwise be cut
  // to the same strip.
  kontext.save();
  kontext.setClipRect(QRectF(links, DruckY(y), kante - links, Schrift.Hoehe));
  ZeichneText(links, DruckY(y), sichtbar, Ausrichtung::Links);
  kontext.restore();
}

// Tab stops lie every 8 average character widths, counted from device position 0 and not from x.
void DruckeTextTabuliert(int x, int y, const std::string& text) {
  const QFontMetricsF masse = Masse();
  const double schritt = 8 * masse.averageCharWidth();
  const QStringList stuecke = AlsQString(text).split(QLatin1Char('\t'));
  double stelle = DruckX(x);
  for (qsizetype i = 0; i < stuecke.size(); ++i) {
    ZeichneText(stelle, DruckY(y), stuecke[i], Ausrichtung::Links);
    stelle += masse.horizontalAdvance(stuecke[i]);
    // Moves to the next stop strictly to the right: with stops every 80 pixels, 150 goes to 160,
    // and 160 itself to 240.
    if (schritt > 0) stelle = (std::floor(stelle / schritt) + 1) * schritt;
  }
}

void DruckeZahl(int x, int y, long n) { DruckeText(x, y, std::to_string(n)); }

void DruckeLinie(int x1, int y1, int x2, int y2) { Kontext().drawLine(Punkt(x1, y1), Punkt(x2, y2)); }

void DruckeRechteck(int x1, int y1, int x2, int y2) { Kontext().drawRect(Flaeche(x1, y1, x2, y2)); }

// Qt takes corner radii, so the corner ellipse of 50 units is halved.
void DruckeRahmen(int x1, int y1, int x2, int y2) {
  Kontext().drawRoundedRect(Flaeche(x1, y1, x2, y2), DruckX(50) / 2.0, DruckY(50) / 2.0);
}

void SchwarzerStift() { Kontext().setPen(QPen(Qt::black, DruckX(6), Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin)); }

void DruckeEmblem() {
  constexpr int oben = 70;
  SchwarzerStift();
  Kontext().setBrush(Qt::black);
  for (int links : {100, 1860})
    for (const EmblemRechteck& r : EmblemRechtecke())
      DruckeRechteck(links + r.links, oben + r.oben, links + r.rechts, oben + r.unten);
  // Without this reset the rectangles and frames drawn later would be filled black. The black pen
  // stays set.
  Kontext().setBrush(Qt::NoBrush);
}

std::string Druckjob::Titel() const {
  return Dokument + "  (" + std::to_string(Kopie) + "/" + std::to_string(Kopien) + ")";
}

namespace {
QPrinter* AlsDrucker(QPagedPaintDevice& geraet) { return dynamic_cast<QPrinter*>(&geraet); }

// Whom a failure names: the printer, or the PDF file the caller saves the pages to.
std::string Geraetename(QPagedPaintDevice& geraet) {
  QPrinter* drucker = AlsDrucker(geraet);
  return drucker ? drucker->printerName().toStdString() : std::string("PDF");
}
}  // namespace

// The title is set before begin, which starts the document on the device. The painter becomes the
// shared one only once begin has succeeded, so a failed start leaves no job behind and another can
// follow.
Druckauftrag::Druckauftrag(QPagedPaintDevice& geraet, const Druckjob& job) : geraet_(geraet) {
  if (druckerkontext) throw std::logic_error("a print job is already running");
  if (QPrinter* drucker = AlsDrucker(geraet)) drucker->setDocName(AlsQString(job.Titel()));
  if (auto* pdf = dynamic_cast<QPdfWriter*>(&geraet)) pdf->setTitle(AlsQString(job.Titel()));
  auto kontext = std::make_unique<QPainter>();
  if (!kontext->begin(&geraet)) throw Druckfehler(Druckfehler::Art::Oeffnen, Geraetename(geraet));
  druckerkontext = std::move(kontext);
  faktorX = geraet.logicalDpiX() / 300.0;
  faktorY = geraet.logicalDpiY() / 300.0;
  SchriftAnfang();
  SetzeAusrichtung(Ausrichtung::Links);
  druckerkontext->setBackgroundMode(Qt::TransparentMode);
}

// A job left without Beende, as when an exception passes through, is aborted on a printer. That
// has to happen before the painter goes, because destroying the painter would end the job
// normally.
Druckauftrag::~Druckauftrag() {
  if (QPrinter* drucker = AlsDrucker(geraet_); drucker && !beendet_) drucker->abort();
  druckerkontext.reset();
}

void Druckauftrag::NeueSeite() {
  if (!geraet_.newPage()) throw Druckfehler(Druckfehler::Art::Seite, Geraetename(geraet_));
}

void Druckauftrag::Beende() {
  QCoreApplication::processEvents();
  // Set before the painter ends, so that a failure to close throws without the destructor aborting
  // as well.
  beendet_ = true;
  if (!druckerkontext->end()) throw Druckfehler(Druckfehler::Art::Abschluss, Geraetename(geraet_));
}
