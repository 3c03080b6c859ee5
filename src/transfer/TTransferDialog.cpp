/*
 * Lets the user check, complete and start a transfer. Each opening loads the meet folder into
 * stand_ and fills the summary, the remarks and the printer line from it; the ticks then decide
 * whether OK can be pressed. OK copies the remarks and the direct debit answer back into stand_,
 * runs the transfer on it with a callback for each printed copy and one for progress, and hands
 * the result to the send window. A failure while loading goes to the caller, one during the
 * transfer is shown through hinweis_. Text in stand_ is Windows-1252 and is converted on its way
 * into and out of the widgets.
 */
#include "transfer/TTransferDialog.h"

#include <QApplication>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <QTextEdit>

#include "basis/Fehlermeldung.h"
#include "basis/Win1252.h"
#include "druck/Drucksystem.h"
#include "druck/Kopiendruck.h"
#include "druck/QtText.h"
#include "meet/Anwendung.h"
#include "shell/Bild.h"
#include "shell/Hilfe.h"
#include "shell/Scalierung.h"
#include "shell/Steuerelemente.h"
#include "transfer/BlinkLabel.h"
#include "transfer/TDruckereinrichtung.h"
#include "transfer/Transfer.h"

using namespace basis;

namespace transfer {

namespace {

// The texts of one language, in UTF-8. The three constants fill it by position, so a new member
// needs its text at the same place in each of them; two swapped texts would still compile, and one
// left off the end would be a null pointer.
struct Sprachtexte {
  const char *Abbruch, *Hilfe, *Drucker, *Kopien, *NameAnschluss, *Bemerkungen, *Zeile1, *Zeile3, *Zeile4, *Zeile6,
      *PdfDrucker, *Angehalten, *NimmtNichtAn, *Zeichen, *Lastschrift;
};

const Sprachtexte TexteD{"Abbruch", "Hilfe", " Drucker ", " Kopien", " Name &\n Anschluss", " Bemerkungen ",
                         "Die Meldedatei wird erstellt für", "x Einzelmeldungen", "x Staffeldungen",
                         "Meldegeld: x,xx Euro", "kein Drucker: PDF-Dateien im Ordner Export", "angehalten",
                         "weist Aufträge ab",
                         "Dieses Zeichen kann nicht gespeichert werden !",
                         "Der Verein erlaubt, das Meldegeld per Lastschrift einzuziehen."};
const Sprachtexte TexteE{"Cancel", "Help", " Printer ", " Copies", " Name &\n Connection", " Comments ",
                         "The Entering-File will be created for", "x idividual entries", "x relay-entries",
                         "Entering-Fee: x,xx Euro", "no printer: PDF files in the folder Export", "paused",
                         "rejecting jobs",
                         "This character can't be stored !",
                         "The club allows the entry fee to be collected by direct debit."};
const Sprachtexte TexteF{"Arrêter", "Appui", " Imprimeur ", " Copie", " Nom &\n Raccordement", " Remarques ",
                         "le fichier des inscriptions est aménaget pour", "x inscriptions particulaires",
                         "x inscriptions des relais", "Droits d'annonces: x,xx Euro",
                         "pas d'imprimeur: fichiers PDF dans le dossier Export", "en pause", "refuse les travaux",
                         "Ce caractère ne peut pas être enregistré !",
                         "Le club autorise le prélèvement des droits d'inscription."};

// Asks for the language at each call, but labels already set keep their text until SetzeSprache
// runs again.
const Sprachtexte& Texte() { return NachSprache(meet::Anwendung().Sprache, TexteD, TexteE, TexteF); }

// Changes the text colour in a copy of the widget's own palette, so its other colours stay as they
// are.
void SetzeFarbe(QWidget* w, Qt::GlobalColor farbe) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, farbe);
  w->setPalette(p);
}

// Replaces the whole memo with six lines given in Windows-1252; empty strings keep their place as
// blank lines.
void SetzeZeilen(QTextEdit* memo, const std::array<std::string, 6>& zeilen) {
  QStringList text;
  for (const auto& z : zeilen) text << druck::AlsQString(z);
  memo->setPlainText(text.join('\n'));
}

}  // namespace

