#include "shell/Fehlerschutz.h"

#include <QMessageBox>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "fehlermeldung/Fehlermeldung.h"
#include "qttext/QtText.h"
#include "steuerelemente/Mausrad.h"

using namespace fehlermeldung;
using namespace steuerelemente;

namespace shell {

namespace {

// Every opening of the entry dialog reads the entries anew, a large club's into tens of
// megabytes. The C library would hand such memory back to the system at each closing and
// the next opening would pay for fresh pages (the first one always, after the warm-up):
// blocks up to the largest entry file come from the heap, and the heap keeps what it has.
void BehalteGrosseBloecke() {
#ifdef __GLIBC__
  mallopt(M_MMAP_THRESHOLD, 32 << 20);
  mallopt(M_TRIM_THRESHOLD, 128 << 20);
#endif
}

}  // namespace

TProgramm::TProgramm(int& argc, char** argv) : QApplication(argc, argv) {
  BehalteGrosseBloecke();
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
