/*
 * Runs the entry dialog for swimmers and relay teams: a picked name loads its record into the
 * person fields, and rows below them take an event and a time each. The open record is einzel_ or
 * staffel_; aktuell_ is its SatzNr, 0 for a new one, -1 while none is open. The person fields
 * decide which events are offered, so the rows are rebuilt from the record's slots when those
 * fields change, and a row writes its choice back to its slot. On OK, on picking another name and
 * on closing, SetzeDatenRecord gathers the screen into the record before DatensatzSpeichern asks
 * and writes.
 */
#include "entries/TMeldeDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QStylePainter>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTextOption>
#include <QTimer>

#include "entries/Meldeangaben.h"
#include "entries/Namenliste.h"
#include "entries/Slotordnung.h"
#include "entries/Sortierung.h"
#include "shell/Anwendung.h"
#include "shell/Datensatzdatei.h"
#include "shell/Feldauswahl.h"
#include "shell/Hilfe.h"
#include "shell/HinweisTrans.h"
#include "shell/QtText.h"
#include "shell/Scalierung.h"
#include "shell/Steuerelemente.h"
#include "shell/Texte.h"
#include "shell/Tippsuche.h"
#include "shell/Win1252.h"
#include "shell/Zeichensperre.h"
#include "shell/Zeiten.h"

namespace {

// Design coordinates (a 640 x 414 screen); Scalieren fits them to the real one.
constexpr int Zeilenhoehe = 50;
// 20 less than the 604 of ScrollBox1, which leaves room for its permanent vertical scroll bar.
constexpr int Zeilenbreite = 584;

// Records, lists and messages hold Windows-1252 text, widgets hold QString. Q converts at that
// border; U takes a UTF-8 literal through the same code page first.
QString Q(const std::string& win1252) { return AlsQString(win1252); }
QString U(const char* utf8) { return AlsQString(Win1252(utf8)); }

// One of three program texts (UTF-8 literals) for the language, as shown in a widget.
QString Text3(char sprache, const char* d, const char* e, const char* f) {
  return U(NachSprache<const char*>(sprache, d, e, f));
}

// The name list items carry blanks, a tab and the record number behind the name; the
// user sees only the name.
QString Sichtbar(const QString& eintrag) { return Q(SichtbarerTeil(AlsWin1252(eintrag))); }

// Shortens the names in the opened list as they are drawn; the model keeps the full items, whose
// record number SatzNrAusEintrag needs.
class Namendelegat : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  QString displayText(const QVariant& wert, const QLocale&) const override { return Sichtbar(wert.toString()); }
};

// A combo box does not draw its closed field through the item delegate, so the field needs its own
// painting to hide the record number there too.
class Namenwahl : public Namensauswahl {
 public:
  explicit Namenwahl(QWidget* parent) : Namensauswahl(parent) { setItemDelegate(new Namendelegat(this)); }

 protected:
  void paintEvent(QPaintEvent*) override {
    QStylePainter maler(this);
    QStyleOptionComboBox option;
    initStyleOption(&option);
    // initStyleOption has just put the full item text into the option; it has to be shortened
    // before the label is drawn from it.
    option.currentText = Sichtbar(option.currentText);
    maler.drawComplexControl(QStyle::CC_ComboBox, option);
    maler.drawControl(QStyle::CE_ComboBoxLabel, option);
  }
};

QLabel* Beschriftung(QWidget* parent, const char* name, int x, int y, int b = 150) {
  return Neu<QLabel>(parent, name, x, y, b, 14);
}

// The length is the room the text has in the record: 25 for the surname, for example, which
// SetzeDatenRecordEinzel cuts to as well.
QLineEdit* Textfeld(QWidget* parent, const char* name, int x, int y, int b, int laenge) {
  auto* feld = Neu<QLineEdit>(parent, name, x, y, b, 21);
  feld->setMaxLength(laenge);
  return feld;
}

QPushButton* Schalter(QWidget* parent, const char* name, int x) {
  auto* s = Neu<QPushButton>(parent, name, x, 362, 73, 33);
  // Push buttons in a QDialog are auto-default otherwise, and Enter in an input field would then
  // press one of them.
  s->setAutoDefault(false);
  return s;
}

QString Zweistellig(int k) { return QString::asprintf("%02d", k); }

// Focus that moves because the window changes or a popup opens does not count as entering or
// leaving a field. Without this, switching to another window would start the checks that belong to
// leaving a field.
bool Beachtet(QFocusEvent* e) {
  return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

}  // namespace

// Every message of the dialog goes through hinweis_, which brings the dialog back to the front
// after the answer. The controls are built before the rows, because BaueZeilen hangs its surface
// into ScrollBox1.
TMeldeDialog::TMeldeDialog(QWidget* parent)
    : QDialog(parent),
      hinweis_([this](const std::string& text, int zahl, int vorgabe, int art1, int art2, int art3, char symbol) {
        const int antwort = ZeigeHinweis(text, zahl, vorgabe, art1, art2, art3, symbol);
        if (isVisible()) activateWindow();
        return antwort;
      }) {
  setObjectName("TMeldeDialog");
  setFont(QFont("Arial", 8));
  setGeometry(10, 5, 620, 404);
  BaueSteuerelemente();
  BaueZeilen();
}

