#pragma once
// The trilingual message dialog. The main screen keeps one for the whole run and hands
// its Zeige, as the message function, to every dialog that asks the user.

#include <array>
#include <string>
#include <vector>

#include "basis/Hinweis.h"
#include "steuerelemente/Dauerdialog.h"

class QGroupBox;
class QPushButton;
class QTextEdit;

namespace basis {
struct Hinweisansicht;
}  // namespace basis

namespace steuerelemente {
class Bild;
}  // namespace steuerelemente

namespace shell {

class THinweisTrans : public steuerelemente::Dauerdialog {
  Q_OBJECT
 public:
  explicit THinweisTrans(QWidget* parent = nullptr);

  // Shows the message modally, centred on the screen, and returns the pressed button's
  // result.
  basis::Hinweisergebnis Zeige(const basis::Hinweis& hinweis);
  // Zeige as the message function the dialogs and the core take.
  basis::Hinweisfunktion Funktion();

  // Fills the dialog for one message (text, layout, default button, symbol, captions).
  void Vorbereiten(const basis::Hinweis& hinweis);
  // The common scale steps without the title-bar step; the text field's height follows
  // the screen height.
  void Scalieren();

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void SetzeText(const std::vector<std::string>& zeilen);
  void SetzeSymbol(basis::Hinweissymbol symbol, const std::string& titel);
  void SetzeSchalter(const basis::Hinweisansicht& ansicht);
  void Gedrueckt(int nummer);
  void PasseTextfeldAn();
  void FokusAufVorgabe();

  QGroupBox* gruppe1_;
  QGroupBox* gruppe3_;
  QTextEdit* textfeld_;
  std::array<steuerelemente::Bild*, 4> symbole_;  // Ausrufezeichen, Fragezeichen, Auskunft, Hand
  std::array<QPushButton*, 3> schalter_;
  std::array<basis::Schalterart, 3> arten_{};
  QPushButton* vorgabe_ = nullptr;
  int textfeldhoehe_ = 0;  // from the screen height, set by Scalieren
};

}  // namespace shell
