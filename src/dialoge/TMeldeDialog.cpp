#include "dialoge/TMeldeDialog.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QDate>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMenu>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QStringListModel>
#include <QStyledItemDelegate>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QTimer>
#include <functional>

#include "ablage/Vereinsspeicher.h"
#include "basis/Sprache.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "basis/Zeiten.h"
#include "entries/Zeiteingabe.h"
#include "qttext/QtText.h"
#include "steuerelemente/Feldauswahl.h"
#include "steuerelemente/Hilfe.h"
#include "steuerelemente/Scalierung.h"
#include "steuerelemente/Steuerelemente.h"
#include "steuerelemente/Tippsuche.h"
#include "steuerelemente/Zeichensperre.h"

using namespace basis;
using namespace entries;

namespace dialoge {

namespace {

const struct {
  Dreisprachig Familientext{"Familienname", "Surname", "nom de famille"};
  Dreisprachig StaffelNummerText{"Staffel-Nummer", "Relay No", "Équipe-No"};
  Dreisprachig AltersklasseText{"Altersklasse", "Age cathegory", "classe de l'âge"};
  Dreisprachig VornameText{"Vorname", "First Name", "prénom"};
  Dreisprachig NamenzusatzText{"Namenzusatz", "Name prefix", "supplément au nom"};
  Dreisprachig JahrgangText{"Jahrgang", "Year", "l'année"};
  Dreisprachig GeschlechtText{"Geschlecht", "Sex", "sexe"};
  Dreisprachig LabelWk{"Wk-Nr.", "Event-No", "No de compétition"};
  Dreisprachig LabelMeldezeit{"Meldezeit", "Enter Time", "temps d'annonce"};
  Dreisprachig LabelNamenwahl{"Bitte wählen Sie einen Namen:", "Please select a name:", "Choisissez un nom s.v.p.:"};
  Dreisprachig SchalterEnde{"Ende", "End", "Fin"};
  Dreisprachig SchalterHilfe{"Hilfe", "Help", "Appui"};
  Dreisprachig SchalterLoeschen{"Löschen", "Delete", "Effacer"};
  Dreisprachig Verbergen{"nicht mehr im Verein (ausblenden)", "no longer in the club (hide)",
                         "ne fait plus partie du club (masquer)"};
  Dreisprachig Hinweis1{"\nEs existieren mehrere Meldungen zur selben Wk-Nr. !",
                        "\nThere are more entries for the same event!",
                        "\nIl existent plusieurs inscriptions pour le même numéro !"};
} Texte;

// Design coordinates (a 640 x 414 screen); Scalieren fits them to the real one.
constexpr int Zeilenhoehe = 50;
constexpr int Zeilenbreite = 584;

// The name list. Qt sizes a popup list by measuring the text of every item, the longest
// wait of the list with thousands of names. This popup is as wide as the list (a name
// wider than it is cut, as in the closed list), and every item is one line of the same
// height, so the names are kept out of the sizing.
// The caption above the remembered swimmers is shown in italics and cannot be chosen.
class Namenmodell : public steuerelemente::Tippsuchliste {
 public:
  using steuerelemente::Tippsuchliste::Tippsuchliste;
  void OhneTexte(bool ohne) { ohneTexte_ = ohne; }
  void SetzeUeberschrift(std::function<bool(int)> ist) { ueberschrift_ = std::move(ist); }
  QVariant data(const QModelIndex& index, int rolle) const override {
    if (ohneTexte_ && rolle == Qt::DisplayRole) return QString();
    if (rolle == Qt::FontRole && Ueberschrift(index)) {
      QFont kursiv;
      kursiv.setItalic(true);
      return kursiv;
    }
    return steuerelemente::Tippsuchliste::data(index, rolle);
  }
  Qt::ItemFlags flags(const QModelIndex& index) const override {
    const Qt::ItemFlags f = steuerelemente::Tippsuchliste::flags(index);
    return Ueberschrift(index) ? f & ~(Qt::ItemIsEnabled | Qt::ItemIsSelectable) : f;
  }

 private:
  bool Ueberschrift(const QModelIndex& index) const { return ueberschrift_ && ueberschrift_(index.row()); }
  bool ohneTexte_ = false;
  std::function<bool(int)> ueberschrift_;
};

class Namenwahl : public steuerelemente::Namensauswahl {
 public:
  Namenwahl(QWidget* parent, Namenmodell* modell) : steuerelemente::Namensauswahl(parent), modell_(modell) {
    setModel(modell);
    setItemDelegate(new QStyledItemDelegate(this));  // a plain list of names, as it always was
    static_cast<QListView*>(view())->setUniformItemSizes(true);
  }
  void showPopup() override {
    modell_->OhneTexte(true);
    steuerelemente::Namensauswahl::showPopup();
    modell_->OhneTexte(false);
  }

