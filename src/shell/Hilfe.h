#pragma once
// Help: the current help file (Trans-D.hlp, Trans-E.hlp or Trans-F.hlp, HTML with one
// anchor per topic) shown at a topic, in the dialogs' scaled font. Esc closes the help
// window; closing it gives the focus back to the field of the dialog that was active.

#include <functional>
#include <string>

#include "basis/Hinweis.h"

class QAbstractButton;

namespace shell {

// Opens the topic (for example "Einzelmeldungen") in the help file of the current language.
void ZeigeHilfe(const std::string& thema);

// ZeigeHilfe as the callback the core takes.
basis::Hilfefunktion HilfeDialog();

// A dialog's Help button opens its topic, and so does F1 in the dialog while the button is
// there to press. A click leaves the focus in the field the user was in; the button is
// still reached by the Tab key.
void VerbindeHilfe(QAbstractButton* schalter, std::function<std::string()> thema);

}  // namespace shell
