#pragma once
// The printed entry form and entry list, each one print job on the given printer.

#include "transfer/Transferzustand.h"

class QPrinter;

// Copy k of n; the job titles are "Meldebogen  (k/n)" and "Meldeliste  (k/n)".
void DruckeMeldebogen(QPrinter& drucker, int k, int n, const Transferzustand& zustand);
void DruckeMeldeliste(QPrinter& drucker, int k, int n, const Transferzustand& zustand);
