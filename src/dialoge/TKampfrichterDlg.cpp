/*
 * Lets the user pick an official, edit name, group and sections, and delete the entry. There is no
 * save button: edits set geaendert_, and the pending entry is saved when another official is
 * picked or the dialog closes; a refused save cancels that step and leaves the input on screen.
 * The model is opened on first showing and works on the official loaded last, so list, model and
 * gemerkterEintrag_ have to move together. Captions and group items come from SetzeSprache, which
 * must run before an official is picked.
 */
#include "dialoge/TKampfrichterDlg.h"

#include <QApplication>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStandardItemModel>
#include <algorithm>
#include <array>

#include "ablage/Vereinsspeicher.h"
#include "basis/Sprache.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "dialoge/TTabListBox.h"
#include "officials/Kampfrichtererfassung.h"
#include "qttext/QtText.h"
#include "steuerelemente/Feldauswahl.h"
#include "steuerelemente/Hilfe.h"
#include "steuerelemente/Scalierung.h"
#include "steuerelemente/Steuerelemente.h"
#include "steuerelemente/Tippsuche.h"
#include "steuerelemente/Zeichensperre.h"

using namespace basis;
using namespace officials;

namespace dialoge {

namespace {

// UTF-8 texts, converted in SetzeSprache. Abschnitte only fills the label until ZeigeZahlEinsaetze
// writes the real count.
const struct {
  Dreisprachig Titel{" Kampfrichter ", " Officials ", " Arbitres "};
  Dreisprachig Angaben{" Angaben ", " Information ", " Identité "};
  Dreisprachig Name{"Name", "Name", "nom"};
  Dreisprachig Lizenz{"Lizenz", "Licence", "licence"};
  Dreisprachig Einsaetze{"mögliche Einsätze", "Possible applications", "Possibilté de remplacement"};
  Dreisprachig Abschnitte{"0 von 0 Abschnitt(en) ausgewählt", "0 of 0 section(s) selected",
                          "0 sur 0 section(s) choisi(s)"};
  Dreisprachig Loeschen{"Löschen", "Delete", "Effacer"};
  Dreisprachig Hinweis{"Zum Speichern\neinen neuen Kampfrichter wählen\noder Ende drücken !",
                       "To safe the official,\nplease press the choose key\nor end key!",
                       "Pour valider,\nveuillez indiquer un nouvel officiel\nou appuyer sur fin !"};
  Dreisprachig Ende{"Ende", "End", "Fin"};
  Dreisprachig Hilfe{"Hilfe", "Help", "Appui"};
  // The order is the meaning: index 0 is group 1, and Angaben stores the index + 1.
  std::array<Dreisprachig, 4> Gruppen{
      {{"Gruppe 1 (Zeitnehmer, Zielrichter, Wenderichter)", "group 1 (Time Keeper, Finish line judge, Turn judge)",
        "groupe 1 (Chronometreur, Juge d'arrivée, Juge de Virage)"},
       {"Gruppe 2 (Schwimmrichter, Starter, Startordner)", "group 2 (Swimming judge, Starter, Start controller)",
        "groupe 2 (Juge de nage, Starter, Contrôlle de Depart)"},
       {"Gruppe 3 (Auswerter, Protokollführer)", "group 3 (Plotter, Record Keeper)",
        "groupe 3 (Plot de départ, Responsable du protocole)"},
       {"Gruppe 4 (Schiedsrichter)", "group 4 (Arbitrator)", "groupe 4 (Juge arbitre)"}}};
} Texte;

}  // namespace

// Builds the widgets only; no file is read before the first showing. speicher may be null, and
// then no store reaches the model. It is kept as a plain pointer, so it has to outlive the first
// showing.
TKampfrichterDlg::TKampfrichterDlg(const meet::Meldeordner& ordner, Sprache sprache, Hinweisfunktion hinweis,
                                   Hilfefunktion hilfe, ablage::Vereinsspeicher* speicher, QWidget* parent)
    : QDialog(parent),
      ordner_(ordner),
      sprache_(sprache),
      hinweis_(std::move(hinweis)),
      hilfe_(std::move(hilfe)),
      speicher_(speicher) {
  setObjectName("KampfrichterDlg");
  setFont(QFont("Arial", 8));
  resize(460, 334);
  BaueSteuerelemente();
}

void TKampfrichterDlg::BaueSteuerelemente() {
  GruppeKampfrichter = steuerelemente::Neu<QGroupBox>(this, "GruppeKampfrichter", 8, 4, 444, 54);
  ComboKampfrichter = steuerelemente::Neu<steuerelemente::Namensauswahl>(GruppeKampfrichter, "ComboKampfrichter", 12, 22, 420, 22);
  ComboKampfrichter->setMaxVisibleItems(16);

  GruppeAngaben = steuerelemente::Neu<QGroupBox>(this, "GruppeAngaben", 8, 62, 444, 208);
  Label1 = steuerelemente::Neu<QLabel>(GruppeAngaben, "Label1", 12, 26, 84, 16);
  EditName = steuerelemente::Neu<QLineEdit>(GruppeAngaben, "EditName", 100, 22, 220, 22);
  // Limits typing to the width of the name in the record; ComboKampfrichterChange cuts the picked
  // text to the same width.
  EditName->setMaxLength(KampfrichterDatensatz::NameBreite);
  Label2 = steuerelemente::Neu<QLabel>(GruppeAngaben, "Label2", 12, 56, 84, 16);
  ComboGruppe = steuerelemente::Neu<QComboBox>(GruppeAngaben, "ComboGruppe", 100, 52, 332, 22);
  Label3 = steuerelemente::Neu<QLabel>(GruppeAngaben, "Label3", 12, 84, 84, 44);
  Label3->setWordWrap(true);
  Label3->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Einsaetze = steuerelemente::Neu<TTabListBox>(GruppeAngaben, "Einsaetze", 100, 82, 220, 116);
  // In this mode a click toggles one section and leaves the others as they are.
  Einsaetze->setSelectionMode(QAbstractItemView::MultiSelection);
  // A starting value; FormActivate replaces it with the tab stop for the actual scaling.
  Einsaetze->SetzeTabvalues("70");
  AbschnittLabel = steuerelemente::Neu<QLabel>(GruppeAngaben, "AbschnittLabel", 330, 82, 108, 44);
  AbschnittLabel->setWordWrap(true);
  AbschnittLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  SchalterLoeschen = steuerelemente::Neu<QPushButton>(GruppeAngaben, "SchalterLoeschen", 330, 165, 102, 33);
  GruppeAngaben->hide();

  PanelHinweis = steuerelemente::Neu<QFrame>(this, "PanelHinweis", 8, 276, 276, 52);
  PanelHinweis->setFrameShape(QFrame::Panel);
  PanelHinweis->setFrameShadow(QFrame::Sunken);
  // Without this the panel would not paint the red of its palette. The label inside inherits the
  // yellow text colour from the panel.
  PanelHinweis->setAutoFillBackground(true);
  QPalette rot = PanelHinweis->palette();
  rot.setColor(QPalette::Window, Qt::red);
  rot.setColor(QPalette::WindowText, Qt::yellow);
  PanelHinweis->setPalette(rot);
  MemoHinweis = steuerelemente::Neu<QLabel>(PanelHinweis, "MemoHinweis", 4, 4, 268, 44);
  QFont fett = font();
  fett.setBold(true);
  MemoHinweis->setFont(fett);
  MemoHinweis->setAlignment(Qt::AlignCenter);
  PanelHinweis->hide();

  SchalterOK = steuerelemente::Neu<QPushButton>(this, "SchalterOK", 292, 286, 76, 33);
  HelpBtn = steuerelemente::Neu<QPushButton>(this, "HelpBtn", 376, 286, 76, 33);
  // Push buttons in a QDialog are auto-default, so Enter in the name field would otherwise click
  // one of them and could close the dialog or delete the official.
  SchalterOK->setAutoDefault(false);
  HelpBtn->setAutoDefault(false);
  SchalterLoeschen->setAutoDefault(false);

  // activated reports only the user's choice, not setCurrentIndex, so rebuilding the list or
  // putting the selection back does not start another change.
  connect(ComboKampfrichter, &QComboBox::activated, this, &TKampfrichterDlg::ComboKampfrichterChange);
  steuerelemente::SperreUngeeigneteZeichen(EditName, steuerelemente::Feldinhalt::Meldedatei, hinweis_,
                                           [this] { return sprache_; });
  steuerelemente::WaehlePlatzhalterBeimBetreten(EditName, [](const QString& text) { return IstNeuerName(qttext::AlsWin1252(text)); });
  // textEdited stays quiet on setText, and activated on setCurrentIndex, but itemSelectionChanged
  // also fires when code selects sections. That is why SetzeKampfrichterAngaben clears geaendert_
  // at its end.
  connect(EditName, &QLineEdit::textEdited, this, &TKampfrichterDlg::AngabenChanged);
  connect(ComboGruppe, &QComboBox::activated, this, &TKampfrichterDlg::AngabenChanged);
  connect(Einsaetze, &QListWidget::itemSelectionChanged, this, &TKampfrichterDlg::AngabenChanged);
  connect(SchalterLoeschen, &QPushButton::clicked, this, &TKampfrichterDlg::SchalterLoeschenClick);
  // accept ends in done, as Escape and the window's close button do by way of reject, so each of
  // these ways out saves pending edits.
  connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);
  steuerelemente::VerbindeHilfe(HelpBtn, hilfe_, [] { return "Kampfrichter"; });
}

