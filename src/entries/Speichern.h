#pragma once
// Saving the working record of the entry dialog and deleting a record. The records of
// the entry file at pfad (bestand: index = position in the file) are those read when the
// dialog opened; every write here brings them in step with the file.

#include <filesystem>
#include <string>
#include <vector>

#include "basis/Dateifehler.h"
#include "basis/Hinweis.h"
#include "entries/Meldedatensaetze.h"

namespace entries {

// The two questions of saving and its refusal, in the dialog's language.
struct Speicherfragen {
  std::string Geaendert;     // record changed: save?
  std::string GleicherName;  // same name exists: save?
  std::string Voll;          // no record number left for a new record
  basis::Sprache Sprache = basis::Sprache::Keine;  // of the buttons
};

// The record at the position as the file holds it; a position the file does not reach is
// a file too short (Dateifehler), as reading it there would be.
template <class Satz>
const Satz& GespeicherterSatz(const std::vector<Satz>& bestand, int position, const std::filesystem::path& pfad) {
  if (position < 0 || static_cast<std::size_t>(position) >= bestand.size())
    throw basis::Dateifehler(basis::Dateischritt::Lesen, pfad, basis::Dateiproblem::ZuKurz);
  return bestand[static_cast<std::size_t>(position)];
}

// Where a save puts the record: in its place in the file, or, as the dialog closes, into
// the sorted rewrite of the file, so that saving and sorting are one write. Sorted, the
// file is rewritten whatever the answer but Cancel, and the records in memory are no
// longer in step with it.
enum class Ablage { AmPlatz, Sortiert };

// Compares the working record (trimmed first) with the one stored at its SatzNr; when
// they differ, asks whether to save and warns about a record of the same name (swimmer:
// surname, Vorname field, year, sex; team: number, age class, sex). A new record
// (SatzNr 0) takes the first position from 1 whose SatzNr is below 1, or is appended; it
// gets that SatzNr once it is written; where that position would be beyond
// HoechsteSatznummer, the save is refused with the message Voll. Returns ErgebnisJa (saved,
// or nothing changed), ErgebnisNein (not saved) or ErgebnisAbbruch (the user cancelled, or
// the save was refused).
int DatensatzSpeichernEinzel(const std::filesystem::path& pfad, EinzelDatensatz& arbeit,
                             std::vector<EinzelDatensatz>& bestand, const Speicherfragen& fragen,
                             const basis::Hinweisfunktion& hinweis, Ablage ablage = Ablage::AmPlatz);
int DatensatzSpeichernStaffel(const std::filesystem::path& pfad, StaffelDatensatz& arbeit,
                              std::vector<StaffelDatensatz>& bestand, const Speicherfragen& fragen,
                              const basis::Hinweisfunktion& hinweis, Ablage ablage = Ablage::AmPlatz);

// Writes the template (record 0) with SatzNr -1 at the position and returns it (the new
// working record).
EinzelDatensatz LoescheEinzelmeldung(const std::filesystem::path& pfad, int position, std::vector<EinzelDatensatz>& bestand);
StaffelDatensatz LoescheStaffelmeldung(const std::filesystem::path& pfad, int position,
                                       std::vector<StaffelDatensatz>& bestand);

}  // namespace entries
