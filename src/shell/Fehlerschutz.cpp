#include "shell/Fehlerschutz.h"

#include <QMessageBox>
#include <exception>

#include "shell/Mausrad.h"

TProgramm::TProgramm(int& argc, char** argv) : QApplication(argc, argv) { RadNurMitFokus(*this); }

bool TProgramm::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& fehler) {
    ZeigeFehler(fehler.what());
  }
  return false;
}

void ZeigeFehler(const char* text) {
  QMessageBox::critical(QApplication::activeWindow(), "Orvalt-Transfer", QString::fromUtf8(text));
}
