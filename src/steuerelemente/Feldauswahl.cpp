/*
 * Selects a field's text when the focus arrives. An event filter on the field tests an optional
 * condition at each focus-in and queues the selection for the next turn of the event loop, while
 * SetzeFokusMitAuswahl selects at once.
 */
#include "steuerelemente/Feldauswahl.h"

#include <QAbstractSpinBox>
#include <QEvent>
#include <QLineEdit>
#include <QTimer>

namespace steuerelemente {

namespace {

class Auswahl : public QObject {
 public:
  Auswahl(QLineEdit* feld, std::function<bool(const QString&)> bedingung)
      : QObject(feld), feld_(feld), bedingung_(std::move(bedingung)) {
    // The field is also the filter's parent, so the filter is deleted with it.
    feld->installEventFilter(this);
  }

  bool eventFilter(QObject*, QEvent* ereignis) override {
    // After the click has placed the cursor and after the form's own focus handling.
    if (ereignis->type() == QEvent::FocusIn && (!bedingung_ || bedingung_(feld_->text())))
      QTimer::singleShot(0, feld_, [f = feld_] { f->selectAll(); });
    // The field still has to handle the event itself.
    return false;
  }

 private:
  QLineEdit* feld_;
  std::function<bool(const QString&)> bedingung_;
};

}  // namespace

void WaehleBeimBetretenAlles(QLineEdit* feld) { new Auswahl(feld, nullptr); }

void WaehlePlatzhalterBeimBetreten(QLineEdit* feld, std::function<bool(const QString&)> istPlatzhalter) {
  new Auswahl(feld, std::move(istPlatzhalter));
}

bool NurFragezeichen(const QString& text) {
  const QString t = text.trimmed();
  // An empty text would otherwise pass, as 0 question marks equal 0 characters.
  return !t.isEmpty() && t.count('?') == t.size();
}

void SetzeFokusMitAuswahl(QWidget* feld) {
  feld->setFocus(Qt::TabFocusReason);
  if (auto* text = qobject_cast<QLineEdit*>(feld)) text->selectAll();
  else if (auto* zahl = qobject_cast<QAbstractSpinBox*>(feld)) zahl->selectAll();
}

}  // namespace steuerelemente
