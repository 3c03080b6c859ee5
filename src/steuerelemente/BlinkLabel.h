#pragma once
// A label whose caption flashes on and off every 600 ms while it is active; stopped,
// the caption stays visible.

#include <QLabel>
#include <QTimer>

namespace steuerelemente {

class BlinkLabel : public QLabel {
  Q_OBJECT
 public:
  static constexpr int Intervall = 600;  // ms

  explicit BlinkLabel(QWidget* parent = nullptr);
  void SetzeBlinken(bool aktiv);
  bool Blinkt() const { return timer_.isActive(); }
  // Whether the caption shows at this moment.
  bool Sichtbar() const { return sichtbar_; }

 protected:
  void paintEvent(QPaintEvent* ereignis) override;

 private:
  QTimer timer_;
  bool sichtbar_ = true;
};

}  // namespace steuerelemente
