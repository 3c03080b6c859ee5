/*
 * Renders the program's SVG resources into pixmaps, either for a widget or for an icon. Both ways
 * share the fitting and the rendering, and both keep the result: the widget its last picture, the
 * icon function a table for the whole run.
 */
#include "steuerelemente/Bild.h"

#include <QHash>
#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace steuerelemente {

namespace {
QString Quelle(const QString& name) { return ":/bilder/" + name + ".svg"; }

// A 200 x 100 picture in a 50 x 50 area becomes 50 x 25, placed at 0, 12.5.
QRectF Eingepasst(QSizeF bild, QRectF flaeche) {
  bild.scale(flaeche.size(), Qt::KeepAspectRatio);
  QRectF ziel(QPointF(), bild);
  ziel.moveCenter(flaeche.center());
  return ziel;
}

// The picture on a transparent pixmap of the size (device pixels); ziel in the pixmap's
// logical pixels.
QPixmap Gerendert(QSvgRenderer& renderer, QSize groesse, qreal verhaeltnis, const QRectF& ziel) {
  QPixmap bild(groesse);
  // Set before the painter starts, so that it works in logical pixels.
  bild.setDevicePixelRatio(verhaeltnis);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  renderer.render(&p, ziel);
  p.end();
  return bild;
}
}  // namespace

Bild::Bild(const QString& name, QWidget* parent)
    : QWidget(parent), name_(name), renderer_(new QSvgRenderer(Quelle(name), this)) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void Bild::paintEvent(QPaintEvent*) {
  const qreal verhaeltnis = devicePixelRatioF();
  const QSize groesse = size() * verhaeltnis;
  // A resize or a move to a screen with another pixel ratio renders anew, as does the empty pixmap
  // left by Fuelle.
  if (gemalt_.size() != groesse || gemalt_.devicePixelRatio() != verhaeltnis) {
    const QRectF ziel = fuellen_ ? QRectF(rect()) : Eingepasst(renderer_->defaultSize(), rect());
    gemalt_ = Gerendert(*renderer_, groesse, verhaeltnis, ziel);
  }
  QPainter(this).drawPixmap(0, 0, gemalt_);
}

QIcon Bildsymbol(const QString& name, int groesse) {
  // The table is unlocked and holds pixmaps, so calls belong in the GUI thread.
  static QHash<QPair<QString, int>, QIcon> fertig;
  auto it = fertig.find({name, groesse});
  if (it == fertig.end()) {
    QSvgRenderer renderer(Quelle(name));
    const QRectF ziel = Eingepasst(renderer.defaultSize(), QRectF(0, 0, groesse, groesse));
    it = fertig.insert({name, groesse}, QIcon(Gerendert(renderer, QSize(groesse, groesse), 1, ziel)));
  }
  return *it;
}

}  // namespace steuerelemente