// Builds the widgets at their unscaled places. SetzeSprache has to come after them, because it
// writes to labels, boxes and buttons of every group, and the two base measures are taken last.
TTransferDialog::TTransferDialog(TVersandadresse& versand, Hinweisfunktion hinweis, QWidget* parent)
    : Dauerdialog(parent), versand_(versand), hinweis_(std::move(hinweis)) {
  setObjectName("TransferDialog");
  setWindowTitle("Transfer");
  setFont(QFont("Arial", 8, QFont::Bold));
  resize(513, 402);

  GruppeAngaben = Gruppe("GruppeAngaben", this, 16, 8, 209, 105);
  MemoAngaben = new QTextEdit(GruppeAngaben);
  MemoAngaben->setObjectName("MemoAngaben");
  MemoAngaben->setGeometry(2, 12, 205, 89);
  MemoAngaben->setReadOnly(true);
  MemoAngaben->setFocusPolicy(Qt::NoFocus);
  MemoAngaben->setFrameShape(QFrame::NoFrame);
  MemoAngaben->viewport()->setAutoFillBackground(false);  // the group's background shows
  MemoAngaben->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoAngaben->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  MemoAngaben->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));

  GruppeDrucker = Gruppe("GruppeDrucker", this, 232, 8, 265, 105);
  Label7 = Beschriftung("Label7", GruppeDrucker, 8, 20);
  Label7->setWordWrap(true);
  Label7->resize(89, 37);
  Druckername = Beschriftung("Druckername", GruppeDrucker, 104, 20);
  Druckername->setWordWrap(true);
  Druckername->resize(153, 37);
  Druckername->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label7->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label6 = Beschriftung("Label6", GruppeDrucker, 8, 70);
  Kopien = new QSpinBox(GruppeDrucker);
  Kopien->setObjectName("Kopien");
  Kopien->setGeometry(104, 67, 49, 23);
  Kopien->setRange(1, 999);
  SchalterSetup = new QFrame(GruppeDrucker);
  SchalterSetup->setObjectName("SchalterSetup");
  SchalterSetup->setGeometry(192, 56, 60, 42);
  SchalterSetup->setFrameStyle(QFrame::Panel | QFrame::Raised);
  SchalterSetup->setLineWidth(2);
  ImageSetup = new shell::Bild("drucker", SchalterSetup);
  ImageSetup->setObjectName("ImageSetup");
  ImageSetup->setGeometry(4, 7, 52, 28);
  // Both need the filter: a click on the picture reaches the picture first, a click on the rim
  // only the panel.
  SchalterSetup->installEventFilter(this);
  ImageSetup->installEventFilter(this);

  GruppeBemerkungen = Gruppe("GruppeBemerkungen", this, 16, 128, 481, 193);
  MemoBemerkungen = new QPlainTextEdit(GruppeBemerkungen);
  MemoBemerkungen->setObjectName("MemoBemerkungen");
  MemoBemerkungen->setGeometry(8, 16, 465, 77);
  MemoBemerkungen->setFrameShape(QFrame::NoFrame);
  MemoBemerkungen->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  MemoBemerkungen->setFont(QFont("Arial", 8));
  MemoBemerkungen->setTabChangesFocus(true);  // Tab goes on to the declarations
  connect(MemoBemerkungen, &QPlainTextEdit::textChanged, this, &TTransferDialog::MemoBemerkungenChange);

  // Indices 0 and 1 are the two heading lines, and the label of check box i is at i + 2:
  // CheckVersicherung[0] belongs to Versicherung[2], whose object name is "Versicherung3".
  // CheckVersicherung1Click relies on this offset.
  Versicherung[0] = Blinkend("Versicherung1", GruppeBemerkungen, 8, 105, true);
  Versicherung[1] = Blinkend("Versicherung2", GruppeBemerkungen, 8, 121, false);
  for (int i = 0; i < 3; ++i) {
    CheckVersicherung[i] = new QCheckBox(GruppeBemerkungen);
    CheckVersicherung[i]->setObjectName(QString("CheckVersicherung%1").arg(i + 1));
    CheckVersicherung[i]->setGeometry(8, 135 + 16 * i, 16, 16);
    connect(CheckVersicherung[i], &QCheckBox::clicked, this, &TTransferDialog::CheckVersicherung1Click);
    Versicherung[i + 2] =
        Blinkend(("Versicherung" + std::to_string(i + 3)).c_str(), GruppeBemerkungen, 25, 136 + 16 * i, false);
  }

  // Shares its place with the top of GruppeOK (328 to 346 against 332), so it may only be shown
  // once ZeigeLastschrift has moved that group down.
  CheckLastschrift = shell::Neu<QCheckBox>(this, "CheckLastschrift", 24, 328, 465, 18);
  CheckLastschrift->hide();

  GruppeOK = Gruppe("GruppeOK", this, 116, 332, 281, 61);
  GruppeOK->setTitle(" Transfer ");
  const auto schalter = [this](const char* name, const char* bild, int x) {
    auto* s = shell::Neu<QPushButton>(GruppeOK, name, x, 16, 73, 33);
    s->setIcon(shell::Bildsymbol(bild, 16));
    // In a QDialog push buttons are auto-default, so Enter in another field could press one;
    // switched off, Enter in the copies field neither starts the transfer nor closes the dialog.
    s->setAutoDefault(false);
    return s;
  };
  SchalterOK = schalter("SchalterOK", "knopf-ok", 24);
  SchalterOK->setText("OK");
  SchalterAbbruch = schalter("SchalterAbbruch", "knopf-abbruch", 104);
  SchalterHilfe = schalter("SchalterHilfe", "knopf-hilfe", 184);
  connect(SchalterOK, &QPushButton::clicked, this, &TTransferDialog::SchalterOKClick);
  connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
  shell::VerbindeHilfe(SchalterHilfe, [] { return "Transfer_Dialog"; });
  Fortschritt = new QProgressBar(GruppeOK);
  Fortschritt->setObjectName("Fortschritt");
  // Spans exactly the row of buttons it stands in for: from 24 to 257, where the last button ends
  // (184 + 73).
  Fortschritt->setGeometry(24, 20, 233, 25);
  Fortschritt->hide();

  MemoBemerkungen->setPlainText("");
  SetzeSprache();
  // The position and height without the direct debit line; ZeigeLastschrift computes from these
  // and not from the current geometry, so repeated openings do not add up.
  okOben_ = GruppeOK->y();
  hoehe_ = height();
}

