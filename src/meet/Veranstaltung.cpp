#include "meet/Veranstaltung.h"

#include "shell/Datensatzdatei.h"

VeranstaltungsDatensatz LiesVeranstaltung(const std::string& pfad) { return LiesSatz<VeranstaltungsDatensatz>(pfad, 0); }
