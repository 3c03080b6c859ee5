#pragma once
// Fields whose whole text is selected as they get the focus, so that what is typed
// replaces it: masked fields (club number, year of birth, entry times, nation code)
// always, also by a click (otherwise a click behind the last place left the cursor where
// no digit can go); text fields while they hold a placeholder ("???", "neuer Name").

#include <QString>
#include <functional>

class QLineEdit;
class QWidget;

namespace steuerelemente {

void WaehleBeimBetretenAlles(QLineEdit* feld);

// Selects the whole text on entering, by a click as well, while istPlatzhalter(text) holds.
void WaehlePlatzhalterBeimBetreten(QLineEdit* feld, std::function<bool(const QString&)> istPlatzhalter);

// A text made of question marks only: the "???" of a field not yet filled in.
bool NurFragezeichen(const QString& text);

// Puts the focus into a field (a text field or a number field) with its text selected, as
// when the user tabs into it, also while its window is not active yet: after a message
// the window gets the activation back from the window manager only later, and that focus
// change selects nothing.
void SetzeFokusMitAuswahl(QWidget* feld);

}  // namespace steuerelemente
