#pragma once

#include <QDialog>
#include <string>
#include <vector>
#include "transfer/TVersandadresse.h"

class TTransferDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TTransferDialog(TVersandadresse& versand, QWidget* parent = nullptr);
  void Scalieren();
  void SetzeSprache();
  // The lines of the remarks memo (Windows-1252), as Bemerk.Dat holds them.
  std::vector<std::string> Bemerkungszeilen() const;

 private:
  TVersandadresse& versand_;
};
