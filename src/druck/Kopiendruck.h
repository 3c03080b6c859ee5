#pragma once
// One printed copy of a transfer: the entry form, then the entry list. A printer that
// writes PDF puts each job into a file of its own in the meet's Export, named after the
// document and the copy ("Meldebogen_1.pdf"), drawn in memory and saved like every file.

#include "meldestand/Meldestand.h"
#include "meldestand/Seitenplan.h"

class QPrinter;

namespace druck {

void DruckeKopie(QPrinter& drucker, int k, int n, const meldestand::Meldestand& stand, const meldestand::Seitenplan& plan);

}  // namespace druck
