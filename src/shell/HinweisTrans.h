#pragma once
// The trilingual message dialog. One instance for the whole run; every message of the
// program goes through ZeigeHinweis.

#include <QDialog>
#include <array>
#include <string>

#include "basis/Hinweis.h"

class QGroupBox;
class QPushButton;
class QTextEdit;

namespace shell {

class Bild;

class THinweisTrans : public QDialog {
  Q_OBJECT
 public:
  explicit THinweisTrans(QWidget* parent = nullptr);

  // Fills the dialog for one message (text, layout, default button, symbol, captions).
  void Vorbereiten(const std::string& text, int schalterzahl, int vorgabe, int art1, int art2, int art3, char symbol);
  // The common scale steps without the title-bar step; the text field's height follows
  // the screen height.
  void Scalieren();

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;
  void changeEvent(QEvent* ereignis) override;
  void closeEvent(QCloseEvent* ereignis) override;

 private:
  void SetzeText(const std::string& text);
  void SetzeSymbol(char symbol);
  void SetzeSchalter(int schalterzahl, int vorgabe, int art1, int art2, int art3);
  void Gedrueckt(int nummer);
  void PasseTextfeldAn();

  QGroupBox* gruppe1_;
  QGroupBox* gruppe3_;
  QTextEdit* textfeld_;
  std::array<Bild*, 4> symbole_;  // Ausrufezeichen, Fragezeichen, Auskunft, Hand
  std::array<QPushButton*, 3> schalter_;
  std::array<int, 3> arten_{};
  QPushButton* vorgabe_ = nullptr;
  int textfeldhoehe_ = 0;  // from the screen height, set by Scalieren
};

// Shows the message and returns the pressed button's result (1 OK, 2 Cancel, 6 Yes, 7 No).
// Text in Windows-1252, lines separated by line feeds, cut to 255 characters.
int ZeigeHinweis(const std::string& text, int schalterzahl, int vorgabe, int art1, int art2, int art3, char symbol);

// ZeigeHinweis as the callback the core takes.
Hinweisfunktion HinweisDialog();

// The dialog instance (created on first use).
THinweisTrans& Hinweisdialog();

}  // namespace shell
