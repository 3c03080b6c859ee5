#pragma once
// The application object with the one guard around the event loop: an error that reaches
// it (a failed file operation, for instance) is shown in the standard error box with its
// text, and the program runs on. It also keeps the mouse wheel off lists without focus.

#include <QApplication>

class TProgramm : public QApplication {
  Q_OBJECT
 public:
  TProgramm(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// The standard error box; the text is UTF-8.
void ZeigeFehler(const char* text);
