#pragma once
// The organizer's rules as the club keeps to them: the entry deadline, the qualifying
// times, the window and course in which a qualifying time must have been swum, how the
// fees are paid, and what the invitation says. Taken once from the definition list a meet
// folder keeps, with the rest of the meet; a folder made without one has no rules. Texts
// UTF-8, as in the list.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "basis/Sprache.h"
#include "dsv7/Definitionsliste.h"
#include "meet/Meldeordner.h"

namespace regeln {

using Tag = dsv7::Tag;
// A moment of the computer's local time, to the minute.
using Zeitpunkt = std::chrono::local_time<std::chrono::minutes>;

// What the rules say about one event.
struct Wettkampfregeln {
  int Jahr = 0;  // of the event's day: ages are reckoned in it
  std::vector<dsv7::Pflichtzeit> Pflichtzeiten;  // in the list's order
};

struct Regeln {
  std::optional<Zeitpunkt> Meldeschluss;
  std::optional<dsv7::Nachweis> Nachweis;
  std::string Bahn;  // the meet's own course (VERANSTALTUNG): 16, 20, 25, 33, 50, FW or X
  // By the record number of the event in WkTitel.Dat (record 0 holds nothing).
  std::vector<Wettkampfregeln> Wettkaempfe;
  // How the fees are paid: by transfer to the account, or collected by direct debit.
  std::optional<dsv7::Bankverbindung> Konto;
  bool Lastschrift = false;
  // What the invitation says.
  std::string Bezeichnung;    // the meet's title
  std::string Ausschreibung;  // its web address, as written
  std::string Veranstalter, Besonderes;
  std::optional<dsv7::Anschrift> Veranstaltungsort;
  std::optional<dsv7::Ausrichter> Ausrichter;
  std::vector<dsv7::Abschnitt> Abschnitte;
};

// The rules of the list. The events are numbered as the meet folder made from it holds
// them (dsv7::Satzfolge).
Regeln RegelnAus(const dsv7::Definitionsliste& liste);
// The rules of the list the folder keeps; none where it keeps none. A list that can no
// longer be read throws as reading it did at first.
std::optional<Regeln> LadeRegeln(const meet::Meldeordner& ordner, basis::Sprache sprache);

// Whether a time swum on the day, on the course (a Bahnlänge as VERANSTALTUNG names it: 16,
// 20, 25, 33, 50, FW, X), counts as proof for this meet. Where the meet gives a proof
// window (NACHWEIS): from its first day to its last, both included (without a last one,
// from the first on), and on its course (25, 50, FW; AL every course). Without one every
// day counts, on the meet's own course.
bool ZaehltAlsNachweis(const Regeln& regeln, Tag geschwommen, std::string_view bahn);

}  // namespace regeln
