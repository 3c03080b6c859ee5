/*
 * Shows a message in a window that is reused from one message to the next, and returns the user's
 * answer. Zeige shows the window, has Vorbereiten fill text, buttons and symbol from the Ansicht
 * of the Hinweis, then waits in exec(). A click, or Esc by way of one, reaches Gedrueckt, whose
 * done() value is what Zeige returns. arten_ and vorgabe_ carry the current message's buttons over
 * to the key, focus and click handling.
 */
#include "shell/HinweisTrans.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextEdit>
#include <algorithm>

#include "basis/Hinweisregeln.h"
#include "qttext/QtText.h"
#include "steuerelemente/Bild.h"
#include "steuerelemente/Gruppenrahmen.h"
#include "steuerelemente/Scalierung.h"

using namespace basis;
using namespace steuerelemente;

namespace shell {

namespace {
// Below the scroll-bar limit every line must be visible, one wrapped line included.
constexpr int SichtbareZeilen = ZeilenMitRollbalken;

// The names stand in the order of Schalterart, read at art - 1, so a new kind needs its picture at
// the matching place. Outside the range the result is nullptr, and SetzeSchalter sets an empty
// icon.
const char* Glyphe(Schalterart art) {
  static const char* namen[] = {"knopf-ok", "knopf-abbruch", "knopf-hilfe", "knopf-ja", "knopf-nein",
                                "knopf-schliessen", "knopf-abbrechen", "knopf-wiederholen", "knopf-ignorieren",
                                "knopf-alle"};
  return art >= SchalterartOK && art <= SchalterartAlle ? namen[art - 1] : nullptr;
}

// The index into THinweisTrans::symbole_.
int Symbolnummer(Hinweissymbol symbol) {
  switch (symbol) {
    case Hinweissymbol::Warnung: return 0;
    case Hinweissymbol::Frage: return 1;
    case Hinweissymbol::Auskunft: return 2;
    case Hinweissymbol::Fehler: return 3;
  }
  return 0;
}
}  // namespace

THinweisTrans::THinweisTrans(QWidget* parent) : Dauerdialog(parent) {
  setObjectName("HinweisTrans");
  // Modal whenever it shows, so that Zeige can show it before exec() (see there).
  setModal(true);
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  setFont(QFont("Arial", 8, QFont::Bold));
  resize(404, 200);

  gruppe1_ = new Gruppenrahmen(this);
  gruppe1_->setObjectName("GroupBox1");
  gruppe1_->setGeometry(8, 2, 388, 144);
  // Both lists follow the numbers of Symbolnummer: Frage gives 1, hence "fragezeichen". The four
  // pictures share one place, and SetzeSymbol shows one at a time.
  const char* symbolnamen[] = {"Ausrufezeichen", "Fragezeichen", "Auskunft", "Hand"};
  const char* bildnamen[] = {"ausrufezeichen", "fragezeichen", "auskunft", "hand"};
  for (int i = 0; i < 4; ++i) {
    symbole_[i] = new Bild(bildnamen[i], gruppe1_);
    symbole_[i]->setObjectName(symbolnamen[i]);
    symbole_[i]->setGeometry(8, 30, 54, 72);
    symbole_[i]->hide();
  }
  textfeld_ = new QTextEdit(gruppe1_);
  textfeld_->setObjectName("Textfeld");
  textfeld_->setGeometry(68, 12, 313, 120);
  textfeld_->setReadOnly(true);
  textfeld_->setFrameShape(QFrame::NoFrame);
  textfeld_->setFocusPolicy(Qt::NoFocus);
  textfeld_->setTextInteractionFlags(Qt::NoTextInteraction);
  textfeld_->viewport()->setAutoFillBackground(false);

  gruppe3_ = new Gruppenrahmen(this);
  gruppe3_->setObjectName("Gruppe3");
  gruppe3_->setGeometry(8, 148, 388, 48);
  const int links[] = {24, 157, 290};
  for (int i = 0; i < 3; ++i) {
    schalter_[i] = new QPushButton(gruppe3_);
    schalter_[i]->setObjectName(QString("Schalter%1").arg(i + 1));
    schalter_[i]->setGeometry(links[i], 9, 73, 33);
    // The lambda keeps the position, not the kind; Gedrueckt looks up arten_ at the click, so one
    // connection serves every message.
    connect(schalter_[i], &QPushButton::clicked, this, [this, i] { Gedrueckt(i); });
  }
}

void THinweisTrans::Vorbereiten(const Hinweis& hinweis) {
  const Hinweisansicht ansicht = Ansicht(hinweis);
  SetzeText(ansicht.Zeilen);
  SetzeSchalter(ansicht);
  SetzeSymbol(hinweis.Symbol, ansicht.Titel);
}

void THinweisTrans::SetzeText(const std::vector<std::string>& zeilen) {
  QStringList liste;
  for (const std::string& zeile : zeilen) liste << qttext::AlsQString(zeile);
  textfeld_->setPlainText(liste.join('\n'));
  // Alignment belongs to the text blocks, so it is merged in after setPlainText has created them.
  QTextCursor alles(textfeld_->document());
  alles.select(QTextCursor::Document);
  QTextBlockFormat mitte;
  mitte.setAlignment(Qt::AlignHCenter);
  alles.mergeBlockFormat(mitte);
  // Below eight lines there is no scroll bar unless wrapped long lines overflow the field.
  textfeld_->setVerticalScrollBarPolicy(zeilen.size() < ZeilenMitRollbalken ? Qt::ScrollBarAsNeeded
                                                                            : Qt::ScrollBarAlwaysOn);
  textfeld_->verticalScrollBar()->setValue(0);
}

// Resets each button before filling it, since default mark, icon and caption may remain from the
// message before. A negative Vorgabe leaves vorgabe_ null, and then FokusAufVorgabe does nothing.
void THinweisTrans::SetzeSchalter(const Hinweisansicht& ansicht) {
  vorgabe_ = nullptr;
  for (int i = 0; i < 3; ++i) {
    QPushButton* s = schalter_[i];
    s->setDefault(false);
    s->hide();
    arten_[i] = ansicht.Arten[i];
    s->setVisible(arten_[i] != KeinSchalter);
    s->setText(qttext::AlsQString(ansicht.Beschriftungen[i]));
    const char* glyphe = Glyphe(arten_[i]);
    const int groesse = std::max(8, s->height() / 2);
    s->setIcon(glyphe ? Bildsymbol(glyphe, groesse) : QIcon());
    s->setIconSize(QSize(groesse, groesse));
  }
  if (ansicht.Vorgabe >= 0) {
    vorgabe_ = schalter_[ansicht.Vorgabe];
    vorgabe_->setDefault(true);
  }
}

void THinweisTrans::SetzeSymbol(Hinweissymbol symbol, const std::string& titel) {
  for (Bild* b : symbole_) b->hide();
  symbole_[Symbolnummer(symbol)]->show();
  // An empty title leaves the window title as it was.
  if (!titel.empty()) setWindowTitle(qttext::AlsQString(titel));
}

void THinweisTrans::Scalieren() {
  ScaliereFormular(this);
  // On a screen 1080 pixels high this gives 1080 * 7 / 60 + 45 = 171.
  textfeldhoehe_ = QGuiApplication::primaryScreen()->geometry().height() * 7 / 60 + 45;
  PasseTextfeldAn();
}

// Takes the larger of the screen-based height and what the lines need. With 8 lines, a spacing of
// 24 and a document margin of 4 the need is 8 * 24 + 10 = 202, which beats 171.
void THinweisTrans::PasseTextfeldAn() {
  const int rand = 2 * static_cast<int>(textfeld_->document()->documentMargin()) + 2;
  const int noetig = SichtbareZeilen * textfeld_->fontMetrics().lineSpacing() + rand;
  textfeld_->resize(textfeld_->width(), std::max(textfeldhoehe_, noetig));
}

void THinweisTrans::changeEvent(QEvent* ereignis) {
  QDialog::changeEvent(ereignis);
  // setFont in the constructor can bring a FontChange before textfeld_ exists; the height is still
  // 0 then, which keeps PasseTextfeldAn from running.
  if (ereignis->type() == QEvent::FontChange && textfeldhoehe_ > 0) PasseTextfeldAn();
}

void THinweisTrans::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  FokusAufVorgabe();
}

