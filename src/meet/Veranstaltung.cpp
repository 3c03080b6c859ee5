/*
 * Fetches the meet title, which is record 0 of its file.
 */
#include "meet/Veranstaltung.h"

#include "basis/Datensatzdatei.h"

using namespace basis;

namespace meet {

VeranstaltungsDatensatz LiesVeranstaltung(const std::filesystem::path& pfad) { return LiesSatz<VeranstaltungsDatensatz>(pfad, 0); }

}  // namespace meet
