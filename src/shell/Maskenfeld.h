#pragma once
// Masked fields (club number, year of birth, entry times, nation code) select their
// whole text whenever they get the focus, also by a click: the digits typed then fill the
// field from its first place. Without this a click behind the last place left the cursor
// where no digit can go, and typing did nothing.

class QLineEdit;

void WaehleBeimBetretenAlles(QLineEdit* feld);
