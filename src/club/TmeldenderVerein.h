#pragma once
// The club dialog: name, federation, club number and address of the entering club,
// stored as record 1 of M_Verein.dat. Created once; every opening re-reads the record.

#include <string>
#include <vector>

#include "club/MeldenderVerein.h"
#include "shell/Dauerdialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace club {

class TmeldenderVerein : public shell::Dauerdialog {
  Q_OBJECT
 public:
  explicit TmeldenderVerein(basis::Hinweisfunktion hinweis, QWidget* parent = nullptr);
  void Scalieren();
  void SetzeSprache();
  void setVisible(bool sichtbar) override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void FormActivate();
  void SetzeTexte(char sprache);
  void VerbandChange();
  void SetzeSchalterOK();
  QWidget* Steuerelement(Vereinsfeld feld) const;
  void Markiere(QWidget* steuerelement, bool fehlt);
  void SchalterVerbandClick();
  void WaehleFINAKuerzel(const std::string& code);
  void ZeigeVerbandsliste();
  bool TelefonExit();
  bool FaxExit();
  void SchalterOKClick();
  Vereinseingaben Eingaben() const;
  std::string IDText() const;
  void Meldung(const std::string& text, basis::Hinweissymbol symbol) const;

  QLineEdit* Feld(const char* name, int x, int y, int breite);
  QLabel* Beschriftung(const char* name, int y, bool pflicht);

  QLabel *LabelVerein, *LabelVerband, *LabelID, *LabelPartner, *LabelStrasse, *LabelPLZ, *LabelWohnort,
      *LabelLand, *LabelTelefon, *LabelFax, *LabeleMail;
  QLineEdit *Vereinsname, *EditID, *Partner, *Strasse, *PLZ, *Ort, *Telefon, *Fax, *eMail;
  QComboBox *Verband, *Land;
  QPushButton *SchalterVerband, *SchalterOK, *SchalterAbbruch, *SchalterHilfe;

  const basis::Hinweisfunktion hinweis_;
  char sprache_ = 'D';
  std::vector<std::string> verbandsliste_;  // the items of Verband, an added one included
  std::vector<Vereinsfeld> fehlend_;        // what keeps OK disabled
  bool fuellt_ = true;  // controls being built or filled from the record: no checks
};

}  // namespace club
