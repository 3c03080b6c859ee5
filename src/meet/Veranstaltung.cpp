#include "meet/Veranstaltung.h"

#include "basis/Datensatzdatei.h"

using namespace basis;

namespace meet {

VeranstaltungsDatensatz LiesVeranstaltung(const std::string& pfad) { return LiesSatz<VeranstaltungsDatensatz>(pfad, 0); }

}  // namespace meet
