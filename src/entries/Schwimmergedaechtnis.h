#pragma once
// What the program remembers of the club's swimmers from earlier meets (the club's store),
// as the entry dialog asks for it. The dialog hands one in where the store is there; the
// entries work as well without. Texts Windows-1252.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "entries/Meldedatensaetze.h"

namespace entries {

struct GemerkterSchwimmer {
  std::int64_t Nummer = 0;  // the store's
  std::string Familienname, Vorname, Namenzusatz, Jahrgang, WkPass;
  char Geschlecht = 'M';
};

// A swimmer's best time in an event's distance, stroke and exercise.
struct Bestzeitangabe {
  long Hundertstel = 0;
  std::string Datum, Ort;  // "TT.MM.JJJJ", the venue
  std::string Bahn;        // the course it was swum on: 25, 50, ...
  bool Zaehlt = false;     // on the meet's course and, where the meet sets one, within its proof window
};

class Schwimmergedaechtnis {
 public:
  virtual ~Schwimmergedaechtnis() = default;
  // The club's remembered swimmers who are none of the entered ones (the records of the
  // entry file, template included), by name.
  virtual std::vector<GemerkterSchwimmer> Weitere(const std::vector<EinzelDatensatz>& gemeldet) = 0;
  // A swimmer saved in the meet.
  virtual void Merke(const EinzelDatensatz& satz) = 0;
  // One who is no longer in the club: left out from now on.
  virtual void Verberge(std::int64_t nummer) = 0;
  // The best time of the swimmer (the remembered one of the number; 0: whoever the person
  // is) in event record wkNum: the best that counts for the meet, else the best that does
  // not; none without a result in that discipline.
  virtual std::optional<Bestzeitangabe> Bestzeit(std::int64_t nummer, const EinzelDatensatz& person, int wkNum) = 0;
};

}  // namespace entries
