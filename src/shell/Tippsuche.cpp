/*
 * Makes type-ahead in combo boxes work on items with leading blanks and delays the choice until
 * the typing is over. The list model replaces Qt's prefix search, while the two combo boxes select
 * silently during typing and emit activated later. Both remember the row from before the first
 * key, so that an unchanged choice emits nothing; the number list also returns to it when the
 * input fits no item.
 */
#include "shell/Tippsuche.h"

#include <QApplication>
#include <QKeyEvent>

namespace shell {

namespace {

// The result points into the string passed in, which must outlive it.
QStringView OhneFuehrendeLeerzeichen(const QString& text) {
  qsizetype i = 0;
  while (i < text.size() && text[i] == ' ') ++i;
  return QStringView(text).mid(i);
}

}  // namespace

// Type-ahead asks for the rows whose text starts with what was typed.
QModelIndexList Tippsuchliste::match(const QModelIndex& start, int rolle, const QVariant& wert, int treffer,
                                     Qt::MatchFlags art) const {
  // Other kinds of search, such as exact matches, keep Qt's behaviour.
  if ((art & Qt::MatchTypeMask) != Qt::MatchStartsWith || rolle != Qt::DisplayRole)
    return QStringListModel::match(start, rolle, wert, treffer, art);
  const QString gesucht = wert.toString();
  const Qt::CaseSensitivity fall = art & Qt::MatchCaseSensitive ? Qt::CaseSensitive : Qt::CaseInsensitive;
  const int zeilen = rowCount();
  const int erste = start.isValid() ? start.row() : 0;
  const int bis = art & Qt::MatchWrap ? zeilen : zeilen - erste;
  QModelIndexList gefunden;
  // With wrapping, 5 rows and start row 3 are visited as 3, 4, 0, 1, 2. A negative treffer means
  // no limit, and an empty list never reaches the modulo.
  for (int n = 0; n < bis && (treffer < 0 || gefunden.size() < treffer); ++n) {
    const QModelIndex zeile = index((erste + n) % zeilen);
    const QString text = data(zeile, rolle).toString();
    if (OhneFuehrendeLeerzeichen(text).startsWith(gesucht, fall)) gefunden << zeile;
  }
  return gefunden;
}

void SucheOhneFuehrendeLeerzeichen(QComboBox* liste) { liste->setModel(new Tippsuchliste(liste)); }

Namensauswahl::Namensauswahl(QWidget* eltern) : QComboBox(eltern) {
  pause_.setSingleShot(true);
  connect(&pause_, &QTimer::timeout, this, [this] {
    if (currentIndex() >= 0 && currentIndex() != vorher_) emit activated(currentIndex());
  });
}

void Namensauswahl::keyPressEvent(QKeyEvent* ereignis) {
  const QString text = ereignis->text();
  if (text.isEmpty() || !text.at(0).isPrint() || text == " " || isEditable()) return QComboBox::keyPressEvent(ereignis);
  // A running timer means that this key continues a word, so the row from before its first letter
  // is kept.
  if (!pause_.isActive()) vorher_ = currentIndex();
  {
    // The base class would emit activated for each letter; the timer does it once instead.
    const QSignalBlocker still(this);
    QComboBox::keyPressEvent(ereignis);
  }
  pause_.start(QApplication::keyboardInputInterval());
}

Nummernauswahl::Nummernauswahl(QWidget* eltern) : QComboBox(eltern) {
  pause_.setSingleShot(true);
  connect(&pause_, &QTimer::timeout, this, &Nummernauswahl::BeendeEingabe);
}

bool Nummernauswahl::event(QEvent* ereignis) {
  if (ereignis->type() == QEvent::KeyPress) {
    const int taste = static_cast<QKeyEvent*>(ereignis)->key();
    // Qt uses Tab to move the focus before keyPressEvent would see it, so the pending number is
    // settled here.
    if (taste == Qt::Key_Tab || taste == Qt::Key_Backtab) BeendeEingabe();
  }
  return QComboBox::event(ereignis);
}

void Nummernauswahl::keyPressEvent(QKeyEvent* ereignis) {
  const QString text = ereignis->text();
  if (text.isEmpty() || !text.at(0).isPrint() || text == " " || isEditable()) {
    BeendeEingabe();
    return QComboBox::keyPressEvent(ereignis);
  }
  if (getippt_.isEmpty()) vorher_ = currentIndex();
  getippt_ += text;
  // With "   1" and "  12" in the list, typing 1 selects the first and a following 2 the second.
  // Each match restarts the pause.
  for (int i = 0; i < count(); ++i)
    if (OhneFuehrendeLeerzeichen(itemText(i)).startsWith(getippt_)) {
      const QSignalBlocker still(this);
      setCurrentIndex(i);
      pause_.start(QApplication::keyboardInputInterval());
      return;
    }
  Verwirf();
}

void Nummernauswahl::focusOutEvent(QFocusEvent* ereignis) {
  BeendeEingabe();
  QComboBox::focusOutEvent(ereignis);
}

void Nummernauswahl::BeendeEingabe() {
  if (getippt_.isEmpty()) return;
  // A mere beginning is not enough: 1 typed with only "  12" in the list is rejected here.
  if (OhneFuehrendeLeerzeichen(currentText()) != getippt_) return Verwirf();
  pause_.stop();
  // Cleared before the signal, because a receiver that moves the focus leads back here through
  // focusOutEvent; the empty text then ends that second call.
  getippt_.clear();
  if (currentIndex() != vorher_) emit activated(currentIndex());
}

void Nummernauswahl::Verwirf() {
  pause_.stop();
  getippt_.clear();
  QApplication::beep();
  const QSignalBlocker still(this);
  setCurrentIndex(vorher_);
}

}  // namespace shell
