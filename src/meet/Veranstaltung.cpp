#include "meet/Veranstaltung.h"

#include "basis/Datensatzdatei.h"

VeranstaltungsDatensatz LiesVeranstaltung(const std::string& pfad) { return LiesSatz<VeranstaltungsDatensatz>(pfad, 0); }