void TMeldeDialog::BaueSteuerelemente() {
  LabelNamenwahl = Beschriftung(this, "LabelNamenwahl", 12, 8, 300);
  ComboAktiver = new Namenwahl(this);
  ComboAktiver->setObjectName("ComboAktiver");
  ComboAktiver->setGeometry(12, 24, 340, 21);
  namenModell_ = new Tippsuchliste(this);
  ComboAktiver->setModel(namenModell_);
  // activated comes from a choice by the user and not from setCurrentIndex, so WaehleNamen and
  // ZurueckZurNamenwahl can move the selection without starting a save.
  connect(ComboAktiver, &QComboBox::activated, this, &TMeldeDialog::ComboAktiverChange);

  Bevel1 = Neu<QFrame>(this, "Bevel1", 8, 52, 604, 86);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Familientext = Beschriftung(this, "Familientext", 16, 58);
  Familienname = Textfeld(this, "Familienname", 16, 72, 170, 25);
  VornameText = Beschriftung(this, "VornameText", 194, 58);
  Vorname = Textfeld(this, "Vorname", 194, 72, 150, 25);
  NamenzusatzText = Beschriftung(this, "NamenzusatzText", 352, 58, 100);
  Namenzusatz = Textfeld(this, "Namenzusatz", 352, 72, 100, 10);
  JahrgangText = Beschriftung(this, "JahrgangText", 16, 98);
  Jahrgang = Textfeld(this, "Jahrgang", 16, 112, 50, 4);
  // The mask admits four digits, with a blank for each one missing; the range is checked by
  // JahrgangExit.
  Jahrgang->setInputMask("9999; ");
  WaehleBeimBetretenAlles(Jahrgang);
  WkPassText = Beschriftung(this, "WkPassText", 194, 98);
  WkPass = Textfeld(this, "WkPass", 194, 112, 150, 25);
  GeschlechtText = Beschriftung(this, "GeschlechtText", 460, 58, 140);
  Geschlecht = Neu<QComboBox>(this, "Geschlecht", 460, 72, 140, 21);
  SucheOhneFuehrendeLeerzeichen(Geschlecht);
  StaffelNummerText = Beschriftung(this, "StaffelNummerText", 16, 58);
  StaffelNummer = Neu<QSpinBox>(this, "StaffelNummer", 16, 72, 50, 21);
  // The range also keeps the number within the one byte SetzeDatenRecordStaffel stores it in.
  StaffelNummer->setRange(1, 99);
  AltersklasseText = Beschriftung(this, "AltersklasseText", 194, 58, 250);
  Altersklasse = Neu<QComboBox>(this, "Altersklasse", 194, 72, 250, 21);

  for (QLineEdit* feld : {Familienname, Vorname, Namenzusatz, WkPass}) {
    SperreUngeeigneteZeichen(feld, Feldinhalt::Meldedatei);
    WaehlePlatzhalterBeimBetreten(feld, NurFragezeichen);
  }
  // These are the person fields whose leaving matters to eventFilter.
  for (QWidget* w : std::initializer_list<QWidget*>{Familienname, Vorname, Namenzusatz, Jahrgang})
    w->installEventFilter(this);
  // Sex and age class decide which events are on offer, so choosing either one rebuilds the rows.
  connect(Geschlecht, &QComboBox::activated, this, &TMeldeDialog::ZeigeScrollBox);
  connect(Altersklasse, &QComboBox::activated, this, &TMeldeDialog::ZeigeScrollBox);

  // Two lines each, for the longer French captions above the narrow columns.
  LabelWk = Neu<QLabel>(this, "LabelWk", 38, 139, 66, 26);
  LabelMeldezeit = Neu<QLabel>(this, "LabelMeldezeit", 106, 139, 84, 26);
  for (QLabel* l : {LabelWk, LabelMeldezeit}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  ScrollBox1 = Neu<QScrollArea>(this, "ScrollBox1", 8, 166, 604, 190);
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ScrollBox1->setFocusPolicy(Qt::NoFocus);  // the rows inside take the focus

  // No style sheets here: they would keep the fonts from following the scaling.
  Hinweis = Neu<QFrame>(this, "Hinweis", 8, 360, 300, 38);
  QPalette rot = Hinweis->palette();
  // The frame is filled with the Window colour and the text edit inside it with Base; both must be
  // red for one even area.
  for (auto rolle : {QPalette::Window, QPalette::Base}) rot.setColor(rolle, QColor(208, 0, 0));
  rot.setColor(QPalette::Text, Qt::white);
  Hinweis->setPalette(rot);
  Hinweis->setAutoFillBackground(true);
  Hinweis1 = Neu<QTextEdit>(Hinweis, "Hinweis1", 2, 2, 296, 34);
  Hinweis1->setReadOnly(true);
  Hinweis1->setFrameStyle(QFrame::NoFrame);
  Hinweis1->setFocusPolicy(Qt::NoFocus);
  Hinweis1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Hinweis1->setPalette(rot);
  QFont fett = font();
  fett.setBold(true);
  Hinweis1->setFont(fett);
  Hinweis1->document()->setDocumentMargin(1);

  SchalterHilfe = Schalter(this, "SchalterHilfe", 316);
  SchalterLoeschen = Schalter(this, "SchalterLoeschen", 390);
  SchalterOK = Schalter(this, "SchalterOK", 464);
  SchalterEnde = Schalter(this, "SchalterEnde", 538);
  // The help topic is given as a function because SetzeModus can still change the mode after the
  // constructor has run.
  VerbindeHilfe(SchalterHilfe, [this] { return Staffel() ? "Staffelmeldungen" : "Einzelmeldungen"; });
  connect(SchalterLoeschen, &QPushButton::clicked, this, &TMeldeDialog::SchalterLoeschenClick);
  connect(SchalterOK, &QPushButton::clicked, this, &TMeldeDialog::SchalterOKClick);
  connect(SchalterEnde, &QPushButton::clicked, this, &TMeldeDialog::SchliesseNachFormClose);
}

// Builds the rows once on a surface inside ScrollBox1; later they are just filled, shown or
// hidden. Row index i starts at 1 + i * 50, below the one-pixel Bevel00, so the third row (i = 2)
// starts at 101.
void TMeldeDialog::BaueZeilen() {
  auto* flaeche = new QWidget;
  flaeche->setObjectName("ScrollFlaeche");
  flaeche->setGeometry(0, 0, Zeilenbreite, Zeilenhoehe * AnzahlMeldungen + 1);
  Bevel00 = Neu<QFrame>(flaeche, "Bevel00", 0, 0, Zeilenbreite, 1);
  Bevel00->hide();
  // One model serves the event lists of all rows, so a single setStringList refills them; the
  // selected index stays separate for each row.
  wkModell_ = new Tippsuchliste(this);
  for (int i = 0; i < AnzahlMeldungen; ++i) {
    const QString nr = Zweistellig(i + 1);
    Zeile& z = zeilen_[i];
    z.rahmen = Neu<QWidget>(flaeche, qPrintable("Zeile" + nr), 0, 1 + i * Zeilenhoehe, Zeilenbreite, Zeilenhoehe);
    z.label = Neu<QLabel>(z.rahmen, qPrintable("Label" + nr), 4, 6, 24, 14);
    z.label->setText(QString::number(i + 1) + ".");
    z.wk = Neu<QComboBox>(z.rahmen, qPrintable("ComboWk" + nr), 30, 3, 62, 21);
    z.wk->setModel(wkModell_);
    z.zeit = Neu<QLineEdit>(z.rahmen, qPrintable("MaskEdit" + nr), 98, 3, 84, 21);
    WaehleBeimBetretenAlles(z.zeit);
    z.memo = Neu<QPlainTextEdit>(z.rahmen, qPrintable("Memo" + nr), 190, 1, 390, 46);
    z.memo->setReadOnly(true);
    z.memo->setFrameStyle(QFrame::NoFrame);
    z.memo->setFocusPolicy(Qt::NoFocus);
    z.memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    z.memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    z.memo->document()->setDocumentMargin(1);
    QPalette grund = z.memo->palette();
    grund.setColor(QPalette::Base, grund.color(QPalette::Window));
    z.memo->setPalette(grund);
    z.bevel = Neu<QFrame>(z.rahmen, qPrintable("Bevel" + nr), 0, Zeilenhoehe - 1, Zeilenbreite, 1);
    z.bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    for (QWidget* w : std::initializer_list<QWidget*>{z.wk, z.zeit}) {
      // The row number counts from 1. A widget without this property yields 0 in eventFilter,
      // which tells the person fields from the row fields.
      w->setProperty("zeile", i + 1);
      w->installEventFilter(this);
    }
    // As with the name list, activated leaves out setCurrentIndex, so MarkiereMeldeWK can set a
    // row without writing to its slot.
    connect(z.wk, &QComboBox::activated, this, [this, i] { WkGewaehlt(i + 1); });
  }
  ScrollBox1->setWidget(flaeche);
}

void TMeldeDialog::Scalieren() {
  ::Scalieren(this);
  // The tab stops are measured in the font of the memo, so they have to follow the scaling that
  // changes it.
  SetzeTabulatoren();
  SetzeSprache();
}

// One column for the admitted years and the fee: the sex word and the date stand
// before it, the year text (after two tabs) and the fee (after one) start at it.
void TMeldeDialog::SetzeTabulatoren() {
  for (Zeile& z : zeilen_) {
    const qreal spalte = z.memo->fontMetrics().horizontalAdvance("00.00.0000, 00   ");
    QTextOption option = z.memo->document()->defaultTextOption();
    // The second stop lies one unit behind the first, so that text after one tab and text after
    // two tabs start at practically the same column.
    option.setTabArray({spalte, spalte + 1});
    z.memo->document()->setDefaultTextOption(option);
  }
}

// The mode has to be set before the dialog is first shown: FormActivate runs once and chooses the
// window title, the sexes and the tab order by it.
void TMeldeDialog::SetzeModus(Modus modus) { modus_ = modus; }

void TMeldeDialog::SetzeSprache() {
  const char s = Anwendung().Sprache;
  // Any other language letter leaves the captions and the message texts as they are.
  if (s != 'D' && s != 'E' && s != 'F') return;
  const auto T = [s](const char* d, const char* e, const char* f) { return Text3(s, d, e, f); };
  Familientext->setText(T("Familienname", "Surname", "nom de famille"));
  StaffelNummerText->setText(T("Staffel-Nummer", "Relay No", "Équipe-No"));
  AltersklasseText->setText(T("Altersklasse", "Age cathegory", "classe de l'âge"));
  VornameText->setText(T("Vorname", "First Name", "prénom"));
  NamenzusatzText->setText(T("Namenzusatz", "Name prefix", "supplément au nom"));
  JahrgangText->setText(T("Jahrgang", "Year", "l'année"));
  GeschlechtText->setText(T("Geschlecht", "Sex", "sexe"));
  WkPassText->setText("ID");
  LabelWk->setText(T("Wk-Nr.", "Event-No", "No de compétition"));
  LabelMeldezeit->setText(T("Meldezeit", "Enter Time", "temps d'annonce"));
  LabelNamenwahl->setText(T("Bitte wählen Sie einen Namen:", "Please select a name:", "Choisissez un nom s.v.p.:"));
  SchalterEnde->setText(T("Ende", "End", "Fin"));
  SchalterHilfe->setText(T("Hilfe", "Help", "Appui"));
  SchalterLoeschen->setText(T("Löschen", "Delete", "Effacer"));
  SchalterOK->setText("OK");

  // T gives QString for the widgets; W gives Windows-1252 strings, as hinweis_ and the saving
  // questions take them.
  const auto W = [s](const char* d, const char* e, const char* f) { return Win1252(NachSprache<const char*>(s, d, e, f)); };
  // The upper limit named in the message is the current year, the same limit JahrgangExit checks.
  const std::string jahr = std::to_string(QDate::currentDate().year());
  texte_.Jahrgang = NachSprache<std::string>(s, "Der Jahrgang muss zwischen 1900 und " + jahr + " liegen.",
                                             "The year must be between 1900 and " + jahr + ".",
                                             Win1252("La génération annuelle doit être entre 1900 et ") + jahr + ".");
  texte_.Fehlerhaft = W("Eine fehlerhafte Meldung wird gelöscht.", "A wrong entry will be deleted.",
                        "Une inscription fausse sera annuete.");
  texte_.Fragen.Geaendert = W("Datensatz wurde geändert.\n\nDatensatz speichern ?",
                              "Data has been chanched.\n\nSave data ?",
                              "Les dates ont été changées.\n\nEntreposer les dates ?");
  texte_.Fragen.GleicherName =
      W("Es existiert ein gleicher Name;\ndas kann zu Verwechslungen führen.\n\nDatensatz speichern ?",
        "There is an equal name;\nthat can force difficulties.\n\nSave data ?",
        "Il existe un même nom;\nça peut donner des confusions.\n\nEntreposer les dates ?");
  texte_.Gekuerzt = W("Namenzusatz und Vorname sind zusammen zu lang.\nGespeichert wird als Vorname:\n\n",
                      "Name prefix and first name are too long together.\nThe first name is stored as:\n\n",
                      "Le supplément au nom et le prénom sont trop longs ensemble.\nLe prénom est entreposé comme:\n\n");
  texte_.Loeschen = W("Soll dieser Name mit allen Meldungen gelöscht werden ?",
                      "Do you want to delete this name with all applications ?",
                      "Le nom doit être annulé aves toutes les annonces ?");
  Hinweis1->setPlainText(T("\nEs existieren mehrere Meldungen zur selben Wk-Nr. !",
                           "\nThere are more entries for the same event!",
                           "\nIl existent plusieurs inscriptions pour le même numéro !"));
  // Alignment belongs to the text blocks, so it is applied to the whole document after the text
  // has been set.
  QTextCursor alles(Hinweis1->document());
  alles.select(QTextCursor::Document);
  QTextBlockFormat mittig;
  mittig.setAlignment(Qt::AlignHCenter);
  alles.mergeBlockFormat(mittig);
}

// ---- opening, name list, person data ----

void TMeldeDialog::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  // A dialog can get further show events while it is in use; starting again then would throw away
  // the open entry. The flag is set before FormActivate so that a show event arriving during it
  // does not start it again.
  if (!geoeffnet_) {
    geoeffnet_ = true;
    FormActivate();
  }
}

