/*
 * Provides two clickable panels with a picture, whose bevel shows whether they are pressed. The
 * button sinks and rises by itself on mouse events, while the flag's bevel changes only when its
 * owner asks for it.
 */
#include "steuerelemente/Bildschalter.h"

#include <QMouseEvent>

#include "steuerelemente/Bild.h"

namespace steuerelemente {

namespace {
constexpr int Versatz = 2;

void Rahmen(QFrame* panel, bool gesenkt) {
  panel->setFrameStyle(QFrame::Panel | (gesenkt ? QFrame::Sunken : QFrame::Raised));
  panel->setLineWidth(2);
}
}  // namespace

TBildschalter::TBildschalter(const QString& panel, const QString& bildname, const QString& datei, QWidget* parent)
    : QFrame(parent), bild_(new Bild(datei, this)) {
  setObjectName(panel);
  bild_->setObjectName(bildname);
  setAutoFillBackground(true);
  QPalette farben = palette();
  farben.setColor(QPalette::Window, QColor(192, 192, 192));
  setPalette(farben);
  Rahmen(this, false);
}

void TBildschalter::SetzeGesenkt(bool gesenkt) {
  Rahmen(this, gesenkt);
  // The move is relative, so calls must alternate between true and false; two equal ones in a row
  // would shift the picture twice. The mouse handlers ensure this through gedrueckt_.
  const int d = gesenkt ? Versatz : -Versatz;
  bild_->move(bild_->pos() + QPoint(d, d));
  // Painted at once, so the raised state is visible before a slow receiver of Losgelassen starts.
  repaint();
}

void TBildschalter::mousePressEvent(QMouseEvent* ereignis) {
  if (gedrueckt_ || (nurBild_ && !bild_->geometry().contains(ereignis->position().toPoint()))) return;
  gedrueckt_ = true;
  SetzeGesenkt(true);
}

void TBildschalter::mouseReleaseEvent(QMouseEvent*) {
  // Ignores the release of a press that was refused.
  if (!gedrueckt_) return;
  gedrueckt_ = false;
  SetzeGesenkt(false);
  emit Losgelassen();
}

TFahne::TFahne(const QString& panel, const QString& bildname, const QString& datei, QWidget* parent)
    : QFrame(parent), bild_(new Bild(datei, this)) {
  setObjectName(panel);
  bild_->setObjectName(bildname);
  bild_->Fuelle();
  Rahmen(this, false);
}

void TFahne::SetzeGesenkt(bool gesenkt) { Rahmen(this, gesenkt); }

void TFahne::mouseReleaseEvent(QMouseEvent* ereignis) {
  // A release outside the panel cancels the click, unlike in TBildschalter, which reports it
  // anywhere.
  if (rect().contains(ereignis->position().toPoint())) emit Geklickt();
}

// The flag fills the panel inside its bevel.
void TFahne::resizeEvent(QResizeEvent* ereignis) {
  QFrame::resizeEvent(ereignis);
  bild_->setGeometry(contentsRect());
}

}  // namespace steuerelemente
