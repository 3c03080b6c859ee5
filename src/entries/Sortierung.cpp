/*
 * Rewrites an entry file in sorted order, optionally with one record put in first.
 * SortiereMeldungen decodes the records only to build their keys, sorts pairs of key form and old
 * position, then strings the raw records together in that order and writes the result once.
 */
#include "entries/Sortierung.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Sortierfolge.h"

using namespace basis;

namespace entries {

// One read, one write: the records are copied as they lie in the file; only SatzNr changes.
template <class Satz>
void SortiereMeldungen(const std::filesystem::path& pfad, const std::optional<Neuer<Satz>>& neu) {
  std::string bytes = LiesSatzdatei(pfad, Satz::Groesse);
  // Put in before the records are counted and keyed, so the new one is sorted along with the rest.
  if (neu) SetzeSatzEin(bytes, Satz::Groesse, neu->position, Verpacke(neu->satz));
  const Satzdateiinhalt alt(std::move(bytes), Satz::Groesse);

  struct Eintrag {
    std::string form;
    std::size_t position;
  };
  std::vector<Eintrag> liste;
  for (std::size_t n = 0; n < alt.Anzahl(); ++n) {
    const Satz satz = alt.Lies<Satz>(n);
    // The position inside the key keeps records with equal fields apart.
    if (satz.SatzNr >= 1) liste.push_back({Sortierform(Sortierschluessel(satz, n)), n});
  }
  std::sort(liste.begin(), liste.end(),
            [](const Eintrag& a, const Eintrag& b) { return FormVor(a.form, b.form); });

  std::string sortiert;
  sortiert.reserve((liste.size() + 1) * Satz::Groesse);
  // Record 0 takes no part in the sort and keeps its number; an empty file stays empty.
  if (alt.Anzahl() > 0) sortiert.append(alt.Roh(0));
  for (std::size_t i = 0; i < liste.size(); ++i) {
    const std::size_t anfang = sortiert.size();
    sortiert.append(alt.Roh(liste[i].position));
    // SatzNr occupies the first two bytes of a record. The first sorted record gets 1, matching
    // its position behind record 0.
    SchreibeInt16(reinterpret_cast<std::uint8_t*>(sortiert.data() + anfang), static_cast<std::int16_t>(i + 1));
  }
  SchreibeSatzdateiRoh(pfad, Satz::Groesse, sortiert);
}

// The template body is visible only here, so both record kinds are instantiated for callers such
// as Speichern.cpp.
template void SortiereMeldungen<EinzelDatensatz>(const std::filesystem::path&, const std::optional<Neuer<EinzelDatensatz>>&);
template void SortiereMeldungen<StaffelDatensatz>(const std::filesystem::path&,
                                                  const std::optional<Neuer<StaffelDatensatz>>&);

std::string Sortierschluessel(const EinzelDatensatz& satz, std::size_t position) {
  return satz.Familienname + satz.Vorname + satz.Jahrgang + "\t" + std::to_string(position);
}

std::string Sortierschluessel(const StaffelDatensatz& satz, std::size_t position) {
  return std::to_string(satz.StaffelNummer) + satz.Altersklasse + "\t" + std::to_string(position);
}

void SortiereEinzelmeldungen(const std::filesystem::path& pfad) { SortiereMeldungen<EinzelDatensatz>(pfad, std::nullopt); }

void SortiereStaffelmeldungen(const std::filesystem::path& pfad) { SortiereMeldungen<StaffelDatensatz>(pfad, std::nullopt); }

}  // namespace entries
