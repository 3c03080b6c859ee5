#pragma once
// Controls at the fixed design coordinates of their form, each named as the program
// names it (the scaling and the tests find controls by that name).

#include <QWidget>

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

// Puts the focus into a field with its text selected, as when the user tabs into it:
// what is typed then replaces the text (the "???" of a new entry, a refused number).
inline void SetzeFokusMitAuswahl(QWidget* feld) { feld->setFocus(Qt::TabFocusReason); }
