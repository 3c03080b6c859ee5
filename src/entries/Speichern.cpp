/*
 * Saves or deletes one entry record, in the file and in bestand, the records held in memory by
 * file position. Speichere tidies the working record, lets Entscheidung ask the user, picks a
 * position for a new record and then either writes that one record or hands it to the sorted
 * rewrite. Deleting overwrites the record with a marked copy of the template, so the other records
 * keep their positions and FreiePosition can give the place out again.
 */
#include "entries/Speichern.h"

#include <algorithm>
#include <optional>
#include <vector>

#include "basis/Datensatzdatei.h"
#include "basis/Texte.h"
#include "entries/Sortierung.h"

using namespace basis;

namespace entries {

namespace {

void Bereinige(EinzelDatensatz& s) {
  // Trimming comes before cutting, so leading blanks do not use up the width.
  s.Familienname = Gekuerzt(Trimme(s.Familienname), NamenBreite);
  s.Vorname = Gekuerzt(Trimme(s.Vorname), NamenBreite);
  s.WkPass = Gekuerzt(Trimme(s.WkPass), NamenBreite);
}

void Bereinige(StaffelDatensatz& s) { s.Altersklasse = Gekuerzt(Trimme(s.Altersklasse), AltersklasseBreite); }

bool GleicherName(const EinzelDatensatz& a, const EinzelDatensatz& b) {
  return a.Familienname == b.Familienname && a.Vorname == b.Vorname && a.Jahrgang == b.Jahrgang &&
         a.Geschlecht == b.Geschlecht;
}

bool GleicherName(const StaffelDatensatz& a, const StaffelDatensatz& b) {
  return a.StaffelNummer == b.StaffelNummer && a.Altersklasse == b.Altersklasse && a.Geschlecht == b.Geschlecht;
}

bool GleicherInhalt(const EinzelDatensatz& a, const EinzelDatensatz& b) {
  // SatzNr is left out of the comparison, so a new record can be compared with the template.
  return GleicherName(a, b) && a.WkPass == b.WkPass && a.Meldungen == b.Meldungen;
}

bool GleicherInhalt(const StaffelDatensatz& a, const StaffelDatensatz& b) {
  return GleicherName(a, b) && a.Meldungen == b.Meldungen;
}

template <class Satz>
bool NameVergeben(const std::vector<Satz>& saetze, const Satz& arbeit) {
  for (std::size_t p = 1; p < saetze.size(); ++p)
    if (saetze[p].SatzNr != arbeit.SatzNr && GleicherName(saetze[p], arbeit)) return true;
  return false;
}

// The first position from 1 whose record is not live, or the one after the last.
template <class Satz>
std::size_t FreiePosition(const std::vector<Satz>& saetze) {
  // With 1 live, 2 deleted and 3 live this gives 2, so gaps are filled before the file grows.
  std::size_t p = 1;
  while (p < saetze.size() && saetze[p].SatzNr >= 1) ++p;
  return p;
}

// Writes the record at the position and puts it into bestand as the file now holds it.
template <class Satz>
void Schreibe(const std::filesystem::path& pfad, std::size_t position, const Satz& satz, std::vector<Satz>& bestand) {
  SchreibeSatz(pfad, position, satz);
  // Packing and unpacking gives bestand the fields as a fresh read would deliver them, so later
  // comparisons work on the stored form.
  Satz geschrieben = Entpacke<Satz>(Verpacke(satz));
  if (position < bestand.size()) bestand[position] = std::move(geschrieben);
  else bestand.push_back(std::move(geschrieben));
}

// What the user wants done with the changed working record: ErgebnisJa save it,
// ErgebnisNein not, ErgebnisAbbruch stay; nothing when it is unchanged.
template <class Satz>
std::optional<int> Entscheidung(const Satz& arbeit, const Satz& gespeichert, const std::vector<Satz>& bestand,
                                const Speicherfragen& fragen, const Hinweisfunktion& hinweis) {
  if (GleicherInhalt(arbeit, gespeichert)) return std::nullopt;
  const int antwort = hinweis({.Text = fragen.Geaendert,
                               .Schalter = {SchalterartJa, SchalterartNein, SchalterartAbbruch},
                               .Symbol = Hinweissymbol::Frage,
                               .Sprache = fragen.Sprache});
  // The second question comes only after a yes and only for a name already taken. Its answer
  // replaces the first, so a no there means not saving.
  if (antwort != ErgebnisJa || !NameVergeben(bestand, arbeit)) return antwort;
  return hinweis({.Text = fragen.GleicherName,
                  .Schalter = {SchalterartJa, SchalterartNein},
                  .Symbol = Hinweissymbol::Warnung,
                  .Sprache = fragen.Sprache});
}

template <class Satz>
int Speichere(const std::filesystem::path& pfad, Satz& arbeit, std::vector<Satz>& bestand, const Speicherfragen& fragen,
              const Hinweisfunktion& hinweis, Ablage ablage) {
  // A working record marked as deleted is treated as new: it is compared with the template and
  // gets a free position.
  if (arbeit.SatzNr < 0) arbeit.SatzNr = 0;
  const Satz& gespeichert = GespeicherterSatz(bestand, arbeit.SatzNr, pfad);
  // Must come before the comparison, so that blanks typed around a name do not count as a change.
  Bereinige(arbeit);
  const std::optional<int> antwort = Entscheidung(arbeit, gespeichert, bestand, fragen, hinweis);
  if (antwort == ErgebnisAbbruch) return ErgebnisAbbruch;
  if (antwort != ErgebnisJa) {
    // The sorted rewrite is due even when nothing is saved; only a cancel skips it.
    if (ablage == Ablage::Sortiert) SortiereMeldungen<Satz>(pfad, std::nullopt);
    // An unchanged record counts as success and returns ErgebnisJa, while a refusal returns
    // ErgebnisNein.
    return antwort.value_or(ErgebnisJa);
  }
  // The number is assigned to a copy, so arbeit keeps SatzNr 0 if the file turns out to be full.
  Satz neu = arbeit;
  if (neu.SatzNr == 0) {
    const std::size_t frei = FreiePosition(bestand);
    // Checked before the position is narrowed to std::int16_t below.
    if (frei > HoechsteSatznummer) {
      hinweis({.Text = fragen.Voll, .Symbol = Hinweissymbol::Fehler, .Sprache = fragen.Sprache});
      return ErgebnisAbbruch;
    }
    neu.SatzNr = static_cast<std::int16_t>(frei);
  }
  const auto position = static_cast<std::size_t>(neu.SatzNr);
  // The position counts in the file before sorting. This branch changes only the file; bestand is
  // updated by Schreibe alone.
  if (ablage == Ablage::Sortiert) SortiereMeldungen<Satz>(pfad, Neuer<Satz>{position, neu});
  else Schreibe(pfad, position, neu, bestand);
  arbeit.SatzNr = neu.SatzNr;
  return ErgebnisJa;
}

template <class Satz>
Satz Loesche(const std::filesystem::path& pfad, int position, std::vector<Satz>& bestand) {
  Satz vorlage = GespeicherterSatz(bestand, 0, pfad);
  // The -1 marks the place as not live; the remaining fields are those of the template.
  vorlage.SatzNr = -1;
  Schreibe(pfad, static_cast<std::size_t>(std::max(position, 0)), vorlage, bestand);
  return vorlage;
}

}  // namespace

// The templates above are local to this file; these four functions offer them to callers for the
// two record kinds.
int DatensatzSpeichernEinzel(const std::filesystem::path& pfad, EinzelDatensatz& arbeit,
                             std::vector<EinzelDatensatz>& bestand, const Speicherfragen& fragen,
                             const Hinweisfunktion& hinweis, Ablage ablage) {
  return Speichere(pfad, arbeit, bestand, fragen, hinweis, ablage);
}

int DatensatzSpeichernStaffel(const std::filesystem::path& pfad, StaffelDatensatz& arbeit,
                              std::vector<StaffelDatensatz>& bestand, const Speicherfragen& fragen,
                              const Hinweisfunktion& hinweis, Ablage ablage) {
  return Speichere(pfad, arbeit, bestand, fragen, hinweis, ablage);
}

EinzelDatensatz LoescheEinzelmeldung(const std::filesystem::path& pfad, int position, std::vector<EinzelDatensatz>& bestand) {
  return Loesche(pfad, position, bestand);
}

StaffelDatensatz LoescheStaffelmeldung(const std::filesystem::path& pfad, int position,
                                       std::vector<StaffelDatensatz>& bestand) {
  return Loesche(pfad, position, bestand);
}

}  // namespace entries
