#pragma once
// The club dialog: name, federation, club number and address of the entering club,
// stored as record 1 of M_Verein.dat of the meet folder. Created once; every opening
// opens its model (Vereinserfassung) anew, and the dialog moves values between its
// controls and the model.

#include <string>
#include <vector>

#include <memory>

#include "basis/Sprache.h"
#include "club/Vereinserfassung.h"
#include "meet/Meldeordner.h"
#include "steuerelemente/Dauerdialog.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace ablage {
class Vereinsspeicher;
}

namespace dialoge {

class TmeldenderVerein : public steuerelemente::Dauerdialog {
  Q_OBJECT
 public:
  // The meet folder is the one the shell opens at start-up, read at every opening.
  // Where the club's store is given, a folder without its club offers the remembered ones.
  TmeldenderVerein(const meet::Meldeordner& ordner, basis::Hinweisfunktion hinweis, basis::Hilfefunktion hilfe,
                   ablage::Vereinsspeicher* speicher = nullptr, QWidget* parent = nullptr);
  void Scalieren();
  void SetzeSprache(basis::Sprache sprache);
  void setVisible(bool sichtbar) override;

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;
  void keyPressEvent(QKeyEvent* ereignis) override;

 private:
  void FormActivate();
  void ZeigeVerein(const club::VereinsDatensatz& satz);
  void ZeigeGemerkte();
  void GemerktenGewaehlt(int position);
  void SetzeTexte(basis::Sprache sprache);
  void VerbandChange();
  void SetzeSchalterOK();
  QWidget* Steuerelement(club::Vereinsfeld feld) const;
  void Markiere(QWidget* steuerelement, bool fehlt);
  void SchalterVerbandClick();
  void WaehleFINAKuerzel(const std::string& code);
  void ZeigeVerbandsliste();
  bool TelefonExit();
  bool FaxExit();
  void SchalterOKClick();
  club::Vereinseingaben Eingaben() const;
  std::string IDText() const;
  void Meldung(const std::string& text, basis::Hinweissymbol symbol) const;

  QLineEdit* Feld(const char* name, int x, int y, int breite);
  QLabel* Beschriftung(const char* name, int y, bool pflicht);

  QLabel *LabelVerein, *LabelVerband, *LabelID, *LabelPartner, *LabelStrasse, *LabelPLZ, *LabelWohnort,
      *LabelLand, *LabelTelefon, *LabelFax, *LabeleMail;
  QLineEdit *Vereinsname, *EditID, *Partner, *Strasse, *PLZ, *Ort, *Telefon, *Fax, *eMail;
  QComboBox *Verband, *Land, *GemerkteVereine;
  QLabel* LabelGemerkte;
  QPushButton *SchalterVerband, *SchalterOK, *SchalterAbbruch, *SchalterHilfe;

  const meet::Meldeordner& ordner_;
  const basis::Hinweisfunktion hinweis_;
  const basis::Hilfefunktion hilfe_;
  ablage::Vereinsspeicher* const speicher_;
  basis::Sprache sprache_ = basis::Sprache::Keine;
  bool gemerkteGezeigt_ = false;  // the fields moved down below the remembered clubs
  std::unique_ptr<club::Vereinserfassung> modell_;  // the club of the last opening
  std::vector<club::Vereinsfeld> fehlend_;        // what keeps OK disabled
  bool fuellt_ = true;  // controls being built or filled from the record: no checks
};

}  // namespace dialoge