// Prepares the dialog for its mode and ends at the name list with no entry open. The lists are
// filled before ZurueckZurNamenwahl, since any name picked afterwards selects from them.
void TMeldeDialog::FormActivate() {
  const char s = Anwendung().Sprache;
  // 0 means no limit and shows all rows. Relays keep that; for individual entries the limit of the
  // event replaces it below.
  ErlaubeMeldezahl(0);
  LeereBildschirm();
  Geschlecht->clear();
  // The order is a code: index 0 is 'M', 1 is 'W' and, for relays, 2 is 'X'. Loading and storing a
  // record both count on it.
  QStringList geschlechter{Text3(s, " männlich", " male", " masculin"), Text3(s, " weiblich", " female", " féminin")};
  if (Staffel()) {
    setWindowTitle(Text3(s, "Eingabe von Staffel-Meldungen", "Entering for relay-events", "Annonces des relais"));
    geschlechter << " mixed";
    // The age classes are drawn from wettkaempfe_, so the events have to be read before the list
    // is filled.
    LiesVeranstaltungsdateien();
    Altersklasse->clear();
    for (const std::string& klasse : Altersklassenliste(wettkaempfe_)) Altersklasse->addItem(Q(klasse));
  } else {
    setWindowTitle(
        Text3(s, "Eingabe von Einzel-Meldungen", "Entering for individual events", "Annonces particulières"));
    ErlaubeMeldezahl(Anwendung().Veranstaltung.Meldezahl);
  }
  Geschlecht->addItems(geschlechter);
  SetzeTabfolge();
  ZurueckZurNamenwahl();
}

