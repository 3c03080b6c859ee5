#pragma once
// The entry dialog: swimmers with their individual entries or relay teams with their
// relay entries, 20 entry rows each, saved when the user leaves an entry and rewritten
// sorted when the dialog closes.

#include <QPalette>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "basis/Sprache.h"
#include "entries/Meldeerfassung.h"
#include "meet/Meldeordner.h"
#include "steuerelemente/Angabenfeld.h"
#include "steuerelemente/Dauerdialog.h"

class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStringListModel;
class QTextEdit;

namespace ablage {
class Vereinsspeicher;
}

namespace dialoge {

// The dialog shows what its model (Meldeerfassung) holds and hands back what the user
// typed and chose; the rules are the model's.
// One dialog serves every opening of its kind: each showing opens the entries anew.
class TMeldeDialog : public steuerelemente::Dauerdialog {
  Q_OBJECT
 public:
  // The meet folder is the one the shell opens at start-up, read at every opening. Where the
  // club's store is given, the swimmers it remembers follow the entered ones in the name
  // list, and choosing an event proposes a best time.
  TMeldeDialog(const meet::Meldeordner& ordner, basis::Hinweisfunktion hinweis, basis::Hilfefunktion hilfe,
               ablage::Vereinsspeicher* speicher = nullptr, QWidget* parent = nullptr);
  ~TMeldeDialog() override;
  void Scalieren();
  void SetzeSprache(basis::Sprache sprache);
  using Modus = entries::Meldeart;
  void SetzeModus(Modus modus);
  void Vorwaermen() override;

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  bool eventFilter(QObject* objekt, QEvent* event) override;
 public slots:
  void setVisible(bool sichtbar) override;
  void reject() override;

 private:
  struct Zeile {
    QWidget* rahmen;
    QLabel* label;
    QComboBox* wk;
    QLineEdit* zeit;
    steuerelemente::Angabenfeld* memo;
    QFrame* bevel;
  };

  void BaueSteuerelemente();
  void BaueZeilen(bool skalieren);
  void SetzeTabulatoren();
  bool Staffel() const { return modus_ == Modus::Staffel; }
  bool Offen() const { return modell_ && modell_->Offen(); }

  void FormActivate();
  void FuelleComboAktiver();
  void FolgeNamenliste(const entries::Namenliste::Aenderung& aenderung);
  void WaehleSatz(int satzNr);
  void WaehleEintrag(const entries::Nameneintrag& eintrag);
  void WaehleOffenen();
  void ComboAktiverChange(int position);
  void VerbergeGemerkten(int position);
  void ZeigeNamenmenue(const QPoint& ort);
  entries::Personenangaben Angaben() const;
  entries::Personenangaben AngabenZumSpeichern();
  void ZeigeAngaben(const entries::Personenangaben& angaben);
  void LeereBildschirm();
  void ZeigePersonendaten(bool zeigen);
  void ZeigeEingabebereich(bool zeigen);
  void ZeigeScrollBox();
  void SetzeTabfolge();
  void VornameExit();
  void JahrgangExit();
  void NamenzusatzExit();
  void SchalterOKClick();
  void SchalterLoeschenClick();
  bool FormClose();
  void SchliesseNachFormClose();
  void ZurueckZurNamenwahl();
  int DatensatzSpeichern();

  // entry rows
  void ZeigeZeilen();
  void ZeigeZeile(int k);
  void MarkiereZeit(QLineEdit* feld, bool verfehlt, const QString& hinweis);
  void ErlaubeMeldezahl(int grenze);
  void PruefeDoppelteMeldung();
  void WkGewaehlt(int k);
  void RolleZuZeile(int k);
  void ZeitfeldBetreten(int k);
  void ZeitfeldVerlassen(int k);
  void UebernimmZeitImFeld();
  void NaechsteZeile(int k);

  // The message function handed in, after which the dialog takes the activation back:
  // without a window manager nobody else would, and the person data are checked as the
  // focus leaves a field.
  const basis::Hinweisfunktion hinweis_;
  const meet::Meldeordner& ordner_;
  const basis::Hilfefunktion hilfe_;
  ablage::Vereinsspeicher* const speicher_;
  basis::Sprache sprache_ = basis::Sprache::Keine;
  Modus modus_ = Modus::Einzel;
  std::unique_ptr<entries::Meldeerfassung> modell_;
  std::vector<std::string> wkGezeigt_;  // the event list items the lists hold
  entries::Nameneintrag offen_;         // the item of the entry open

  QLabel *LabelNamenwahl, *Familientext, *VornameText, *NamenzusatzText, *JahrgangText, *WkPassText,
      *GeschlechtText, *StaffelNummerText, *AltersklasseText, *LabelWk, *LabelMeldezeit, *LabelNachweis;
  QComboBox *ComboAktiver, *Geschlecht, *Altersklasse;
  QLineEdit *Familienname, *Vorname, *Namenzusatz, *Jahrgang, *WkPass;
  QSpinBox* StaffelNummer;
  QFrame *Bevel1, *Hinweis, *Bevel00;
  QTextEdit* Hinweis1;
  QScrollArea* ScrollBox1;
  QPushButton *SchalterEnde, *SchalterHilfe, *SchalterLoeschen, *SchalterOK;
  QStringListModel *namenModell_, *wkModell_;
  std::array<Zeile, entries::AnzahlMeldungen> zeilen_{};
  QPalette verfehlt_;  // of a time field whose time misses its qualifying time
};

}  // namespace dialoge
