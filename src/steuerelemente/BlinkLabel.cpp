/*
 * Each tick of the timer flips a flag and requests a repaint, and painting is skipped while the
 * flag is off.
 */
#include "steuerelemente/BlinkLabel.h"

namespace steuerelemente {

BlinkLabel::BlinkLabel(QWidget* parent) : QLabel(parent) {
  timer_.setInterval(Intervall);
  connect(&timer_, &QTimer::timeout, this, [this] {
    sichtbar_ = !sichtbar_;
    update();
  });
}

void BlinkLabel::SetzeBlinken(bool aktiv) {
  if (aktiv == timer_.isActive()) return;
  if (aktiv) {
    timer_.start();
  } else {
    timer_.stop();
    // Stopping during the off phase must not leave the caption hidden.
    sichtbar_ = true;
    update();
  }
}

void BlinkLabel::paintEvent(QPaintEvent* ereignis) {
  if (sichtbar_) QLabel::paintEvent(ereignis);
}

}  // namespace steuerelemente