void TKampfrichterDlg::Scalieren() {
  steuerelemente::Scalieren(this);
  SetzeSprache();
}

void TKampfrichterDlg::SetzeSprache() {
  if (!BekannteSprache(sprache_)) return;
  const auto t = [this](const Dreisprachig& text) { return qttext::AusUtf8(text.In(sprache_)); };
  setWindowTitle(t(Texte.Titel));
  GruppeKampfrichter->setTitle(t(Texte.Titel));
  GruppeAngaben->setTitle(t(Texte.Angaben));
  Label1->setText(t(Texte.Name));
  Label2->setText(t(Texte.Lizenz));
  Label3->setText(t(Texte.Einsaetze));
  AbschnittLabel->setText(t(Texte.Abschnitte));
  SchalterLoeschen->setText(t(Texte.Loeschen));
  MemoHinweis->setText(t(Texte.Hinweis));
  SchalterOK->setText(t(Texte.Ende));
  HelpBtn->setText(t(Texte.Hilfe));
  // clear loses the selection, so the index is kept and restored. With nothing selected before, -1
  // becomes 0 and the first group is shown.
  const int gruppe = ComboGruppe->currentIndex();
  ComboGruppe->clear();
  for (const Dreisprachig& g : Texte.Gruppen) ComboGruppe->addItem(t(g));
  ComboGruppe->setCurrentIndex(std::max(gruppe, 0));
}

