#pragma once
// A dialog kept for the whole run. Ending it hides it and keeps its window: QDialog::done
// also gives the window back to the window system, which then has to make it anew (and
// the window manager to take it on anew) at every opening.

#include <QDialog>

namespace steuerelemente {

class Dauerdialog : public QDialog {
 public:
  using QDialog::QDialog;

  // Hiding ends exec() with the result, as done() does. The dialog comes back where it
  // was: otherwise Qt would centre it anew, now knowing the frame's size, a little off
  // from where it showed first.
  void done(int ergebnis) override {
    setResult(ergebnis);
    move(pos());
    hide();
  }

  // Pays in advance, without showing anything, what the first opening would pay: the
  // window, its picture buffer (memory the system hands out only as it is first written),
  // the style's polish and the fonts and pictures of its controls, those it hides
  // included, painted once into that buffer. Called once the dialog is scaled; a dialog
  // whose opening reads files adds what that costs the first time.
  virtual void Vorwaermen();
};

}  // namespace steuerelemente
