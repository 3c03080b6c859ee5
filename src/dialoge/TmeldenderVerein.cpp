/*
 * Edits the record of the entering club. Each opening creates modell_ from the meet folder and
 * fills the controls, with fuellt_ holding back the checks until all values stand. Afterwards a
 * change in a field leads to SetzeSchalterOK, which gathers Eingaben, tints what is missing and
 * enables OK; a change of association passes through VerbandChange first, which also sets the ID
 * field. The Verband box mirrors the model's list position by position, so the list must be
 * brought up to date before an index is set. OK checks telephone and fax, then saves through
 * modell_.
 */
#include "dialoge/TmeldenderVerein.h"

#include <QApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "ablage/Vereinsspeicher.h"
#include "basis/Sprache.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "club/Verbaende.h"
#include "dialoge/TSchwimmverband.h"
#include "qttext/QtText.h"
#include "steuerelemente/Feldauswahl.h"
#include "steuerelemente/Hilfe.h"
#include "steuerelemente/Scalierung.h"
#include "steuerelemente/Steuerelemente.h"
#include "steuerelemente/Zeichensperre.h"

using namespace basis;
using namespace club;

namespace dialoge {

namespace {

// Design coordinates of the rows (for a 640 x 414 screen; Scalieren fits them).
constexpr int LabelX = 8, LabelBreite = 130, FeldX = 144, FeldBreite = 288, Zeilenhoehe = 21;
// Rows lie 26 apart with a height of 21, leaving a gap of 5. Row 10, the last, starts at 272 and
// ends at 293, just above the buttons at 300.
constexpr int Zeile(int n) { return 12 + 26 * n; }

// German, English and French in this order, as UTF-8; texts for messages are converted with
// Win1252() before they go to Meldung.
const struct {
  Dreisprachig Titel{"meldender Verein", "Entering Club", "association inscriptant"};
  Dreisprachig Verein{" Vereinsname", " Name of Club", " Nom de l'association"};
  Dreisprachig Verband{" Verband", " Association", " Fédération"};
  Dreisprachig SchalterVerband{"anderer Verband", "other Association", "autre Fédération"};
  Dreisprachig Partner{" Ansprechpartner", " Person of Contact", " Nom de l'interlocuteur"};
  Dreisprachig Strasse{" Strasse & Nr.", " Street & No", " Rue & No"};
  Dreisprachig PLZ{" PLZ", " Postcode", " Code postal"};
  Dreisprachig Wohnort{" Wohnort", " Town", " Domicile"};
  Dreisprachig Land{" Land", " Country", " Pays"};
  Dreisprachig Telefon{" Telefon", " Telephone", " Téléphone"};
  Dreisprachig Abbruch{"Abbruch", "Cancel", "Arrêter"};
  Dreisprachig Hilfe{"Hilfe", "Help", "Appui"};
  Dreisprachig Gemerkte{" aus früheren Meldungen", " from earlier meets", " des meetings précédents"};
  Dreisprachig Trenner{"Dieser Wert kann nicht ausgewählt werden !", "This item can't be chosen !",
                       "Ne peut pas être choisi !"};
  Dreisprachig Landesverband{"Bitte wählen Sie den betreffenden Landesschwimmverband aus !",
                             "Please, select the concerning German national swimming Federation !\n(   DSV - ???   )",
                             "Pour les équipes allemandes veuillez indiquer vorte région !\n(   DSV - ???   )"};
} Texte;

// The background of a required control that still keeps OK disabled.
const QColor FehltFarbe(255, 200, 200);

// Suggestions, not a limit: Land is editable, so a stored or typed country missing here is shown
// and saved as it is. The placeholder comes first, so the user can return to an open field.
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

TmeldenderVerein::TmeldenderVerein(const meet::Meldeordner& ordner, Hinweisfunktion hinweis, Hilfefunktion hilfe,
                                   ablage::Vereinsspeicher* speicher, QWidget* parent)
    : Dauerdialog(parent), ordner_(ordner), hinweis_(std::move(hinweis)), hilfe_(std::move(hilfe)), speicher_(speicher) {
  setObjectName("meldenderVerein");
  setFont(QFont("Arial", 8));
  resize(440, 338);

  // Above the fields, shown only where the folder has no club yet and the store remembers some.
  LabelGemerkte = steuerelemente::Neu<QLabel>(this, "LabelGemerkte", LabelX, Zeile(0), LabelBreite, Zeilenhoehe);
  // Shares row 0 with Vereinsname. The two can stand together because ZeigeGemerkte moves all
  // other controls down by one row before showing this one.
  GemerkteVereine = steuerelemente::Neu<QComboBox>(this, "GemerkteVereine", FeldX, Zeile(0), FeldBreite, Zeilenhoehe);
  connect(GemerkteVereine, &QComboBox::activated, this, &TmeldenderVerein::GemerktenGewaehlt);
  LabelGemerkte->hide();
  GemerkteVereine->hide();

  LabelVerein = Beschriftung("LabelVerein", Zeile(0), true);
  Vereinsname = Feld("Vereinsname", FeldX, Zeile(0), FeldBreite);

  LabelVerband = Beschriftung("LabelVerband", Zeile(1), true);
  Verband = new QComboBox(this);
  Verband->setObjectName("Verband");
  Verband->setGeometry(FeldX, Zeile(1), FeldBreite, Zeilenhoehe);
  Verband->setMaxVisibleItems(20);
  // The activated signal comes from the user's choice, not from setCurrentIndex. Code that sets
  // the index and needs the ID field to follow must call VerbandChange itself.
  connect(Verband, &QComboBox::activated, this, &TmeldenderVerein::VerbandChange);
  SchalterVerband = new QPushButton(this);
  SchalterVerband->setObjectName("SchalterVerband");
  // The right edge lines up with the fields: 144 + 288 - 128 = 304, plus 128 is 432. Being one
  // pixel higher and two taller than the row keeps the button centred on it.
  SchalterVerband->setGeometry(FeldX + FeldBreite - 128, Zeile(2) - 1, 128, Zeilenhoehe + 2);
  SchalterVerband->setAutoDefault(false);
  connect(SchalterVerband, &QPushButton::clicked, this, &TmeldenderVerein::SchalterVerbandClick);

  LabelID = Beschriftung("LabelID", Zeile(2), true);
  LabelID->setText(" ID");
  EditID = Feld("EditID", FeldX, Zeile(2), 48);
  // Optional digits, so that an unfilled place reads as a blank (and keeps OK disabled).
  EditID->setInputMask("0000;_");
  steuerelemente::WaehleBeimBetretenAlles(EditID);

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
  // Typed countries do not enter the list, which therefore stays the same for all openings.
  Land->setInsertPolicy(QComboBox::NoInsert);
  Land->addItems(Laender());
  Land->setMaxVisibleItems(20);
  Land->lineEdit()->setMaxLength(static_cast<int>(Vereinsfeldbreite));
  // The language is fetched through the function when it is needed, so the field follows a later
  // SetzeSprache.
  steuerelemente::SperreUngeeigneteZeichen(Land->lineEdit(), steuerelemente::Feldinhalt::Meldedatei, hinweis_,
                                           [this] { return sprache_; });
  steuerelemente::WaehlePlatzhalterBeimBetreten(Land->lineEdit(), steuerelemente::NurFragezeichen);
  connect(Land, &QComboBox::editTextChanged, this, &TmeldenderVerein::SetzeSchalterOK);

  LabelTelefon = Beschriftung("LabelTelefon", Zeile(8), true);
  Telefon = Feld("Telefon", FeldX, Zeile(8), FeldBreite);
  LabelFax = Beschriftung("LabelFax", Zeile(9), false);
  LabelFax->setText(" Fax");
  Fax = Feld("Fax", FeldX, Zeile(9), FeldBreite);
  LabeleMail = Beschriftung("LabeleMail", Zeile(10), false);
  LabeleMail->setText(" eMail");
  eMail = Feld("eMail", FeldX, Zeile(10), FeldBreite);
  // Needed for eventFilter to see the focus leave these two fields, whose numbers are checked on
  // leaving.
  Telefon->installEventFilter(this);
  Fax->installEventFilter(this);

  auto schalter = [this](const char* name, int x) {
    auto* s = steuerelemente::Neu<QPushButton>(this, name, x, 300, 88, 27);
    s->setAutoDefault(false);  // only the button SetzeSchalterOK names answers Enter
    return s;
  };
  SchalterOK = schalter("SchalterOK", FeldX);
  SchalterOK->setText("OK");
  SchalterAbbruch = schalter("SchalterAbbruch", FeldX + 100);
  SchalterHilfe = schalter("SchalterHilfe", FeldX + FeldBreite - 88);
  connect(SchalterOK, &QPushButton::clicked, this, &TmeldenderVerein::SchalterOKClick);
  connect(SchalterAbbruch, &QPushButton::clicked, this, &QDialog::reject);
  steuerelemente::VerbindeHilfe(SchalterHilfe, hilfe_, [] { return "meldender_Verein"; });

  steuerelemente::Tabfolge({GemerkteVereine, Vereinsname, Verband, EditID, SchalterVerband, Partner, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail,
            SchalterOK, SchalterAbbruch, SchalterHilfe});
  SetzeTexte(sprache_);  // no language chosen yet: the German texts
  fuellt_ = false;
}

QLabel* TmeldenderVerein::Beschriftung(const char* name, int y, bool pflicht) {
  auto* label = steuerelemente::Neu<QLabel>(this, name, LabelX, y, LabelBreite, Zeilenhoehe);
  QPalette farben = label->palette();
  farben.setColor(QPalette::WindowText, pflicht ? Qt::red : Qt::black);
  label->setPalette(farben);
  return label;
}

// Every text field reports its changes to SetzeSchalterOK, whether typed or set by code; this is
// why filling has to be bracketed with fuellt_.
QLineEdit* TmeldenderVerein::Feld(const char* name, int x, int y, int breite) {
  auto* feld = steuerelemente::Neu<QLineEdit>(this, name, x, y, breite, Zeilenhoehe);
  feld->setMaxLength(static_cast<int>(Vereinsfeldbreite));
  // The mask already limits EditID to digits, so the character filter and the placeholder
  // selection are left out. The string_view compares the characters; comparing the bare pointers
  // would not.
  if (std::string_view(name) != "EditID") {
    steuerelemente::SperreUngeeigneteZeichen(feld, steuerelemente::Feldinhalt::Meldedatei, hinweis_,
                                             [this] { return sprache_; });
    steuerelemente::WaehlePlatzhalterBeimBetreten(feld, steuerelemente::NurFragezeichen);
  }
  connect(feld, &QLineEdit::textChanged, this, &TmeldenderVerein::SetzeSchalterOK);
  return feld;
}

void TmeldenderVerein::Scalieren() { steuerelemente::Scalieren(this); }

// An unknown language leaves the texts and sprache_ as they were.
void TmeldenderVerein::SetzeSprache(Sprache sprache) {
  if (BekannteSprache(sprache)) SetzeTexte(sprache);
}

void TmeldenderVerein::SetzeTexte(Sprache sprache) {
  sprache_ = sprache;
  const auto t = [&](const Dreisprachig& text) { return text.In(sprache); };
  setWindowTitle(qttext::AusUtf8(t(Texte.Titel)));
  LabelVerein->setText(qttext::AusUtf8(t(Texte.Verein)));
  LabelVerband->setText(qttext::AusUtf8(t(Texte.Verband)));
  SchalterVerband->setText(qttext::AusUtf8(t(Texte.SchalterVerband)));
  LabelPartner->setText(qttext::AusUtf8(t(Texte.Partner)));
  LabelStrasse->setText(qttext::AusUtf8(t(Texte.Strasse)));
  LabelPLZ->setText(qttext::AusUtf8(t(Texte.PLZ)));
  LabelWohnort->setText(qttext::AusUtf8(t(Texte.Wohnort)));
  LabelLand->setText(qttext::AusUtf8(t(Texte.Land)));
  LabelTelefon->setText(qttext::AusUtf8(t(Texte.Telefon)));
  SchalterAbbruch->setText(qttext::AusUtf8(t(Texte.Abbruch)));
  SchalterHilfe->setText(qttext::AusUtf8(t(Texte.Hilfe)));
  LabelGemerkte->setText(qttext::AusUtf8(t(Texte.Gemerkte)));
  if (!modell_) return;  // the list comes with the first opening
  // Remembered because clear() drops the selection. The choice is carried over by position, since
  // the texts differ between the languages.
  const int position = Verband->currentIndex();
  modell_->SetzeSprache(sprache);
  // The box has to be emptied here: ZeigeVerbandsliste compares the count and the last item, and
  // would leave the other items in the old language.
  Verband->clear();
  ZeigeVerbandsliste();
  // A position beyond the new list becomes -1, no selection.
  Verband->setCurrentIndex(position < Verband->count() ? position : -1);
}

// Only the item added for an unlisted code can differ from what Verband shows.
void TmeldenderVerein::ZeigeVerbandsliste() {
  const std::vector<std::string>& liste = modell_->Verbandsliste();
  const int anzahl = static_cast<int>(liste.size());
  // Comparing the count and the last text is enough as long as the first Verbandsanzahl items are
  // unchanged.
  const bool gleich =
      Verband->count() == anzahl && (anzahl == 0 || Verband->itemText(anzahl - 1) == qttext::AlsQString(liste.back()));
  if (gleich) return;
  while (Verband->count() > std::min(anzahl, Verbandsanzahl)) Verband->removeItem(Verband->count() - 1);
  // Continues after the items that were kept. With one added entry in both box and list but
  // different texts, that last item alone is removed and appended anew. Removing items can change
  // the selection, so callers set the index afterwards.
  for (int i = Verband->count(); i < anzahl; ++i) Verband->addItem(qttext::AlsQString(liste[static_cast<std::size_t>(i)]));
}

// Every opening reads the record before the window shows: a record that cannot be read
// leaves the dialog closed and the controls as they are, and the error goes to the caller.
void TmeldenderVerein::setVisible(bool sichtbar) {
  // Showing a dialog that is already visible must not reload, or the stored record would replace
  // what the user has typed.
  if (sichtbar && !isVisible()) FormActivate();
  Dauerdialog::setVisible(sichtbar);
}

void TmeldenderVerein::FormActivate() {
  // Comes before any control is touched, so an exception leaves the old model and the old contents
  // in place. Without a store the model gets a null pointer for it.
  modell_ = Vereinserfassung::Oeffne(ordner_, sprache_, hinweis_, speicher_ ? speicher_->FuerVereine() : nullptr);
  const std::optional<VereinsDatensatz>& satz = modell_->Gespeichert();
  // Each setText below fires textChanged; the flag keeps SetzeSchalterOK from judging a
  // half-filled form.
  fuellt_ = true;
  ZeigeVerbandsliste();
  // Defaults for a folder without a record. They are set at every opening, so nothing from an
  // earlier one remains; a stored record then overwrites them.
  for (QLineEdit* feld : {Vereinsname, Partner, Strasse, PLZ, Ort, Telefon, Fax, eMail}) feld->setText(OffenesFeld);
  Land->setEditText("Germany");
  EditID->setText(OffeneVereinsnummer);
  Verband->setCurrentIndex(PositionNordrheinWestfalen);
  if (satz) ZeigeVerein(*satz);
  ZeigeGemerkte();
  // Has to be cleared before VerbandChange, whose final SetzeSchalterOK would otherwise return
  // without setting OK and the tints.
  fuellt_ = false;
  VerbandChange();
  // The dialog itself is not shown yet, so isVisible() would be false for the box; isVisibleTo
  // tells whether it will appear with the dialog.
  QWidget* erstes = GemerkteVereine->isVisibleTo(this) ? static_cast<QWidget*>(GemerkteVereine) : Vereinsname;
  erstes->setFocus();
  Vereinsname->selectAll();
}

// Both callers set fuellt_ around this and run VerbandChange afterwards, which brings the ID field
// and OK into line with the values shown here.
void TmeldenderVerein::ZeigeVerein(const VereinsDatensatz& satz) {
  const std::pair<QLineEdit*, const std::string*> felder[] = {
      {EditID, &satz.ID},       {Vereinsname, &satz.Vereinsname}, {Partner, &satz.Partner}, {Strasse, &satz.Strasse},
      {PLZ, &satz.PLZ},         {Ort, &satz.Ort},                 {Telefon, &satz.Telefon}, {Fax, &satz.Fax},
      {eMail, &satz.eMail}};
  for (const auto& [feld, text] : felder) feld->setText(qttext::AlsQString(*text));
  Land->setEditText(qttext::AlsQString(satz.Land));
  // Asking for the position may add an entry to the model's list for an unlisted code. The box
  // must therefore be refreshed between this call and setCurrentIndex, or the index could point
  // past its end.
  const int position = modell_->Verbandsposition(satz.Verband);
  ZeigeVerbandsliste();
  Verband->setCurrentIndex(position);
}

// The remembered clubs in a row above the fields, which move down to make room for it.
void TmeldenderVerein::ZeigeGemerkte() {
  const std::vector<VereinsDatensatz>& gemerkte = modell_->Gemerkte();
  GemerkteVereine->clear();
  for (const VereinsDatensatz& v : gemerkte)
    GemerkteVereine->addItem(qttext::AlsQString(v.Vereinsname + " (" + v.ID + ")"));
  // No club looks chosen until the user picks one.
  GemerkteVereine->setCurrentIndex(-1);
  const bool zeigen = !gemerkte.empty();
  // The layout moves when the state changes, not at each opening. With Skaliert(26) as 26, the
  // first opening with remembered clubs takes the height from 338 to 364, a second one leaves it,
  // and one without them goes back to 338.
  if (zeigen != gemerkteGezeigt_) {
    const int hoehe = steuerelemente::Skaliert(26) * (zeigen ? 1 : -1);
    // Direct children alone, because the inner parts of a control, such as the line edit of Land,
    // move with it. Child windows are passed over below, as their position is on the screen.
    for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
      if (w != GemerkteVereine && w != LabelGemerkte && !w->isWindow()) w->move(w->x(), w->y() + hoehe);
    setFixedSize(width(), height() + hoehe);
    gemerkteGezeigt_ = zeigen;
  }
  LabelGemerkte->setVisible(zeigen);
  GemerkteVereine->setVisible(zeigen);
}

// A remembered club fills the fields; OK confirms it as always.
void TmeldenderVerein::GemerktenGewaehlt(int position) {
  // Keeps an index of -1 or one past the remembered clubs from reaching the vector.
  if (position < 0 || static_cast<std::size_t>(position) >= modell_->Gemerkte().size()) return;
  fuellt_ = true;
  ZeigeVerein(modell_->Gemerkte()[static_cast<std::size_t>(position)]);
  fuellt_ = false;
  VerbandChange();
}

void TmeldenderVerein::VerbandChange() {
  const int position = Verband->currentIndex();
  // The separator is reported but stays selected; the steps below still run, so the ID field and
  // OK reflect that choice.
  if (position == PositionTrenner) {
    Meldung(Win1252(Texte.Trenner.In(sprache_)), Hinweissymbol::Fehler);
    Verband->setFocus();
  }
  // Position, present number and whether the field is open together decide the new text and state
  // of the ID field.
  const Nummernfeld feld = NummernfeldFuer(position, {IDText(), EditID->isEnabled()});
  // Skipping an equal text avoids a needless textChanged and leaves the cursor where it is.
  if (feld.text != IDText()) EditID->setText(qttext::AlsQString(feld.text));
  // Must precede SetzeSchalterOK, because Eingaben reports the enabled state as IDAktiv.
  EditID->setEnabled(feld.offen);
  SetzeSchalterOK();
}

// Gives the fixed-width form that VerbandChange compares and Eingaben hands on. With a width of 4,
// a typed 12 comes from the field as "12" and is returned with two blanks behind it.
std::string TmeldenderVerein::IDText() const {
  // The mask drops unfilled places at the end; they are blanks all the same.
  return RechtsAuffuellen(qttext::AlsWin1252(EditID->text()), VereinsnummerBreite);
}

// Needs modell_, so it may not be called before the first opening; SetzeSchalterOK tests for that.
Vereinseingaben TmeldenderVerein::Eingaben() const {
  Vereinseingaben e;
  e.Vereinsname = qttext::AlsWin1252(Vereinsname->text());
  e.Partner = qttext::AlsWin1252(Partner->text());
  e.Strasse = qttext::AlsWin1252(Strasse->text());
  e.PLZ = qttext::AlsWin1252(PLZ->text());
  e.Ort = qttext::AlsWin1252(Ort->text());
  e.Land = qttext::AlsWin1252(Land->currentText());
  e.Telefon = qttext::AlsWin1252(Telefon->text());
  e.Fax = qttext::AlsWin1252(Fax->text());
  e.eMail = qttext::AlsWin1252(eMail->text());
  e.ID = IDText();
  e.IDAktiv = EditID->isEnabled();
  e.Verbandsposition = Verband->currentIndex();
  const std::vector<std::string>& liste = modell_->Verbandsliste();
  // With nothing selected the position is -1 and Verbandseintrag stays empty. The test against 0
  // comes before the cast, which would turn -1 into a huge index.
  if (e.Verbandsposition >= 0 && e.Verbandsposition < static_cast<int>(liste.size()))
    e.Verbandseintrag = liste[static_cast<std::size_t>(e.Verbandsposition)];
  return e;
}

// Each field in Pflichtfelder or reported by FehlendeAngaben needs a case here: the result is used
// without a null test for tinting and for setting the focus.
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
  if (fuellt_ || !modell_) return;  // nothing to check before the first opening
  // Kept as a member because keyPressEvent later leads the user to its first entry.
  fehlend_ = FehlendeAngaben(Eingaben());
  // Goes through all required fields, not just the missing ones, so that a field just filled loses
  // its tint.
  for (Vereinsfeld feld : Pflichtfelder)
    Markiere(Steuerelement(feld), std::find(fehlend_.begin(), fehlend_.end(), feld) != fehlend_.end());
  SchalterOK->setEnabled(fehlend_.empty());
  SchalterOK->setDefault(fehlend_.empty());
}

void TmeldenderVerein::Markiere(QWidget* w, bool fehlt) {
  const QColor grund = fehlt ? FehltFarbe : palette().color(QPalette::Base);
  // Runs for each required field at each change of text, so a colour that already stands is left
  // alone instead of setting the palette again.
  if (w->palette().color(QPalette::Base) == grund) return;
  // Starting from the dialog's palette means that a field no longer missing gets its normal
  // colours back without having stored them.
  QPalette farben = palette();
  if (fehlt) {
    farben.setColor(QPalette::Base, grund);
    // Combo boxes that are not editable may be drawn in the button colour, where Base alone would
    // not show.
    farben.setColor(QPalette::Button, grund);
  }
  w->setPalette(farben);
}

// Enter while OK is disabled keeps everything typed and leads to what is missing.
void TmeldenderVerein::keyPressEvent(QKeyEvent* ereignis) {
  const bool enter = ereignis->key() == Qt::Key_Return || ereignis->key() == Qt::Key_Enter;
  // Other keys, and Enter while OK is enabled, take the usual way through QDialog. An empty list
  // also goes there, so front() below has an element.
  if (!enter || SchalterOK->isEnabled() || fehlend_.empty()) return QDialog::keyPressEvent(ereignis);
  QApplication::beep();
  steuerelemente::SetzeFokusMitAuswahl(Steuerelement(fehlend_.front()));
}

void TmeldenderVerein::SchalterVerbandClick() {
  std::string code;
  {
    TSchwimmverband abfrage(this);
    abfrage.Scalieren();
    abfrage.SetzeSprache(sprache_);
    abfrage.exec();
    // Kopie counts from 1, so this takes the first three characters. The inner block ends the
    // query dialog before any message is shown.
    code = Kopie(abfrage.Kuerzel(), 1, 3);
  }
  // These two codes name Germany as a whole, where the regional association is wanted; the user is
  // asked to pick it from the list instead.
  if (code == "GER" || code == "DSV") {
    Verband->setCurrentIndex(0);
    Meldung(Win1252(Texte.Landesverband.In(sprache_)), Hinweissymbol::Auskunft);
  } else {
    WaehleFINAKuerzel(code);
  }
  // Needed in both branches, since setting the index by code does not trigger the activated
  // signal.
  VerbandChange();
}

void TmeldenderVerein::WaehleFINAKuerzel(const std::string& code) {
  // As in ZeigeVerein, the model may extend its list here, so the box is refreshed before the
  // returned position is set.
  const int position = modell_->WaehleFINAKuerzel(code);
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
      // Bound to this dialog, so the call is dropped if the dialog is destroyed first; the
      // visibility test covers one that was merely closed in between.
      QTimer::singleShot(0, this, [this, objekt] {
        if (isVisible()) objekt == Telefon ? TelefonExit() : FaxExit();
      });
    }
  }
  return QDialog::eventFilter(objekt, ereignis);
}

