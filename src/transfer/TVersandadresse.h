#pragma once

#include <QDialog>
#include <string>
#include <vector>

class TVersandadresse : public QDialog {
  Q_OBJECT
 public:
  explicit TVersandadresse(QWidget* parent = nullptr);
  void Scalieren();
  void SetzeSprache();
};