// The order of the screen: the name list, the person data line by line, the rows, the
// buttons from left to right.
void TMeldeDialog::SetzeTabfolge() {
  std::vector<QWidget*> folge{ComboAktiver};
  if (Staffel()) folge.insert(folge.end(), {StaffelNummer, Altersklasse, Geschlecht});
  else folge.insert(folge.end(), {Familienname, Vorname, Namenzusatz, Geschlecht, Jahrgang, WkPass});
  // Hidden rows are in the chain too; Qt passes over hidden widgets when tabbing.
  for (const Zeile& z : zeilen_) folge.insert(folge.end(), {z.wk, z.zeit});
  folge.insert(folge.end(), {SchalterHilfe, SchalterLoeschen, SchalterOK, SchalterEnde});
  Tabfolge(folge);
}

// Closes the open entry without saving; callers save or delete first. The names are read from the
// file again so that the change shows, and aktuell_ = -1 keeps a later save from writing the old
// entry.
void TMeldeDialog::ZurueckZurNamenwahl() {
  FuelleComboAktiver();
  ComboAktiver->setCurrentIndex(-1);
  aktuell_ = -1;
  ComboAktiver->setFocus();
}

// namen_ and the model are filled in the same order, so an index of the combo box is also an index
// into namen_. Refilling the model does not keep the selection, so callers select again
// afterwards.
void TMeldeDialog::FuelleComboAktiver() {
  const char s = Anwendung().Sprache;
  namen_ = Staffel() ? StaffelNamenliste(Pfad(Dateiname::Staffelmeldungen), s)
                     : EinzelNamenliste(Pfad(Dateiname::Einzelmeldungen), s);
  QStringList liste;
  liste.reserve(static_cast<qsizetype>(namen_.size()));
  for (const std::string& name : namen_) liste << Q(name);
  namenModell_->setStringList(liste);
}

// Selects the item with the text; when saving changed it, the item of the same record.
void TMeldeDialog::WaehleNamen(const std::string& eintrag) {
  int position = Eintragsposition(namen_, eintrag);
  if (position < 0) {
    const int nr = SatzNrAusEintrag(eintrag);
    // The search by number starts at 1, so item 0 is found by its text alone. If nothing matches,
    // position stays -1 and the selection is cleared.
    for (std::size_t i = 1; i < namen_.size() && position < 0; ++i)
      if (SatzNrAusEintrag(namen_[i]) == nr) position = static_cast<int>(i);
  }
  ComboAktiver->setCurrentIndex(position);
}

// Saves the entry that is open, then opens the chosen one. The position is valid for the list as
// it was when the user chose; after the save the names are read again and the choice is found by
// its text.
void TMeldeDialog::ComboAktiverChange(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= namen_.size()) return;
  // A copy, not a reference: FuelleComboAktiver replaces namen_ before the text is used again.
  const std::string gewaehlt = namen_[static_cast<std::size_t>(position)];
  if (aktuell_ >= 0) {
    SetzeDatenRecord();
    if (DatensatzSpeichern() == ErgebnisAbbruch) {
      // After Cancel the box goes back to the entry still open, whose fields have not been
      // touched.
      WaehleNamen(offenerEintrag_);
      return;
    }
    // Saving can change a name, its place in the list or the number of names.
    FuelleComboAktiver();
  }
  WaehleNamen(gewaehlt);
  offenerEintrag_ = gewaehlt;
  ZeigePersonendaten(true);
  // The rows still belong to the previous entry and stay hidden until LadePersonendaten finds the
  // new one complete.
  ZeigeEingabebereich(false);
  LadePersonendaten(SatzNrAusEintrag(gewaehlt));
}

