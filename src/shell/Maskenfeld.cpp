#include "shell/Maskenfeld.h"

#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace {

class Auswahl : public QObject {
 public:
  explicit Auswahl(QLineEdit* feld) : QObject(feld), feld_(feld) { feld->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* ereignis) override {
    // After the click has placed the cursor and after the form's own focus handling.
    if (ereignis->type() == QEvent::FocusIn) QTimer::singleShot(0, feld_, [f = feld_] { f->selectAll(); });
    return false;
  }

 private:
  QLineEdit* feld_;
};

}  // namespace

void WaehleBeimBetretenAlles(QLineEdit* feld) { new Auswahl(feld); }
