#pragma once
// A picture drawn from one of the program's SVG pictures at the widget's current size, so
// it stays sharp at every scale; the aspect ratio is kept and the picture centred. It is
// drawn once per size and kept: a message shown again paints without rendering the SVG.

#include <QPixmap>
#include <QString>
#include <QWidget>

class QSvgRenderer;

namespace steuerelemente {

class Bild : public QWidget {
  Q_OBJECT
 public:
  // name: the picture's file name without ".svg", for example "hand".
  Bild(const QString& name, QWidget* parent = nullptr);
  const QString& Name() const { return name_; }
  // Fills the whole widget (flags, whose panels have nearly the flag's shape).
  void Fuelle() {
    fuellen_ = true;
    gemalt_ = QPixmap();
  }

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString name_;
  QSvgRenderer* renderer_;
  bool fuellen_ = false;
  QPixmap gemalt_;  // the picture at the size last painted
};

// The picture as an icon of the given pixel size (button glyphs), rendered once per name
// and size.
QIcon Bildsymbol(const QString& name, int groesse);

}  // namespace steuerelemente
