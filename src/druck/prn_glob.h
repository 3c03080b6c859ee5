#pragma once
// Printer helpers shared by the printed entry form and entry list. Both documents are laid
// out in units of 1/300 inch from the top-left corner of the printable area; a print job
// turns them into device pixels of its printer and always draws in Arial. The job holds
// all its state (painter, factors, font, alignment), so jobs never share any.

#include <QPainter>
#include <string>

#include "basis/Texte.h"

class QPagedPaintDevice;

namespace druck {

// One print job as the printer queue shows it: "Meldebogen  (2/3)".
struct Druckjob {
  std::string Dokument;
  int Kopie = 1;
  int Kopien = 1;
  std::string Titel() const;
};

// The job set-up on a printer (QPrinter) or a PDF writer (QPdfWriter): title, document
// begun, factors, SchriftAnfang, transparent text, first page. A printer that cannot
// begin, refuses a page or cannot finish the job throws Druckfehler. A job left without
// Beende (an error on the way) is aborted.
class Druckauftrag {
 public:
  Druckauftrag(QPagedPaintDevice& geraet, const Druckjob& job);
  ~Druckauftrag();
  Druckauftrag(const Druckauftrag&) = delete;
  Druckauftrag& operator=(const Druckauftrag&) = delete;

  void NeueSeite();
  void Beende();

  // Device pixels of v units: v x factor, rounded to the nearest integer, an exact half to
  // the even neighbour.
  int DruckX(double v) const;
  int DruckY(double v) const;

  // The font is always Arial, varied only in height, weight and underline.
  void SchriftAnfang();  // height 45 units, normal, not underlined
  void SchriftGross();   // 80 units
  void SchriftNormal();  // 45 units
  void SchriftKlein();   // 40 units
  void SchriftHoehe(int einheiten);
  void FettEin();
  void FettAus();
  void UnterstrichEin();
  void UnterstrichAus();
  void SetzeAusrichtung(basis::Ausrichtung ausrichtung);

  // Texts are Windows-1252.
  void DruckeText(int x, int y, const std::string& text);
  // Left-aligned and cut at the device x of rechts.
  void DruckeTextBegrenzt(int x, int y, int rechts, const std::string& text);
  // Left-aligned; a tab moves on to the next multiple of eight average character widths,
  // counted from the left edge of the printable area.
  void DruckeTextTabuliert(int x, int y, const std::string& text);
  void DruckeZahl(int x, int y, long n);
  void DruckeLinie(int x1, int y1, int x2, int y2);
  // Outline with the current pen, filled with the current brush.
  void DruckeRechteck(int x1, int y1, int x2, int y2);
  // A frame: a rectangle with rounded corners (corner ellipse 50 x 50 units).
  void DruckeRahmen(int x1, int y1, int x2, int y2);
  // The solid black pen 6 units wide of all lines and frames.
  void SchwarzerStift();
  // The program's emblem at the left and the right of the page top; afterwards rectangles
  // are outlines only.
  void DruckeEmblem();

 private:
  struct Schriftbeschreibung {
    int Hoehe = 0;  // cell height (ascent + descent) in device pixels
    int Gewicht = 400;
    bool Unterstrichen = false;
  };
  void WendeSchriftAn();
  void SetzeZellenhoehe(QFont& schrift, int zellenhoehe) const;
  void ZeichneText(double x, double y, const QString& text, basis::Ausrichtung wie);
  QPointF Punkt(int x, int y) const;
  QRectF Flaeche(int x1, int y1, int x2, int y2) const;

  QPagedPaintDevice& geraet_;
  QPainter druckerkontext_;
  double faktorX_ = 1.0, faktorY_ = 1.0;
  Schriftbeschreibung schrift_;
  basis::Ausrichtung ausrichtung_ = basis::Ausrichtung::Links;
  bool beendet_ = false;
};

}  // namespace druck