// Reads the record into the working record and the fields, then shows the rows if the person data
// is complete. The rows are filled even for an incomplete entry, so that they never keep the
// events of the entry before.
void TMeldeDialog::LadePersonendaten(int nr) {
  // Cleared first, so that a sex letter the list does not know can be told below; such a record
  // gets the first item.
  Geschlecht->setCurrentIndex(-1);
  // Dropped events are reported once for each opening of a record, so the memory of reports starts
  // empty.
  gemeldeteFehler_.clear();
  if (Staffel()) {
    staffel_ = LiesSatz<StaffelDatensatz>(Pfad(Dateiname::Staffelmeldungen), static_cast<std::size_t>(nr));
    // A deleted record carries SatzNr -1. Set to 0 it counts as a new record when saved, and
    // aktuell_ does not take the value that means no open entry.
    if (staffel_.SatzNr < 0) staffel_.SatzNr = 0;
    aktuell_ = staffel_.SatzNr;
    StaffelNummer->setValue(staffel_.StaffelNummer);
    // A class that no longer occurs among the events gives -1. Vollstaendig then fails and the
    // rows stay hidden until a class is chosen.
    Altersklasse->setCurrentIndex(Altersklasse->findText(Q(staffel_.Altersklasse), Qt::MatchFixedString));
    const std::string arten = "MWX";
    const auto pos = arten.find(staffel_.Geschlecht);
    if (pos != std::string::npos) Geschlecht->setCurrentIndex(static_cast<int>(pos));
  } else {
    einzel_ = LiesSatz<EinzelDatensatz>(Pfad(Dateiname::Einzelmeldungen), static_cast<std::size_t>(nr));
    if (einzel_.SatzNr < 0) einzel_.SatzNr = 0;
    aktuell_ = einzel_.SatzNr;
    // The record keeps name addition and first name in one field, so both boxes are filled from
    // einzel_.Vorname.
    Namenzusatz->setText(Q(NamenzusatzAus(einzel_.Vorname)));
    Vorname->setText(Q(VornameAus(einzel_.Vorname)));
    Familienname->setText(Q(einzel_.Familienname));
    Jahrgang->setText(Q(einzel_.Jahrgang));
    WkPass->setText(Q(einzel_.WkPass));
    if (einzel_.Geschlecht == 'M') Geschlecht->setCurrentIndex(0);
    if (einzel_.Geschlecht == 'W') Geschlecht->setCurrentIndex(1);
  }
  if (Geschlecht->currentIndex() < 0) Geschlecht->setCurrentIndex(0);
  // A complete entry is rebuilt by ZeigeScrollBox; rebuilding twice would report every
  // dropped entry twice.
  if (!Vollstaendig()) SetzeScrollBox();
  ZeigeScrollBox();
  SetzeFokusMitAuswahl(Staffel() ? static_cast<QWidget*>(StaffelNummer) : Familienname);
}

// The fields of swimmer and team lie on the same place of the screen, for example Familienname and
// StaffelNummer, so at most one set may be visible. Hiding hides both.
void TMeldeDialog::ZeigePersonendaten(bool zeigen) {
  const bool einzel = zeigen && !Staffel();
  const bool staffel = zeigen && Staffel();
  for (QWidget* w : std::initializer_list<QWidget*>{Familientext, Familienname, VornameText, Vorname, NamenzusatzText,
                                                    Namenzusatz, JahrgangText, Jahrgang, WkPassText, WkPass})
    w->setVisible(einzel);
  for (QWidget* w : std::initializer_list<QWidget*>{StaffelNummerText, StaffelNummer, AltersklasseText, Altersklasse})
    w->setVisible(staffel);
  for (QWidget* w : std::initializer_list<QWidget*>{Bevel1, GeschlechtText, Geschlecht}) w->setVisible(zeigen);
}

// The state of this area is more than looks: DatensatzSpeichern does not save while ScrollBox1 is
// hidden, and Escape deletes only while SchalterLoeschen is visible.
void TMeldeDialog::ZeigeEingabebereich(bool zeigen) {
  for (QWidget* w : std::initializer_list<QWidget*>{LabelWk, LabelMeldezeit, ScrollBox1, SchalterOK, SchalterLoeschen})
    w->setVisible(zeigen);
  // Showing the area leaves the warning alone; whether it appears is for PruefeDoppelteMeldung to
  // decide.
  if (!zeigen) Hinweis->hide();
}

void TMeldeDialog::LeereBildschirm() {
  ZeigePersonendaten(false);
  ZeigeEingabebereich(false);
}

// Tells whether the events can be offered and the entry saved. A team needs sex and age class, a
// swimmer sex, surname, first name and year. A question mark counts as not yet filled in, so
// "M?ller" is incomplete. Name addition and ID may be empty.
bool TMeldeDialog::Vollstaendig() const {
  if (Geschlecht->currentIndex() < 0) return false;
  if (Staffel()) return Altersklasse->currentIndex() >= 0;
  for (const QLineEdit* feld : {Familienname, Vorname, Jahrgang}) {
    const std::string text = Trimme(AlsWin1252(feld->text()));
    if (text.empty() || text.find('?') != std::string::npos) return false;
  }
  return true;
}

// Called whenever person data may have changed. The events chosen so far survive the rebuild
// because they are kept in the slots of the working record, not just in the rows.
void TMeldeDialog::ZeigeScrollBox() {
  const bool vollstaendig = Vollstaendig();
  ZeigeEingabebereich(vollstaendig);
  if (vollstaendig) SetzeScrollBox();
}

void TMeldeDialog::VornameExit() {
  PruefeVornamenlaenge();
  ZeigeScrollBox();
}