void TKampfrichterDlg::SetzeComboKampfrichter() {
  ComboKampfrichter->clear();
  for (const std::string& eintrag : modell_->Namen()) ComboKampfrichter->addItem(qttext::AlsQString(eintrag));
  // The caption above the remembered officials cannot be picked.
  if (const std::size_t ueberschrift = modell_->Ueberschrift(); ueberschrift > 0)
    if (auto* liste = qobject_cast<QStandardItemModel*>(ComboKampfrichter->model())) {
      // The model's position is also the row in the combo box, as the names were added in order.
      // Position 0 counts as no caption.
      QStandardItem* eintrag = liste->item(static_cast<int>(ueberschrift));
      eintrag->setEnabled(false);
      QFont kursiv = eintrag->font();
      kursiv.setItalic(true);
      eintrag->setFont(kursiv);
    }
  ComboKampfrichter->setCurrentIndex(-1);  // nothing picked until the caller says so
}

// The officials and the sections are read before the window first shows: a file that
// cannot be read leaves the dialog closed, and the error goes to the caller.
void TKampfrichterDlg::setVisible(bool sichtbar) {
  // The flag is set only after FormActivate has returned, so a failed opening is tried again at
  // the next showing.
  if (sichtbar && !aktiviert_) {
    FormActivate();
    aktiviert_ = true;
  }
  QDialog::setVisible(sichtbar);
}

// Once, when the dialog is first shown: the model, the names and sections lists and the
// hint label.
void TKampfrichterDlg::FormActivate() {
  steuerelemente::Sanduhr sanduhr;
  modell_ = Kampfrichtererfassung::Oeffne(ordner_, sprache_, hinweis_, speicher_ ? speicher_->FuerKampfrichter(ordner_) : nullptr);
  SetzeComboKampfrichter();
  const meet::Skalierungspaar& paar = steuerelemente::Skalierung();
  // Needs the scaling in force when the dialog is shown, which the constructor's fixed value does
  // not know.
  Einsaetze->SetzeTabvalues(QString::number(AbschnittsTabstopp(paar.Zaehler, paar.Nenner)));
  Einsaetze->clear();
  // One row per section in the model's order; SetzeKampfrichterAngaben and Angaben match the flags
  // to the rows by index alone.
  for (const std::string& zeile : modell_->Abschnitte()) Einsaetze->addItem(qttext::AlsQString(zeile));
  MemoHinweis->setGeometry(4, 4, PanelHinweis->width() - 8, PanelHinweis->height() - 8);
  geaendert_ = false;
}

