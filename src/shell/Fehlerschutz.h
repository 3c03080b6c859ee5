#pragma once
// The application object with the one guard around the event loop: an error that reaches
// it (a failed file operation, for instance) is shown in the standard error box in the
// chosen language (see Fehlermeldung), and the program runs on. It also keeps the mouse
// wheel off lists without focus.

#include <QApplication>
#include <string>

namespace shell {

class TProgramm : public QApplication {
  Q_OBJECT
 public:
  TProgramm(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// The standard error box; the text is Windows-1252.
void ZeigeFehler(const std::string& text);

}  // namespace shell
