#include "transfer/TDruckereinrichtung.h"

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTabWidget>

#include "basis/Texte.h"
#include "druck/QtText.h"
#include "meet/Anwendung.h"

namespace transfer {

TDruckereinrichtung::TDruckereinrichtung(QPrinter* drucker, QWidget* parent) : QPrintDialog(drucker, parent) {
  setObjectName("Druckereinrichtung");
  const char sprache = meet::Anwendung().Sprache;
  setWindowTitle(druck::AusUtf8(basis::NachSprache<std::string>(sprache, "Druckereinrichtung", "Printer set-up",
                                                                 "Configuration de l'imprimante")));
  // No file of the user's choice, no range of pages, no sorting of copies, no paper: the
  // last also takes the printer's properties with it.
  setOption(PrintToFile, false);
  setOption(PrintPageRange, false);
  setOption(PrintCollateCopies, false);
  setOption(PrintShowPageSize, false);
}

// Qt sets up its parts when the dialog shows; what the transfer does not honour goes after.
void TDruckereinrichtung::showEvent(QShowEvent* ereignis) {
  QPrintDialog::showEvent(ereignis);
  for (const char* teil : {"gbPrintRange", "pageSetLabel", "pageSetCombo", "reverse"})
    if (auto* w = findChild<QWidget*>(teil)) w->hide();
  if (auto* reiter = findChild<QTabWidget*>("tabs"))
    if (auto* optionen = findChild<QWidget*>("optionsTab")) reiter->setTabVisible(reiter->indexOf(optionen), false);
  // It only chooses, it does not print.
  if (auto* knoepfe = findChild<QDialogButtonBox*>())
    if (QPushButton* ok = knoepfe->button(QDialogButtonBox::Ok)) ok->setText("OK");
}

}  // namespace transfer