void TKampfrichterDlg::ComboKampfrichterChange() {
  // Taken before anything else, because saving can change the names and SetzeComboKampfrichter
  // empties the box.
  const QString gewaehlt = ComboKampfrichter->currentText().left(static_cast<int>(KampfrichterDatensatz::NameBreite));
  if (geaendert_ && !AngabenSpeichern()) {
    // The save was refused: the box returns to the official still being edited, and the input
    // stays for correction.
    ComboKampfrichter->setCurrentIndex(gemerkterEintrag_);
    return;
  }
  SetzeComboKampfrichter();
  // Found again by text, since a saved or renamed official can shift the positions. A name no
  // longer in the list falls back to entry 0.
  ComboKampfrichter->setCurrentIndex(std::max(ComboKampfrichter->findText(gewaehlt, Qt::MatchExactly | Qt::MatchCaseSensitive), 0));
  // Must be the index in the rebuilt list, as a later refused save returns to it.
  gemerkterEintrag_ = ComboKampfrichter->currentIndex();
  SetzeKampfrichterAngaben();
  ZeigeHinweisPanel();
  steuerelemente::SetzeFokusMitAuswahl(EditName);
}

// The text size depends on language and font, so the label is fitted first and then centred: in a
// panel 276 wide, a label 200 wide goes to x = 38.
void TKampfrichterDlg::ZeigeHinweisPanel() {
  PanelHinweis->show();
  MemoHinweis->adjustSize();
  MemoHinweis->move(static_cast<int>((PanelHinweis->width() - MemoHinweis->width()) * 0.5),
                    static_cast<int>((PanelHinweis->height() - MemoHinweis->height()) * 0.5));
}

void TKampfrichterDlg::SetzeKampfrichterAngaben() {
  GruppeAngaben->show();
  Einsaetze->clearSelection();
  // Lade also makes this official the model's current one, which Position below and a later
  // Speichere or Loesche refer to.
  const Kampfrichterangaben a = modell_->Lade(qttext::AlsWin1252(ComboKampfrichter->currentText()));
  // Groups count from 1, the box from 0: group 3 selects index 2. A value outside the range ends
  // at the nearest group, so 0 shows the first. The clamp needs at least one item in the box.
  ComboGruppe->setCurrentIndex(std::clamp(a.Gruppe - 1, 0, ComboGruppe->count() - 1));
  // Expects a flag for every row of the list, so Lade has to return as many as there are sections.
  for (int i = 0; i < Einsaetze->count(); ++i) Einsaetze->item(i)->setSelected(a.Einsaetze[static_cast<std::size_t>(i)]);
  EditName->setText(qttext::AlsQString(a.Name));
  // Entry 0 cannot be deleted; it is also where the dialog goes after a deletion.
  SchalterLoeschen->setEnabled(modell_->Position() != 0);
  // Called directly because no signal comes when the selection did not change, for instance from
  // one official without sections to another.
  ZeigeZahlEinsaetze();
  // Has to come last: selecting the sections above has already run AngabenChanged and set the
  // flag.
  geaendert_ = false;
}

void TKampfrichterDlg::AngabenChanged() {
  geaendert_ = true;
  ZeigeZahlEinsaetze();
}

void TKampfrichterDlg::ZeigeZahlEinsaetze() {
  const auto gewaehlt = static_cast<std::size_t>(Einsaetze->selectedItems().size());
  AbschnittLabel->setText(
      qttext::AlsQString(ZahlEinsaetzeText(gewaehlt, static_cast<std::size_t>(Einsaetze->count()), sprache_)));
}

// The counterpart of SetzeKampfrichterAngaben: the group index goes back to counting from 1, and
// each row gives one flag, selected or not.
Kampfrichterangaben TKampfrichterDlg::Angaben() const {
  Kampfrichterangaben a;
  a.Name = qttext::AlsWin1252(EditName->text());
  a.Gruppe = ComboGruppe->currentIndex() + 1;
  for (int i = 0; i < Einsaetze->count(); ++i) a.Einsaetze.push_back(Einsaetze->item(i)->isSelected());
  return a;
}

bool TKampfrichterDlg::AngabenSpeichern() { return modell_->Speichere(Angaben()); }

// Deletes the official loaded last, without asking and without saving; loading entry 0 afterwards
// also clears geaendert_, so pending edits are dropped with the entry. The names are rebuilt first
// because the deletion changes the list.
void TKampfrichterDlg::SchalterLoeschenClick() {
  modell_->Loesche();
  SetzeComboKampfrichter();
  ComboKampfrichter->setCurrentIndex(0);
  gemerkterEintrag_ = 0;
  SetzeKampfrichterAngaben();
  ComboKampfrichter->setFocus();
}

// Returning without calling QDialog::done keeps the dialog open, so a refused save cannot lose the
// input. If nothing was edited, it closes without touching the model.
void TKampfrichterDlg::done(int ergebnis) {
  if (geaendert_ && !AngabenSpeichern()) {
    ComboKampfrichter->setCurrentIndex(gemerkterEintrag_);
    return;
  }
  QDialog::done(ergebnis);
}

}  // namespace dialoge