TTransferDialog::~TTransferDialog() = default;

QGroupBox* TTransferDialog::Gruppe(const char* name, QWidget* eltern, int x, int y, int breite, int hoehe) {
  return shell::Neu<QGroupBox>(eltern, name, x, y, breite, hoehe);
}

QLabel* TTransferDialog::Beschriftung(const char* name, QWidget* eltern, int x, int y) {
  auto* l = shell::Neu<QLabel>(eltern, name, x, y);
  // Plain text, so that a printer name containing something like a tag is shown as it is and not
  // read as rich text.
  l->setTextFormat(Qt::PlainText);
  return l;
}

BlinkLabel* TTransferDialog::Blinkend(const char* name, QWidget* eltern, int x, int y, bool fett) {
  auto* l = shell::Neu<BlinkLabel>(eltern, name, x, y);
  l->setTextFormat(Qt::PlainText);
  l->setFont(QFont("Arial", 8, fett ? QFont::Bold : QFont::Normal));
  return l;
}

// Scaling changes the geometry, so the base measures are taken again. They must describe the
// dialog without the direct debit line, so this belongs before an opening that adds it.
void TTransferDialog::Scalieren() {
  shell::Scalieren(this);
  okOben_ = GruppeOK->y();
  hoehe_ = height();
}

// Sets every text that depends on the language. It also puts the summary back to its "x"
// placeholders, which stay until the next opening fills in the figures.
void TTransferDialog::SetzeSprache() {
  const Sprachtexte& t = Texte();
  SchalterAbbruch->setText(druck::AusUtf8(t.Abbruch));
  SchalterHilfe->setText(druck::AusUtf8(t.Hilfe));
  GruppeDrucker->setTitle(druck::AusUtf8(t.Drucker));
  Label6->setText(druck::AusUtf8(t.Kopien));
  Label6->adjustSize();
  Label7->setText(druck::AusUtf8(t.NameAnschluss));
  GruppeBemerkungen->setTitle(druck::AusUtf8(t.Bemerkungen));
  CheckLastschrift->setText(druck::AusUtf8(t.Lastschrift));
  // With an unknown language the summary is six empty lines. The texts are converted because
  // SetzeZeilen expects Windows-1252, while the labels above take UTF-8.
  std::array<std::string, 6> zeilen{};
  if (BekannteSprache(meet::Anwendung().Sprache))
    zeilen = {Win1252(t.Zeile1), "", Win1252(t.Zeile3), Win1252(t.Zeile4), "", Win1252(t.Zeile6)};
  SetzeZeilen(MemoAngaben, zeilen);
  const auto& versicherungen = Versicherungstexte(meet::Anwendung().Sprache);
  for (std::size_t i = 0; i < Versicherung.size(); ++i) {
    Versicherung[i]->setText(druck::AlsQString(versicherungen[i]));
    Versicherung[i]->adjustSize();
  }
  ZeigeDrucker();
}