void TMeldeDialog::JahrgangExit() {
  long jahr = 0;
  const bool zahl = AlsGanzzahl(Kopie(AlsWin1252(Jahrgang->text()), 1, 4), jahr);
  // Both limits are admitted. An empty year is no number and is refused like 1899.
  if (!zahl || jahr < 1900 || jahr > QDate::currentDate().year()) {
    hinweis_(texte_.Jahrgang, 1, 1, SchalterartOK, KeinSchalter, KeinSchalter, 'E');
    // The focus is still on its way to another widget while this runs, so it is fetched back once
    // the event has been handled. The field is the timer's context, so nothing is called if it is
    // gone by then.
    QTimer::singleShot(0, Jahrgang, [this] { Jahrgang->setFocus(); });
    return;
  }
  ZeigeScrollBox();
}

// The rows need no rebuild here: neither Vollstaendig nor Person reads the name addition. It
// shares its room with the first name, though, so the length has to be checked again.
void TMeldeDialog::NamenzusatzExit() {
  Namenzusatz->setText(Q(Trimme(AlsWin1252(Namenzusatz->text()))));
  PruefeVornamenlaenge();
}

// The file keeps name addition and first name in one field of 25 characters; what does
// not fit is cut off now, where the user sees it, and said so.
void TMeldeDialog::PruefeVornamenlaenge() {
  const std::string vorname = AlsWin1252(Vorname->text());
  const std::string gespeichert = GespeicherterVorname(Trimme(AlsWin1252(Namenzusatz->text())), vorname);
  if (gespeichert == vorname) return;
  // The field gets the shortened name before the message appears, so the screen already agrees
  // with what the message says.
  Vorname->setText(Q(gespeichert));
  hinweis_(texte_.Gekuerzt + gespeichert, 1, 1, SchalterartOK, KeinSchalter, KeinSchalter, 'W');
}

// ---- buttons and closing ----

void TMeldeDialog::SchalterOKClick() {
  // The record is gathered first because DatensatzSpeichern works on it and not on the fields.
  // Cancel leaves the entry open as typed; the answer No closes it and drops the changes.
  SetzeDatenRecord();
  if (DatensatzSpeichern() == ErgebnisAbbruch) return;
  LeereBildschirm();
  ZurueckZurNamenwahl();
}

void TMeldeDialog::SchalterLoeschenClick() {
  QApplication::beep();
  // Any answer but Yes leaves the entry open and unchanged.
  if (hinweis_(texte_.Loeschen, 2, 1, SchalterartJa, SchalterartNein, KeinSchalter, 'C') != ErgebnisJa) return;
  // The result becomes the working record in place of the deleted one. ZurueckZurNamenwahl then
  // sets aktuell_ to -1, so closing the dialog does not write the entry back.
  if (Staffel()) staffel_ = LoescheStaffelmeldung(staffel_.SatzNr);
  else einzel_ = LoescheEinzelmeldung(einzel_.SatzNr);
  LeereBildschirm();
  ZurueckZurNamenwahl();
}

// False means the user cancelled and the dialog must stay open. Sorting comes after the save,
// because the save finds its record by SatzNr, a position in the file that sorting can change; it
// takes place even when nothing was saved.
bool TMeldeDialog::FormClose() {
  SetzeDatenRecord();
  if (DatensatzSpeichern() == ErgebnisAbbruch) return false;
  if (Staffel()) SortiereStaffelmeldungen();
  else SortiereEinzelmeldungen();
  return true;
}

void TMeldeDialog::SchliesseNachFormClose() {
  // Ends the dialog through the base class, with Accepted whichever way it was left. Calling
  // close() here would lead back through closeEvent.
  if (FormClose()) QDialog::done(QDialog::Accepted);
}

// Overridden so that a rejected dialog saves and sorts like one left by the End button, and can be
// kept open by Cancel.
void TMeldeDialog::reject() { SchliesseNachFormClose(); }

void TMeldeDialog::closeEvent(QCloseEvent* event) {
  // Ignored first: whether the window goes is decided by FormClose, and done() then hides it.
  event->ignore();
  SchliesseNachFormClose();
}

// Escape is the delete button's key while it is shown, and nothing otherwise.
void TMeldeDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (SchalterLoeschen->isVisible()) SchalterLoeschen->click();
    // Escape ends here in both cases, since QDialog would answer it with reject() and so close the
    // dialog.
    return;
  }
  QDialog::keyPressEvent(event);
}

// Handles focus and Enter for the rows and the person fields. k is the row number from 1, or 0 for
// a person field, and is tested before zeilen_ is indexed with k - 1. Apart from Enter in a time
// field, events go on to the widget, so its own handling still takes place.
bool TMeldeDialog::eventFilter(QObject* objekt, QEvent* event) {
  const int k = objekt->property("zeile").toInt();
  // A time field is in its editing form whenever it has the focus, also when the focus
  // comes back with its window (after an invalid time the help window may be in front).
  if (event->type() == QEvent::FocusIn && k > 0 && objekt == zeilen_[k - 1].zeit) {
    ZeitfeldBetreten(k);
  } else if (event->type() == QEvent::FocusIn && Beachtet(static_cast<QFocusEvent*>(event))) {
    if (k > 0) ZeigeZeile(k);
  } else if (event->type() == QEvent::FocusOut && Beachtet(static_cast<QFocusEvent*>(event))) {
    if (k > 0 && objekt == zeilen_[k - 1].zeit) ZeitfeldVerlassen(k);
    else if (objekt == Familienname) ZeigeScrollBox();
    else if (objekt == Vorname) VornameExit();
    else if (objekt == Jahrgang) JahrgangExit();
    else if (objekt == Namenzusatz) NamenzusatzExit();
  } else if (event->type() == QEvent::KeyPress && k > 0 && objekt == zeilen_[k - 1].zeit) {
    const int taste = static_cast<QKeyEvent*>(event)->key();
    if (taste == Qt::Key_Return || taste == Qt::Key_Enter) {
      NaechsteZeile(k);
      // Enter is used up here and reaches neither the field nor the dialog.
      return true;
    }
  }
  return QDialog::eventFilter(objekt, event);
}