 private:
  Namenmodell* modell_;
};

QLabel* Beschriftung(QWidget* parent, const char* name, int x, int y, int b = 150) {
  return steuerelemente::Neu<QLabel>(parent, name, x, y, b, 14);
}

QLineEdit* Textfeld(QWidget* parent, const char* name, int x, int y, int b, std::size_t laenge) {
  auto* feld = steuerelemente::Neu<QLineEdit>(parent, name, x, y, b, 21);
  feld->setMaxLength(static_cast<int>(laenge));
  return feld;
}

QPushButton* Schalter(QWidget* parent, const char* name, int x) {
  auto* s = steuerelemente::Neu<QPushButton>(parent, name, x, 362, 73, 33);
  s->setAutoDefault(false);
  return s;
}

QString Zweistellig(int k) { return QString::asprintf("%02d", k); }

// A field gets the model's text only where it differs, so that nothing is repainted or
// reset for nothing.
void ZeigeText(QLineEdit* feld, const std::string& text) {
  const QString neu = qttext::AlsQString(text);
  if (feld->text() != neu) feld->setText(neu);
}

bool Beachtet(QFocusEvent* e) {
  return e->reason() != Qt::ActiveWindowFocusReason && e->reason() != Qt::PopupFocusReason;
}

}  // namespace

// basis::Hinweis named in full: the frame Hinweis of the dialog hides it.
TMeldeDialog::TMeldeDialog(const meet::Meldeordner& ordner, Hinweisfunktion hinweis, Hilfefunktion hilfe,
                           ablage::Vereinsspeicher* speicher, QWidget* parent)
    : Dauerdialog(parent),
      hinweis_([this, zeige = std::move(hinweis)](const basis::Hinweis& h) {
        const Hinweisergebnis antwort = zeige(h);
        if (isVisible()) activateWindow();
        return antwort;
      }),
      ordner_(ordner),
      hilfe_(std::move(hilfe)),
      speicher_(speicher) {
  setObjectName("TMeldeDialog");
  setFont(QFont("Arial", 8));
  setGeometry(10, 5, 620, 404);
  BaueSteuerelemente();
  LeereBildschirm();  // as it opens: the window is shown without the fields it hides at once
}

void TMeldeDialog::BaueSteuerelemente() {
  LabelNamenwahl = Beschriftung(this, "LabelNamenwahl", 12, 8, 300);
  namenModell_ = new Namenmodell(this);
  ComboAktiver = new Namenwahl(this, static_cast<Namenmodell*>(namenModell_));
  ComboAktiver->setObjectName("ComboAktiver");
  ComboAktiver->setGeometry(12, 24, 340, 21);
  connect(ComboAktiver, &QComboBox::activated, this, &TMeldeDialog::ComboAktiverChange);
  static_cast<Namenmodell*>(namenModell_)->SetzeUeberschrift([this](int zeile) {
    return modell_ && zeile >= 0 && static_cast<std::size_t>(zeile) < modell_->Namen().Anzahl() &&
           modell_->Namen()[static_cast<std::size_t>(zeile)].Ueberschrift();
  });
  // A remembered swimmer no longer in the club is hidden from the list: the Delete key or
  // the context menu in the open list.
  ComboAktiver->view()->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(ComboAktiver->view(), &QWidget::customContextMenuRequested, this, &TMeldeDialog::ZeigeNamenmenue);
  ComboAktiver->view()->installEventFilter(this);

  Bevel1 = steuerelemente::Neu<QFrame>(this, "Bevel1", 8, 52, 604, 86);
  Bevel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Familientext = Beschriftung(this, "Familientext", 16, 58);
  Familienname = Textfeld(this, "Familienname", 16, 72, 170, NamenBreite);
  VornameText = Beschriftung(this, "VornameText", 194, 58);
  Vorname = Textfeld(this, "Vorname", 194, 72, 150, NamenBreite);
  NamenzusatzText = Beschriftung(this, "NamenzusatzText", 352, 58, 100);
  Namenzusatz = Textfeld(this, "Namenzusatz", 352, 72, 100, NamenzusatzBreite);
  JahrgangText = Beschriftung(this, "JahrgangText", 16, 98);
  Jahrgang = Textfeld(this, "Jahrgang", 16, 112, 50, JahrgangBreite);
  Jahrgang->setInputMask("9999; ");
  steuerelemente::WaehleBeimBetretenAlles(Jahrgang);
  WkPassText = Beschriftung(this, "WkPassText", 194, 98);
  WkPass = Textfeld(this, "WkPass", 194, 112, 150, NamenBreite);
  GeschlechtText = Beschriftung(this, "GeschlechtText", 460, 58, 140);
  Geschlecht = steuerelemente::Neu<QComboBox>(this, "Geschlecht", 460, 72, 140, 21);
  steuerelemente::SucheOhneFuehrendeLeerzeichen(Geschlecht);
  StaffelNummerText = Beschriftung(this, "StaffelNummerText", 16, 58);
  StaffelNummer = steuerelemente::Neu<QSpinBox>(this, "StaffelNummer", 16, 72, 50, 21);
  StaffelNummer->setRange(KleinsteStaffelNummer, GroessteStaffelNummer);
  AltersklasseText = Beschriftung(this, "AltersklasseText", 194, 58, 250);
  Altersklasse = steuerelemente::Neu<QComboBox>(this, "Altersklasse", 194, 72, 250, 21);

  for (QLineEdit* feld : {Familienname, Vorname, Namenzusatz, WkPass}) {
    steuerelemente::SperreUngeeigneteZeichen(feld, steuerelemente::Feldinhalt::Meldedatei, hinweis_,
                                             [this] { return sprache_; });
    steuerelemente::WaehlePlatzhalterBeimBetreten(feld, steuerelemente::NurFragezeichen);
  }
  for (QWidget* w : std::initializer_list<QWidget*>{Familienname, Vorname, Namenzusatz, Jahrgang})
    w->installEventFilter(this);
  connect(Geschlecht, &QComboBox::activated, this, &TMeldeDialog::ZeigeScrollBox);
  connect(Altersklasse, &QComboBox::activated, this, &TMeldeDialog::ZeigeScrollBox);

  // Two lines each, for the longer French captions above the narrow columns.
  LabelWk = steuerelemente::Neu<QLabel>(this, "LabelWk", 38, 139, 66, 26);
  LabelMeldezeit = steuerelemente::Neu<QLabel>(this, "LabelMeldezeit", 106, 139, 84, 26);
  // Where the meet says so, the window and course of a qualifying time, above the rows'
  // descriptions that name the qualifying times.
  LabelNachweis = steuerelemente::Neu<QLabel>(this, "LabelNachweis", 198, 139, 410, 26);
  for (QLabel* l : {LabelWk, LabelMeldezeit, LabelNachweis}) {
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignBottom);
  }
  ScrollBox1 = steuerelemente::Neu<QScrollArea>(this, "ScrollBox1", 8, 166, 604, 190);
  ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  ScrollBox1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  ScrollBox1->setFocusPolicy(Qt::NoFocus);  // the rows inside take the focus

