#include "entries/TMeldeDialog.h"

#include <QLabel>
#include <QPushButton>

#include "shell/Scalierung.h"

// Stand-in until the dialog is built: it says plainly that it is missing.
TMeldeDialog::TMeldeDialog(QWidget* parent) : QDialog(parent) {
  setWindowTitle("TMeldeDialog");
  resize(360, 120);
  auto* text = new QLabel("Dieser Dialog ist noch nicht gebaut.", this);
  text->setGeometry(16, 16, 328, 40);
  auto* ok = new QPushButton("OK", this);
  ok->setGeometry(144, 72, 73, 33);
  connect(ok, &QPushButton::clicked, this, &QDialog::accept);
}

void TMeldeDialog::Scalieren() { ::Scalieren(this); }
void TMeldeDialog::SetzeModus(Modus) {}
