#pragma once
// What the tests of the transfer dialog share: a meet folder with two entries and the
// dialog opened on it, and the answers to whatever the dialog opens.

#include <QAbstractPrintDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <string>

#include "Dialoghilfe.h"
#include "Meldeszenario.h"
#include "Steuerelement.h"
#include "Testordner.h"
#include "transfer/BlinkLabel.h"
#include "transfer/TTransferDialog.h"
#include "transfer/TVersandadresse.h"

class QPrintDialog;

// While it lives, notes every message and answers it OK, and answers the modal dialogs
// that open: the shipping dialog is noted while it waits and closed once it lets the user.
class Antworten {
 public:
  Antworten();

 private:
  Antwortgeber hinweise_{{}};

 public:
  QStringList& meldungen = hinweise_.texte;
  bool versandWartete = false;  // OK disabled and the wait text shown while it waited
  bool versandGezeigt = false;
  bool druckereinrichtung = false;
  QAbstractPrintDialog::PrintDialogOptions einrichtungsoptionen;
  std::function<void(QPrintDialog*)> inDerEinrichtung;  // looks at the set-up before it is answered
  int einrichtungKopienVorher = 0;  // what the set-up shows
  int einrichtungKopien = 0;  // chosen in the set-up and confirmed; 0: the set-up is cancelled
  bool fortschrittVoll = false;  // the transfer dialog, disabled, shows every step done

 private:
  void Beantworte(QWidget* modal);
  Modalbeobachter beobachter_;
};

// One entry of an archive, as unzip reads it.
std::string Entpackt(const std::string& archiv, const std::string& name);

// A meet folder with a swimmer's and a team's start (fees 5 and 7.5) and the remark
// "alte Bemerkung", and the transfer dialog shown on it in that language.
struct Aufbau {
  Meldeszenario szenario;
  std::unique_ptr<Testordner> ordner;
  transfer::TVersandadresse versand{Testhinweise()};
  transfer::TTransferDialog dialog{versand, Testhinweise()};
  explicit Aufbau(char sprache = 'D', const std::function<void(Meldeszenario&)>& aendere = {});
  template <class T = QWidget>
  T* Teil(const char* name) {
    return Steuerelement<T>(&dialog, name);
  }
  transfer::BlinkLabel* Versicherung(int n);
  void Ankreuzen(int n, bool an);
  // The three declarations ticked, OK clicked.
  void Uebertrage();
};
