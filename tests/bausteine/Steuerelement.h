#pragma once
// Finds a control of a dialog by its object name. A missing control ends the run with
// its name: every check after it would be void.

#include <QObject>
#include <QString>
#include <QWidget>
#include <QtGlobal>

template <class W = QWidget>
W* Steuerelement(const QObject* dialog, const QString& name) {
  W* w = dialog->findChild<W*>(name);
  if (!w) qFatal("kein Steuerelement %s in %s", qPrintable(name), qPrintable(dialog->objectName()));
  return w;
}
