#pragma once
// The organizer's definition list (Wettkampfdefinitionsliste) of format 7 or 8, read into
// what the meet folder and the club's entry list need, and the meet's rules (deadline,
// qualifying times, proof window, payment, what the invitation says). Texts stay UTF-8 as
// in the file.

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basis/Sprache.h"
#include "dsv7/Fehlertexte.h"
#include "dsv7/Werte.h"

namespace dsv7 {

struct Veranstaltung {
  std::string Bezeichnung, Ort, Bahnlaenge, Zeitmessung;
  int Zeile = 0;
};

// An address as MELDEADRESSE, VERANSTALTUNGSORT (Name: the pool) and AUSRICHTER (Name: the
// contact) give it.
struct Anschrift {
  std::string Name, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail;
  int Zeile = 0;
};

struct Ausrichter {
  std::string Verein;  // the organizing club
  Anschrift Kontakt;
};

struct Abschnitt {
  int Nummer = 0;
  std::string Datum;                   // "TT.MM.JJJJ"
  std::string Einlass, Kampfrichtersitzung, Anfangszeit;  // "HH:MM"; the first two may be empty
  bool Relativ = false;  // the times count from the end of the section before (J)
  std::vector<std::string> Attribute;  // the six as written, for repeating them
  int Zeile = 0;
};

struct Wettkampf {
  int Nummer = 0;
  char Art = 'E';            // V Vorlauf, Z Zwischenlauf, F Finale, E Entscheidung
  int Abschnitt = 0;
  int AnzahlStarter = 1;     // more than 1: a relay
  int Strecke = 0;           // metres per swimmer; 0 another distance
  char Technik = 'F';        // F R B S L X
  std::string Ausuebung;     // GL BE AR ST WE GB X, and KB KR (kicks, with stroke S) in format 8
  char Geschlecht = 'X';     // M W X, and D (divers) in format 8
  bool Qualifikation = false;  // reached through another event, so no club enters it
  std::vector<std::string> Attribute;  // the eleven as written
  int Zeile = 0;
  bool Staffel() const { return AnzahlStarter > 1; }
};

// The years of birth or age classes a rating or qualifying time is for.
struct Wertungsklasse {
  std::string Typ;       // "JG" or "AK"
  std::string Von, Bis;  // as written; Bis empty: as Von
};

struct Wertung : Wertungsklasse {
  int Wettkampf = 0;
  char Art = 'E';
  char Geschlecht = 0;   // M W X D within the event; 0 where the rating names none
  std::string Name;
  int Zeile = 0;
};

// A qualifying time (PFLICHTZEIT) of an event, for a class of years or ages and a sex.
struct Pflichtzeit : Wertungsklasse {
  int Wettkampf = 0;
  char Art = 'E';
  long Hundertstel = 0;
  char Geschlecht = 0;  // M W D, or X for mixed teams; 0 for every sex
  int Zeile = 0;
};

struct Meldeschluss {
  Tag Datum;
  std::chrono::minutes Uhrzeit{0};
  int Zeile = 0;
};

// NACHWEIS: the days and the course on which a qualifying time must have been swum.
struct Nachweis {
  Tag Von;
  std::optional<Tag> Bis;  // none: up to the meet
  std::string Bahn;        // 25, 50, FW (open water) or AL (any course)
  int Zeile = 0;
};

struct Bankverbindung {
  std::string Bank, IBAN, BIC, Kontoinhaber;  // only the IBAN is sure to be there; no holder in format 7
  int Zeile = 0;
};

struct Meldegeld {
  std::string Typ;  // in capitals: MELDEGELDPAUSCHALE, EINZELMELDEGELD, ..., and in format 8
                    // TEILNEHMERMELDEGELD and ABSCHNITTSPAUSCHALE
  long Cent = 0;
  int Wettkampf = 0;  // WKMELDEGELD only (another type may carry one, which means nothing)
  int Zeile = 0;
};

struct Definitionsliste {
  int Version = 7;           // from FORMAT: 7 or 8
  bool Lastschrift = false;  // format 8: the meet collects its fees by direct debit (LASTSCHRIFT J)
  dsv7::Veranstaltung Veranstaltung;
  Anschrift Meldeadresse;
  std::vector<Abschnitt> Abschnitte;
  std::vector<Wettkampf> Wettkaempfe;  // in file order
  std::vector<Wertung> Wertungen;      // each naming an event of Wettkaempfe by number and kind
  std::vector<Meldegeld> Meldegelder;
  // What the invitation sets and says; each element the list leaves out stays empty.
  std::optional<dsv7::Meldeschluss> Meldeschluss;
  std::vector<Pflichtzeit> Pflichtzeiten;  // each naming an event of Wettkaempfe by number and kind
  std::optional<dsv7::Nachweis> Nachweis;
  std::optional<dsv7::Bankverbindung> Bankverbindung;
  std::optional<Anschrift> Veranstaltungsort;
  std::optional<dsv7::Ausrichter> Ausrichter;
  std::string Ausschreibung;  // AUSSCHREIBUNGIMNETZ: the invitation's web address, as written
  std::string Veranstalter, Besonderes;
  std::map<std::pair<int, char>, std::size_t> Verzeichnis;  // (number, kind) -> place in Wettkaempfe
  Hinweisliste Hinweise{basis::Sprache::Deutsch};  // what the reader read over, each with its lines, in the language
};

// Reads and checks the list in time and memory linear in its size; a fault throws
// Formatfehler with the line, in the language. The version comes from FORMAT alone (7 or
// 8; any other is refused), and a list of format 7 holding what only format 8 has
// (LASTSCHRIFT, the account holder, the kicks KB and KR, sex D of an event, the fees per
// swimmer and per section) is refused too: which format it follows is then in doubt.
// Strict where the meaning is not plain: every element the meet folder needs must be
// there and hold sound values, extra values in them are faults, and every reference must
// name exactly one event. Tolerant where it is, each with a note (Hinweise): besides what
// Zerleger reads over, attributes left out at the end, extra empty ones, extra values in
// an element the folder does not use, an element it does not know, a rating whose kind is
// wrong where its number names one event only (it is read as that event's), and a final
// or semi-final without its qualifying event (it takes no entries, as every event reached
// through a qualification). What only the meet's rules use (deadline, qualifying times,
// proof window, payment, venue, organizer, the sections' admission and officials' meeting)
// is left out with a note where it is not sound, rather than refuse a list the folder can
// be made from.
Definitionsliste LiesDefinitionsliste(std::string_view inhalt, basis::Sprache sprache);

// The fees of the list by type, in cent: of each type the first counts (of WKMELDEGELD the
// first for each event number).
struct Gebuehren {
  std::optional<long> Pauschale;   // MELDEGELDPAUSCHALE: per club
  std::optional<long> Einzel;      // EINZELMELDEGELD: per individual start
  std::optional<long> Staffel;     // STAFFELMELDEGELD: per relay start
  std::optional<long> Teilnehmer;  // TEILNEHMERMELDEGELD: per swimmer with an individual start
  std::optional<long> Abschnitt;   // ABSCHNITTSPAUSCHALE: per section the club enters
  std::optional<long> Mannschaft;  // MANNSCHAFTMELDEGELD: per team of a team competition
  std::map<int, long> JeWettkampf;  // WKMELDEGELD by event number, before the fee by kind
  std::vector<int> Uebergangen;     // the lines of further fees of a type given before
};
Gebuehren GebuehrenDer(const Definitionsliste& liste);

// The places of the events in the list, in the order of their records in WkTitel.Dat
// (record n holds the event at place n - 1 of this): by section, in file order within one.
std::vector<std::size_t> Satzfolge(const Definitionsliste& liste);

// The event of the number and kind; nullptr when the list has none.
const Wettkampf* SucheWettkampf(const Definitionsliste& liste, int nummer, char art);

}  // namespace dsv7