// An empty memo gives one empty line, not an empty list. The conversion relies on
// MemoBemerkungenChange having turned away characters that Windows-1252 lacks.
std::vector<std::string> TTransferDialog::Bemerkungszeilen() const {
  std::vector<std::string> zeilen;
  for (const QString& zeile : MemoBemerkungen->toPlainText().split('\n')) zeilen.push_back(druck::AlsWin1252(zeile));
  return zeilen;
}

// Every opening loads the meet folder before the window shows: a folder that cannot be
// read (or counted) leaves the dialog closed, and the error goes to the caller.
void TTransferDialog::setVisible(bool sichtbar) {
  // Showing a dialog that is already visible skips the load, which would otherwise overwrite typed
  // remarks and clear the ticks.
  if (sichtbar && !isVisible()) FormActivate();
  Dauerdialog::setVisible(sichtbar);
}

void TTransferDialog::FormActivate() {
  const shell::Sanduhr sanduhr;
  // Emptied before loading, so that after a failure Geladen() returns nothing instead of the
  // folder of an earlier opening.
  stand_.reset();
  Meldestand stand = LadeMeldestand(meet::Anwendung().Programmordner, meet::Anwendung().Sprache);
  const Meldezahlen zahlen = ZaehleMeldungen(stand);
  QStringList zeilen;
  for (const std::string& zeile : stand.Bemerkungen) zeilen << druck::AlsQString(zeile);
  // Stored only once loading and counting have both succeeded. The remarks were copied out above
  // because the local value is moved from here.
  stand_ = std::move(stand);
  MemoBemerkungen->setPlainText(zeilen.join('\n'));
  MemoBemerkungen->moveCursor(QTextCursor::Start);
  SetzeZeilen(MemoAngaben, Angaben(zahlen, meet::Anwendung().Sprache));
  ZeigeDrucker();
  Kopien->setValue(1);
  ZeigeLastschrift();
  for (QCheckBox* c : CheckVersicherung) c->setChecked(false);
  // Called by hand because setChecked does not emit clicked; without it the labels and OK would
  // keep the state of the previous opening.
  CheckVersicherung1Click();
}

// The club's answer to a meet that collects its fees by direct debit, unticked at every
// opening as the declarations are; the dialog makes room for its line.
void TTransferDialog::ZeigeLastschrift() {
  // Needs the organizer's list: a folder without one never shows the question, and the answer then
  // stays false.
  const bool gefragt = stand_ && stand_->Definition && stand_->Definition->Lastschrift;
  CheckLastschrift->setChecked(false);
  CheckLastschrift->setVisible(gefragt);
  // If Gerundet gives 24, the group moves from 332 to 356 and the height grows from 402 to 426,
  // which clears the check box ending at 346. Without the question both return to their base
  // values.
  const int zeile = gefragt ? shell::Gerundet(24) : 0;
  GruppeOK->move(GruppeOK->x(), okOben_ + zeile);
  setFixedSize(width(), hoehe_ + zeile);
}

// Recomputes everything from the boxes, so it can be called at any time. With only the first and
// third ticked, labels 2 and 4 are steady black, label 3 and both headings blink red, and OK is
// off.
void TTransferDialog::CheckVersicherung1Click() {
  const auto zeige = [](BlinkLabel* label, bool erledigt) {
    label->SetzeBlinken(!erledigt);
    SetzeFarbe(label, erledigt ? Qt::black : Qt::red);
  };
  bool alle = true;
  for (std::size_t i = 0; i < CheckVersicherung.size(); ++i) {
    zeige(Versicherung[i + 2], CheckVersicherung[i]->isChecked());
    alle = alle && CheckVersicherung[i]->isChecked();
  }
  zeige(Versicherung[0], alle);
  zeige(Versicherung[1], alle);
  // SchalterOKClick uses stand_ without testing it; this condition is what guarantees that it is
  // filled.
  SchalterOK->setEnabled(alle && stand_);
}

