#pragma once
// The application object with the one guard around the event loop: an error that reaches
// it (a failed file operation, for instance) is shown in the standard error box in the
// chosen language (see Fehlermeldung), and the program runs on. It also keeps the mouse
// wheel off lists without focus.

#include <QApplication>
#include <exception>
#include <functional>
#include <string>

namespace shell {

class TProgramm : public QApplication {
  Q_OBJECT
 public:
  TProgramm(int& argc, char** argv);
  bool notify(QObject* empfaenger, QEvent* ereignis) override;

  // How an error becomes the box's text (Windows-1252): the main screen words it in its
  // language and names the meet's files relative to its folder. Without one, in English.
  using Fehlertext = std::function<std::string(const std::exception&)>;
  void SetzeFehlertext(Fehlertext text);

 private:
  Fehlertext fehlertext_;
};

// The standard error box; the text is Windows-1252.
void ZeigeFehler(const std::string& text);

}  // namespace shell
