#pragma once
// The main screen: start-up, the language flags and the picture buttons of the tasks.

#include <QTranslator>
#include <QWidget>
#include <array>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basis/Datei.h"
#include "basis/Hinweis.h"
#include "meet/Meldeordner.h"
#include "regeln/Meldefrist.h"
#include "regeln/Regeln.h"

class QDialog;
class QFrame;
class QLabel;
class QTextEdit;

namespace ablage {
class Vereinsspeicher;
}

namespace dialoge {
class TMeldeDialog;
class TTransferDialog;
class TVersandadresse;
class TmeldenderVerein;
}  // namespace dialoge

namespace steuerelemente {
class TBildschalter;
class TFahne;
}  // namespace steuerelemente

namespace shell {

class TAboutBoxTrans;
class TTitelbildschirm;
class THinweisTrans;

class THauptbildschirm : public QWidget {
  Q_OBJECT
 public:
  explicit THauptbildschirm(QWidget* parent = nullptr);
  ~THauptbildschirm() override;

  // How long the title screen stays at least, in milliseconds.
  int Titelwartezeit = 5000;
  // The clock the meet's deadline is shown against.
  regeln::Uhr Uhr = regeln::Jetzt;

  void FormActivate();
  void DeutschClick();
  void EnglischClick();
  void FranzoesischClick();
  void Sprachenwahl();
  void SetzeSchalter();
  void ScaliereAlleFormulare();

  // The meet folder opened at start-up and the language the user chose (0 before).
  const meet::Meldeordner& Meldeordner() const { return ordner_; }
  basis::Sprache Sprache() const { return sprache_; }

  TAboutBoxTrans& Infodialog() { return *info_; }
  dialoge::TmeldenderVerein& Vereinsdialog() { return *verein_; }
  dialoge::TTransferDialog& Transferdialog() { return *transfer_; }
  dialoge::TVersandadresse& Versanddialog() { return *versand_; }

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void LegeSteuerelementeAn();
  steuerelemente::TBildschalter* Schalter(const char* name, const char* datei, QRect ort);
  void Waehle(basis::Sprache sprache, steuerelemente::TFahne* fahne);
  bool PruefeVerteilung(const std::filesystem::path& verzeichnis);
  void Startmeldung(const std::string& text, bool fatal);
  void ZeigeVeranstaltung();
  void ZeigeMeldeschluss();
  void ZentriereFlaeche();
  void WaermeDialogeVor();
  void BeendeStart();
  void MeldeUnfertigenTransfer();
  void LadeQtTexte();

  void Meldungen(bool staffel);
  void Kampfrichter();
  void Ergebnisse();
  void FuehreAus(QDialog& dialog);
  basis::Hinweisfunktion Hinweise();  // the message dialog as the dialogs take it
  basis::Hilfefunktion Hilfe();       // help in the meet folder's file of the language

  meet::Meldeordner ordner_;
  std::optional<regeln::Regeln> regeln_;  // of the definition list the folder keeps
  basis::Sprache sprache_ = basis::Sprache::Keine;
  std::unique_ptr<ablage::Vereinsspeicher> speicher_;  // the club's store, opened on first use
  TAboutBoxTrans* info_;
  std::unique_ptr<THinweisTrans> hinweisdialog_;  // parentless: a window of its own
  dialoge::TVersandadresse* versand_;
  dialoge::TTransferDialog* transfer_;
  dialoge::TmeldenderVerein* verein_;
  std::array<dialoge::TMeldeDialog*, 2> meldedialoge_{};  // swimmers, relay teams
  TTitelbildschirm* titel_;

  std::vector<QFrame*> logo_;
  QTextEdit* anzeige_ = nullptr;
  QLabel* meldeschluss_ = nullptr;
  std::array<steuerelemente::TFahne*, 3> fahnen_{};
  std::array<QLabel*, 3> aufforderungen_{};
  steuerelemente::TBildschalter *verein_s_ = nullptr, *meldungen_s_ = nullptr, *staffel_s_ = nullptr, *kari_s_ = nullptr,
                *ergebnisse_s_ = nullptr, *transfer_s_ = nullptr, *info_s_ = nullptr, *exit_s_ = nullptr;
  bool aktiviert_ = false;
  bool startLaeuft_ = false;
  std::unique_ptr<basis::Ordnersperre> sperre_;  // held while the program works in its folder
  bool unfertigGemeldet_ = false;                // the last transfer's note, once a start
  QTranslator qtTexte_;  // Qt's own texts in the chosen language
};

}  // namespace shell
