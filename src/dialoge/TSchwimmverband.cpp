/*
 * Asks for a nation code and accepts no result before three letters are typed. The input mask
 * limits what can be entered, Kuerzel reads and trims it, and done holds the dialog open while the
 * result is shorter. SetzeSprache must run before showing, since the constructor leaves the prompt
 * label empty.
 */
#include "dialoge/TSchwimmverband.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "qttext/QtText.h"
#include "steuerelemente/Feldauswahl.h"
#include "steuerelemente/Scalierung.h"

using namespace basis;

namespace dialoge {

namespace {

const struct {
  Dreisprachig Aufforderung{"Bitte geben Sie das 3-stellige Nationen-Kürzel der FINA an:",
                            "Please, indicate the 3-figure nations contraction of the FINA:",
                            "Ecrivez s.v.p. l'abréviation nationale (en trois lettres) de la FINA:"};
} Texte;

}  // namespace

TSchwimmverband::TSchwimmverband(QWidget* parent) : QDialog(parent) {
  setObjectName("Schwimmverband");
  setWindowTitle("Schwimmverband");
  setFont(QFont("Arial", 8));
  resize(300, 118);

  Label1 = new QLabel(this);
  Label1->setObjectName("Label1");
  Label1->setGeometry(12, 10, 276, 36);
  Label1->setWordWrap(true);

  EditFina = new QLineEdit(this);
  EditFina->setObjectName("EditFina");
  EditFina->setGeometry(124, 52, 52, 21);
  EditFina->setInputMask(">aaa;_");  // up to three letters, shown as capitals
  steuerelemente::WaehleBeimBetretenAlles(EditFina);
  EditFina->setAlignment(Qt::AlignCenter);

  SchalterOK = new QPushButton("OK", this);
  SchalterOK->setObjectName("SchalterOK");
  SchalterOK->setGeometry(113, 84, 75, 25);
  SchalterOK->setDefault(true);
  connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
}

void TSchwimmverband::Scalieren() { steuerelemente::Scalieren(this); }

void TSchwimmverband::SetzeSprache(Sprache sprache) {
  Label1->setText(qttext::AusUtf8(Texte.Aufforderung.In(sprache)));
  SchalterOK->setText("OK");
}

// Qt leaves the mask's blanks out of text(), so G and R typed with a gap between them give GR, two
// characters.
std::string TSchwimmverband::Kuerzel() const { return Trimme(qttext::AlsWin1252(EditFina->text())); }

// Neither OK, Enter nor Esc closes the prompt before three letters are there.
void TSchwimmverband::done(int ergebnis) {
  // QDialog's accept and reject both end in done, so this one check covers both ways out.
  // Windows-1252 takes one byte per letter, so size() counts letters even for Ä.
  if (Kuerzel().size() == 3) QDialog::done(ergebnis);
}

void TSchwimmverband::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  EditFina->setFocus();
}

}  // namespace dialoge
