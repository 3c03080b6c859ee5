#pragma once
// The last dialog of a transfer: which file to send, and where to (the recipient of club
// record 0), by e-mail or on a disk.

#include <filesystem>
#include <string>
#include <vector>

#include "basis/Hinweis.h"
#include "club/Verein.h"
#include "shell/Dauerdialog.h"

class QFrame;
class QLabel;
class QPushButton;
class QString;
class QTextEdit;

namespace transfer {

class TVersandadresse : public shell::Dauerdialog {
  Q_OBJECT
 public:
  explicit TVersandadresse(basis::Hinweisfunktion hinweis, QWidget* parent = nullptr);
  void Scalieren();
  void SetzeSprache();

  // Fills the memos from the recipient (club record 0 of the loaded meet) and the archive's
  // path, and names the club's entry list beside it with its format when there is one.
  void Fuelle(const club::VereinsDatensatz& empfaenger, const std::filesystem::path& archivpfad,
              const std::filesystem::path& meldelistenpfad = {}, int meldelistenformat = 0);
  // Set by the transfer just before it shows the dialog: the first showing then waits.
  bool NachTransfer = false;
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

  QTextEdit *MemoTitel, *eMail, *Diskette;
  QLabel *TeMail, *TDiskette, *Warten1, *Warten2;
  QFrame* RahmeneMail;
  QPushButton *SchaltereMail, *SchalterOK, *SchalterHilfe;
  const basis::Hinweisfunktion hinweis_;
  std::string pfadtext_;  // the archive's path as the title memo shows it (Windows-1252)
  bool wartet_ = false;
};

}  // namespace transfer
