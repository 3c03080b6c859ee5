#pragma once
// The officials dialog: add, change and delete the officials the club offers (Kari.Dat).

#include <QDialog>
#include <QString>
#include <cstddef>
#include <string>
#include <vector>

#include "basis/Hinweis.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QFrame;

namespace officials {

class TTabListBox;
struct Kampfrichterangaben;

class TKampfrichterDlg : public QDialog {
  Q_OBJECT
 public:
  explicit TKampfrichterDlg(basis::Hinweisfunktion hinweis, QWidget* parent = nullptr);
  // Common scaling, then the texts of the language and the names list.
  void Scalieren();
  void SetzeSprache();
  void SetzeComboKampfrichter();

  // Closing asks about unsaved changes; a refused save keeps the dialog open.
  void done(int ergebnis) override;
  void setVisible(bool sichtbar) override;

 private:
  void BaueSteuerelemente();
  void FormActivate();
  void ComboKampfrichterChange();
  void SetzeKampfrichterAngaben();
  void AngabenChanged();
  bool AngabenSpeichern();
  void ZeigeZahlEinsaetze();
  void SchalterLoeschenClick();
  void ZeigeHinweisPanel();
  Kampfrichterangaben Angaben() const;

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

  const basis::Hinweisfunktion hinweis_;
  std::size_t position_ = 0;     // record of the official shown; 0 for a new one
  bool geaendert_ = false;
  int gemerkterEintrag_ = 0;     // names list position of the official shown
  bool aktiviert_ = false;
};

}  // namespace officials