// ---- entry rows ----

Meldender TMeldeDialog::Person() const {
  // Taken from the fields and not from the working record, so the events offered follow what is
  // typed before anything is saved.
  Meldender wer;
  wer.Staffel = Staffel();
  wer.Geschlecht = Geschlecht->currentIndex();
  wer.Jahrgang = AlsWin1252(Jahrgang->text());
  wer.Altersklasse = Altersklasse->currentIndex() < 0 ? "????" : AlsWin1252(Altersklasse->currentText());
  return wer;
}

void TMeldeDialog::LiesVeranstaltungsdateien() {
  wettkaempfe_ = Wettkampfliste::Lies(Pfad(Dateiname::Wettkaempfe));
  gebuehren_ = Meldegeldliste::Lies(Pfad(Dateiname::Meldegeld));
}

// The order matters: the offer is drawn from the events just read, the rows are marked by their
// place in that offer, and the check for duplicates closes the rebuild. Reading the files each
// time lets changed events and fees show up.
void TMeldeDialog::SetzeScrollBox() {
  LiesVeranstaltungsdateien();
  SetzeMoeglicheWkNummern();
  MarkiereMeldeWKs();
  PruefeDoppelteMeldung();
}

// angebot_ and the model hold the same items in the same order, so a row's index leads straight to
// its item in angebot_; index 0 stands for no event.
void TMeldeDialog::SetzeMoeglicheWkNummern() {
  angebot_ = AngeboteneWettkaempfe(wettkaempfe_, Person());
  QStringList liste;
  for (const std::string& eintrag : angebot_) liste << Q(eintrag);
  wkModell_->setStringList(liste);
}

void TMeldeDialog::MarkiereMeldeWKs() {
  for (int k = 1; k <= AnzahlMeldungen; ++k) MarkiereMeldeWK(k);
}

// Shows slot k in its row. An event that is unknown or not offered to this person is reported and
// the row emptied, but the slot keeps it: after a change of sex and back, the event is there
// again. It is lost when MeldungenAusZeilen gathers the rows.
void TMeldeDialog::MarkiereMeldeWK(int k) {
  const int wkNum = Meldungen()[k - 1].WkNum;
  const WettkampfDatensatz* wk = wettkaempfe_.Wettkampf(wkNum);
  int position = 0;
  // A slot with 0 is empty and takes index 0; -1 marks an event that is missing from the file or
  // from the offer.
  if (wkNum != 0) position = wk ? Eintragsposition(angebot_, Listeneintrag(wk->WkNr)) : -1;
  if (position < 0) {
    position = 0;
    // insert reports false for a pair already in the set. If row 3 loses event 12, the message
    // comes once, and further rebuilds of the same open record stay silent about it.
    if (gemeldeteFehler_.insert({k, wkNum}).second)
      hinweis_(texte_.Fehlerhaft, 1, 1, SchalterartOK, KeinSchalter, KeinSchalter, 'E');
  }
  zeilen_[k - 1].wk->setCurrentIndex(position);
  SetzeMeldeangaben(k);
}

// Fills time and description for the event selected in the row. The time comes from the slot, so
// choosing another event in a filled row keeps the time entered.
void TMeldeDialog::SetzeMeldeangaben(int k) {
  Zeile& z = zeilen_[k - 1];
  z.memo->clear();
  const int position = z.wk->currentIndex();
  if (position <= 0) {
    // Set although the field is about to be hidden: Feldzeit still reads it when the record is
    // gathered, and a row without event is to be stored with the zero time.
    z.zeit->setText(Q(NullzeitAnzeige()));
    z.zeit->hide();
    return;
  }
  z.zeit->show();
  z.zeit->setText(Q(ZeitEntpacken(Meldungen()[k - 1].Meldezeit)));
  const int n = wettkaempfe_.SucheWkNrNum(angebot_[static_cast<std::size_t>(position)]);
  // The dereference counts on angebot_ having been built from the wettkaempfe_ now in memory;
  // SetzeScrollBox reads and builds them together.
  const Beschreibung zeilen = Meldeangaben(*wettkaempfe_.Wettkampf(n), gebuehren_.Gebuehr(n), Anwendung().Sprache,
                                           Staffel());
  z.memo->setPlainText(Q(zeilen[0] + "\n" + zeilen[1] + "\n" + zeilen[2]));
}

// Shows the rows up to the limit, row 1 in any case, so sichtbar is at least 1 and a valid index.
// The surface shrinks with them, so that one cannot scroll into empty space: with limit 5 and
// unscaled rows, the fifth ends at 250 and the surface becomes 251 high.
void TMeldeDialog::ErlaubeMeldezahl(int grenze) {
  int sichtbar = 0;
  for (int k = 1; k <= AnzahlMeldungen; ++k) {
    const bool zeigen = grenze == 0 || k == 1 || k <= grenze;
    zeilen_[k - 1].rahmen->setVisible(zeigen);
    if (zeigen) sichtbar = k;
  }
  QWidget* flaeche = ScrollBox1->widget();
  flaeche->resize(flaeche->width(), zeilen_[sichtbar - 1].rahmen->geometry().bottom() + 1);
}

void TMeldeDialog::PruefeDoppelteMeldung() { Hinweis->setVisible(HatDoppelteMeldung(Meldungen())); }

// The number stored in the slot for the event selected in row k; 0 if the row is empty or its
// index lies outside the offer.
int TMeldeDialog::GewaehlterWettkampf(int k) const {
  const int position = zeilen_[k - 1].wk->currentIndex();
  if (position <= 0 || static_cast<std::size_t>(position) >= angebot_.size()) return 0;
  return wettkaempfe_.SucheWkNrNum(angebot_[static_cast<std::size_t>(position)]);
}

// The stored form of the row's time; a field whose text is no valid time (being edited,
// or left invalid) keeps the slot's time.
std::string TMeldeDialog::Feldzeit(int k) const {
  const QLineEdit* feld = zeilen_[k - 1].zeit;
  const std::string text = AlsWin1252(feld->text());
  // The input mask marks the editing form, in which the field holds bare digits. Without a mask it
  // shows the time with separators, which have to go before it is checked.
  const FormatierteZeit zeit = ZeitFormatieren(feld->inputMask().isEmpty() ? ZeitOhneTrenner(text) : text);
  return zeit.gueltig ? Gekuerzt(ZeitPacken(zeit.text), 8) : Meldungen()[k - 1].Meldezeit;
}

