/*
 * Composes the description lines of an entry row from an event record and its fee. Meldeangaben
 * joins the title, the sex word with Jahrgangstext, and the date and section with Gebuehrtext,
 * using tabs between columns.
 */
#include "entries/Meldeangaben.h"

#include <algorithm>

#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "entries/Namenliste.h"
#include "meet/Anwendung.h"

using namespace basis;

namespace entries {

namespace {
char Grossbuchstabe(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
}  // namespace

std::string Jahrgangstext(const meet::WettkampfDatensatz& wk, char sprache) {
  const bool offenOben = wk.JahrgangBis == "u.j.";
  // The literal is UTF-8 in the source and must be converted to equal the record's text.
  const bool offenUnten = wk.JahrgangVon == Win1252("u.ä.");
  // Both open ends come first; otherwise the marker "u.ä." would be printed as if it were a year.
  if (offenOben && offenUnten)
    return NachSprache<std::string>(sprache, Win1252("alle Jahrgänge"), "all years", "touts les annuels");
  if (offenOben)
    return wk.JahrgangVon + NachSprache<std::string>(sprache, Win1252(" und jünger"), " and younger", " et plus jeune");
  if (offenUnten)
    return wk.JahrgangBis + NachSprache<std::string>(sprache, Win1252(" und älter"), " and older", " et plus vieux");
  return wk.JahrgangVon + " - " + wk.JahrgangBis;
}

std::string Gebuehrtext(const Real48& gebuehr, char sprache) {
  std::string text = Trimme(MitZweiDezimalen(gebuehr, 8));
  // "5.50" becomes "5,50"; English keeps the point.
  if (sprache != 'E') std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

Beschreibung Meldeangaben(const meet::WettkampfDatensatz& wk, const Real48& gebuehr, char sprache, bool staffel,
                          char geschlecht) {
  // A geschlecht of 0 means not given. The capital lets relay kind 'm' share its word with 'M'.
  const std::string wort = Geschlechtswort(geschlecht ? geschlecht : Grossbuchstabe(wk.WkArt), sprache);
  return {meet::Titel(wk, sprache), staffel ? wort : wort + "\t\t" + Jahrgangstext(wk, sprache),
          wk.Datum + ", " + std::to_string(wk.Abschnitt) + "\t" + Gebuehrtext(gebuehr, sprache) + " Euro"};
}

}  // namespace entries
