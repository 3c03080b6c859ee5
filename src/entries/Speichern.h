#pragma once
// Saving the working record of the entry dialog and deleting a record.

#include <string>

#include "entries/Meldedatensaetze.h"
#include "shell/Hinweis.h"

// The two questions of saving, in the dialog's language.
struct Speicherfragen {
  std::string Geaendert;     // record changed: save?
  std::string GleicherName;  // same name exists: save?
};

// Compares the working record (trimmed first) with the one stored at its SatzNr; when
// they differ, asks whether to save and warns about a record of the same name (swimmer:
// surname, Vorname field, year, sex; team: number, age class, sex). A new record
// (SatzNr 0) takes the first position from 1 whose SatzNr is below 1, or is appended.
// Returns ErgebnisJa (saved, or nothing changed), ErgebnisNein (not saved) or
// ErgebnisAbbruch (the user cancelled).
int DatensatzSpeichernEinzel(EinzelDatensatz& arbeit, const Speicherfragen& fragen, const Hinweisfunktion& hinweis);
int DatensatzSpeichernStaffel(StaffelDatensatz& arbeit, const Speicherfragen& fragen, const Hinweisfunktion& hinweis);

// Writes the template with SatzNr -1 at the position and returns it (the new working
// record).
EinzelDatensatz LoescheEinzelmeldung(int position);
StaffelDatensatz LoescheStaffelmeldung(int position);
