#pragma once
// The printed entry form and entry list, each one print job on the given printer.

#include "transfer/Transferzustand.h"
#include "transfer/prn_glob.h"

class QPrinter;

// Copy k of n; the job titles are "Meldebogen  (k/n)" and "Meldeliste  (k/n)". The
// preparation, when given, runs for the job before it begins (see Jobvorbereitung).
void DruckeMeldebogen(QPrinter& drucker, int k, int n, const Transferzustand& zustand,
                      const Jobvorbereitung& vorbereitung = {});
void DruckeMeldeliste(QPrinter& drucker, int k, int n, const Transferzustand& zustand,
                      const Jobvorbereitung& vorbereitung = {});

// The pages of the entry list: 50 lines a page are planned for the entry records, the
// starts, the officials and four more.
int BerechneSeitenzahl(const Transferzustand& zustand);
