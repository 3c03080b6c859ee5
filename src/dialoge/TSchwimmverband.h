#pragma once
// The nation-code prompt: asks for the three-letter FINA code of a club outside the
// listed federations. Created for each use; closes only with three letters.

#include <QDialog>
#include <string>
#include "basis/Sprache.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace dialoge {

class TSchwimmverband : public QDialog {
  Q_OBJECT
 public:
  explicit TSchwimmverband(QWidget* parent = nullptr);
  void Scalieren();
  void SetzeSprache(basis::Sprache sprache);
  // The letters typed, in capitals (Windows-1252).
  std::string Kuerzel() const;

  void done(int ergebnis) override;

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  QLabel* Label1;
  QLineEdit* EditFina;
  QPushButton* SchalterOK;
};

}  // namespace dialoge
