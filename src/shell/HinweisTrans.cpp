#include "shell/HinweisTrans.h"

#include <QMessageBox>

#include "shell/QtText.h"

// Stand-in until the message dialog is built.
int ZeigeHinweis(const std::string& text, int, int, int, int, int, char) {
  QMessageBox::information(nullptr, "Hinweis", AlsQString(text));
  return ErgebnisOK;
}

Hinweisfunktion HinweisDialog() { return ZeigeHinweis; }
