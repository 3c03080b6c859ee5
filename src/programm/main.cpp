#include "shell/Fehlerschutz.h"
#include "shell/Hauptbildschirm.h"

#include <QScreen>

int main(int argc, char** argv) {
  shell::TProgramm programm(argc, argv);
  shell::THauptbildschirm hauptbildschirm;
  // Without a window manager nothing maximizes the window; the available screen is
  // then its client area.
  hauptbildschirm.setGeometry(hauptbildschirm.screen()->availableGeometry());
  hauptbildschirm.showMaximized();
  return programm.exec();
}