// Keeps the memo storable after each change. Both corrections set the text again, which calls this
// method a second time from within; that inner call sees acceptable text and ends the recursion.
void TTransferDialog::MemoBemerkungenChange() {
  const QString text = MemoBemerkungen->toPlainText();
  if (!druck::PasstIn1252(text)) {
    // Goes back to the last accepted text as a whole, so pasting a passage with one unsuitable
    // character inserts none of it.
    MemoBemerkungen->setPlainText(bemerkungen_);
    MemoBemerkungen->moveCursor(QTextCursor::End);
    hinweis_({.Text = Win1252(Texte().Zeichen),
              .Symbol = Hinweissymbol::Warnung,
              .Sprache = meet::Anwendung().Sprache});
    return;
  }
  const std::vector<std::string> zeilen = Bemerkungszeilen();
  const std::vector<std::string> begrenzt = Begrenzt(zeilen);
  if (begrenzt != zeilen) {
    QStringList neu;
    for (const std::string& zeile : begrenzt) neu << druck::AlsQString(zeile);
    // Remembered first, because setPlainText puts the cursor at the start. The cut text may be
    // shorter: a cursor at 95 in a text now 90 long goes to 90.
    const int position = MemoBemerkungen->textCursor().position();
    MemoBemerkungen->setPlainText(neu.join('\n'));  // comes back here once, then nothing is left to cut
    QTextCursor cursor = MemoBemerkungen->textCursor();
    cursor.setPosition(std::min(position, static_cast<int>(MemoBemerkungen->toPlainText().size())));
    MemoBemerkungen->setTextCursor(cursor);
    // The inner call has already stored the shortened text; going on would overwrite it with the
    // uncut one.
    return;
  }
  bemerkungen_ = text;
}

// The panel and its picture press down like a button; the set-up opens on release.
bool TTransferDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt != SchalterSetup && objekt != ImageSetup) return QDialog::eventFilter(objekt, ereignis);
  const bool gedrueckt = ereignis->type() == QEvent::MouseButtonPress;
  // Other events, painting among them, must pass through to the widget, hence false.
  if (!gedrueckt && ereignis->type() != QEvent::MouseButtonRelease) return false;
  SchalterSetup->setFrameShadow(gedrueckt ? QFrame::Sunken : QFrame::Raised);
  // The two shifts cancel out: unscaled, a press takes the picture from (4, 7) to (6, 9) and the
  // release takes it back.
  ImageSetup->move(ImageSetup->pos() + (gedrueckt ? QPoint(2, 2) : QPoint(-2, -2)));
  // Painted at once, because the set-up opened next blocks here until it is closed.
  SchalterSetup->repaint();
  if (!gedrueckt) SchalterSetupClick();
  // Consumes the event, so a click on the picture is not handled again by the panel, its parent.
  return true;
}

// Every opening starts from a fresh printer of the one shown, so nothing chosen in an
// earlier set-up stays; the copies chosen there become the dialog's copies, which the
// transfer prints one by one as form, list, form, list.
void TTransferDialog::SchalterSetupClick() {
  QPrinter drucker(QPrinter::HighResolution);
  druck::RichteDruckerEin(drucker, drucker_);
  drucker.setCopyCount(Kopien->value());
  TDruckereinrichtung einrichtung(&drucker, this);
  const bool bestaetigt = einrichtung.exec() == QDialog::Accepted;
  // A choice that prints to a file has another output format and leaves the earlier printer in
  // place.
  if (bestaetigt && drucker.outputFormat() == QPrinter::NativeFormat) gewaehlt_ = drucker.printerName().toStdString();
  ZeigeDrucker();
  // A set-up that is not confirmed puts the copies to 1, whatever stood there before.
  Kopien->setValue(bestaetigt ? drucker.copyCount() : 1);
}

