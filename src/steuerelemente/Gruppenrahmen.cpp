/*
 * Paints the group box from a small cache of pixmaps. Each paint builds the style option, from
 * which Bild derives a key; a known key returns the kept picture, a new one has the style draw it
 * into a transparent pixmap first.
 */
#include "steuerelemente/Gruppenrahmen.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionGroupBox>

namespace steuerelemente {

namespace {
constexpr qsizetype MeisteBilder = 4;  // beyond, a box that keeps changing starts afresh
}  // namespace

void Gruppenrahmen::paintEvent(QPaintEvent*) {
  QStyleOptionGroupBox option;
  initStyleOption(&option);
  QPainter(this).drawPixmap(0, 0, Bild(option));
}

// The reference points into the hash, so use it before the next call, which may clear or rehash
// it.
QPixmap& Gruppenrahmen::Bild(const QStyleOptionGroupBox& option) {
  const qreal faktor = devicePixelRatioF();
  const QString aussehen = QString("%1x%2|%3|%4|%5|%6|%7")
                               .arg(width())
                               .arg(height())
                               .arg(option.text)
                               .arg(static_cast<int>(option.state))
                               .arg(palette().cacheKey())
                               .arg(font().key())
                               .arg(faktor);
  if (const auto gefunden = bilder_.find(aussehen); gefunden != bilder_.end()) return *gefunden;
  if (bilder_.size() >= MeisteBilder) bilder_.clear();
  // Device pixels: a 200 x 100 box at ratio 1.5 gets 300 x 150, still drawn in box coordinates.
  QPixmap bild(size() * faktor);
  bild.setDevicePixelRatio(faktor);
  bild.fill(Qt::transparent);
  QPainter maler(&bild);
  maler.setFont(font());  // as the widget's own painter starts
  maler.setPen(palette().color(foregroundRole()));
  style()->drawComplexControl(QStyle::CC_GroupBox, &option, &maler, this);
  maler.end();
  return *bilder_.insert(aussehen, bild);
}

}  // namespace steuerelemente
