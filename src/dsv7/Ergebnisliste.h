#pragma once
// The organizer's result lists of formats 7 and 8, the whole meet's (Wettkampfergebnisliste,
// PNERGEBNIS) and one club's (Vereinsergebnisliste, PERSON with PERSONENERGEBNIS), read into
// the individual results the club's store takes. Relays are left out. Texts stay UTF-8.

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "basis/Sprache.h"
#include "dsv7/Fehlertexte.h"

namespace dsv7 {

struct Ergebnisverein {
  std::string Name;
  long Nummer = 0;          // the club number; 0 for a club from abroad
  long Landesverband = 0;   // 1 .. 18, 0 abroad, 99 a selection team
  std::string Nation;
};

// One swim of one swimmer, once, however many ratings list it.
struct Einzelergebnis {
  std::string Familienname, Vorname;  // "Nachname, Vorname" split at the first comma
  std::string DsvId;                  // "" where the list has none (0)
  char Geschlecht = 'M';              // M W D
  int Jahrgang = 0;
  std::size_t Verein = 0;             // in Ergebnisliste::Vereine
  int Wettkampf = 0;
  char Art = 'E';                     // V Z F E A N
  int Strecke = 0;                    // metres
  char Technik = 'F';                 // F R B S L X
  std::string Ausuebung;              // GL BE AR ST WE GB X KB KR
  std::string Datum;                  // "TT.MM.JJJJ" of the event's section
  long Hundertstel = 0;               // the final time; 0 where the list gives none
  bool Gewertet = true;               // no reason for no ranking (disqualified, not started ...)
  int Zeile = 0;
};

struct Ergebnisliste {
  int Version = 7;
  std::string Bezeichnung, Ort;  // VERANSTALTUNG
  std::string Bahnlaenge;        // 16, 20, 25, 33, 50, FW or X, in capitals
  std::vector<Ergebnisverein> Vereine;
  std::vector<Einzelergebnis> Ergebnisse;         // individual events, in file order
  Hinweisliste Hinweise{basis::Sprache::Deutsch};  // what was read over, with its lines
};

// Reads a result list in time linear in its size. Refused (Formatfehler with the line):
// what is no list, another kind of list, a version other than 7 and 8, a list without
// VERANSTALTUNG. Tolerant of the habits of real lists, each with a note: besides what
// Zerleger reads over, a text in Windows-1252 instead of UTF-8, elements a club's store
// does not use, and a result that cannot be read (a missing time, an event the list does
// not define ...), which is left out.
Ergebnisliste LiesErgebnisliste(std::string_view inhalt, basis::Sprache sprache);

// The list in a file, plain or packed (as Listentext unpacks it).
Ergebnisliste LiesErgebnisdatei(const std::filesystem::path& pfad, basis::Sprache sprache);

}  // namespace dsv7
