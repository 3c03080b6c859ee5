#pragma once
// The order of a record's entry slots and the duplicate check.

#include "entries/Meldedatensaetze.h"

namespace entries {

// Ascending WkNum, empty slots (WkNum 0) last; equal ones keep their order.
void OrdneMeldungen(Meldungsliste& meldungen);

// Two slots carry the same event (WkNum above 0).
bool HatDoppelteMeldung(const Meldungsliste& meldungen);

}  // namespace entries
