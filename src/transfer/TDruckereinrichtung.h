#pragma once
// The printer set-up of the transfer: the system's print dialog, offering only what the
// transfer honours, the printer and the number of copies. The documents are always A4 in
// portrait, every page of them, in order; colour, two sides, trays and the like stay as the
// queue's own settings in the system have them.

#include <QPrintDialog>

namespace transfer {

class TDruckereinrichtung : public QPrintDialog {
  Q_OBJECT
 public:
  TDruckereinrichtung(QPrinter* drucker, QWidget* parent);

 protected:
  void showEvent(QShowEvent* ereignis) override;
};

}  // namespace transfer