  // No style sheets here: they would keep the fonts from following the scaling.
  Hinweis = steuerelemente::Neu<QFrame>(this, "Hinweis", 8, 360, 300, 38);
  QPalette rot = Hinweis->palette();
  for (auto rolle : {QPalette::Window, QPalette::Base}) rot.setColor(rolle, QColor(208, 0, 0));
  rot.setColor(QPalette::Text, Qt::white);
  Hinweis->setPalette(rot);
  Hinweis->setAutoFillBackground(true);
  Hinweis1 = steuerelemente::Neu<QTextEdit>(Hinweis, "Hinweis1", 2, 2, 296, 34);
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
  steuerelemente::VerbindeHilfe(SchalterHilfe, hilfe_, [this] { return std::string(modell_ ? modell_->Hilfethema() : ""); });
  connect(SchalterLoeschen, &QPushButton::clicked, this, &TMeldeDialog::SchalterLoeschenClick);
  connect(SchalterOK, &QPushButton::clicked, this, &TMeldeDialog::SchalterOKClick);
  connect(SchalterEnde, &QPushButton::clicked, this, &TMeldeDialog::SchliesseNachFormClose);
}

// Built by Scalieren once the dialog's font is scaled (a dialog shown unscaled builds them
// as it opens), in their place, so that they are born with the font they keep (a font
// arriving later makes every event list rebuild its popup).
void TMeldeDialog::BaueZeilen(bool skalieren) {
  const auto mass = [skalieren](int wert) { return skalieren ? steuerelemente::Gerundet(wert) : wert; };
  auto* flaeche = new QWidget;
  flaeche->setObjectName("ScrollFlaeche");
  ScrollBox1->setWidget(flaeche);
  flaeche->setGeometry(0, 0, mass(Zeilenbreite), mass(Zeilenhoehe * AnzahlMeldungen + 1));
  Bevel00 = steuerelemente::Neu<QFrame>(flaeche, "Bevel00", 0, 0, Zeilenbreite, 1);
  Bevel00->hide();
  wkModell_ = new steuerelemente::Tippsuchliste(this);
  for (int i = 0; i < AnzahlMeldungen; ++i) {
    const QString nr = Zweistellig(i + 1);
    Zeile& z = zeilen_[i];
    z.rahmen = steuerelemente::Neu<QWidget>(flaeche, qPrintable("Zeile" + nr), 0, 1 + i * Zeilenhoehe, Zeilenbreite, Zeilenhoehe);
    z.label = steuerelemente::Neu<QLabel>(z.rahmen, qPrintable("Label" + nr), 4, 6, 24, 14);
    z.label->setText(QString::number(i + 1) + ".");
    z.wk = steuerelemente::Neu<steuerelemente::Nummernauswahl>(z.rahmen, qPrintable("ComboWk" + nr), 30, 3, 62, 21);
    z.wk->setModel(wkModell_);
    z.zeit = steuerelemente::Neu<QLineEdit>(z.rahmen, qPrintable("MaskEdit" + nr), 98, 3, 84, 21);
    z.zeit->setProperty("verfehlt", false);
    steuerelemente::WaehleBeimBetretenAlles(z.zeit);
    z.memo = steuerelemente::Neu<steuerelemente::Angabenfeld>(z.rahmen, qPrintable("Memo" + nr), 190, 1, 390, 46);
    z.bevel = steuerelemente::Neu<QFrame>(z.rahmen, qPrintable("Bevel" + nr), 0, Zeilenhoehe - 1, Zeilenbreite, 1);
    z.bevel->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    for (QWidget* w : std::initializer_list<QWidget*>{z.wk, z.zeit}) {
      w->setProperty("zeile", i + 1);
      w->installEventFilter(this);
    }
    connect(z.wk, &QComboBox::activated, this, [this, i] { WkGewaehlt(i + 1); });
  }
  if (skalieren) steuerelemente::ScaliereSteuerelemente(flaeche);
  // A missed qualifying time in red, which the row's description says in words as well.
  verfehlt_ = zeilen_[0].zeit->palette();
  verfehlt_.setColor(QPalette::Base, QColor(255, 200, 200));
  verfehlt_.setColor(QPalette::Text, QColor(160, 0, 0));
}