// Returns true when the number is refused. The focus then goes back to the field with its text
// selected, ready to be overtyped.
bool TmeldenderVerein::TelefonExit() {
  const bool abgelehnt = modell_->TelefonAbgelehnt(qttext::AlsWin1252(Telefon->text()));
  if (abgelehnt) steuerelemente::SetzeFokusMitAuswahl(Telefon);
  return abgelehnt;
}

bool TmeldenderVerein::FaxExit() {
  // The default is written back before the check, so that the check and the later save see the
  // same text as the user.
  Fax->setText(qttext::AlsQString(FaxVorgabe(qttext::AlsWin1252(Fax->text()))));
  const bool abgelehnt = modell_->FaxAbgelehnt(qttext::AlsWin1252(Fax->text()));
  if (abgelehnt) steuerelemente::SetzeFokusMitAuswahl(Fax);
  return abgelehnt;
}

void TmeldenderVerein::SchalterOKClick() {
  // Enter presses OK without leaving the field, so the numbers are checked here as well.
  if (TelefonExit() || FaxExit()) return;
  // A blank address is replaced by the placeholder in the control itself, before Eingaben reads it
  // for saving.
  if (Trimme(qttext::AlsWin1252(eMail->text())).empty()) eMail->setText(OffenesFeld);
  // If saving throws, accept() is not reached and the dialog stays open with everything typed.
  modell_->Speichere(Eingaben());
  accept();
}

// Expects Windows-1252 text. The message function's result is dropped, so this suits notices but
// not questions.
void TmeldenderVerein::Meldung(const std::string& text, Hinweissymbol symbol) const {
  hinweis_({.Text = text, .Symbol = symbol, .Sprache = sprache_});
}

}  // namespace dialoge
