#pragma once
// Help: the current help file (Trans-D.hlp, Trans-E.hlp or Trans-F.hlp, HTML with one
// anchor per topic) shown at a topic, in the dialogs' scaled font. Esc closes the help
// window; closing it gives the focus back to the field of the dialog that was active.

#include <functional>
#include <string>

#include "basis/Hinweis.h"
#include "meet/Meldeordner.h"

class QAbstractButton;

namespace steuerelemente {

// Opens the topic (for example "Einzelmeldungen") in the help file of the language in the
// meet folder; without a language, in the English one.
void ZeigeHilfe(const meet::Meldeordner& ordner, basis::Sprache sprache, const std::string& thema);

// A dialog's Help button opens its topic through hilfe, and so does F1 in the dialog while
// the button is there to press. A click leaves the focus in the field the user was in; the
// button is still reached by the Tab key.
void VerbindeHilfe(QAbstractButton* schalter, basis::Hilfefunktion hilfe, std::function<std::string()> thema);

}  // namespace steuerelemente
