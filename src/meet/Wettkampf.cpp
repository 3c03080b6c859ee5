/*
 * Reads the event records and answers questions about them: title, distance, stroke, year limits,
 * lookup and date range. The record number is the vector index, and record 0 stays in the vector
 * so that the two agree; lookups and the date range therefore start at 1. The functions on a
 * single record keep no state.
 */
#include "meet/Wettkampf.h"

#include "basis/Datensatzdatei.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"

using namespace basis;

namespace meet {

std::string Titel(const WettkampfDatensatz& wk, Sprache sprache) {
  return Trimme(NachSprache(sprache, wk.BezeichnungD, wk.BezeichnungE, wk.BezeichnungF));
}

std::string StreckeAusTitel(const std::string& titelD) {
  const std::size_t pos = titelD.find(" m ");
  return pos == std::string::npos ? "" : Trimme(titelD.substr(0, pos));
}

char LageAusTitel(const std::string& titelD) {
  static const std::pair<std::string, char> lagen[] = {
      {"Freistil", 'F'}, {"Brust", 'B'}, {Win1252("Rücken"), 'R'}, {"Schmetterling", 'S'}, {"Lagen", 'L'}};
  for (const auto& [wort, code] : lagen)
    if (titelD.find(wort) != std::string::npos) return code;
  return 'X';
}

std::string UntereJahrgangsgrenze(const WettkampfDatensatz& wk) {
  static const std::string offen = Win1252("u.ä.");
  return wk.JahrgangVon == offen ? "1900" : wk.JahrgangVon;
}

std::string ObereJahrgangsgrenze(const WettkampfDatensatz& wk) {
  return wk.JahrgangBis == "u.j." ? "2100" : wk.JahrgangBis;
}

bool JahrgangZugelassen(const WettkampfDatensatz& wk, const std::string& jahrgang) {
  // Compares text, not numbers, which orders years correctly as long as they have four digits.
  // Limits "u.ä." and "2005" become "1900" and "2005", so "1998" is admitted and "2006" is not;
  // both limits are inclusive.
  return !(jahrgang < UntereJahrgangsgrenze(wk)) && !(jahrgang > ObereJahrgangsgrenze(wk));
}

Wettkampfliste Wettkampfliste::Lies(const std::filesystem::path& pfad) {
  return Wettkampfliste(LiesAlleSaetze<WettkampfDatensatz>(pfad));
}

const WettkampfDatensatz* Wettkampfliste::Wettkampf(long n) const {
  // Record 0 is refused although it exists, and the range is tested before the cast to an unsigned
  // index.
  if (n < 1 || static_cast<std::size_t>(n) >= saetze_.size()) return nullptr;
  return &saetze_[static_cast<std::size_t>(n)];
}

int Wettkampfliste::SucheWkNrNum(std::string_view wkNr) const {
  const std::string gesucht = Trimme(wkNr);
  for (std::size_t n = 1; n < saetze_.size(); ++n)
    if (Trimme(saetze_[n].WkNr) == gesucht) return static_cast<int>(n);
  return 0;
}

namespace {
// yyyymmdd from dd.mm.yyyy: characters 7-10, 4-5, 1-2.
std::string Datumsschluessel(const std::string& datum) { return Kopie(datum, 7, 4) + Kopie(datum, 4, 2) + Kopie(datum, 1, 2); }

// dd.mm.yyyy from the key: characters 7-8, 5-6, 1-4.
std::string DatumAusSchluessel(const std::string& s) { return Kopie(s, 7, 2) + "." + Kopie(s, 5, 2) + "." + Kopie(s, 1, 4); }
}  // namespace

std::string Datumsbereich(const Wettkampfliste& liste) {
  // The start values lie beyond both ends, so the first ordinary date replaces both. The keys put
  // the year first ("05.06.2024" becomes "20240605"), which makes text order the order of time.
  // Blocked events count as well.
  std::string niedrigster = "30001231", hoechster = "18000101";
  for (std::size_t n = 1; n < liste.Anzahl(); ++n) {
    const std::string schluessel = Datumsschluessel(liste.Saetze()[n].Datum);
    if (schluessel < niedrigster) niedrigster = schluessel;
    if (schluessel > hoechster) hoechster = schluessel;
  }
  return DatumAusSchluessel(niedrigster) + "  -  " + DatumAusSchluessel(hoechster);
}

}  // namespace meet
