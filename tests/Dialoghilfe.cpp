/*
 * Drives modal dialogs from timers and answers messages from a script. A modal dialog blocks its
 * caller but runs an event loop, so a 5 ms timer started beforehand still reaches it. Messages
 * take another path: the function from Testhinweise looks up the youngest Antwortgeber when a
 * message arrives, and those alive form a chain through frueher_ that must be undone in the
 * reverse order of their creation.
 */
#include "Dialoghilfe.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <algorithm>

#include "basis/Fehlermeldung.h"
#include "basis/Hinweisregeln.h"
#include "druck/QtText.h"
#include "meet/Anwendung.h"

QString FehlerBeimOeffnen(QWidget* dialog) {
  try {
    dialog->show();
  } catch (const std::exception& fehler) {
    return druck::AlsQString(basis::Fehlermeldung(fehler, 'D', meet::Anwendung().Programmordner));
  }
  return {};
}

Modalbeobachter::Modalbeobachter(std::function<void(QWidget*)> beantworte) {
  QObject::connect(&takt_, &QTimer::timeout, [beantworte] {
    if (QWidget* modal = QApplication::activeModalWidget()) beantworte(modal);
  });
  takt_.start(5);
}

void AmNaechstenDialog(std::function<void(QWidget*)> handlung) {
  auto* uhr = new QTimer;
  QObject::connect(uhr, &QTimer::timeout, [uhr, handlung] {
    QWidget* dialog = QApplication::activeModalWidget();
    if (!dialog) return;
    // Stopped before handlung runs, which may enter an event loop of its own where a further tick
    // would call it again. deleteLater keeps the timer alive until this slot has returned.
    uhr->stop();
    uhr->deleteLater();
    handlung(dialog);
    if (auto* d = qobject_cast<QDialog*>(dialog); d && d->isVisible()) d->done(QDialog::Rejected);
  });
  uhr->start(5);
}

namespace {
Antwortgeber* juengster = nullptr;

bool Angeboten(const basis::Hinweis& hinweis, basis::Hinweisergebnis antwort) {
  return std::any_of(hinweis.Schalter.begin(), hinweis.Schalter.end(),
                     [antwort](basis::Schalterart art) { return Ergebnis(art) == antwort; });
}
}  // namespace

basis::Hinweisfunktion Testhinweise() {
  return [](const basis::Hinweis& hinweis) {
    if (!juengster) qFatal("unanswered message: %s", druck::AlsQString(hinweis.Text).toUtf8().constData());
    return juengster->Antworte(hinweis);
  };
}

Antwortgeber::Antwortgeber(std::deque<basis::Hinweisergebnis> antworten)
    : skript_(std::move(antworten)), frueher_(juengster) {
  juengster = this;
}

Antwortgeber::~Antwortgeber() { juengster = frueher_; }

basis::Hinweisergebnis Antwortgeber::Antworte(const basis::Hinweis& hinweis) {
  texte << druck::AlsQString(hinweis.Text).trimmed();
  // Tested before the script is asked, since asking takes an answer out: with one answer left, the
  // first message leaves zuviel_ false and the second sets it for good.
  zuviel_ = zuviel_ || skript_.antworten.empty();
  const basis::Hinweisergebnis antwort = skript_.Funktion()(hinweis);
  angeboten_ = angeboten_ && Angeboten(hinweis, antwort);
  return antwort;
}

QString TexteVon(QWidget* dialog) {
  QStringList texte;
  for (auto* l : dialog->findChildren<QLabel*>()) texte << l->text();
  for (auto* t : dialog->findChildren<QTextEdit*>()) texte << t->toPlainText();
  for (auto* t : dialog->findChildren<QPlainTextEdit*>()) texte << t->toPlainText();
  texte.removeAll(QString());
  return texte.join('\n').trimmed();
}

void Tippe(QWidget* feld, const QString& text) {
  for (QChar z : text) {
    // Qt's text fields insert the text an event carries, so a character without a key code of its
    // own still arrives.
    const int taste = z == '\n' ? Qt::Key_Return : Qt::Key_unknown;
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, QString(z));
    QApplication::sendEvent(feld, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, QString(z));
    QApplication::sendEvent(feld, &los);
  }
}