void TMeldeDialog::Scalieren() {
  steuerelemente::Scalieren(this);
  if (!zeilen_[0].rahmen) BaueZeilen(true);
  SetzeTabulatoren();
}

// One column for the admitted years and the fee: the sex word and the date stand
// before it, the year text (after two tabs) and the fee (after one) start at it.
// The rows share the dialog's font: measured once.
void TMeldeDialog::SetzeTabulatoren() {
  const qreal spalte = zeilen_[0].memo->fontMetrics().horizontalAdvance("00.00.0000, 00   ");
  for (Zeile& z : zeilen_) z.memo->SetzeTabulatoren({spalte, spalte + 1});
}

void TMeldeDialog::SetzeModus(Modus modus) { modus_ = modus; }

// The first reading of the entries costs more than the later ones (the files into the
// system's cache, memory the records take for the first time): they are read once here
// and let go; the swimmers the club's store remembers are read into its memory. What
// cannot be read now is said when the dialog opens.
void TMeldeDialog::Vorwaermen() {
  Dauerdialog::Vorwaermen();
  if (speicher_ && !Staffel()) speicher_->Vorwaermen(ordner_);
  try {
    Meldeerfassung::Oeffne(ordner_, modus_, sprache_, QDate::currentDate().year(), hinweis_);
  } catch (const std::exception&) {
  }
}

