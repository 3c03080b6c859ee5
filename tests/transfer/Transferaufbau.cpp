/*
 * Sets up the transfer dialog on a prepared meet folder and plays the user who answers what it
 * opens. Aufbau writes the scenario to disk, sets the language, and only then labels and shows the
 * dialog. Uebertrage ticks the declarations and clicks OK; the modal windows that follow go to
 * Beantworte, which records what it sees and clicks, rejects or accepts. Entpackt lets a test look
 * into an archive afterwards.
 */
#include "Transferaufbau.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QPrintDialog>
#include <QProgressBar>
#include <QPushButton>
#include <QSpinBox>
#include <cstdio>

#include "meet/Anwendung.h"
#include "transfer/Transfer.h"

using namespace transfer;

Antworten::Antworten() : beobachter_([this](QWidget* modal) { Beantworte(modal); }) {}

void Antworten::Beantworte(QWidget* modal) {
  if (auto* versand = qobject_cast<TVersandadresse*>(modal)) {
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* transfer = qobject_cast<TTransferDialog*>(w)) {
        auto* balken = transfer->findChild<QProgressBar*>("Fortschritt");
        // Full progress counts only if the dialog is locked, the bar is visible at its maximum and
        // the OK button is hidden, all at the moment the shipping dialog is looked at.
        fortschrittVoll = !transfer->isEnabled() && balken->isVisible() && balken->value() == balken->maximum() &&
                          !transfer->findChild<QPushButton*>("SchalterOK")->isVisible();
      }
    auto* ok = versand->findChild<QPushButton*>("SchalterOK");
    if (!ok->isEnabled()) {
      versandWartete = versand->findChild<QLabel*>("Warten1")->isVisible() &&
                       !versand->findChild<QWidget*>("RahmeneMail")->isVisible();
      return;
    }
    versandGezeigt = true;
    return ok->click();
  }
  if (qobject_cast<TTransferDialog*>(modal)) return;
  if (auto* einrichtung = qobject_cast<QPrintDialog*>(modal)) {
    druckereinrichtung = true;
    einrichtungsoptionen = einrichtung->options();
    if (inDerEinrichtung) inDerEinrichtung(einrichtung);
    auto* kopien = einrichtung->findChild<QSpinBox*>("copies");
    einrichtungKopienVorher = kopien ? kopien->value() : 0;
    // Without a "copies" box no number can be chosen, so the set-up is cancelled then too, and
    // einrichtungKopienVorher stays 0.
    if (einrichtungKopien == 0 || !kopien) return einrichtung->reject();
    kopien->setValue(einrichtungKopien);
    return einrichtung->accept();
  }
}

std::string Entpackt(const std::string& archiv, const std::string& name) {
  std::string inhalt;
  std::FILE* aus = popen(("unzip -p '" + archiv + "' '" + name + "'").c_str(), "r");
  char puffer[4096];
  // Appending by length keeps zero bytes in binary entries. If popen fails, the loop never runs
  // and the result is empty.
  for (std::size_t n; aus && (n = std::fread(puffer, 1, sizeof puffer, aus)) > 0;) inhalt.append(puffer, n);
  if (aus) pclose(aus);
  return inhalt;
}

Aufbau::Aufbau(char sprache, const std::function<void(Meldeszenario&)>& aendere) {
  szenario.veranstaltung.Pauschale = 0;  // the fees 5 and 7.5 of the two starts: 12.5
  // Runs before anything is written, so its changes reach the files, and it may set Pauschale
  // again.
  if (aendere) aendere(szenario);
  ordner = std::make_unique<Testordner>(szenario.veranstaltung);
  SchreibeMeldungen(*ordner, szenario);
  SchreibeBemerkungen(ordner->Pfad(), {"alte Bemerkung"});
  meet::Anwendung().Sprache = sprache;
  versand.SetzeSprache();
  versand.WartezeitMs = 300;
  dialog.SetzeSprache();
  dialog.show();
}

BlinkLabel* Aufbau::Versicherung(int n) {
  return Teil<BlinkLabel>(QString("Versicherung%1").arg(n).toLatin1().constData());
}

void Aufbau::Ankreuzen(int n, bool an) {
  auto* c = Teil<QCheckBox>(QString("CheckVersicherung%1").arg(n).toLatin1().constData());
  // A click toggles the box and emits clicked as a user's would, hence only when the state
  // differs.
  if (c->isChecked() != an) c->click();
}

void Aufbau::Uebertrage() {
  for (int n = 1; n <= 3; ++n) Ankreuzen(n, true);
  Teil<QPushButton>("SchalterOK")->click();
}