void TMeldeDialog::SetzeRecord(int k) {
  const int wk = GewaehlterWettkampf(k);
  // Has to come before Feldzeit, which reads this field: an emptied row must not leave its old
  // time in the slot.
  if (wk == 0) zeilen_[k - 1].zeit->setText(Q(NullzeitAnzeige()));
  Meldung& slot = Meldungen()[k - 1];
  slot.Meldezeit = Feldzeit(k);
  slot.WkNum = static_cast<std::int16_t>(wk);
  PruefeDoppelteMeldung();
}

// The slot's time goes into the field first; SetzeRecord then reads it back and stores it with the
// new event.
void TMeldeDialog::WkGewaehlt(int k) {
  SetzeMeldeangaben(k);
  SetzeRecord(k);
}

void TMeldeDialog::ZeigeZeile(int k) {
  const QRect zeile = zeilen_[k - 1].rahmen->geometry();
  // A margin of half the row height and one more around the centre brings the whole row into view,
  // not just the focused field.
  ScrollBox1->ensureVisible(zeile.center().x(), zeile.center().y(), 0, zeile.height() / 2 + 1);
}

void TMeldeDialog::ZeitfeldBetreten(int k) {
  ZeigeZeile(k);
  QLineEdit* feld = zeilen_[k - 1].zeit;
  // A mask already set means the focus has come back to a field still being edited; its digits
  // stay as typed.
  if (!feld->inputMask().isEmpty()) return;
  // The separators are removed before the mask is set, since the mask admits digits only.
  const QString ziffern = Q(ZeitOhneTrenner(AlsWin1252(feld->text())));
  // Eight digits with hours, six without; the last one may be left out.
  feld->setInputMask(ZeitenMitStunden() ? "99999990;_" : "999990;_");
  feld->setText(ziffern);
  feld->setCursorPosition(0);
}

// Ends the editing form: checks the digits, takes off the mask and shows the time with separators.
// A valid time goes into the slot; after an invalid one the slot keeps its old time and the focus
// returns to the field.
void TMeldeDialog::ZeitfeldVerlassen(int k) {
  QLineEdit* feld = zeilen_[k - 1].zeit;
  if (feld->inputMask().isEmpty()) return;
  bool gueltig = false;
  const std::string text = ZeitMitTrenner(AlsWin1252(feld->text()), gueltig, hinweis_, HilfeDialog());
  // The mask goes before the text is set, as it would not take the separators.
  feld->setInputMask(QString());
  feld->setText(Q(text));
  if (gueltig) SetzeRecord(k);
  else QTimer::singleShot(0, feld, [feld] { feld->setFocus(); });
}

// Enter moves to the next row's event list; after row 20, or before a hidden row, to row 1.
void TMeldeDialog::NaechsteZeile(int k) {
  // With 20 rows, row 3 leads to 4 and row 20 to 20 % 20 + 1 = 1.
  int naechste = k % AnzahlMeldungen + 1;
  if (zeilen_[naechste - 1].rahmen->isHidden()) naechste = 1;
  zeilen_[naechste - 1].wk->setFocus();
}

// ---- working record ----

Meldungsliste TMeldeDialog::MeldungenAusZeilen() const {
  Meldungsliste meldungen;
  for (int k = 1; k <= AnzahlMeldungen; ++k) meldungen[k - 1] = Meldung{static_cast<std::int16_t>(GewaehlterWettkampf(k)), Feldzeit(k)};
  OrdneMeldungen(meldungen);
  return meldungen;
}

// Carries the fields into the working record, each cut to its length there. SatzNr is left as
// loaded, because the save finds the stored record by it.
void TMeldeDialog::SetzeDatenRecordEinzel() {
  einzel_.Vorname = VornameMitZusatz(Trimme(AlsWin1252(Namenzusatz->text())), AlsWin1252(Vorname->text()));
  einzel_.Familienname = Gekuerzt(AlsWin1252(Familienname->text()), 25);
  einzel_.Jahrgang = Gekuerzt(AlsWin1252(Jahrgang->text()), 4);
  einzel_.Geschlecht = Geschlecht->currentIndex() == 0 ? 'M' : 'W';
  einzel_.WkPass = Gekuerzt(AlsWin1252(WkPass->text()), 25);
  einzel_.Meldungen = MeldungenAusZeilen();
}

void TMeldeDialog::SetzeDatenRecordStaffel() {
  staffel_.StaffelNummer = static_cast<std::uint8_t>(StaffelNummer->value());
  staffel_.Altersklasse =
      Altersklasse->currentIndex() < 0 ? "????" : Gekuerzt(AlsWin1252(Altersklasse->currentText()), 20);
  const int geschlecht = Geschlecht->currentIndex();
  // The list index picks the letter, 2 giving 'X'; without a selection the letter loaded stays.
  if (geschlecht >= 0) staffel_.Geschlecht = "MWX"[geschlecht];
  staffel_.Meldungen = MeldungenAusZeilen();
}

// Has to run before DatensatzSpeichern, which compares and writes the working record and does not
// look at the input fields.
void TMeldeDialog::SetzeDatenRecord() {
  if (Staffel()) SetzeDatenRecordStaffel();
  else SetzeDatenRecordEinzel();
}

// Only a complete, open entry is saved (7 otherwise).
int TMeldeDialog::DatensatzSpeichern() {
  // The answer is No and not Cancel, so the callers carry on: an incomplete entry is dropped
  // without a question when another name is picked or the dialog closes.
  if (aktuell_ < 0 || ScrollBox1->isHidden()) return ErgebnisNein;
  if (Staffel()) {
    if (ComboAktiver->currentIndex() < 0) return ErgebnisNein;
    return DatensatzSpeichernStaffel(staffel_, texte_.Fragen, hinweis_);
  }
  return DatensatzSpeichernEinzel(einzel_, texte_.Fragen, hinweis_);
}