// The texts of the language; no language chosen yet leaves them as they are.
void TMeldeDialog::SetzeSprache(Sprache s) {
  sprache_ = s;
  if (!BekannteSprache(s)) return;
  const auto t = [s](const Dreisprachig& text) { return qttext::AusUtf8(text.In(s)); };
  // before the window is shown, so that the window manager does not draw its frame twice
  setWindowTitle(qttext::AlsQString(Meldeerfassung::Titel(modus_, s)));
  Familientext->setText(t(Texte.Familientext));
  StaffelNummerText->setText(t(Texte.StaffelNummerText));
  AltersklasseText->setText(t(Texte.AltersklasseText));
  VornameText->setText(t(Texte.VornameText));
  NamenzusatzText->setText(t(Texte.NamenzusatzText));
  JahrgangText->setText(t(Texte.JahrgangText));
  GeschlechtText->setText(t(Texte.GeschlechtText));
  WkPassText->setText("ID");
  LabelWk->setText(t(Texte.LabelWk));
  LabelMeldezeit->setText(t(Texte.LabelMeldezeit));
  LabelNamenwahl->setText(t(Texte.LabelNamenwahl));
  SchalterEnde->setText(t(Texte.SchalterEnde));
  SchalterHilfe->setText(t(Texte.SchalterHilfe));
  SchalterLoeschen->setText(t(Texte.SchalterLoeschen));
  SchalterOK->setText("OK");

  Hinweis1->setPlainText(t(Texte.Hinweis1));
  QTextCursor alles(Hinweis1->document());
  alles.select(QTextCursor::Document);
  QTextBlockFormat mittig;
  mittig.setAlignment(Qt::AlignHCenter);
  alles.mergeBlockFormat(mittig);
}

// ---- opening, name list, person data ----

TMeldeDialog::~TMeldeDialog() = default;

void TMeldeDialog::showEvent(QShowEvent* event) {
  if (!zeilen_[0].rahmen) BaueZeilen(false);
  QDialog::showEvent(event);
}

// The entries are opened once the window is on its way: the window system maps it while
// the files are read, and its first picture shows them. Files that cannot be read leave
// no dialog behind the message that says so.
void TMeldeDialog::setVisible(bool sichtbar) {
  QDialog::setVisible(sichtbar);
  if (!sichtbar || modell_) return;
  try {
    FormActivate();
  } catch (...) {
    QDialog::setVisible(false);
    throw;
  }
}

// Every opening starts afresh: the files read anew and no time field left in its editing
// field left in its editing form.
void TMeldeDialog::FormActivate() {
  modell_ = Meldeerfassung::Oeffne(ordner_, modus_, sprache_, QDate::currentDate().year(), hinweis_,
                                   speicher_ && !Staffel() ? speicher_->FuerSchwimmer(ordner_, sprache_) : nullptr);
  LabelNachweis->setText(qttext::AlsQString(modell_->Nachweistext()));
  for (Zeile& z : zeilen_) z.zeit->setInputMask(QString());
  Geschlecht->clear();
  for (const std::string& geschlecht : modell_->Geschlechter()) Geschlecht->addItem(qttext::AlsQString(geschlecht));
  Altersklasse->clear();
  for (const std::string& klasse : modell_->Altersklassen()) Altersklasse->addItem(qttext::AlsQString(klasse));
  ErlaubeMeldezahl(modell_->Zeilengrenze());
  SetzeTabfolge();
  FuelleComboAktiver();
  ZurueckZurNamenwahl();
}

// The order of the screen: the name list, the person data line by line, the rows, the
// buttons from left to right.
void TMeldeDialog::SetzeTabfolge() {
  std::vector<QWidget*> folge{ComboAktiver};
  if (Staffel()) folge.insert(folge.end(), {StaffelNummer, Altersklasse, Geschlecht});
  else folge.insert(folge.end(), {Familienname, Vorname, Namenzusatz, Geschlecht, Jahrgang, WkPass});
  for (const Zeile& z : zeilen_) folge.insert(folge.end(), {z.wk, z.zeit});
  folge.insert(folge.end(), {SchalterHilfe, SchalterLoeschen, SchalterOK, SchalterEnde});
  steuerelemente::Tabfolge(folge);
}

// Nothing open; the focus goes to the name list before the person data are hidden, so
// that no field is left with an entry open.
void TMeldeDialog::ZurueckZurNamenwahl() {
  modell_->Schliesse();
  ComboAktiver->setCurrentIndex(-1);
  ComboAktiver->setFocus();
  LeereBildschirm();
}

void TMeldeDialog::FuelleComboAktiver() {
  const Namenliste& namen = modell_->Namen();
  QStringList liste;
  liste.reserve(static_cast<qsizetype>(namen.Anzahl()));
  for (std::size_t i = 0; i < namen.Anzahl(); ++i) liste << qttext::AlsQString(namen[i].Text);
  namenModell_->setStringList(liste);
}

void TMeldeDialog::VerbergeGemerkten(int position) {
  if (position < 0) return;
  if (const std::optional<Namenliste::Aenderung> weg = modell_->VerbergeGemerkten(static_cast<std::size_t>(position)))
    FolgeNamenliste(*weg);
}

