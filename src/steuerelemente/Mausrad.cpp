#include "steuerelemente/Mausrad.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QEvent>

namespace steuerelemente {

namespace {

bool Auswahlelement(const QObject* objekt) {
  return qobject_cast<const QComboBox*>(objekt) || qobject_cast<const QAbstractSpinBox*>(objekt);
}

class Radfilter : public QObject {
 public:
  using QObject::QObject;

  bool eventFilter(QObject* objekt, QEvent* ereignis) override {
    if (!Auswahlelement(objekt)) return false;
    auto* w = static_cast<QWidget*>(objekt);
    // Before the first showing, so that the wheel never hands them the focus.
    if (ereignis->type() == QEvent::Polish && w->focusPolicy() == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
    if (ereignis->type() != QEvent::Wheel || w->hasFocus()) return false;
    // Ignored, the event goes on to the parents: the scroll area takes it.
    ereignis->ignore();
    return true;
  }
};

}  // namespace

void RadNurMitFokus(QApplication& programm) { programm.installEventFilter(new Radfilter(&programm)); }

}  // namespace steuerelemente
