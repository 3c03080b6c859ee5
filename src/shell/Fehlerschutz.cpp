#include "shell/Fehlerschutz.h"

#include <QMessageBox>

#include "fehlermeldung/Fehlermeldung.h"
#include "qttext/QtText.h"
#include "steuerelemente/Mausrad.h"

using namespace fehlermeldung;
using namespace steuerelemente;

namespace shell {

TProgramm::TProgramm(int& argc, char** argv) : QApplication(argc, argv) {
  RadNurMitFokus(*this);
  SetzeFehlertext({});
}

void TProgramm::SetzeFehlertext(Fehlertext text) {
  fehlertext_ = text ? std::move(text) : [](const std::exception& fehler) { return Fehlermeldung(fehler, basis::Sprache::Keine, {}); };
}

bool TProgramm::notify(QObject* empfaenger, QEvent* ereignis) {
  try {
    return QApplication::notify(empfaenger, ereignis);
  } catch (const std::exception& fehler) {
    ZeigeFehler(fehlertext_(fehler));
  }
  return false;
}

void ZeigeFehler(const std::string& text) {
  QMessageBox::critical(QApplication::activeWindow(), "Orvalt-Transfer", qttext::AlsQString(text));
}

}  // namespace shell
