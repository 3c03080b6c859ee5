#pragma once
// A group box that draws its frame once per look and then from the picture kept. The
// style stretches a small picture over the whole box at every paint, which was most of
// a message's first picture. A box has few looks (the window active or not, mostly).

#include <QGroupBox>
#include <QHash>
#include <QPixmap>
#include <QString>

class QStyleOptionGroupBox;

namespace steuerelemente {

class Gruppenrahmen : public QGroupBox {
  Q_OBJECT
 public:
  using QGroupBox::QGroupBox;

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  QPixmap& Bild(const QStyleOptionGroupBox& option);

  // by look: size, title, state, palette, font, pixel ratio
  QHash<QString, QPixmap> bilder_;
};

}  // namespace steuerelemente
