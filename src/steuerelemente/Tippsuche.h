#pragma once
// Typing the first characters of an item selects it in a list whose items begin with
// blanks: the right-aligned event numbers ("  13"), the names behind a blank, the sex
// words. The items are shown as they are; the search only skips the leading blanks.

#include <QComboBox>
#include <QStringListModel>
#include <QTimer>

namespace steuerelemente {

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

}  // namespace steuerelemente
