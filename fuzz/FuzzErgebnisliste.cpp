// The reader of an organizer's result list of format 7 or 8 on hostile bytes (plain or
// packed), then its import into a club's store in memory. Input: a byte choosing the
// language (bits 0-1), then the file's bytes. A faulty list may only end as Formatfehler (or,
// for the file itself, std::runtime_error), every message and note free of control
// characters; a list that reads is taken into the store without a fault of the store, which
// stays sound and holds no more results than the list.

#include <cstddef>
#include <cstdint>
#include <string>

#include "Fuzzpruefung.h"
#include "ablage/Ablage.h"
#include "dsv7/Definitionsdatei.h"
#include "dsv7/Ergebnisliste.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* daten, std::size_t groesse) {
  if (groesse < 1) return 0;
  const basis::Sprache sprache = basis::SpracheAus("DEFD"[daten[0] & 3]);
  const std::string text(reinterpret_cast<const char*>(daten + 1), groesse - 1);
  const std::optional<dsv7::Ergebnisliste> gelesen = GelesenOderAbgelehnt(
      [&] { return dsv7::LiesErgebnisliste(dsv7::Listentext(text, "fuzz.DSV8", sprache), sprache); });
  if (!gelesen) return 0;
  const dsv7::Ergebnisliste& liste = *gelesen;
  for (const std::string& hinweis : liste.Hinweise.Texte()) Pruefe(Lesbar(hinweis));
  for (const dsv7::Einzelergebnis& e : liste.Ergebnisse) Pruefe(e.Verein < liste.Vereine.size() && e.Hundertstel >= 0);
  ablage::Ablage ablage(":memory:");
  for (const dsv7::Ergebnisverein& v : liste.Vereine) {
    const std::int64_t verein =
        ablage.MerkeVerein({0, "#16", std::to_string(v.Nummer), v.Name, "", "", "", "", "", "", "", ""});
    const ablage::Importbericht bericht = ablage.Importiere(verein, liste, "fuzz.DSV8");
    Pruefe(bericht.Ergebnisse + bericht.Vorhanden + bericht.Unzuordenbar <= static_cast<int>(liste.Ergebnisse.size()));
  }
  Pruefe(ablage.Pruefe() == "ok");
  return 0;
}
