#include "steuerelemente/Scalierung.h"

#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QTabWidget>
#include <QWidget>
#include <cmath>


namespace steuerelemente {

namespace {
meet::Skalierungspaar skalierung{1, 1};

double Faktor() { return static_cast<double>(skalierung.Zaehler) / skalierung.Nenner; }

// Font sizes are kept in points where the form set them so, otherwise in pixels.
template <class Umrechnung>
void SetzeSchriftgroesse(QWidget* w, Umrechnung umrechnen) {
  QFont schrift = w->font();
  if (schrift.pointSize() > 0)
    schrift.setPointSize(std::max(1, umrechnen(schrift.pointSize())));
  else if (schrift.pixelSize() > 0)
    schrift.setPixelSize(std::max(1, umrechnen(schrift.pixelSize())));
  w->setFont(schrift);
}

void ScaliereElement(QWidget* w) {
  const QRect g = w->geometry();
  w->setGeometry(Gerundet(g.x()), Gerundet(g.y()), Gerundet(g.width()), Gerundet(g.height()));
  if (w->testAttribute(Qt::WA_SetFont)) SetzeSchriftgroesse(w, Gerundet);
}

// The controls a form placed itself; the inner parts of Qt's compound widgets follow
// their owner.
void ScaliereKinder(QWidget* eltern) {
  for (QObject* o : eltern->children()) {
    auto* w = qobject_cast<QWidget*>(o);
    if (!w || w->isWindow()) continue;
    ScaliereElement(w);
    if (auto* reiter = qobject_cast<QTabWidget*>(w)) {
      for (int i = 0; i < reiter->count(); ++i) ScaliereKinder(reiter->widget(i));
    } else if (auto* rollfeld = qobject_cast<QScrollArea*>(w)) {
      if (rollfeld->widget()) {
        ScaliereElement(rollfeld->widget());
        ScaliereKinder(rollfeld->widget());
      }
    } else if (!qobject_cast<QAbstractScrollArea*>(w) && !qobject_cast<QComboBox*>(w) &&
               !qobject_cast<QAbstractSpinBox*>(w) && !qobject_cast<QLineEdit*>(w)) {
      ScaliereKinder(w);
    }
  }
}

void EntferneSystemmenue(QWidget* dialog) {
  Qt::WindowFlags flags = dialog->windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  flags &= ~(Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint | Qt::WindowContextHelpButtonHint |
             Qt::WindowMinMaxButtonsHint);
  dialog->setWindowFlags(flags);
}
}  // namespace

void SetzeSkalierung(const meet::Skalierungspaar& paar) { skalierung = paar; }

const meet::Skalierungspaar& Skalierung() { return skalierung; }

int Skaliert(int wert) { return static_cast<int>(Faktor() * wert); }

int Gerundet(int wert) { return static_cast<int>(std::lround(Faktor() * wert)); }

void Scalieren(QWidget* dialog) {
  EntferneSystemmenue(dialog);
  ScaliereFormular(dialog);
}

void ScaliereFormular(QWidget* dialog) {
  dialog->setProperty("Skaliert", true);
  ScaliereKinder(dialog);
  const QRect g = dialog->geometry();
  // An explicit position only where the form chose one; otherwise it stays centred.
  if (dialog->testAttribute(Qt::WA_Moved)) dialog->move(Skaliert(g.x()), Skaliert(g.y()));
  // The controls stand at fixed places, so the window manager may neither resize nor
  // maximize the form.
  dialog->setFixedSize(Skaliert(g.width()), Skaliert(g.height()));
  ScaliereSchrift(dialog);
}

void ScaliereSteuerelemente(QWidget* form) { ScaliereKinder(form); }

void ScaliereSchrift(QWidget* form) { SetzeSchriftgroesse(form, Skaliert); }

}  // namespace steuerelemente
