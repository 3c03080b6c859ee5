/*
 * Converts a design length to the current scale, multiplying before the integer division to keep
 * precision.
 */
#include "shell/Scalierung.h"

#include <QWidget>

#include "shell/Anwendung.h"

// Stand-in until scaling is built.
void Scalieren(QWidget*) {}
void ScaliereSteuerelemente(QWidget*) {}
int Skaliert(int wert) { return wert * Anwendung().SkalierungZaehler / Anwendung().SkalierungNenner; }
