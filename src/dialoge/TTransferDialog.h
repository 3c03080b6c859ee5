#pragma once
// The transfer: the summary of starts and fee, printer and copies, remarks, the three
// declarations, and OK, which produces and packs everything; then where to send it follows
// (Uebertragen).

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basis/Hinweis.h"
#include "club/Verein.h"
#include "meet/Meldeordner.h"
#include "meldestand/Meldestand.h"
#include "regeln/Meldefrist.h"
#include "steuerelemente/Dauerdialog.h"
#include "transfer/Transfer.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSpinBox;
class QTextEdit;
class QProgressBar;

namespace steuerelemente {
class Bild;
class BlinkLabel;
}  // namespace steuerelemente

namespace transfer {
class Druckfehler;
}  // namespace transfer

namespace dialoge {

class TTransferDialog : public steuerelemente::Dauerdialog {
  Q_OBJECT
 public:
  // The meet folder is the one the shell opens at start-up, loaded at every opening.
  TTransferDialog(const meet::Meldeordner& ordner, basis::Hinweisfunktion hinweis, basis::Hilfefunktion hilfe,
                  QWidget* parent = nullptr);
  ~TTransferDialog() override;
  void Scalieren();
  void SetzeSprache(basis::Sprache sprache);
  // The lines of the remarks memo (Windows-1252), as Bemerk.Dat holds them.
  std::vector<std::string> Bemerkungszeilen() const;
  void setVisible(bool sichtbar) override;
  // The meet folder as loaded when the dialog was opened; nothing where it could not be read.
  const std::optional<meldestand::Meldestand>& Geladen() const { return stand_; }
  // The clock the meet's deadline is checked against as OK is clicked.
  regeln::Uhr Uhr = regeln::Jetzt;

 signals:
  // Everything written and packed, the dialog still shown while the shipping dialog
  // follows, the archive and the meet as sent (its recipient, fees and payment) in hand;
  // the dialog closes once it returns.
  void Uebertragen(const meldestand::Meldestand& stand, const transfer::Transferergebnis& ergebnis);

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
  void ZeigeDruckausfall(const transfer::Druckfehler& ausfall);
  QGroupBox* Gruppe(const char* name, QWidget* eltern, int x, int y, int breite, int hoehe);
  QLabel* Beschriftung(const char* name, QWidget* eltern, int x, int y);
  steuerelemente::BlinkLabel* Blinkend(const char* name, QWidget* eltern, int x, int y, bool fett);

  const meet::Meldeordner& ordner_;
  const basis::Hinweisfunktion hinweis_;
  basis::Sprache sprache_ = basis::Sprache::Keine;
  std::optional<meldestand::Meldestand> stand_;  // loaded: the summary stands and OK may run
  std::string gewaehlt_;  // the printer chosen in the set-up; empty: the system's default
  std::string drucker_;   // the printer the copies go to; empty: PDF files in Export
  QString bemerkungen_;       // the memo's last accepted text

  QGroupBox *GruppeAngaben, *GruppeDrucker, *GruppeBemerkungen, *GruppeOK;
  QTextEdit* MemoAngaben;
  QLabel *Label6, *Label7, *Druckername;
  QSpinBox* Kopien;
  QFrame* SchalterSetup;
  steuerelemente::Bild* ImageSetup;
  QPlainTextEdit* MemoBemerkungen;
  std::array<steuerelemente::BlinkLabel*, 5> Versicherung{};
  std::array<QCheckBox*, 3> CheckVersicherung{};
  // Where the meet collects its fees by direct debit: whether the club allows it. The
  // dialog grows by its line; the places it grows from, as scaled.
  QCheckBox* CheckLastschrift;
  int okOben_ = 0, hoehe_ = 0;
  QPushButton *SchalterOK, *SchalterAbbruch, *SchalterHilfe;
  QProgressBar* Fortschritt;  // in place of the buttons while a transfer runs
};

}  // namespace dialoge
