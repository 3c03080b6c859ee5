#pragma once

#include <QDialog>
#include <string>
#include <vector>

class TMeldeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TMeldeDialog(QWidget* parent = nullptr);
  void Scalieren();
  enum class Modus { Einzel, Staffel };
  void SetzeModus(Modus modus);
};
