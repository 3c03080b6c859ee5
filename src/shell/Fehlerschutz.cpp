/*
 * Puts a catch around Qt's event delivery: an exception from a handler or slot becomes a message
 * box here before it can unwind through the event loop.
 */
#include "shell/Fehlerschutz.h"

#include <QMessageBox>
#include <exception>

#include "basis/Fehlermeldung.h"
#include "druck/QtText.h"
#include "meet/Anwendung.h"
#include "shell/Mausrad.h"

using namespace basis;

namespace shell {

TProgramm::TProgramm(int& argc, char** argv) : QApplication(argc, argv) { RadNurMitFokus(*this); }

bool TProgramm::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& fehler) {
    ZeigeFehler(Fehlermeldung(fehler, meet::Anwendung().Sprache, meet::Anwendung().Programmordner));
  }
  // After an error the event is reported to Qt as not handled.
  return false;
}

void ZeigeFehler(const std::string& text) {
  QMessageBox::critical(QApplication::activeWindow(), "Orvalt-Transfer", druck::AlsQString(text));
}

}  // namespace shell
