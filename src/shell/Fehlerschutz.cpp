#include "shell/Fehlerschutz.h"

#include <QMessageBox>
#include <exception>

#include "fehlermeldung/Fehlermeldung.h"
#include "meet/Anwendung.h"
#include "qttext/QtText.h"
#include "steuerelemente/Mausrad.h"


using namespace fehlermeldung;
using namespace steuerelemente;

namespace shell {

TProgramm::TProgramm(int& argc, char** argv) : QApplication(argc, argv) { RadNurMitFokus(*this); }

bool TProgramm::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& fehler) {
    ZeigeFehler(Fehlermeldung(fehler, meet::Anwendung().Sprache, meet::Anwendung().Programmordner));
  }
  return false;
}

void ZeigeFehler(const std::string& text) {
  QMessageBox::critical(QApplication::activeWindow(), "Orvalt-Transfer", qttext::AlsQString(text));
}

}  // namespace shell