void TMeldeDialog::ZeigeNamenmenue(const QPoint& ort) {
  const QModelIndex eintrag = ComboAktiver->view()->indexAt(ort);
  if (!modell_ || !eintrag.isValid() || modell_->Namen()[static_cast<std::size_t>(eintrag.row())].Gemerkt == 0) return;
  QMenu menue(ComboAktiver->view());
  menue.addAction(qttext::AusUtf8(Texte.Verbergen.In(sprache_)), this, [this, eintrag] { VerbergeGemerkten(eintrag.row()); });
  menue.exec(ComboAktiver->view()->viewport()->mapToGlobal(ort));
}

// The one item that moved when a record was written.
void TMeldeDialog::FolgeNamenliste(const Namenliste::Aenderung& aenderung) {
  if (aenderung.entfernt >= 0) namenModell_->removeRows(aenderung.entfernt, 1);
  if (aenderung.eingefuegt >= 0) {
    namenModell_->insertRows(aenderung.eingefuegt, 1);
    namenModell_->setData(namenModell_->index(aenderung.eingefuegt),
                          qttext::AlsQString(modell_->Namen()[static_cast<std::size_t>(aenderung.eingefuegt)].Text));
  }
}

void TMeldeDialog::WaehleSatz(int satzNr) { ComboAktiver->setCurrentIndex(modell_->Namen().Position(satzNr)); }

// The item of a record, or of a remembered swimmer.
void TMeldeDialog::WaehleEintrag(const Nameneintrag& eintrag) {
  if (eintrag.Gemerkt == 0) return WaehleSatz(eintrag.SatzNr);
  ComboAktiver->setCurrentIndex(modell_->Namen().PositionGemerkt(eintrag.Gemerkt));
}

// The item of the entry open: a remembered swimmer's until the entry is saved.
void TMeldeDialog::WaehleOffenen() {
  if (offen_.Gemerkt && modell_->Satznummer() == 0) WaehleEintrag(offen_);
  else WaehleSatz(modell_->Satznummer());
}

void TMeldeDialog::ComboAktiverChange(int position) {
  if (position < 0 || static_cast<std::size_t>(position) >= modell_->Namen().Anzahl()) return;
  const Nameneintrag gewaehlt = modell_->Namen()[static_cast<std::size_t>(position)];
  if (gewaehlt.Ueberschrift()) {
    if (Offen()) WaehleOffenen();
    else ComboAktiver->setCurrentIndex(-1);
    return;
  }
  if (Offen() && DatensatzSpeichern() == ErgebnisAbbruch) {
    WaehleOffenen();
    return;
  }
  offen_ = gewaehlt;
  // The entry area stays as it is until ZeigeScrollBox decides: shown from one complete
  // entry to the next, it repaints only what changed. Every name opens at row 1.
  WaehleEintrag(gewaehlt);
  ScrollBox1->verticalScrollBar()->setValue(0);
  ZeigePersonendaten(true);
  ZeigeAngaben(gewaehlt.Gemerkt ? modell_->LadeGemerkten(gewaehlt.Gemerkt) : modell_->Lade(gewaehlt.SatzNr));
  ZeigeScrollBox();
  steuerelemente::SetzeFokusMitAuswahl(Staffel() ? static_cast<QWidget*>(StaffelNummer) : Familienname);
}

Personenangaben TMeldeDialog::Angaben() const {
  Personenangaben a;
  a.Familienname = qttext::AlsWin1252(Familienname->text());
  a.Vorname = qttext::AlsWin1252(Vorname->text());
  a.Namenzusatz = qttext::AlsWin1252(Namenzusatz->text());
  a.Jahrgang = qttext::AlsWin1252(Jahrgang->text());
  a.WkPass = qttext::AlsWin1252(WkPass->text());
  a.StaffelNummer = StaffelNummer->value();
  a.Altersklasse = Altersklasse->currentIndex();
  a.Geschlecht = Geschlecht->currentIndex();
  return a;
}

// A time still in its field's editing form counts as left first.
Personenangaben TMeldeDialog::AngabenZumSpeichern() {
  if (Offen()) UebernimmZeitImFeld();
  return Angaben();
}

void TMeldeDialog::ZeigeAngaben(const Personenangaben& a) {
  ZeigeText(Familienname, a.Familienname);
  ZeigeText(Vorname, a.Vorname);
  ZeigeText(Namenzusatz, a.Namenzusatz);
  ZeigeText(Jahrgang, a.Jahrgang);
  ZeigeText(WkPass, a.WkPass);
  StaffelNummer->setValue(a.StaffelNummer);
  Altersklasse->setCurrentIndex(a.Altersklasse);
  Geschlecht->setCurrentIndex(a.Geschlecht);
}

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

