/*
 * Builds records from UTF-8 descriptions, converting their texts to Windows-1252. Swimmers and
 * relays start from the template record, so whatever a description does not cover keeps the
 * template's value; clubs and officials start from a default record.
 */
#include "Mustersaetze.h"

#include "basis/Win1252.h"

using namespace basis;
using namespace club;
using namespace entries;
using namespace officials;

namespace {

// slots arrives as a copy of the template's entries and is filled from the front. With one start,
// slot 0 is replaced and the others keep their zero time; starts beyond the last slot are dropped.
Meldungsliste MitStarts(const Startliste& starts, Meldungsliste slots) {
  for (std::size_t k = 0; k < starts.size() && k < slots.size(); ++k)
    slots[k] = {static_cast<std::int16_t>(starts[k].first), starts[k].second};
  return slots;
}

}  // namespace

EinzelDatensatz SchwimmerSatz(const Musterschwimmer& s) {
  // The time form is chosen here, since it decides the zero time that MitStarts leaves in the
  // unused slots.
  EinzelDatensatz e = EinzelVorlage(s.ZeitMitStunden);
  e.SatzNr = static_cast<std::int16_t>(s.SatzNr);
  e.Familienname = Win1252(s.Familienname);
  e.Vorname = Win1252(s.Vorname);
  e.WkPass = Win1252(s.WkPass);
  e.Jahrgang = Win1252(s.Jahrgang);
  e.Geschlecht = s.Geschlecht;
  e.Meldungen = MitStarts(s.Meldungen, e.Meldungen);
  return e;
}

StaffelDatensatz StaffelSatz(const Musterstaffel& s) {
  StaffelDatensatz t = StaffelVorlage(s.ZeitMitStunden);
  t.SatzNr = static_cast<std::int16_t>(s.SatzNr);
  t.StaffelNummer = static_cast<std::uint8_t>(s.StaffelNummer);
  t.Altersklasse = Win1252(s.Altersklasse);
  t.Geschlecht = s.Geschlecht;
  t.Meldungen = MitStarts(s.Meldungen, t.Meldungen);
  return t;
}

VereinsDatensatz VereinsSatz(const Musterverein& v) {
  VereinsDatensatz s;
  s.Vereinsname = Win1252(v.Vereinsname);
  s.Verband = Win1252(v.Verband);
  s.Partner = Win1252(v.Partner);
  s.Strasse = Win1252(v.Strasse);
  s.PLZ = Win1252(v.PLZ);
  s.Ort = Win1252(v.Ort);
  s.Land = Win1252(v.Land);
  s.Telefon = Win1252(v.Telefon);
  s.Fax = Win1252(v.Fax);
  s.eMail = Win1252(v.eMail);
  s.ID = Win1252(v.ID);
  return s;
}

KampfrichterDatensatz KampfrichterSatz(const std::string& name, int gruppe, const std::vector<int>& abschnitte) {
  KampfrichterDatensatz k;
  k.Name = Win1252(name);
  k.Gruppe = static_cast<std::uint8_t>(gruppe);
  // The section number itself is the index, so it must lie within Einsaetze: {1, 2} sets [1] and
  // [2] and leaves [0] alone.
  for (int a : abschnitte) k.Einsaetze[static_cast<std::size_t>(a)] = 1;
  return k;
}
