#pragma once
// The printed entry form and entry list, each one print job on the given printer.

#include "transfer/Transferzustand.h"
#include "transfer/prn_glob.h"

class QPagedPaintDevice;

// Copy k of n on a printer or a PDF writer; the job titles are "Meldebogen  (k/n)" and
// "Meldeliste  (k/n)".
void DruckeMeldebogen(QPagedPaintDevice& geraet, int k, int n, const Transferzustand& zustand);
void DruckeMeldeliste(QPagedPaintDevice& geraet, int k, int n, const Transferzustand& zustand);

// The pages of the entry list: 50 lines a page are planned for the entry records, the
// starts, the officials and four more.
int BerechneSeitenzahl(const Transferzustand& zustand);