void TMeldeDialog::ZeigeEingabebereich(bool zeigen) {
  for (QWidget* w : std::initializer_list<QWidget*>{LabelWk, LabelMeldezeit, ScrollBox1, SchalterOK, SchalterLoeschen})
    w->setVisible(zeigen);
  LabelNachweis->setVisible(zeigen && modell_ && !modell_->Nachweistext().empty());
  PruefeDoppelteMeldung();
}

void TMeldeDialog::LeereBildschirm() {
  ZeigePersonendaten(false);
  ZeigeEingabebereich(false);
}

// The entry area follows the person data; the rows are built anew only when what decides
// the offer has changed.
void TMeldeDialog::ZeigeScrollBox() {
  if (!Offen()) return;
  const Personenangaben angaben = Angaben();
  ZeigeEingabebereich(modell_->Vollstaendig(angaben));
  if (modell_->Aktualisiere(angaben)) ZeigeZeilen();
}

void TMeldeDialog::VornameExit() {
  if (!Offen()) return;
  ZeigeText(Vorname, modell_->VornameVerlassen(Angaben()).Vorname);
  ZeigeScrollBox();
}

void TMeldeDialog::JahrgangExit() {
  if (!Offen()) return;
  if (!modell_->PruefeJahrgang(qttext::AlsWin1252(Jahrgang->text()))) {
    QTimer::singleShot(0, Jahrgang, [this] { Jahrgang->setFocus(); });
    return;
  }
  ZeigeScrollBox();
}

void TMeldeDialog::NamenzusatzExit() {
  if (!Offen()) return;
  const Personenangaben angaben = modell_->NamenzusatzVerlassen(Angaben());
  ZeigeText(Namenzusatz, angaben.Namenzusatz);
  ZeigeText(Vorname, angaben.Vorname);
}

// ---- buttons and closing ----

// The open entry left and saved as the user answers; the name list follows.
int TMeldeDialog::DatensatzSpeichern() {
  const Meldeerfassung::Verlassen verlassen = modell_->Verlasse(AngabenZumSpeichern());
  FolgeNamenliste(verlassen.Namen);
  return verlassen.Ergebnis;
}

void TMeldeDialog::SchalterOKClick() {
  if (DatensatzSpeichern() == ErgebnisAbbruch) return;
  ZurueckZurNamenwahl();
}

void TMeldeDialog::SchalterLoeschenClick() {
  QApplication::beep();
  const std::optional<Namenliste::Aenderung> geloescht = modell_->Loesche();
  if (!geloescht) return;
  FolgeNamenliste(*geloescht);
  ZurueckZurNamenwahl();
}

bool TMeldeDialog::FormClose() {
  if (!modell_) return true;
  return modell_->Beende(AngabenZumSpeichern()) != ErgebnisAbbruch;
}

// Closed, the dialog holds nothing open: the next showing opens the files anew.
void TMeldeDialog::SchliesseNachFormClose() {
  if (!FormClose()) return;
  done(QDialog::Accepted);
  modell_.reset();
}

void TMeldeDialog::reject() { SchliesseNachFormClose(); }

void TMeldeDialog::closeEvent(QCloseEvent* event) {
  event->ignore();
  SchliesseNachFormClose();
}

// Escape is the delete button's key while it is shown, and nothing otherwise.
void TMeldeDialog::keyPressEvent(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    if (SchalterLoeschen->isVisible()) SchalterLoeschen->click();
    return;
  }
  QDialog::keyPressEvent(event);
}

bool TMeldeDialog::eventFilter(QObject* objekt, QEvent* event) {
  if (objekt == ComboAktiver->view() && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete && modell_) {
    VerbergeGemerkten(ComboAktiver->view()->currentIndex().row());
    return true;
  }
  const int k = objekt->property("zeile").toInt();
  // A time field is in its editing form whenever it has the focus, also when the focus
  // comes back with its window (after an invalid time the help window may be in front).
  if (event->type() == QEvent::FocusIn && k > 0 && objekt == zeilen_[k - 1].zeit) {
    ZeitfeldBetreten(k);
  } else if (event->type() == QEvent::FocusIn && Beachtet(static_cast<QFocusEvent*>(event))) {
    if (k > 0) RolleZuZeile(k);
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
      return true;
    }
  }
  return QDialog::eventFilter(objekt, event);
}

// ---- entry rows ----

