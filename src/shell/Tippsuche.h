#pragma once
// Typing the first characters of an item selects it in a list whose items begin with
// blanks: the right-aligned event numbers ("  13"), the names behind a blank, the sex
// words. The items are shown as they are; the search only skips the leading blanks.

#include <QComboBox>
#include <QStringListModel>
#include <QTimer>

namespace shell {

class Tippsuchliste : public QStringListModel {
 public:
  using QStringListModel::QStringListModel;
  QModelIndexList match(const QModelIndex& start, int rolle, const QVariant& wert, int treffer,
                        Qt::MatchFlags art) const override;
};

// Gives a list filled item by item such a model.
void SucheOhneFuehrendeLeerzeichen(QComboBox* liste);

// A name list whose choice opens the name and moves the focus into its fields. Typed
// letters select as usual, but the item is chosen (activated) only after the type-ahead
// pause, so that every letter of "mei" goes into the search and none into the surname.
class Namensauswahl : public QComboBox {
 public:
  explicit Namensauswahl(QWidget* eltern);

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  QTimer pause_;
  int vorher_ = -1;  // the item chosen before the typing began
};

// A list of numbers ("   0", "  12") chosen by typing one: the digits typed select the
// first item that begins with them, and the item is chosen once the typing pauses, the
// focus leaves or another key comes, if its number is the one typed. Digits that are no
// item's number beep and leave the choice as it was before the typing.
class Nummernauswahl : public QComboBox {
 public:
  explicit Nummernauswahl(QWidget* eltern);

 protected:
  bool event(QEvent* ereignis) override;  // Tab moves on after the typed number is chosen
  void keyPressEvent(QKeyEvent* ereignis) override;
  void focusOutEvent(QFocusEvent* ereignis) override;

 private:
  void BeendeEingabe();
  void Verwirf();

  QTimer pause_;
  QString getippt_;
  int vorher_ = -1;
};

}  // namespace shell
