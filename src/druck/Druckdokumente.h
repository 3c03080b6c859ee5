#pragma once
// The printed entry form and entry list, each one print job on the given printer, drawn
// from the loaded meet.

#include "meldestand/Meldestand.h"
#include "meldestand/Seitenplan.h"

class QPagedPaintDevice;

namespace druck {

// Copy k of n on a printer or a PDF writer; the job titles are "Meldebogen  (k/n)" and
// "Meldeliste  (k/n)". The list draws the pages of its plan.
void DruckeMeldebogen(QPagedPaintDevice& geraet, int k, int n, const meldestand::Meldestand& stand);
void DruckeMeldeliste(QPagedPaintDevice& geraet, int k, int n, const meldestand::Meldestand& stand,
                      const meldestand::Seitenplan& plan);

}  // namespace druck
