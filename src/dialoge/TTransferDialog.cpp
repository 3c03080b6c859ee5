/*
 * Shows what a meet folder holds before its entries are transferred, lets the club add comments,
 * choose a printer and confirm three declarations, then runs the transfer. Each opening loads the
 * folder into stand_, which feeds the summary, the comments and the direct debit line; OK stays
 * disabled until it is loaded and the declarations are ticked. OK copies the comments and the
 * debit answer into stand_ and hands it to FuehreTransferDurch, whose callbacks print the copies
 * and move the progress bar. Success emits Uebertragen and closes the dialog, while an exception
 * is shown and leaves it open.
 */
#include "dialoge/TTransferDialog.h"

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

#include "basis/Sprache.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "dialoge/TDruckereinrichtung.h"
#include "druck/Drucksystem.h"
#include "druck/Kopiendruck.h"
#include "fehlermeldung/Fehlermeldung.h"
#include "meldestand/Bemerkungen.h"
#include "meldestand/Formulartexte.h"
#include "qttext/QtText.h"
#include "steuerelemente/Bild.h"
#include "steuerelemente/BlinkLabel.h"
#include "steuerelemente/Hilfe.h"
#include "steuerelemente/Scalierung.h"
#include "steuerelemente/Steuerelemente.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace meldestand;
using namespace transfer;

