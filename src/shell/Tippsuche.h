#pragma once
// Typing the first characters of an item selects it in a list whose items begin with
// blanks: the right-aligned event numbers ("  13"), the names behind a blank, the sex
// words. The items are shown as they are; the search only skips the leading blanks.

#include <QStringListModel>

class QComboBox;

class Tippsuchliste : public QStringListModel {
 public:
  using QStringListModel::QStringListModel;
  QModelIndexList match(const QModelIndex& start, int rolle, const QVariant& wert, int treffer,
                        Qt::MatchFlags art) const override;
};

// Gives a list filled item by item such a model.
void SucheOhneFuehrendeLeerzeichen(QComboBox* liste);