// The rows as the model has them; a widget is touched only where its content changed.
void TMeldeDialog::ZeigeZeilen() {
  if (modell_->Angebot() != wkGezeigt_) {
    wkGezeigt_ = modell_->Angebot();
    QStringList liste;
    for (const std::string& eintrag : wkGezeigt_) liste << qttext::AlsQString(eintrag);
    wkModell_->setStringList(liste);
  }
  for (int k = 1; k <= AnzahlMeldungen; ++k) ZeigeZeile(k);
  PruefeDoppelteMeldung();
}

void TMeldeDialog::ZeigeZeile(int k) {
  Zeile& z = zeilen_[k - 1];
  const Zeilenstand& stand = modell_->Zeile(k);
  if (z.wk->currentIndex() != stand.Auswahl) z.wk->setCurrentIndex(stand.Auswahl);
  z.memo->SetzeText(qttext::AlsQString(entries::Zeilenangaben(stand)));
  ZeigeText(z.zeit, stand.Zeit);
  MarkiereZeit(z.zeit, stand.Verfehlt, z.memo->Text().section('\n', 0, 0).section('\t', -1));
  z.zeit->setVisible(stand.Auswahl > 0);
}

// The colour changes only where the mark does; the mark's words are the field's tool tip.
void TMeldeDialog::MarkiereZeit(QLineEdit* feld, bool verfehlt, const QString& hinweis) {
  feld->setToolTip(verfehlt ? hinweis : QString());
  if (feld->property("verfehlt").toBool() == verfehlt) return;
  feld->setProperty("verfehlt", verfehlt);
  feld->setPalette(verfehlt ? verfehlt_ : QPalette());
}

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

// The red note, while the rows are shown.
void TMeldeDialog::PruefeDoppelteMeldung() {
  Hinweis->setVisible(Offen() && ScrollBox1->isVisibleTo(this) && modell_->DoppelteMeldung());
}

void TMeldeDialog::WkGewaehlt(int k) {
  modell_->WaehleWettkampf(k, zeilen_[k - 1].wk->currentIndex());
  ZeigeZeile(k);
  PruefeDoppelteMeldung();
}

void TMeldeDialog::RolleZuZeile(int k) {
  const QRect zeile = zeilen_[k - 1].rahmen->geometry();
  ScrollBox1->ensureVisible(zeile.center().x(), zeile.center().y(), 0, zeile.height() / 2 + 1);
}

void TMeldeDialog::ZeitfeldBetreten(int k) {
  RolleZuZeile(k);
  QLineEdit* feld = zeilen_[k - 1].zeit;
  if (!feld->inputMask().isEmpty()) return;
  const QString ziffern = qttext::AlsQString(ZeitOhneTrenner(qttext::AlsWin1252(feld->text()), ordner_.ZeitMitStunden()));
  feld->setInputMask(ordner_.ZeitMitStunden() ? "99999990;_" : "999990;_");
  feld->setText(ziffern);
  feld->setCursorPosition(0);
}

void TMeldeDialog::ZeitfeldVerlassen(int k) {
  QLineEdit* feld = zeilen_[k - 1].zeit;
  if (feld->inputMask().isEmpty()) return;
  bool gueltig = false;
  const std::string text =
      ZeitMitTrenner(qttext::AlsWin1252(feld->text()), ordner_.ZeitMitStunden(), gueltig, sprache_, hinweis_, hilfe_);
  feld->setInputMask(QString());
  feld->setText(qttext::AlsQString(text));
  if (gueltig) {
    modell_->SetzeZeit(k, text);
    ZeigeZeile(k);
    PruefeDoppelteMeldung();
  } else {
    QTimer::singleShot(0, feld, [feld] { feld->setFocus(); });
  }
}

// A time still being typed when the entry is left counts as typed, when it is a time.
void TMeldeDialog::UebernimmZeitImFeld() {
  for (int k = 1; k <= AnzahlMeldungen; ++k) {
    const QLineEdit* feld = zeilen_[k - 1].zeit;
    if (feld->inputMask().isEmpty()) continue;
    const FormatierteZeit zeit = ZeitFormatieren(qttext::AlsWin1252(feld->text()), ordner_.ZeitMitStunden());
    if (zeit.gueltig) modell_->SetzeZeit(k, zeit.text);
  }
}

// Enter moves to the next row's event list; after row 20, or before a hidden row, to row 1.
void TMeldeDialog::NaechsteZeile(int k) {
  int naechste = k % AnzahlMeldungen + 1;
  if (zeilen_[naechste - 1].rahmen->isHidden()) naechste = 1;
  zeilen_[naechste - 1].wk->setFocus();
}

}  // namespace dialoge