namespace dialoge {

namespace {

const struct {
  Dreisprachig Abbruch{"Abbruch", "Cancel", "Arrêter"};
  Dreisprachig Hilfe{"Hilfe", "Help", "Appui"};
  Dreisprachig Drucker{" Drucker ", " Printer ", " Imprimeur "};
  Dreisprachig Kopien{" Kopien", " Copies", " Copie"};
  Dreisprachig NameAnschluss{" Name &\n Anschluss", " Name &\n Connection", " Nom &\n Raccordement"};
  Dreisprachig Bemerkungen{" Bemerkungen ", " Comments ", " Remarques "};
  // The x lines are placeholders: SetzeSprache shows them, and the next opening puts the counted
  // figures in their place.
  Dreisprachig Zeile1{"Die Meldedatei wird erstellt für", "The Entering-File will be created for",
                      "le fichier des inscriptions est aménaget pour"};
  Dreisprachig Zeile3{"x Einzelmeldungen", "x idividual entries", "x inscriptions particulaires"};
  Dreisprachig Zeile4{"x Staffeldungen", "x relay-entries", "x inscriptions des relais"};
  Dreisprachig Zeile6{"Meldegeld: x,xx Euro", "Entering-Fee: x,xx Euro", "Droits d'annonces: x,xx Euro"};
  Dreisprachig PdfDrucker{"kein Drucker: PDF-Dateien im Ordner Export", "no printer: PDF files in the folder Export",
                          "pas d'imprimeur: fichiers PDF dans le dossier Export"};
  Dreisprachig Angehalten{"angehalten", "paused", "en pause"};
  Dreisprachig NimmtNichtAn{"weist Aufträge ab", "rejecting jobs", "refuse les travaux"};
  Dreisprachig Zeichen{"Dieses Zeichen kann nicht gespeichert werden !", "This character can't be stored !",
                       "Ce caractère ne peut pas être enregistré !"};
  Dreisprachig Lastschrift{"Der Verein erlaubt, das Meldegeld per Lastschrift einzuziehen.",
                           "The club allows the entry fee to be collected by direct debit.",
                           "Le club autorise le prélèvement des droits d'inscription."};
} Texte;

void SetzeFarbe(QWidget* w, Qt::GlobalColor farbe) {
  QPalette p = w->palette();
  p.setColor(QPalette::WindowText, farbe);
  w->setPalette(p);
}

void SetzeZeilen(QTextEdit* memo, const std::array<std::string, 6>& zeilen) {
  QStringList text;
  for (const auto& z : zeilen) text << qttext::AlsQString(z);
  memo->setPlainText(text.join('\n'));
}

}  // namespace

TTransferDialog::TTransferDialog(const meet::Meldeordner& ordner, Hinweisfunktion hinweis, Hilfefunktion hilfe,
                                 QWidget* parent)
    : Dauerdialog(parent), ordner_(ordner), hinweis_(std::move(hinweis)) {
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
  ImageSetup = new steuerelemente::Bild("drucker", SchalterSetup);
  ImageSetup->setObjectName("ImageSetup");
  ImageSetup->setGeometry(4, 7, 52, 28);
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

  Versicherung[0] = Blinkend("Versicherung1", GruppeBemerkungen, 8, 105, true);
  Versicherung[1] = Blinkend("Versicherung2", GruppeBemerkungen, 8, 121, false);
  for (int i = 0; i < 3; ++i) {
    CheckVersicherung[i] = new QCheckBox(GruppeBemerkungen);
    CheckVersicherung[i]->setObjectName(QString("CheckVersicherung%1").arg(i + 1));
    CheckVersicherung[i]->setGeometry(8, 135 + 16 * i, 16, 16);
    // clicked fires for the user's clicks but not for setChecked, which is why FormActivate calls
    // the slot itself after clearing the boxes.
    connect(CheckVersicherung[i], &QCheckBox::clicked, this, &TTransferDialog::CheckVersicherung1Click);
    // Labels 0 and 1 belong to the declarations as a whole; box i goes with label i + 2, so box 0
    // has label 2 and box 2 has label 4.
    Versicherung[i + 2] =
        Blinkend(("Versicherung" + std::to_string(i + 3)).c_str(), GruppeBemerkungen, 25, 136 + 16 * i, false);
  }

  // Lies at 328 with a height of 18 and so reaches 346, into GruppeOK, which starts at 332; it may
  // be shown only once ZeigeLastschrift has moved that group down.
  CheckLastschrift = steuerelemente::Neu<QCheckBox>(this, "CheckLastschrift", 24, 328, 465, 18);
  CheckLastschrift->hide();

  GruppeOK = Gruppe("GruppeOK", this, 116, 332, 281, 61);
  GruppeOK->setTitle(" Transfer ");
  const auto schalter = [this](const char* name, const char* bild, int x) {
    auto* s = steuerelemente::Neu<QPushButton>(GruppeOK, name, x, 16, 73, 33);
    s->setIcon(steuerelemente::Bildsymbol(bild, 16));
    s->setAutoDefault(false);
    return s;
  };
  SchalterOK = schalter("SchalterOK", "knopf-ok", 24);
  SchalterOK->setText("OK");
  SchalterAbbruch = schalter("SchalterAbbruch", "knopf-abbruch", 104);
  SchalterHilfe = schalter("SchalterHilfe", "knopf-hilfe", 184);
  connect(SchalterOK, &QPushButton::clicked, this, &TTransferDialog::SchalterOKClick);
  connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
  steuerelemente::VerbindeHilfe(SchalterHilfe, std::move(hilfe), [] { return "Transfer_Dialog"; });
  Fortschritt = new QProgressBar(GruppeOK);
  Fortschritt->setObjectName("Fortschritt");
  // Covers the same strip as the three buttons, 24 to 257, so ZeigeFortschritt shows either the
  // bar or the buttons.
  Fortschritt->setGeometry(24, 20, 233, 25);
  Fortschritt->hide();

  MemoBemerkungen->setPlainText("");
  SetzeSprache(sprache_);
  // The place and height without the direct debit line; ZeigeLastschrift adds to these and not to
  // the current values.
  okOben_ = GruppeOK->y();
  hoehe_ = height();
}

TTransferDialog::~TTransferDialog() = default;

QGroupBox* TTransferDialog::Gruppe(const char* name, QWidget* eltern, int x, int y, int breite, int hoehe) {
  return steuerelemente::Neu<QGroupBox>(eltern, name, x, y, breite, hoehe);
}

QLabel* TTransferDialog::Beschriftung(const char* name, QWidget* eltern, int x, int y) {
  auto* l = steuerelemente::Neu<QLabel>(eltern, name, x, y);
  l->setTextFormat(Qt::PlainText);
  return l;
}

steuerelemente::BlinkLabel* TTransferDialog::Blinkend(const char* name, QWidget* eltern, int x, int y, bool fett) {
  auto* l = steuerelemente::Neu<steuerelemente::BlinkLabel>(eltern, name, x, y);
  l->setTextFormat(Qt::PlainText);
  l->setFont(QFont("Arial", 8, fett ? QFont::Bold : QFont::Normal));
  return l;
}

void TTransferDialog::Scalieren() {
  steuerelemente::Scalieren(this);
  // Scaling changes both base values, so they are read again. They must be those without the debit
  // line: read while it is shown, they would include its extra height, and the next opening would
  // add it twice.
  okOben_ = GruppeOK->y();
  hoehe_ = height();
}

void TTransferDialog::SetzeSprache(Sprache sprache) {
  sprache_ = sprache;
  const auto t = [&](const Dreisprachig& text) { return text.In(sprache_); };
  SchalterAbbruch->setText(qttext::AusUtf8(t(Texte.Abbruch)));
  SchalterHilfe->setText(qttext::AusUtf8(t(Texte.Hilfe)));
  GruppeDrucker->setTitle(qttext::AusUtf8(t(Texte.Drucker)));
  Label6->setText(qttext::AusUtf8(t(Texte.Kopien)));
  Label6->adjustSize();
  Label7->setText(qttext::AusUtf8(t(Texte.NameAnschluss)));
  GruppeBemerkungen->setTitle(qttext::AusUtf8(t(Texte.Bemerkungen)));
  CheckLastschrift->setText(qttext::AusUtf8(t(Texte.Lastschrift)));
  std::array<std::string, 6> zeilen{};
  if (BekannteSprache(sprache_))
    zeilen = {Win1252(t(Texte.Zeile1)), "", Win1252(t(Texte.Zeile3)),
              Win1252(t(Texte.Zeile4)), "", Win1252(t(Texte.Zeile6))};
  SetzeZeilen(MemoAngaben, zeilen);
  const auto& versicherungen = Versicherungstexte(sprache_);
  for (std::size_t i = 0; i < Versicherung.size(); ++i) {
    Versicherung[i]->setText(qttext::AlsQString(versicherungen[i]));
    Versicherung[i]->adjustSize();
  }
  ZeigeDrucker();
}

std::vector<std::string> TTransferDialog::Bemerkungszeilen() const {
  std::vector<std::string> zeilen;
  // split keeps empty parts: an empty memo gives one empty line, and a blank line between two
  // others stays as a line of its own.
  for (const QString& zeile : MemoBemerkungen->toPlainText().split('\n')) zeilen.push_back(qttext::AlsWin1252(zeile));
  return zeilen;
}

// Every opening loads the meet folder before the window shows: a folder that cannot be
// read (or counted) leaves the dialog closed, and the error goes to the caller.
void TTransferDialog::setVisible(bool sichtbar) {
  // Only the change from hidden to shown loads the folder; a repeated show on an open dialog keeps
  // what the user has typed and ticked. An exception leaves before the base call, so the window
  // does not appear.
  if (sichtbar && !isVisible()) FormActivate();
  Dauerdialog::setVisible(sichtbar);
}

void TTransferDialog::FormActivate() {
  const steuerelemente::Sanduhr sanduhr;
  // Dropped first, so a failing load leaves no state of an earlier opening behind. The new one is
  // built and counted in a local and moved to stand_ only when both have worked.
  stand_.reset();
  Meldestand stand = LadeMeldestand(ordner_, sprache_);
  const Meldezahlen zahlen = ZaehleMeldungen(stand);
  QStringList zeilen;
  for (const std::string& zeile : stand.Bemerkungen) zeilen << qttext::AlsQString(zeile);
  // Has to be in place before ZeigeLastschrift and CheckVersicherung1Click, which both read it.
  stand_ = std::move(stand);
  // Fires textChanged, so MemoBemerkungenChange cuts the stored comments to the limits as well and
  // keeps them as the last good text.
  MemoBemerkungen->setPlainText(zeilen.join('\n'));
  MemoBemerkungen->moveCursor(QTextCursor::Start);
  SetzeZeilen(MemoAngaben, Angaben(zahlen, sprache_));
  ZeigeDrucker();
  Kopien->setValue(1);
  ZeigeLastschrift();
  for (QCheckBox* c : CheckVersicherung) c->setChecked(false);
  CheckVersicherung1Click();
}

// The club's answer to a meet that collects its fees by direct debit, unticked at every
// opening as the declarations are; the dialog makes room for its line.
void TTransferDialog::ZeigeLastschrift() {
  const bool gefragt = stand_ && stand_->Definition && stand_->Definition->Lastschrift;
  CheckLastschrift->setChecked(false);
  CheckLastschrift->setVisible(gefragt);
  const int zeile = gefragt ? steuerelemente::Gerundet(24) : 0;
  // Counted from the base, so repeated openings do not add up. Unscaled, with a line of 24, the
  // group goes from 332 to 356 and the height from 402 to 426; without the question both go back.
  GruppeOK->move(GruppeOK->x(), okOben_ + zeile);
  setFixedSize(width(), hoehe_ + zeile);
}

// Each declaration blinks in red until its box is ticked; the two labels above them and OK wait
// for all three. With boxes 1 and 2 ticked, only the third declaration and the upper two labels
// still blink, and OK stays disabled.
void TTransferDialog::CheckVersicherung1Click() {
  const auto zeige = [](steuerelemente::BlinkLabel* label, bool erledigt) {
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
  SchalterOK->setEnabled(alle && stand_);
}

void TTransferDialog::MemoBemerkungenChange() {
  const QString text = MemoBemerkungen->toPlainText();
  if (!qttext::PasstIn1252(text)) {
    // bemerkungen_ holds the last text that passed. Putting it back fires textChanged and runs
    // this method a second time, which accepts it before the message is shown; so the memo is
    // already storable when the message function takes over.
    MemoBemerkungen->setPlainText(bemerkungen_);
    MemoBemerkungen->moveCursor(QTextCursor::End);
    hinweis_({.Text = Win1252(Texte.Zeichen.In(sprache_)), .Symbol = Hinweissymbol::Warnung, .Sprache = sprache_});
    return;
  }
  const std::vector<std::string> zeilen = Bemerkungszeilen();
  const std::vector<std::string> begrenzt = Begrenzt(zeilen);
  if (begrenzt != zeilen) {
    QStringList neu;
    for (const std::string& zeile : begrenzt) neu << qttext::AlsQString(zeile);
    const int position = MemoBemerkungen->textCursor().position();
    MemoBemerkungen->setPlainText(neu.join('\n'));  // comes back here once, then nothing is left to cut
    QTextCursor cursor = MemoBemerkungen->textCursor();
    // setPlainText puts the cursor at the start, so the old place is restored. The cut text can be
    // shorter, and a place past its end is not valid: from 80 in a text now 75 long, the cursor
    // goes to 75.
    cursor.setPosition(std::min(position, static_cast<int>(MemoBemerkungen->toPlainText().size())));
    MemoBemerkungen->setTextCursor(cursor);
    return;
  }
  // Reached by a text that needed no change, also in the nested call after a cut, so the cut text
  // becomes the one to go back to.
  bemerkungen_ = text;
}

// The panel and its picture press down like a button; the set-up opens on release.
bool TTransferDialog::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (objekt != SchalterSetup && objekt != ImageSetup) return QDialog::eventFilter(objekt, ereignis);
  const bool gedrueckt = ereignis->type() == QEvent::MouseButtonPress;
  if (!gedrueckt && ereignis->type() != QEvent::MouseButtonRelease) return false;
  SchalterSetup->setFrameShadow(gedrueckt ? QFrame::Sunken : QFrame::Raised);
  ImageSetup->move(ImageSetup->pos() + (gedrueckt ? QPoint(2, 2) : QPoint(-2, -2)));
  SchalterSetup->repaint();
  if (!gedrueckt) SchalterSetupClick();
  return true;
}

// Every opening starts from a fresh printer of the one shown, so nothing chosen in an
// earlier set-up stays; the copies chosen there become the dialog's copies, which the
// transfer prints one by one as form, list, form, list.
void TTransferDialog::SchalterSetupClick() {
  QPrinter drucker(QPrinter::HighResolution);
  druck::RichteDruckerEin(drucker, drucker_);
  drucker.setCopyCount(Kopien->value());
  TDruckereinrichtung einrichtung(&drucker, sprache_, this);
  const bool bestaetigt = einrichtung.exec() == QDialog::Accepted;
  // A PDF output has no system printer behind it, so its name is not taken; gewaehlt_ then keeps
  // the printer chosen before.
  if (bestaetigt && drucker.outputFormat() == QPrinter::NativeFormat) gewaehlt_ = drucker.printerName().toStdString();
  ZeigeDrucker();
  Kopien->setValue(bestaetigt ? drucker.copyCount() : 1);
}

// The printer is looked up anew each time: the one chosen while the system still has it,
// else the system's default, named with its state when it would not print at once.
void TTransferDialog::ZeigeDrucker() {
  // A printer the system no longer has is forgotten for good: should it come back, it has to be
  // chosen again unless it is the default.
  if (!gewaehlt_.empty() && druck::ZustandVon(gewaehlt_) == druck::Druckerzustand::Fehlt) gewaehlt_.clear();
  drucker_ = gewaehlt_.empty() ? druck::Standarddrucker() : gewaehlt_;
  const auto t = [&](const Dreisprachig& text) { return text.In(sprache_); };
  if (drucker_.empty()) return Druckername->setText(qttext::AusUtf8(t(Texte.PdfDrucker)));
  QString name = qttext::AusUtf8(drucker_);
  const druck::Druckerzustand zustand = druck::ZustandVon(drucker_);
  if (zustand == druck::Druckerzustand::Angehalten) name += ": " + qttext::AusUtf8(t(Texte.Angehalten));
  if (zustand == druck::Druckerzustand::NimmtNichtAn) name += ": " + qttext::AusUtf8(t(Texte.NimmtNichtAn));
  Druckername->setText(name);
}

void TTransferDialog::ZeigeFehler(const std::exception& fehler) {
  hinweis_({.Text = fehlermeldung::Fehlermeldung(fehler, sprache_, ordner_.Ordner()),
            .Symbol = Hinweissymbol::Fehler,
            .Sprache = sprache_});
}

void TTransferDialog::ZeigeDruckausfall(const Druckfehler& ausfall) {
  hinweis_({.Text = fehlermeldung::Ersatzdruckmeldung(ausfall, sprache_), .Symbol = Hinweissymbol::Warnung,
            .Sprache = sprache_});
}

// Called with true before the transfer and with false after success or a reported failure, so the
// dialog becomes usable again. Running the events at the end paints the change before the transfer
// keeps the thread busy.
void TTransferDialog::ZeigeFortschritt(bool laeuft) {
  for (QPushButton* s : {SchalterOK, SchalterAbbruch, SchalterHilfe}) s->setVisible(!laeuft);
  Fortschritt->setValue(0);
  Fortschritt->setVisible(laeuft);
  setEnabled(!laeuft);
  QApplication::processEvents();
}

void TTransferDialog::SchalterOKClick() {
  ZeigeFortschritt(true);
  Transferergebnis ergebnis;
  try {
    // stand_ is set here because OK is enabled only with a loaded state. The comments are read at
    // the click, and what the user typed replaces those loaded from the folder.
    stand_->Bemerkungen = Bemerkungszeilen();
    // A hidden box was unticked at the opening, so a meet that did not ask gets false.
    stand_->Lastschrift = CheckLastschrift->isChecked();
    druck::Kopiendruck kopien(drucker_);
    ergebnis = FuehreTransferDurch(
        *stand_, Kopien->value(), 0,
        [&](int k, int n, const Seitenplan& plan, const Druckablage& ablage) {
          // A copy whose printing failure is returned here is reported and the transfer continues;
          // an exception ends it.
          if (const auto ausfall = kopien.DruckeKopie(k, n, *stand_, plan, ablage)) ZeigeDruckausfall(*ausfall);
        },
        [this](int erledigt, int gesamt) {
          Fortschritt->setMaximum(gesamt);
          Fortschritt->setValue(erledigt);
          QApplication::processEvents();  // the dialog is disabled: this only repaints
        });
  } catch (const std::exception& fehler) {
    // What was written stays in Export; the dialog stays open for another try.
    ZeigeFortschritt(false);
    ZeigeFehler(fehler);
    return;
  }
  // Sent while the dialog is still open and disabled, so a directly connected receiver runs before
  // the window closes.
  emit Uebertragen(stand_->Empfaenger, ergebnis);
  ZeigeFortschritt(false);
  accept();
}

}  // namespace dialoge
