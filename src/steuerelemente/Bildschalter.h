#pragma once
// A panel holding a picture, used as a button: on press the bevel is lowered and the
// picture moves 2 pixels right and down; on release (any button, wherever the pointer
// is) both go back and Losgelassen is signalled.

#include <QFrame>

namespace steuerelemente {

class Bild;

class TBildschalter : public QFrame {
  Q_OBJECT
 public:
  // panel / bildname: the object names of panel and picture; datei: the SVG picture.
  TBildschalter(const QString& panel, const QString& bildname, const QString& datei, QWidget* parent);
  Bild* Image() const { return bild_; }
  // Only a press on the picture counts, not on the panel's border.
  void NurBildReagiert() { nurBild_ = true; }
  void SetzeGesenkt(bool gesenkt);

 signals:
  void Losgelassen();

 protected:
  void mousePressEvent(QMouseEvent* ereignis) override;
  void mouseReleaseEvent(QMouseEvent* ereignis) override;

 private:
  Bild* bild_;
  bool nurBild_ = false;
  bool gedrueckt_ = false;
};

// A flag: a panel with the picture filling it; a click chooses the language.
class TFahne : public QFrame {
  Q_OBJECT
 public:
  TFahne(const QString& panel, const QString& bildname, const QString& datei, QWidget* parent);
  void SetzeGesenkt(bool gesenkt);

 signals:
  void Geklickt();

 protected:
  void mouseReleaseEvent(QMouseEvent* ereignis) override;
  void resizeEvent(QResizeEvent* ereignis) override;

 private:
  Bild* bild_;
};

}  // namespace steuerelemente
