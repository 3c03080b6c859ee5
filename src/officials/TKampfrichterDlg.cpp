/*
 * Shows the officials dialog and moves data between its widgets and the officials' records.
 * Scalieren supplies texts and names, the first showing fills the sections list, and picking a
 * name loads that official into the edit area. Changes set geaendert_, which makes the next pick
 * or the closing of the dialog save first. position_ is the place in the file, while
 * gemerkterEintrag_ is the place in the sorted names list, to which the box returns when saving is
 * refused.
 */
#include "officials/TKampfrichterDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>

#include "basis/Win1252.h"
#include "druck/QtText.h"
#include "meet/Anwendung.h"
#include "meet/Wettkampf.h"
#include "officials/Kampfrichter.h"
#include "officials/TTabListBox.h"
#include "shell/Feldauswahl.h"
#include "shell/Hilfe.h"
#include "shell/Scalierung.h"
#include "shell/Steuerelemente.h"
#include "shell/Tippsuche.h"
#include "shell/Zeichensperre.h"

using namespace basis;

namespace officials {

namespace {

// The three tables below fill this by position, so a new text must go to the same place in each of
// them.
struct Dialogtexte {
  const char* Titel;
  const char* Angaben;
  const char* Name;
  const char* Lizenz;
  const char* Einsaetze;
  const char* Abschnitte;
  const char* Loeschen;
  const char* Hinweis;
  const char* Ende;
  const char* Hilfe;
  // In the order of licence groups 1 to 4: the index in ComboGruppe is the group less 1.
  std::array<const char*, 4> Gruppen;
};

const Dialogtexte Deutsch{
    " Kampfrichter ", " Angaben ", "Name", "Lizenz", "mögliche Einsätze", "0 von 0 Abschnitt(en) ausgewählt",
    "Löschen", "Zum Speichern\neinen neuen Kampfrichter wählen\noder Ende drücken !", "Ende", "Hilfe",
    {"Gruppe 1 (Zeitnehmer, Zielrichter, Wenderichter)", "Gruppe 2 (Schwimmrichter, Starter, Startordner)",
     "Gruppe 3 (Auswerter, Protokollführer)", "Gruppe 4 (Schiedsrichter)"}};

const Dialogtexte Englisch{
    " Officials ", " Information ", "Name", "Licence", "Possible applications", "0 of 0 section(s) selected",
    "Delete", "To safe the official,\nplease press the choose key\nor end key!", "End", "Help",
    {"group 1 (Time Keeper, Finish line judge, Turn judge)", "group 2 (Swimming judge, Starter, Start controller)",
     "group 3 (Plotter, Record Keeper)", "group 4 (Arbitrator)"}};

const Dialogtexte Franzoesisch{
    " Arbitres ", " Identité ", "nom", "licence", "Possibilté de remplacement", "0 sur 0 section(s) choisi(s)",
    "Effacer", "Pour valider,\nveuillez indiquer un nouvel officiel\nou appuyer sur fin !", "Fin", "Appui",
    {"groupe 1 (Chronometreur, Juge d'arrivée, Juge de Virage)", "groupe 2 (Juge de nage, Starter, Contrôlle de Depart)",
     "groupe 3 (Plot de départ, Responsable du protocole)", "groupe 4 (Juge arbitre)"}};

// Looked up at each call, so SetzeSprache picks up a language changed in the meantime.
const Dialogtexte& Texte() { return NachSprache(meet::Anwendung().Sprache, Deutsch, Englisch, Franzoesisch); }

}  // namespace

// Builds the widgets at their unscaled size and without texts; Scalieren has to follow before the
// dialog is of use.
TKampfrichterDlg::TKampfrichterDlg(Hinweisfunktion hinweis, QWidget* parent)
    : QDialog(parent), hinweis_(std::move(hinweis)) {
  setObjectName("KampfrichterDlg");
  setFont(QFont("Arial", 8));
  resize(460, 334);
  BaueSteuerelemente();
}

void TKampfrichterDlg::BaueSteuerelemente() {
  GruppeKampfrichter = shell::Neu<QGroupBox>(this, "GruppeKampfrichter", 8, 4, 444, 54);
  ComboKampfrichter = shell::Neu<shell::Namensauswahl>(GruppeKampfrichter, "ComboKampfrichter", 12, 22, 420, 22);
  ComboKampfrichter->setMaxVisibleItems(16);

  GruppeAngaben = shell::Neu<QGroupBox>(this, "GruppeAngaben", 8, 62, 444, 208);
  Label1 = shell::Neu<QLabel>(GruppeAngaben, "Label1", 12, 26, 84, 16);
  EditName = shell::Neu<QLineEdit>(GruppeAngaben, "EditName", 100, 22, 220, 22);
  // The record's name field holds 30 characters, so a longer name can't be typed in the first
  // place.
  EditName->setMaxLength(KampfrichterDatensatz::NameBreite);
  Label2 = shell::Neu<QLabel>(GruppeAngaben, "Label2", 12, 56, 84, 16);
  ComboGruppe = shell::Neu<QComboBox>(GruppeAngaben, "ComboGruppe", 100, 52, 332, 22);
  Label3 = shell::Neu<QLabel>(GruppeAngaben, "Label3", 12, 84, 84, 44);
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Einsaetze = shell::Neu<TTabListBox>(GruppeAngaben, "Einsaetze", 100, 82, 220, 116);
  // A click switches a single line on or off and leaves the others chosen.
  Einsaetze->setSelectionMode(QAbstractItemView::MultiSelection);
  // A starting value; FormActivate replaces it with the stop worked out from the scale.
  Einsaetze->SetzeTabvalues("70");
  AbschnittLabel = shell::Neu<QLabel>(GruppeAngaben, "AbschnittLabel", 330, 82, 108, 44);
  AbschnittLabel->setWordWrap(true);
  AbschnittLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SchalterLoeschen = shell::Neu<QPushButton>(GruppeAngaben, "SchalterLoeschen", 330, 165, 102, 33);
  // Hidden until a name is picked, since there is no official to edit before that.
  GruppeAngaben->hide();

  PanelHinweis = shell::Neu<QFrame>(this, "PanelHinweis", 8, 276, 276, 52);
  PanelHinweis->setFrameShape(QFrame::Panel);
  PanelHinweis->setFrameShadow(QFrame::Sunken);
  // Without this a child widget shows its parent's background, and the red would not appear.
  PanelHinweis->setAutoFillBackground(true);
  QPalette rot = PanelHinweis->palette();
  rot.setColor(QPalette::Window, Qt::red);
  rot.setColor(QPalette::WindowText, Qt::yellow);
  PanelHinweis->setPalette(rot);
  MemoHinweis = shell::Neu<QLabel>(PanelHinweis, "MemoHinweis", 4, 4, 268, 44);
  QFont fett = font();
  fett.setBold(true);
  MemoHinweis->setFont(fett);
  MemoHinweis->setAlignment(Qt::AlignCenter);
  PanelHinweis->hide();

  SchalterOK = shell::Neu<QPushButton>(this, "SchalterOK", 292, 286, 76, 33);
  HelpBtn = shell::Neu<QPushButton>(this, "HelpBtn", 376, 286, 76, 33);
  // Push buttons in a QDialog are auto-default otherwise, and Enter in the name field would press
  // one of them, closing the dialog or deleting the official.
  SchalterOK->setAutoDefault(false);
  HelpBtn->setAutoDefault(false);
  SchalterLoeschen->setAutoDefault(false);

  // activated comes from the user's choice alone, so the setCurrentIndex calls in this class don't
  // start another load or save.
  connect(ComboKampfrichter, &QComboBox::activated, this, &TKampfrichterDlg::ComboKampfrichterChange);
  shell::SperreUngeeigneteZeichen(EditName, shell::Feldinhalt::Meldedatei, hinweis_);
  shell::WaehlePlatzhalterBeimBetreten(EditName, [](const QString& text) { return IstNeuerName(druck::AlsWin1252(text)); });
  // textEdited, unlike textChanged, stays silent on setText, so loading a name doesn't count as a
  // change.
  connect(EditName, &QLineEdit::textEdited, this, &TKampfrichterDlg::AngabenChanged);
  connect(ComboGruppe, &QComboBox::activated, this, &TKampfrichterDlg::AngabenChanged);
  // This signal also comes when code selects lines. Loading an official therefore runs into
  // AngabenChanged, and SetzeKampfrichterAngaben has to reset geaendert_ at its end.
  connect(Einsaetze, &QListWidget::itemSelectionChanged, this, &TKampfrichterDlg::AngabenChanged);
  connect(SchalterLoeschen, &QPushButton::clicked, this, &TKampfrichterDlg::SchalterLoeschenClick);
  // accept ends in done(), where unsaved changes are dealt with.
  connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
  shell::VerbindeHilfe(HelpBtn, [] { return "Kampfrichter"; });
}

void TKampfrichterDlg::Scalieren() {
  shell::Scalieren(this);
  SetzeSprache();
  SetzeComboKampfrichter();
}

void TKampfrichterDlg::SetzeSprache() {
  const char sprache = meet::Anwendung().Sprache;
  // With any other language letter the widgets keep the texts they have.
  if (sprache != 'D' && sprache != 'E' && sprache != 'F') return;
  const Dialogtexte& t = Texte();
  setWindowTitle(druck::AusUtf8(t.Titel));
  GruppeKampfrichter->setTitle(druck::AusUtf8(t.Titel));
  GruppeAngaben->setTitle(druck::AusUtf8(t.Angaben));
  Label1->setText(druck::AusUtf8(t.Name));
  Label2->setText(druck::AusUtf8(t.Lizenz));
  Label3->setText(druck::AusUtf8(t.Einsaetze));
  AbschnittLabel->setText(druck::AusUtf8(t.Abschnitte));
  SchalterLoeschen->setText(druck::AusUtf8(t.Loeschen));
  MemoHinweis->setText(druck::AusUtf8(t.Hinweis));
  SchalterOK->setText(druck::AusUtf8(t.Ende));
  HelpBtn->setText(druck::AusUtf8(t.Hilfe));
  // clear() loses the chosen group, so its index is kept and set again. On the first call there is
  // none (-1), and group 1 is chosen.
  const int gruppe = ComboGruppe->currentIndex();
  ComboGruppe->clear();
  for (const char* g : t.Gruppen) ComboGruppe->addItem(druck::AusUtf8(g));
  ComboGruppe->setCurrentIndex(std::max(gruppe, 0));
}

// Reads the officials from the file each time and leaves the box without a choice, so each caller
// that needs one must set the index afterwards.
void TKampfrichterDlg::SetzeComboKampfrichter() {
  ComboKampfrichter->clear();
  ComboKampfrichter->addItem(druck::AlsQString(NeuerEintrag(meet::Anwendung().Sprache)));
  for (const std::string& name : KampfrichterNamen(LiesKampfrichter())) ComboKampfrichter->addItem(druck::AlsQString(name));
  ComboKampfrichter->setCurrentIndex(-1);  // nothing picked until the caller says so
}

// The sections are read before the window first shows: a file that cannot be read leaves
// the dialog closed, and the error goes to the caller.
void TKampfrichterDlg::setVisible(bool sichtbar) {
  // The flag is set after FormActivate has returned: if reading throws, the next attempt to show
  // the dialog reads again.
  if (sichtbar && !aktiviert_) {
    FormActivate();
    aktiviert_ = true;
  }
  QDialog::setVisible(sichtbar);
}

// Once, when the dialog is first shown: the sections list and the hint label.
void TKampfrichterDlg::FormActivate() {
  shell::Sanduhr sanduhr;
  const meet::Anwendungszustand& a = meet::Anwendung();
  Einsaetze->SetzeTabvalues(QString::number(AbschnittsTabstopp(a.SkalierungZaehler, a.SkalierungNenner)));
  Einsaetze->clear();
  // The lines are strings of their own, so the event list read here is no longer needed once they
  // are built.
  for (const std::string& zeile : Abschnittszeilen(meet::Wettkampfliste::Lies(meet::Pfad(meet::Dateiname::Wettkaempfe)), a.Sprache))
    Einsaetze->addItem(druck::AlsQString(zeile));
  MemoHinweis->setGeometry(4, 4, PanelHinweis->width() - 8, PanelHinweis->height() - 8);
  // Filling the list must not count as a change by the user.
  geaendert_ = false;
}

void TKampfrichterDlg::ComboKampfrichterChange() {
  // Remembers the text, not the index, because saving can shift the list: if item 3 is picked and
  // the official being saved is new and sorts in at item 2, the picked name is item 4 after the
  // rebuild.
  const QString gewaehlt = ComboKampfrichter->currentText().left(static_cast<int>(KampfrichterDatensatz::NameBreite));
  if (geaendert_ && !AngabenSpeichern()) {
    // The edit area still holds the refused entry, so the box goes back to the item it belongs to.
    ComboKampfrichter->setCurrentIndex(gemerkterEintrag_);
    return;
  }
  SetzeComboKampfrichter();
  // A name no longer found gives -1, which becomes 0, the item for a new official.
  ComboKampfrichter->setCurrentIndex(std::max(ComboKampfrichter->findText(gewaehlt, Qt::MatchExactly | Qt::MatchCaseSensitive), 0));
  // Must be taken after the rebuild, as an index from the old list could point to another name.
  gemerkterEintrag_ = ComboKampfrichter->currentIndex();
  SetzeKampfrichterAngaben();
  ZeigeHinweisPanel();
  shell::SetzeFokusMitAuswahl(EditName);
}

void TKampfrichterDlg::ZeigeHinweisPanel() {
  PanelHinweis->show();
  // Shrinks the label to its text first; the centring below needs that size. In a panel 276 wide,
  // a label of 200 is moved to x = 38.
  MemoHinweis->adjustSize();
  MemoHinweis->move(static_cast<int>((PanelHinweis->width() - MemoHinweis->width()) * 0.5),
                    static_cast<int>((PanelHinweis->height() - MemoHinweis->height()) * 0.5));
}

// Loads the picked item into the edit area. The place in the box is of no use for the file, as the
// box is sorted and the file is not, so the record is searched by name in a fresh reading.
void TKampfrichterDlg::SetzeKampfrichterAngaben() {
  const char sprache = meet::Anwendung().Sprache;
  GruppeAngaben->show();
  Einsaetze->clearSelection();
  const std::string text = druck::AlsWin1252(ComboKampfrichter->currentText());
  const std::vector<KampfrichterDatensatz> saetze = LiesKampfrichter();
  position_ = IstNeuerEintrag(text) ? 0 : SucheKampfrichter(saetze, text);
  QString name;
  if (position_ == 0) {
    name = druck::AlsQString(NeuerName(sprache));
    ComboGruppe->setCurrentIndex(0);
  } else {
    const KampfrichterDatensatz& satz = saetze[position_];
    name = druck::AlsQString(satz.Name);
    // Keeps the index within the list whatever the record holds: group 3 gives index 2, group 0
    // gives 0 instead of -1, and a group above 4 gives the last item.
    ComboGruppe->setCurrentIndex(std::clamp(satz.Gruppe - 1, 0, ComboGruppe->count() - 1));
    // Flag i belongs to line i - 1. The loop ends at flag 255 or at the last line, whichever comes
    // first, so flags without a line are passed over.
    for (int i = 1; i < static_cast<int>(satz.Einsaetze.size()) && i <= Einsaetze->count(); ++i)
      Einsaetze->item(i - 1)->setSelected(satz.Einsaetze[static_cast<std::size_t>(i)] != 0);
  }
  EditName->setText(name);
  // Position 0 is no official but the filler's place, so there is nothing to delete for a new one.
  SchalterLoeschen->setEnabled(position_ != 0);
  ZeigeZahlEinsaetze();
  // Has to stay last: selecting the lines above has set the flag through AngabenChanged, and the
  // dialog would ask to save an untouched official.
  geaendert_ = false;
}

void TKampfrichterDlg::AngabenChanged() {
  geaendert_ = true;
  ZeigeZahlEinsaetze();
}

// Counts the list itself rather than keeping a tally, so it is right after a click as well as
// after loading.
void TKampfrichterDlg::ZeigeZahlEinsaetze() {
  const auto gewaehlt = static_cast<std::size_t>(Einsaetze->selectedItems().size());
  AbschnittLabel->setText(
      druck::AlsQString(ZahlEinsaetzeText(gewaehlt, static_cast<std::size_t>(Einsaetze->count()), meet::Anwendung().Sprache)));
}

// Gives one flag per line in list order, chosen or not, as the place in the vector is what ties a
// flag to its section. The first entry of ComboGruppe gives group 1.
Kampfrichterangaben TKampfrichterDlg::Angaben() const {
  Kampfrichterangaben a;
  a.Name = druck::AlsWin1252(EditName->text());
  a.Gruppe = ComboGruppe->currentIndex() + 1;
  for (int i = 0; i < Einsaetze->count(); ++i) a.Einsaetze.push_back(Einsaetze->item(i)->isSelected());
  return a;
}

bool TKampfrichterDlg::AngabenSpeichern() {
  // The qualifier is needed: inside the class the plain name finds this method and hides the
  // function of the namespace.
  return officials::AngabenSpeichern(position_, Angaben(), meet::Anwendung().Sprache, hinweis_);
}

void TKampfrichterDlg::SchalterLoeschenClick() {
  LoescheKampfrichter(position_, meet::Anwendung().Sprache, hinweis_);
  SetzeComboKampfrichter();
  // Setting the index in code sends no activated signal, so the remembered item and the edit area
  // are brought into line by hand below. This runs whatever the answer was, so a No also leads to
  // the item for a new official.
  ComboKampfrichter->setCurrentIndex(0);
  gemerkterEintrag_ = 0;
  SetzeKampfrichterAngaben();
  ComboKampfrichter->setFocus();
}

// accept and reject both end here, so the End button, Escape and the window's close button all
// save pending changes first. Returning without the base call keeps the dialog open when saving is
// refused.
void TKampfrichterDlg::done(int ergebnis) {
  if (geaendert_ && !AngabenSpeichern()) {
    ComboKampfrichter->setCurrentIndex(gemerkterEintrag_);
    return;
  }
  QDialog::done(ergebnis);
}

}  // namespace officials
