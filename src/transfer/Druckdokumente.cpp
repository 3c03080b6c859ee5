#include "transfer/Druckdokumente.h"

// Stand-ins until printing is built.
void DruckeMeldebogen(QPrinter&, int, int, const Transferzustand&) {}
void DruckeMeldeliste(QPrinter&, int, int, const Transferzustand&) {}
