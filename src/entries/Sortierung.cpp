#include "entries/Sortierung.h"

#include <algorithm>
#include <vector>

#include "shell/Anwendung.h"
#include "shell/Datensatzdatei.h"
#include "shell/Sortierfolge.h"

namespace {

template <class Satz>
void SortiereMeldungen(std::string_view dateiname) {
  const std::string pfad = Pfad(dateiname);
  Datensatzdatei alt(pfad, Satz::Groesse);
  const std::size_t anzahl = alt.Anzahl();
  std::vector<Bytefolge> roh;
  roh.reserve(anzahl);
  for (std::size_t n = 0; n < anzahl; ++n) roh.push_back(alt.LiesRoh(n));
  alt.Schliesse();

  struct Eintrag {
    std::string form;
    std::size_t position;
  };
  std::vector<Eintrag> liste;
  for (std::size_t n = 0; n < anzahl; ++n) {
    const Satz satz = Entpacke<Satz>(roh[n]);
    if (satz.SatzNr >= 1) liste.push_back({Sortierform(Sortierschluessel(satz, n)), n});
  }
  std::sort(liste.begin(), liste.end(),
            [](const Eintrag& a, const Eintrag& b) { return FormVor(a.form, b.form); });

  // The records are copied as they lie in the file; only SatzNr changes.
  std::vector<Bytefolge> sortiert;
  if (anzahl > 0) sortiert.push_back(roh[0]);
  for (std::size_t i = 0; i < liste.size(); ++i) {
    sortiert.push_back(roh[liste[i].position]);
    SchreibeInt16(sortiert.back().data(), static_cast<std::int16_t>(i + 1));
  }
  SchreibeSatzdateiRoh(pfad, sortiert);
}

}  // namespace

std::string Sortierschluessel(const EinzelDatensatz& satz, std::size_t position) {
  return satz.Familienname + satz.Vorname + satz.Jahrgang + "\t" + std::to_string(position);
}

std::string Sortierschluessel(const StaffelDatensatz& satz, std::size_t position) {
  return std::to_string(satz.StaffelNummer) + satz.Altersklasse + "\t" + std::to_string(position);
}

void SortiereEinzelmeldungen() { SortiereMeldungen<EinzelDatensatz>(Dateiname::Einzelmeldungen); }

void SortiereStaffelmeldungen() { SortiereMeldungen<StaffelDatensatz>(Dateiname::Staffelmeldungen); }
