#pragma once
// The last dialog of a transfer: which file to send, and where to (the recipient of club
// record 0), by e-mail or on a disk; for a meet made from a definition list also the fee
// and how it is paid.

#include <filesystem>
#include <string>
#include <vector>

#include "basis/Hinweis.h"
#include "club/Verein.h"
#include "meldestand/Meldestand.h"
#include "steuerelemente/Dauerdialog.h"
#include "transfer/Transfer.h"

class QFrame;
class QLabel;
class QPushButton;
class QString;
class QTextEdit;

namespace dialoge {

class TVersandadresse : public steuerelemente::Dauerdialog {
  Q_OBJECT
 public:
  TVersandadresse(basis::Hinweisfunktion hinweis, basis::Hilfefunktion hilfe, QWidget* parent = nullptr);
  void Scalieren();
  void SetzeSprache(basis::Sprache sprache);

  // Fills the memos from the recipient (club record 0 of the loaded meet) and the archive's
  // path, and names the club's entry list beside it with its format when there is one;
  // the payment lines (UTF-8) below, where there are any, for which the dialog grows.
  void Fuelle(const club::VereinsDatensatz& empfaenger, const std::filesystem::path& archivpfad,
              const std::filesystem::path& meldelistenpfad = {}, int meldelistenformat = 0,
              const std::vector<std::string>& zahlung = {});
  // Filled for the transfer just made of the meet as sent, and shown modally: it waits
  // WartezeitMs before OK and the e-mail button come.
  int ZeigeNachTransfer(const meldestand::Meldestand& stand, const transfer::Transferergebnis& ergebnis);
  int WartezeitMs = 20000;

 protected:
  void showEvent(QShowEvent* ereignis) override;
  void reject() override;

 private:
  void Warte();
  void SchaltereMailClick();
  void BieteAdresseAn(const QString& adresse);
  QTextEdit* Memo(const char* name, int x, int y, int breite, int hoehe);
  QLabel* Beschriftung(const char* name, int x, int y);

  void ZeigeZahlung(bool zeigen);

  QTextEdit *MemoTitel, *eMail, *Diskette, *Zahlung;
  QLabel *TeMail, *TDiskette, *TZahlung, *Warten1, *Warten2;
  QFrame* RahmeneMail;
  QPushButton *SchaltereMail, *SchalterOK, *SchalterHilfe;
  const basis::Hinweisfunktion hinweis_;
  basis::Sprache sprache_ = basis::Sprache::Keine;
  std::string pfadtext_;  // the archive's path as the title memo shows it (Windows-1252)
  bool nachTransfer_ = false;  // the next showing waits
  bool wartet_ = false;
  // Where the payment lines stand the buttons move down; the places they move from, as scaled.
  int untenOben_ = 0, hoehe_ = 0;
};

}  // namespace dialoge
