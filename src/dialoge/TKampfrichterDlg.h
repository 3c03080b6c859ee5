#pragma once
// The officials dialog: add, change and delete the officials the club offers (Kari.Dat of
// the meet folder). Created for each use, in the language of the moment.

#include <QDialog>
#include <QString>
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "basis/Hinweis.h"
#include "meet/Meldeordner.h"
#include "officials/Kampfrichtererfassung.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace ablage {
class Vereinsspeicher;
}

namespace dialoge {

class TTabListBox;

class TKampfrichterDlg : public QDialog {
  Q_OBJECT
 public:
  // Where the club's store is given, the officials it remembers follow the meet's.
  TKampfrichterDlg(const meet::Meldeordner& ordner, basis::Sprache sprache, basis::Hinweisfunktion hinweis,
                   basis::Hilfefunktion hilfe, ablage::Vereinsspeicher* speicher = nullptr, QWidget* parent = nullptr);
  // Common scaling, then the texts of the language.
  void Scalieren();
  void SetzeSprache();

  // Closing asks about unsaved changes; a refused save keeps the dialog open.
  void done(int ergebnis) override;
  void setVisible(bool sichtbar) override;

 private:
  void BaueSteuerelemente();
  void FormActivate();
  void SetzeComboKampfrichter();
  void ComboKampfrichterChange();
  void SetzeKampfrichterAngaben();
  void AngabenChanged();
  bool AngabenSpeichern();
  void ZeigeZahlEinsaetze();
  void SchalterLoeschenClick();
  void ZeigeHinweisPanel();
  officials::Kampfrichterangaben Angaben() const;

  QGroupBox* GruppeKampfrichter;
  QComboBox* ComboKampfrichter;
  QGroupBox* GruppeAngaben;
  QLabel* Label1;
  QLineEdit* EditName;
  QLabel* Label2;
  QComboBox* ComboGruppe;
  QLabel* Label3;
  TTabListBox* Einsaetze;
  QLabel* AbschnittLabel;
  QPushButton* SchalterLoeschen;
  QFrame* PanelHinweis;
  QLabel* MemoHinweis;
  QPushButton* SchalterOK;
  QPushButton* HelpBtn;

  const meet::Meldeordner& ordner_;
  const basis::Sprache sprache_;
  const basis::Hinweisfunktion hinweis_;
  const basis::Hilfefunktion hilfe_;
  ablage::Vereinsspeicher* const speicher_;
  std::unique_ptr<officials::Kampfrichtererfassung> modell_;  // opened as the dialog first shows
  bool geaendert_ = false;
  int gemerkterEintrag_ = 0;     // names list position of the official shown
  bool aktiviert_ = false;
};

}  // namespace dialoge
