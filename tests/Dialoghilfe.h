#pragma once
// Helpers of the dialog tests: answering messages and modal dialogs, reading what a
// dialog says, typing into fields.

#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>

#include "Hinweisskript.h"
#include "basis/Hinweis.h"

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

// The message function of the dialogs under test: hands each message to the youngest
// Antwortgeber alive. A message with none alive ends the test.
basis::Hinweisfunktion Testhinweise();

// While it lives, answers each message with the next result of its script and notes its
// text as shown; a message beyond the script is noted and answered OK.
class Antwortgeber {
 public:
  explicit Antwortgeber(std::deque<basis::Hinweisergebnis> antworten);
  ~Antwortgeber();
  Antwortgeber(const Antwortgeber&) = delete;
  Antwortgeber& operator=(const Antwortgeber&) = delete;

  QStringList texte;
  // Every answer given, none beyond the script, each one a button of its message.
  bool Fertig() const { return skript_.antworten.empty() && !zuviel_ && angeboten_; }
  basis::Hinweisergebnis Antworte(const basis::Hinweis& hinweis);

 private:
  Hinweisskript skript_;
  bool zuviel_ = false;
  bool angeboten_ = true;
  Antwortgeber* frueher_;
};

// Shows a dialog whose opening is expected to fail: the message of the error it threw, as
// the user reads it (German), or "" when it opened.
QString FehlerBeimOeffnen(QWidget* dialog);

// Every text a dialog shows in its labels and memos.
QString TexteVon(QWidget* dialog);

// Types the text character by character, also characters QTest::keyClicks refuses
// (outside ASCII); a line feed is the Return key.
void Tippe(QWidget* feld, const QString& text);
