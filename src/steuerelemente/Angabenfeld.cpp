#include "steuerelemente/Angabenfeld.h"

#include <QPainter>
#include <QTextLayout>

namespace steuerelemente {

namespace {
constexpr qreal Rand = 1;  // around the text, as a text box's document margin
}  // namespace

Angabenfeld::Angabenfeld(QWidget* parent) : QWidget(parent) {
  setFocusPolicy(Qt::NoFocus);
  setAutoFillBackground(true);
  option_.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void Angabenfeld::SetzeText(const QString& text) {
  if (text == text_) return;
  text_ = text;
  update();
}

void Angabenfeld::SetzeTabulatoren(const QList<qreal>& stopps) {
  option_.setTabArray(stopps);
  // Past the last stop a tab leaves the room of two blanks: a text longer than its column
  // (a long event title) then keeps the rest of its line within the width, where the usual
  // 80 pixels would wrap it onto the next line's place.
  option_.setTabStopDistance(2 * fontMetrics().horizontalAdvance(QLatin1Char(' ')));
  update();
}

// Each line a paragraph, wrapped at the width, lines one below the other with their
// leading.
void Angabenfeld::paintEvent(QPaintEvent*) {
  QPainter maler(this);
  maler.setPen(palette().color(QPalette::Text));
  qreal oben = Rand;
  for (const QString& absatz : text_.split('\n')) {
    QTextLayout satz(absatz, font(), this);
    satz.setTextOption(option_);
    satz.beginLayout();
    qreal hoehe = 0;
    for (QTextLine zeile = satz.createLine(); zeile.isValid(); zeile = satz.createLine()) {
      zeile.setLeadingIncluded(true);
      zeile.setLineWidth(width() - 2 * Rand);
      zeile.setPosition(QPointF(Rand, hoehe));
      hoehe += zeile.height();
    }
    satz.endLayout();
    satz.draw(&maler, QPointF(0, oben));
    oben += hoehe;
  }
}

}  // namespace steuerelemente
