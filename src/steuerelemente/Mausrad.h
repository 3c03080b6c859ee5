#pragma once
// The mouse wheel changes a list (combo box) or a number field only while it has the
// focus. Over any other one the wheel scrolls what holds it, such as the rows of the
// entry dialog, so that scrolling past a list never picks an event, a sex or a name. Nor
// does the wheel give these controls the focus; a click or the Tab key does.

class QApplication;

namespace steuerelemente {

// One filter for every window of the program.
void RadNurMitFokus(QApplication& programm);

}  // namespace steuerelemente
