#pragma once
// One printed copy of a transfer: the entry form, then the entry list. A printer that
// writes PDF draws each job in memory and hands it to the transfer's ablage under the name
// of its file in Export, after the document and the copy ("Meldebogen_1.pdf").

#include "transfer/Meldestand.h"
#include "transfer/Seitenplan.h"
#include "transfer/Transfer.h"

class QPrinter;

namespace druck {

void DruckeKopie(QPrinter& drucker, int k, int n, const transfer::Meldestand& stand, const transfer::Seitenplan& plan,
                 const transfer::Druckablage& ablage);

}  // namespace druck