// The printer is looked up anew each time: the one chosen while the system still has it,
// else the system's default, named with its state when it would not print at once.
void TTransferDialog::ZeigeDrucker() {
  // A chosen printer that has gone is forgotten for good: if it comes back later, it has to be
  // chosen again.
  if (!gewaehlt_.empty() && druck::ZustandVon(gewaehlt_) == druck::Druckerzustand::Fehlt) gewaehlt_.clear();
  drucker_ = gewaehlt_.empty() ? druck::Standarddrucker() : gewaehlt_;
  const Sprachtexte& t = Texte();
  if (drucker_.empty()) return Druckername->setText(druck::AusUtf8(t.PdfDrucker));
  QString name = druck::AusUtf8(drucker_);
  const druck::Druckerzustand zustand = druck::ZustandVon(drucker_);
  // A paused printer "Laser" reads "Laser: paused" in English; it stays selected, the state is
  // only shown.
  if (zustand == druck::Druckerzustand::Angehalten) name += ": " + druck::AusUtf8(t.Angehalten);
  if (zustand == druck::Druckerzustand::NimmtNichtAn) name += ": " + druck::AusUtf8(t.NimmtNichtAn);
  Druckername->setText(name);
}

void TTransferDialog::ZeigeFehler(const std::exception& fehler) {
  const char sprache = meet::Anwendung().Sprache;
  hinweis_({.Text = Fehlermeldung(fehler, sprache, meet::Anwendung().Programmordner),
            .Symbol = Hinweissymbol::Fehler,
            .Sprache = sprache});
}

// Only a warning: the print callback returns normally after it, so the transfer carries on with
// what remains.
void TTransferDialog::ZeigeDruckausfall(const Druckfehler& ausfall) {
  const char sprache = meet::Anwendung().Sprache;
  hinweis_({.Text = Ersatzdruckmeldung(ausfall, sprache), .Symbol = Hinweissymbol::Warnung, .Sprache = sprache});
}

// Disabling the dialog keeps clicks and typing out while events are processed during the transfer,
// so OK cannot start a second one. The final processEvents paints the change before the long work
// begins.
void TTransferDialog::ZeigeFortschritt(bool laeuft) {
  for (QPushButton* s : {SchalterOK, SchalterAbbruch, SchalterHilfe}) s->setVisible(!laeuft);
  Fortschritt->setValue(0);
  Fortschritt->setVisible(laeuft);
  setEnabled(!laeuft);
  QApplication::processEvents();
}

void TTransferDialog::SchalterOKClick() {
  ZeigeFortschritt(true);
  try {
    // Taken from the widgets at each press, so another try after a failure uses the remarks and
    // the answer as they stand then.
    stand_->Bemerkungen = Bemerkungszeilen();
    stand_->Lastschrift = CheckLastschrift->isChecked();
    // One object serves all copies of this transfer and is bound to the printer shown in the
    // dialog, with no new lookup.
    druck::Kopiendruck kopien(drucker_);
    const Transferergebnis ergebnis = FuehreTransferDurch(
        *stand_, Kopien->value(), 0,
        [&](int k, int n, const Seitenplan& plan, const Druckablage& ablage) {
          if (const auto ausfall = kopien.DruckeKopie(k, n, *stand_, plan, ablage)) ZeigeDruckausfall(*ausfall);
        },
        [this](int erledigt, int gesamt) {
          Fortschritt->setMaximum(gesamt);
          Fortschritt->setValue(erledigt);
          QApplication::processEvents();  // the dialog is disabled: this only repaints
        });
    // Inside the try block, so a failure while filling the send window is also reported and leaves
    // the dialog open.
    versand_.Fuelle(stand_->Empfaenger, ergebnis.Archiv, ergebnis.Meldeliste, ergebnis.Meldelistenformat);
  } catch (const std::exception& fehler) {
    // What was written stays in Export; the dialog stays open for another try.
    ZeigeFortschritt(false);
    ZeigeFehler(fehler);
    return;
  }
  // Set before exec, which returns only when the send window is closed. How it was closed makes no
  // difference: the transfer is done and the dialog accepts.
  versand_.NachTransfer = true;
  versand_.exec();
  // The dialog object can be opened again, so the buttons must be back and the dialog enabled
  // before it closes.
  ZeigeFortschritt(false);
  accept();
}

}  // namespace transfer
