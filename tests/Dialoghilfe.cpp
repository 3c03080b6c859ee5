#include "Dialoghilfe.h"

#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextEdit>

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
    uhr->stop();
    uhr->deleteLater();
    handlung(dialog);
    if (auto* d = qobject_cast<QDialog*>(dialog); d && d->isVisible()) d->done(QDialog::Rejected);
  });
  uhr->start(5);
}

Antwortgeber::Antwortgeber(QStringList schalter)
    : schalter_(std::move(schalter)), beobachter_([this](QWidget* dialog) { Antworte(dialog); }) {}

void Antwortgeber::Antworte(QWidget* dialog) {
  if (schalter_.isEmpty()) return;
  if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
    texte << box->windowTitle() + "|" + box->text();
    schalter_.removeFirst();
    box->button(QMessageBox::Ok)->click();
    return;
  }
  auto* textfeld = dialog->findChild<QTextEdit*>("Textfeld");
  auto* schalter = dialog->findChild<QPushButton*>(schalter_.first());
  if (!textfeld || !schalter) return;  // not the message dialog
  texte << textfeld->toPlainText().trimmed();
  schalter_.removeFirst();
  schalter->click();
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
    const int taste = z == '\n' ? Qt::Key_Return : Qt::Key_unknown;
    QKeyEvent druck(QEvent::KeyPress, taste, Qt::NoModifier, QString(z));
    QApplication::sendEvent(feld, &druck);
    QKeyEvent los(QEvent::KeyRelease, taste, Qt::NoModifier, QString(z));
    QApplication::sendEvent(feld, &los);
  }
}
