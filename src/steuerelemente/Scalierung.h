#pragma once
// Fitting forms laid out for a 640 x 414 screen to the real one by the scale pair M / D.

#include "meet/Startpruefung.h"

class QWidget;

namespace steuerelemente {

// The scale pair of the run, which the shell sets once at start-up from the screen; 1 / 1
// until then.
void SetzeSkalierung(const meet::Skalierungspaar& paar);
const meet::Skalierungspaar& Skalierung();

// The common steps of every dialog's Scalieren: no system menu or close box, every
// control's position, size and own font scaled (rounded), the dialog's own position and
// size (truncated, and fixed: the window manager can neither resize nor maximize it) and
// its font (truncated).
void Scalieren(QWidget* dialog);

// Scalieren without the title-bar step (the message dialog has no title-bar buttons).
void ScaliereFormular(QWidget* dialog);

// Only the controls (the main screen keeps its maximized geometry; its font is scaled
// separately, early in start-up, by ScaliereSchrift).
void ScaliereSteuerelemente(QWidget* form);

// The form's font size x M / D, truncated.
void ScaliereSchrift(QWidget* form);

// value x M / D, truncated toward zero (the form's own geometry and fonts).
int Skaliert(int wert);

// value x M / D, rounded to the nearest (the toolkit's scaling of controls).
int Gerundet(int wert);

}  // namespace steuerelemente