void THinweisTrans::FokusAufVorgabe() {
  if (vorgabe_) vorgabe_->setFocus();
}

// Esc is kept from QDialog, which would reject the dialog without a button's result. It clicks the
// first visible button that BeendetMitEsc accepts; if there is none, nothing happens.
void THinweisTrans::keyPressEvent(QKeyEvent* ereignis) {
  if (ereignis->key() != Qt::Key_Escape) return QDialog::keyPressEvent(ereignis);
  for (int i = 0; i < 3; ++i)
    if (schalter_[i]->isVisible() && BeendetMitEsc(arten_[i])) return schalter_[i]->click();
}

// Only the buttons close the dialog.
void THinweisTrans::closeEvent(QCloseEvent* ereignis) { ereignis->ignore(); }

void THinweisTrans::Gedrueckt(int nummer) {
  // A kind without a result leaves the dialog open.
  if (const auto ergebnis = Ergebnis(arten_[nummer])) done(*ergebnis);
}

// The window is on its way before the message is filled in: the window system maps it
// meanwhile. No event is handled before exec(), so the first picture shows this message
// (exec paints what is pending first) and no answer can come before exec waits for it.
Hinweisergebnis THinweisTrans::Zeige(const Hinweis& hinweis) {
  const QRect schirm = QGuiApplication::primaryScreen()->geometry();
  move(schirm.center() - rect().center());
  show();
  Vorbereiten(hinweis);
  // showEvent ran during show(), when vorgabe_ still belonged to the message before, so the focus
  // is set again here.
  FokusAufVorgabe();
  return static_cast<Hinweisergebnis>(exec());
}

Hinweisfunktion THinweisTrans::Funktion() {
  return [this](const Hinweis& hinweis) { return Zeige(hinweis); };
}

}  // namespace shell
