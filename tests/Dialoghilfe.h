#pragma once
// Helpers of the dialog tests: answering modal dialogs from the event loop, reading what
// a dialog says, typing into fields.

#include <QStringList>
#include <QTimer>
#include <functional>

class QWidget;

// While it lives, hands the open modal dialog to `beantworte`, every 5 ms.
class Modalbeobachter {
 public:
  explicit Modalbeobachter(std::function<void(QWidget*)> beantworte);

 private:
  QTimer takt_;
};

// Hands the next modal dialog that opens to `handlung`, once; a dialog still open
// afterwards is closed, so a failed check never leaves the test waiting.
void AmNaechstenDialog(std::function<void(QWidget*)> handlung);

// Answers each message with the next button of the script (the message dialog's
// "Schalter1" .. "Schalter3"; a plain message box gets OK) and notes what it said.
class Antwortgeber {
 public:
  explicit Antwortgeber(QStringList schalter);
  QStringList texte;
  bool Fertig() const { return schalter_.isEmpty(); }

 private:
  void Antworte(QWidget* dialog);
  QStringList schalter_;
  Modalbeobachter beobachter_;
};

// Every text a dialog shows in its labels and memos.
QString TexteVon(QWidget* dialog);

// Types the text character by character, also characters QTest::keyClicks refuses
// (outside ASCII); a line feed is the Return key.
void Tippe(QWidget* feld, const QString& text);
