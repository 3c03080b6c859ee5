/*
 * Draws the program's SVG pictures from the Qt resources, as a widget that follows its own size
 * and as an icon of fixed size.
 */
#include "shell/Bild.h"

#include <QIcon>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace shell {

namespace {
QString Quelle(const QString& name) { return ":/bilder/" + name + ".svg"; }

// A 200 x 100 picture in a 72 x 60 area becomes 72 x 36 and sits 12 below the top.
QRectF Eingepasst(QSizeF bild, QRectF flaeche) {
  bild.scale(flaeche.size(), Qt::KeepAspectRatio);
  QRectF ziel(QPointF(), bild);
  ziel.moveCenter(flaeche.center());
  return ziel;
}
}  // namespace

Bild::Bild(const QString& name, QWidget* parent)
    : QWidget(parent), name_(name), renderer_(new QSvgRenderer(Quelle(name), this)) {
  setAttribute(Qt::WA_TranslucentBackground);
}

void Bild::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setRenderHint(QPainter::Antialiasing);
  renderer_->render(&p, fuellen_ ? QRectF(rect()) : Eingepasst(renderer_->defaultSize(), rect()));
}

QIcon Bildsymbol(const QString& name, int groesse) {
  QSvgRenderer renderer(Quelle(name));
  QPixmap bild(groesse, groesse);
  bild.fill(Qt::transparent);
  QPainter p(&bild);
  p.setRenderHint(QPainter::Antialiasing);
  renderer.render(&p, Eingepasst(renderer.defaultSize(), QRectF(0, 0, groesse, groesse)));
  // The painter must let go of the pixmap before the icon takes it over.
  p.end();
  return QIcon(bild);
}

}  // namespace shell
