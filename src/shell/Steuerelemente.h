#pragma once
// Controls at the fixed design coordinates of their form, each named as the program
// names it (the scaling and the tests find controls by that name).

#include <QApplication>
#include <QWidget>

namespace shell {

template <class W>
W* Neu(QWidget* eltern, const char* name, int x, int y, int breite, int hoehe) {
  auto* w = new W(eltern);
  w->setObjectName(name);
  w->setGeometry(x, y, breite, hoehe);
  return w;
}

// A control that takes the size of its content (labels).
template <class W>
W* Neu(QWidget* eltern, const char* name, int x, int y) {
  auto* w = new W(eltern);
  w->setObjectName(name);
  w->move(x, y);
  return w;
}

// The busy pointer while it lives, however the handler ends.
struct Sanduhr {
  Sanduhr() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~Sanduhr() { QApplication::restoreOverrideCursor(); }
  Sanduhr(const Sanduhr&) = delete;
  Sanduhr& operator=(const Sanduhr&) = delete;
};

// The tab order of the form: each widget follows the one before it.
template <class Liste>
void Tabfolge(const Liste& widgets) {
  QWidget* vorher = nullptr;
  for (QWidget* w : widgets) {
    if (vorher) QWidget::setTabOrder(vorher, w);
    vorher = w;
  }
}
inline void Tabfolge(std::initializer_list<QWidget*> widgets) { Tabfolge<std::initializer_list<QWidget*>>(widgets); }

}  // namespace shell
