#pragma once
// The transfer: the summary of starts and fee, printer and copies, remarks, the three
// declarations, and OK, which produces and packs everything and shows where to send it.

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basis/Hinweis.h"
#include "shell/Dauerdialog.h"
#include "transfer/Meldestand.h"
#include "transfer/TVersandadresse.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QProgressBar;

namespace basis {
class Druckfehler;
}  // namespace basis
namespace shell {
class Bild;
}  // namespace shell

namespace transfer {

class BlinkLabel;

class TTransferDialog : public shell::Dauerdialog {
  Q_OBJECT
 public:
  TTransferDialog(TVersandadresse& versand, basis::Hinweisfunktion hinweis, QWidget* parent = nullptr);
  ~TTransferDialog() override;
  void Scalieren();
  void SetzeSprache();
  // The lines of the remarks memo (Windows-1252), as Bemerk.Dat holds them.
  std::vector<std::string> Bemerkungszeilen() const;
  void setVisible(bool sichtbar) override;
  // The meet folder as loaded when the dialog was opened; nothing where it could not be read.
  const std::optional<Meldestand>& Geladen() const { return stand_; }

 protected:
  bool eventFilter(QObject* objekt, QEvent* ereignis) override;

 private:
  void FormActivate();
  void CheckVersicherung1Click();
  void MemoBemerkungenChange();
  void SchalterSetupClick();
  void SchalterOKClick();
  void ZeigeFortschritt(bool laeuft);
  void ZeigeLastschrift();
  void ZeigeDrucker();
  void ZeigeFehler(const std::exception& fehler);
  void ZeigeDruckausfall(const basis::Druckfehler& ausfall);
  QGroupBox* Gruppe(const char* name, QWidget* eltern, int x, int y, int breite, int hoehe);
  QLabel* Beschriftung(const char* name, QWidget* eltern, int x, int y);
  BlinkLabel* Blinkend(const char* name, QWidget* eltern, int x, int y, bool fett);

  TVersandadresse& versand_;
  const basis::Hinweisfunktion hinweis_;
  std::optional<Meldestand> stand_;  // loaded: the summary stands and OK may run
  std::string gewaehlt_;  // the printer chosen in the set-up; empty: the system's default
  std::string drucker_;   // the printer the copies go to; empty: PDF files in Export
  QString bemerkungen_;       // the memo's last accepted text

  QGroupBox *GruppeAngaben, *GruppeDrucker, *GruppeBemerkungen, *GruppeOK;
  QTextEdit* MemoAngaben;
  QLabel *Label6, *Label7, *Druckername;
  QSpinBox* Kopien;
  QFrame* SchalterSetup;
  shell::Bild* ImageSetup;
  QPlainTextEdit* MemoBemerkungen;
  std::array<BlinkLabel*, 5> Versicherung{};
  std::array<QCheckBox*, 3> CheckVersicherung{};
  // Where the meet collects its fees by direct debit: whether the club allows it. The
  // dialog grows by its line; the places it grows from, as scaled.
  QCheckBox* CheckLastschrift;
  int okOben_ = 0, hoehe_ = 0;
  QPushButton *SchalterOK, *SchalterAbbruch, *SchalterHilfe;
  QProgressBar* Fortschritt;  // in place of the buttons while a transfer runs
};

}  // namespace transfer
