#pragma once

#include <QDialog>
#include <string>
#include <vector>

class TmeldenderVerein : public QDialog {
  Q_OBJECT
 public:
  explicit TmeldenderVerein(QWidget* parent = nullptr);
  void Scalieren();
  void SetzeSprache();
};
