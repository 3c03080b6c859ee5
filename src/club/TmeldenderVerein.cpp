/*
 * Shows the club dialog, fills it from the stored record and writes it back on OK. Opening runs
 * through setVisible to FormActivate, which loads the controls while fuellt_ holds back the
 * checks, and then through VerbandChange, which settles the number field and the OK button. Later
 * edits reach SetzeSchalterOK by signal; it collects the controls into Vereinseingaben and tints
 * what is missing. The combo box Verband mirrors verbandsliste_, so a change to that list must
 * pass through ZeigeVerbandsliste before a position is selected. OK checks phone and fax before it
 * stores anything.
 */
#include "club/TmeldenderVerein.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "club/TSchwimmverband.h"
#include "club/Verbaende.h"
#include "druck/QtText.h"
#include "meet/Anwendung.h"
#include "shell/Feldauswahl.h"
#include "shell/Hilfe.h"
#include "shell/Scalierung.h"
#include "shell/Steuerelemente.h"
#include "shell/Zeichensperre.h"

using namespace basis;

namespace club {

namespace {

// Design coordinates of the rows (for a 640 x 414 screen; Scalieren fits them).
constexpr int LabelX = 8, LabelBreite = 130, FeldX = 144, FeldBreite = 288, Zeilenhoehe = 21;
// Rows stand 26 apart: the last one, Zeile(10), starts at 272 and ends at 293, just above the
// buttons at 300.
constexpr int Zeile(int n) { return 12 + 26 * n; }

// The three tables below fill these members by position, and all are plain pointers. A text added
// or moved in one table must take the same place in the others, or captions trade places without
// any error from the compiler.
struct Sprachtexte {
  const char *Titel, *Verein, *Verband, *SchalterVerband, *Partner, *Strasse, *PLZ, *Wohnort, *Land, *Telefon,
      *Abbruch, *Hilfe, *Trenner, *Landesverband;
};

const Sprachtexte TexteD{
    "meldender Verein", " Vereinsname", " Verband", "anderer Verband", " Ansprechpartner", " Strasse & Nr.",
    " PLZ", " Wohnort", " Land", " Telefon", "Abbruch", "Hilfe",
    "Dieser Wert kann nicht ausgewählt werden !",
    "Bitte wählen Sie den betreffenden Landesschwimmverband aus !"};
const Sprachtexte TexteE{
    "Entering Club", " Name of Club", " Association", "other Association", " Person of Contact", " Street & No",
    " Postcode", " Town", " Country", " Telephone", "Cancel", "Help",
    "This item can't be chosen !",
    "Please, select the concerning German national swimming Federation !\n(   DSV - ???   )"};
const Sprachtexte TexteF{
    "association inscriptant", " Nom de l'association", " Fédération", "autre Fédération",
    " Nom de l'interlocuteur", " Rue & No", " Code postal", " Domicile", " Pays", " Téléphone", "Arrêter", "Appui",
    "Ne peut pas être choisi !",
    "Pour les équipes allemandes veuillez indiquer vorte région !\n(   DSV - ???   )"};

// Any letter but 'E' and 'F' gets the German texts, so the dialog has captions before a language
// is chosen.
const Sprachtexte& Texte(char sprache) { return NachSprache(sprache, TexteD, TexteE, TexteF); }

// The background of a required control that still keeps OK disabled.
const QColor FehltFarbe(255, 200, 200);

// The list is built at the first call and then shared. It only offers suggestions, because the
// combo box can be edited and takes other countries too.
const QStringList& Laender() {
  static const QStringList liste{
      OffenesFeld, "Albania", "Andorra", "Armenia", "Austria", "Azerbaijan", "Belarus", "Belgium", "Bosnia",
      "Bulgaria", "Canada", "Croatia", "Czech Republic", "Denmark", "Estonia", "Finland", "France", "Georgia",
      "Germany", "Gibraltar", "Great-Britain", "Greece", "Hungary", "Iceland", "Ireland", "Italie",
      "Kazakhstan", "Latvia", "Liechtenstein", "Lithuania", "Luxembourg", "Macedonia", "Malta", "Moldova",
      "Monaco", "Netherlands", "Norway", "Poland", "Portugal", "Romania", "Russia", "San Marino",
      "Serbia-Montenegro", "Slovakia", "Slovenia", "Spain", "Sweden", "Switzerland", "Tajikistan", "Turkey",
      "Turkmenistan", "Ukraine", "USA", "Uzbekistan", "Yugoslavia"};
  return liste;
}

}  // namespace

TmeldenderVerein::TmeldenderVerein(Hinweisfunktion hinweis, QWidget* parent)
    : Dauerdialog(parent), hinweis_(std::move(hinweis)) {
  setObjectName("meldenderVerein");
  setFont(QFont("Arial", 8));
  resize(440, 338);

  LabelVerein = Beschriftung("LabelVerein", Zeile(0), true);
  Vereinsname = Feld("Vereinsname", FeldX, Zeile(0), FeldBreite);

  LabelVerband = Beschriftung("LabelVerband", Zeile(1), true);
  Verband = new QComboBox(this);
  Verband->setObjectName("Verband");
  Verband->setGeometry(FeldX, Zeile(1), FeldBreite, Zeilenhoehe);
  Verband->setMaxVisibleItems(20);
  // activated comes only from a choice by the user, not from setCurrentIndex. Code that selects an
  // item itself therefore has to call VerbandChange afterwards.
  connect(Verband, &QComboBox::activated, this, &TmeldenderVerein::VerbandChange);
  SchalterVerband = new QPushButton(this);
  SchalterVerband->setObjectName("SchalterVerband");
  // The button shares the row of the number field and ends flush with the wide fields: 144 + 288 -
  // 128 = 304, and 304 + 128 = 432.
  SchalterVerband->setGeometry(FeldX + FeldBreite - 128, Zeile(2) - 1, 128, Zeilenhoehe + 2);
  SchalterVerband->setAutoDefault(false);
  connect(SchalterVerband, &QPushButton::clicked, this, &TmeldenderVerein::SchalterVerbandClick);

  LabelID = Beschriftung("LabelID", Zeile(2), true);
  LabelID->setText(" ID");
  EditID = Feld("EditID", FeldX, Zeile(2), 48);
  // Optional digits, so that an unfilled place reads as a blank (and keeps OK disabled).
  EditID->setInputMask("0000;_");
  shell::WaehleBeimBetretenAlles(EditID);

  LabelPartner = Beschriftung("LabelPartner", Zeile(3), true);
  Partner = Feld("Partner", FeldX, Zeile(3), FeldBreite);
  LabelStrasse = Beschriftung("LabelStrasse", Zeile(4), true);
  Strasse = Feld("Strasse", FeldX, Zeile(4), FeldBreite);
  LabelPLZ = Beschriftung("LabelPLZ", Zeile(5), true);
  PLZ = Feld("PLZ", FeldX, Zeile(5), 96);
  LabelWohnort = Beschriftung("LabelWohnort", Zeile(6), true);
  Ort = Feld("Ort", FeldX, Zeile(6), FeldBreite);

  LabelLand = Beschriftung("LabelLand", Zeile(7), true);
  Land = new QComboBox(this);
  Land->setObjectName("Land");
  Land->setGeometry(FeldX, Zeile(7), 196, Zeilenhoehe);
  Land->setEditable(true);
  // A country typed by hand stays in the edit line and does not become an item of the list.
  Land->setInsertPolicy(QComboBox::NoInsert);
  Land->addItems(Laender());
  Land->setMaxVisibleItems(20);
  // This line edit belongs to the combo box and does not come from Feld, so the length limit, the
  // character lock, the placeholder selection and the signal are set up here once more.
  Land->lineEdit()->setMaxLength(static_cast<int>(Vereinsfeldbreite));
  shell::SperreUngeeigneteZeichen(Land->lineEdit(), shell::Feldinhalt::Meldedatei, hinweis_);
  shell::WaehlePlatzhalterBeimBetreten(Land->lineEdit(), shell::NurFragezeichen);
  connect(Land, &QComboBox::editTextChanged, this, &TmeldenderVerein::SetzeSchalterOK);

  LabelTelefon = Beschriftung("LabelTelefon", Zeile(8), true);
  Telefon = Feld("Telefon", FeldX, Zeile(8), FeldBreite);
  LabelFax = Beschriftung("LabelFax", Zeile(9), false);
  LabelFax->setText(" Fax");
  Fax = Feld("Fax", FeldX, Zeile(9), FeldBreite);
  LabeleMail = Beschriftung("LabeleMail", Zeile(10), false);
  LabeleMail->setText(" eMail");
  eMail = Feld("eMail", FeldX, Zeile(10), FeldBreite);
  // Only these two fields have a check on leaving, which eventFilter starts.
  Telefon->installEventFilter(this);
  Fax->installEventFilter(this);

  auto schalter = [this](const char* name, int x) {
    auto* s = shell::Neu<QPushButton>(this, name, x, 300, 88, 27);
    s->setAutoDefault(false);  // only the button SetzeSchalterOK names answers Enter
    return s;
  };
  SchalterOK = schalter("SchalterOK", FeldX);
  SchalterOK->setText("OK");
  SchalterAbbruch = schalter("SchalterAbbruch", FeldX + 100);
  SchalterHilfe = schalter("SchalterHilfe", FeldX + FeldBreite - 88);
  connect(SchalterOK, &QPushButton::clicked, this, &TmeldenderVerein::SchalterOKClick);
  connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
  shell::VerbindeHilfe(SchalterHilfe, [] { return "meldender_Verein"; });

  shell::Tabfolge({Vereinsname, Verband, EditID, SchalterVerband, Partner, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail,
            SchalterOK, SchalterAbbruch, SchalterHilfe});
  // Must follow the creation of all labels, buttons and the combo box, because it writes to them
  // and fills the federation list.
  SetzeTexte(meet::Anwendung().Sprache);
  // Lowered last, as SetzeSchalterOK reads nearly every control and would meet some that do not
  // exist yet.
  fuellt_ = false;
}

// The flag pflicht only colours the caption red. What really blocks OK is decided in
// FehlendeAngaben, so the two have to be kept in step by hand.
QLabel* TmeldenderVerein::Beschriftung(const char* name, int y, bool pflicht) {
  auto* label = shell::Neu<QLabel>(this, name, LabelX, y, LabelBreite, Zeilenhoehe);
  QPalette farben = label->palette();
  farben.setColor(QPalette::WindowText, pflicht ? Qt::red : Qt::black);
  label->setPalette(farben);
  return label;
}

QLineEdit* TmeldenderVerein::Feld(const char* name, int x, int y, int breite) {
  auto* feld = shell::Neu<QLineEdit>(this, name, x, y, breite, Zeilenhoehe);
  feld->setMaxLength(static_cast<int>(Vereinsfeldbreite));
  // The number field takes digits through its input mask, so it needs neither the character lock
  // nor the placeholder selection. The view compares the characters of the name; comparing the
  // pointers would not.
  if (std::string_view(name) != "EditID") {
    shell::SperreUngeeigneteZeichen(feld, shell::Feldinhalt::Meldedatei, hinweis_);
    shell::WaehlePlatzhalterBeimBetreten(feld, shell::NurFragezeichen);
  }
  connect(feld, &QLineEdit::textChanged, this, &TmeldenderVerein::SetzeSchalterOK);
  return feld;
}

void TmeldenderVerein::Scalieren() { shell::Scalieren(this); }

void TmeldenderVerein::SetzeSprache() {
  const char sprache = meet::Anwendung().Sprache;
  // Without a chosen language the dialog keeps the texts it has.
  if (sprache == 'D' || sprache == 'E' || sprache == 'F') SetzeTexte(sprache);
}

void TmeldenderVerein::SetzeTexte(char sprache) {
  sprache_ = sprache;
  const Sprachtexte& t = Texte(sprache);
  setWindowTitle(druck::AusUtf8(t.Titel));
  LabelVerein->setText(druck::AusUtf8(t.Verein));
  LabelVerband->setText(druck::AusUtf8(t.Verband));
  SchalterVerband->setText(druck::AusUtf8(t.SchalterVerband));
  LabelPartner->setText(druck::AusUtf8(t.Partner));
  LabelStrasse->setText(druck::AusUtf8(t.Strasse));
  LabelPLZ->setText(druck::AusUtf8(t.PLZ));
  LabelWohnort->setText(druck::AusUtf8(t.Wohnort));
  LabelLand->setText(druck::AusUtf8(t.Land));
  LabelTelefon->setText(druck::AusUtf8(t.Telefon));
  SchalterAbbruch->setText(druck::AusUtf8(t.Abbruch));
  SchalterHilfe->setText(druck::AusUtf8(t.Hilfe));
  // Read before clear(), which resets the selection to -1.
  const int position = Verband->currentIndex();
  verbandsliste_ = Verbandsliste(sprache);
  // Emptying the box is necessary here: ZeigeVerbandsliste keeps the items of the fixed table and
  // would leave them in the old language.
  Verband->clear();
  ZeigeVerbandsliste();
  // The fresh list no longer holds an item added for an unlisted code. If that one was selected,
  // its position may lie past the end, and then nothing is selected.
  Verband->setCurrentIndex(position < static_cast<int>(verbandsliste_.size()) ? position : -1);
}

// Only the item added for an unlisted code can differ from what Verband shows.
void TmeldenderVerein::ZeigeVerbandsliste() {
  const int anzahl = static_cast<int>(verbandsliste_.size());
  const bool gleich = Verband->count() == anzahl &&
                      (anzahl == 0 || Verband->itemText(anzahl - 1) == druck::AlsQString(verbandsliste_.back()));
  if (gleich) return;
  while (Verband->count() > std::min(anzahl, Verbandsanzahl)) Verband->removeItem(Verband->count() - 1);
  // When one added item replaces another, the old one has been removed above and this loop appends
  // just the new one. After a clear() it fills the whole box.
  for (int i = Verband->count(); i < anzahl; ++i) Verband->addItem(druck::AlsQString(verbandsliste_[static_cast<std::size_t>(i)]));
}

// Every opening reads the record before the window shows: a record that cannot be read
// leaves the dialog closed and the controls as they are, and the error goes to the caller.
void TmeldenderVerein::setVisible(bool sichtbar) {
  // Showing a window that is already visible must not load the record again, as that would
  // overwrite what the user has typed.
  if (sichtbar && !isVisible()) FormActivate();
  Dauerdialog::setVisible(sichtbar);
}

void TmeldenderVerein::FormActivate() {
  const auto satz = LiesMeldendenVerein(meet::Pfad(meet::Dateiname::Verein));
  // Each setText below sends textChanged; the flag keeps SetzeSchalterOK from judging a
  // half-filled dialog.
  fuellt_ = true;
  // The defaults are set even when a record follows, so that without one nothing remains from an
  // earlier opening.
  for (QLineEdit* feld : {Vereinsname, Partner, Strasse, PLZ, Ort, Telefon, Fax, eMail}) feld->setText(OffenesFeld);
  Land->setEditText("Germany");
  // The mask accepts digits only, so the question marks leave the places unfilled and IDText
  // reports blanks.
  EditID->setText(OffeneVereinsnummer);
  Verband->setCurrentIndex(PositionNordrheinWestfalen);
  if (satz) {
    const std::pair<QLineEdit*, const std::string*> felder[] = {
        {EditID, &satz->ID},   {Vereinsname, &satz->Vereinsname}, {Partner, &satz->Partner},
        {Strasse, &satz->Strasse}, {PLZ, &satz->PLZ},             {Ort, &satz->Ort},
        {Telefon, &satz->Telefon}, {Fax, &satz->Fax},             {eMail, &satz->eMail}};
    for (const auto& [feld, text] : felder) feld->setText(druck::AlsQString(*text));
    Land->setEditText(druck::AlsQString(satz->Land));
    // This may append an item to verbandsliste_. The box has to take it over before the selection,
    // or the position would not exist there.
    const int position = VerbandspositionFuer(verbandsliste_, satz->Verband, sprache_);
    ZeigeVerbandsliste();
    Verband->setCurrentIndex(position);
  }
  fuellt_ = false;
  // setCurrentIndex has not triggered this call. It has to wait until fuellt_ is down, because it
  // ends in SetzeSchalterOK, which would otherwise return at once.
  VerbandChange();
  Vereinsname->setFocus();
  Vereinsname->selectAll();
}

void TmeldenderVerein::VerbandChange() {
  const int position = Verband->currentIndex();
  // The separator stays selected after the message; FehlendeAngaben counts it as a missing
  // federation, so OK remains disabled.
  if (position == PositionTrenner) {
    Meldung(Win1252(Texte(sprache_).Trenner), Hinweissymbol::Fehler);
    Verband->setFocus();
  }
  // With "1234" in the field, choosing a nation gives "0000" and closes the field; going back to a
  // state federation opens it without a number, and the 1234 has to be typed again.
  const Nummernfeld feld = NummernfeldFuer(position, {IDText(), EditID->isEnabled()});
  // An unchanged number is not set again, since setText would move the cursor while the user works
  // in the field.
  if (feld.text != IDText()) EditID->setText(druck::AlsQString(feld.text));
  EditID->setEnabled(feld.offen);
  SetzeSchalterOK();
}

// A typed "12" comes back as "12  ", and GueltigeVereinsnummer refuses it because of the blanks.
std::string TmeldenderVerein::IDText() const {
  // The mask drops unfilled places at the end; they are blanks all the same.
  return RechtsAuffuellen(druck::AlsWin1252(EditID->text()), VereinsnummerBreite);
}

Vereinseingaben TmeldenderVerein::Eingaben() const {
  Vereinseingaben e;
  e.Vereinsname = druck::AlsWin1252(Vereinsname->text());
  e.Partner = druck::AlsWin1252(Partner->text());
  e.Strasse = druck::AlsWin1252(Strasse->text());
  e.PLZ = druck::AlsWin1252(PLZ->text());
  e.Ort = druck::AlsWin1252(Ort->text());
  e.Land = druck::AlsWin1252(Land->currentText());
  e.Telefon = druck::AlsWin1252(Telefon->text());
  e.Fax = druck::AlsWin1252(Fax->text());
  e.eMail = druck::AlsWin1252(eMail->text());
  e.ID = IDText();
  // A closed number field holds a fixed number, which FehlendeAngaben then accepts without
  // checking it.
  e.IDAktiv = EditID->isEnabled();
  e.Verbandsposition = Verband->currentIndex();
  // With nothing selected the index is -1, which would turn into a huge position; the entry stays
  // empty instead.
  if (e.Verbandsposition >= 0 && e.Verbandsposition < static_cast<int>(verbandsliste_.size()))
    e.Verbandseintrag = verbandsliste_[static_cast<std::size_t>(e.Verbandsposition)];
  return e;
}

// A new member of Vereinsfeld needs its case here: SetzeSchalterOK hands the result straight to
// Markiere, which uses it without testing for null.
QWidget* TmeldenderVerein::Steuerelement(Vereinsfeld feld) const {
  switch (feld) {
    case Vereinsfeld::Vereinsname: return Vereinsname;
    case Vereinsfeld::Verband: return Verband;
    case Vereinsfeld::ID: return EditID;
    case Vereinsfeld::Partner: return Partner;
    case Vereinsfeld::Strasse: return Strasse;
    case Vereinsfeld::PLZ: return PLZ;
    case Vereinsfeld::Ort: return Ort;
    case Vereinsfeld::Land: return Land;
    case Vereinsfeld::Telefon: return Telefon;
  }
  return nullptr;
}

// OK is the default button while it is enabled. The controls that keep it disabled are
// tinted, so the user sees what is still missing.
void TmeldenderVerein::SetzeSchalterOK() {
  if (fuellt_) return;
  // The result is kept in the member because keyPressEvent needs it later to find the first gap.
  fehlend_ = FehlendeAngaben(Eingaben());
  // Runs over all required controls, not just the missing ones, so that a control filled in
  // meanwhile loses its tint.
  for (Vereinsfeld feld : Pflichtfelder)
    Markiere(Steuerelement(feld), std::find(fehlend_.begin(), fehlend_.end(), feld) != fehlend_.end());
  SchalterOK->setEnabled(fehlend_.empty());
  SchalterOK->setDefault(fehlend_.empty());
}

void TmeldenderVerein::Markiere(QWidget* w, bool fehlt) {
  const QColor grund = fehlt ? FehltFarbe : palette().color(QPalette::Base);
  // This runs at every keystroke for every required control, so one whose colour is already right
  // is left alone.
  if (w->palette().color(QPalette::Base) == grund) return;
  // Starting from the dialog's own palette restores both colours when the tint is lifted.
  QPalette farben = palette();
  if (fehlt) {
    farben.setColor(QPalette::Base, grund);
    // Common styles draw a combo box that cannot be edited, such as Verband, in the button colour,
    // so Base alone would not show there.
    farben.setColor(QPalette::Button, grund);
  }
  w->setPalette(farben);
}

// Enter while OK is disabled keeps everything typed and leads to what is missing.
void TmeldenderVerein::keyPressEvent(QKeyEvent* ereignis) {
  // Qt reports the main key as Key_Return and the one on the number pad as Key_Enter.
  const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
  if (!enter || SchalterOK->isEnabled() || fehlend_.empty()) return QDialog::keyPressEvent(ereignis);
  QApplication::beep();
  // The list follows the order of the dialog, so repeated Enter leads the user through the gaps
  // from top to bottom.
  shell::SetzeFokusMitAuswahl(Steuerelement(fehlend_.front()));
}

void TmeldenderVerein::SchalterVerbandClick() {
  std::string code;
  {
    // The inner block destroys the query dialog before the message further down appears; only the
    // code outlives it.
    TSchwimmverband abfrage(this);
    abfrage.Scalieren();
    abfrage.exec();
    code = Kopie(abfrage.Kuerzel(), 1, 3);
  }
  if (code == "GER" || code == "DSV") {
    // Neither code goes into the list as an item of its own. The first entry is selected, and the
    // message asks the user to pick the state federation.
    Verband->setCurrentIndex(0);
    Meldung(Win1252(Texte(sprache_).Landesverband), Hinweissymbol::Auskunft);
  } else {
    WaehleFINAKuerzel(code);
  }
  // Both branches select by setCurrentIndex, which sends no activated, so the number field and the
  // OK button are brought up to date here.
  VerbandChange();
}

// The order matters: the list gets the item, the box copies it, and only then does the position
// exist in both.
void TmeldenderVerein::WaehleFINAKuerzel(const std::string& code) {
  const int position = SetzeFINAKuerzel(verbandsliste_, code, sprache_);
  ZeigeVerbandsliste();
  Verband->setCurrentIndex(position);
}

bool TmeldenderVerein::eventFilter(QObject* objekt, QEvent* ereignis) {
  if (ereignis->type() == QEvent::FocusOut && (objekt == Telefon || objekt == Fax)) {
    const Qt::FocusReason grund = static_cast<QFocusEvent*>(ereignis)->reason();
    // Leaving the window (the message dialog included), for Cancel or for OK (which checks
    // the numbers itself) is no leaving of the field; the check runs once the focus change
    // has settled.
    const QWidget* neu = QApplication::focusWidget();
    if (grund != Qt::ActiveWindowFocusReason && grund != Qt::PopupFocusReason && neu != SchalterAbbruch &&
        neu != SchalterOK) {
      // Naming this as the context drops the call if the dialog is destroyed before the timer
      // fires.
      QTimer::singleShot(0, this, [this, objekt] {
        // The dialog may have been closed in the meantime, and then no message should appear and
        // no focus be moved.
        if (isVisible()) objekt == Telefon ? TelefonExit() : FaxExit();
      });
    }
  }
  // The event is only watched, never swallowed, so the field still handles its loss of focus.
  return QDialog::eventFilter(objekt, ereignis);
}

// Returns true when the number was refused; the user has then seen the message and is back in the
// field with its contents selected.
bool TmeldenderVerein::TelefonExit() {
  const bool abgelehnt = TelefonInternational(druck::AlsWin1252(Telefon->text()), sprache_, hinweis_);
  if (abgelehnt) shell::SetzeFokusMitAuswahl(Telefon);
  return abgelehnt;
}

bool TmeldenderVerein::FaxExit() {
  // An empty field becomes the placeholder first, since FaxAbgelehnt lets only that pass as "no
  // fax".
  Fax->setText(druck::AlsQString(FaxVorgabe(druck::AlsWin1252(Fax->text()))));
  const bool abgelehnt = FaxAbgelehnt(druck::AlsWin1252(Fax->text()), sprache_, hinweis_);
  if (abgelehnt) shell::SetzeFokusMitAuswahl(Fax);
  return abgelehnt;
}

void TmeldenderVerein::SchalterOKClick() {
  // Enter presses OK without leaving the field, so the numbers are checked here as well.
  if (TelefonExit() || FaxExit()) return;
  if (Trimme(druck::AlsWin1252(eMail->text())).empty()) eMail->setText(OffenesFeld);
  // Stored before accept(): if writing throws, the dialog is not closed as accepted and the
  // entries are still in the controls.
  SpeichereMeldendenVerein(meet::Pfad(meet::Dateiname::Verein), VereinsdatensatzAus(Eingaben()));
  accept();
}

// The text must already be Windows-1252, which is why callers pass the UTF-8 tables through
// Win1252. The message takes the language the dialog shows.
void TmeldenderVerein::Meldung(const std::string& text, Hinweissymbol symbol) const {
  hinweis_({.Text = text, .Symbol = symbol, .Sprache = sprache_});
}

}  // namespace club
