#include "entries/Meldeangaben.h"

#include <algorithm>

#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "entries/Namenliste.h"

using namespace basis;

namespace entries {

namespace {

const struct {
  Dreisprachig AlleJahrgaenge{"alle Jahrgänge", "all years", "touts les annuels"};
  Dreisprachig UndJuenger{" und jünger", " and younger", " et plus jeune"};
  Dreisprachig UndAelter{" und älter", " and older", " et plus vieux"};
} Texte;

char Grossbuchstabe(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }
}  // namespace

std::string Jahrgangstext(const meet::WettkampfDatensatz& wk, Sprache sprache) {
  const bool offenOben = wk.JahrgangBis == "u.j.";
  const bool offenUnten = wk.JahrgangVon == Win1252("u.ä.");
  if (offenOben && offenUnten) return Win1252(Texte.AlleJahrgaenge.In(sprache));
  if (offenOben) return wk.JahrgangVon + Win1252(Texte.UndJuenger.In(sprache));
  if (offenUnten) return wk.JahrgangBis + Win1252(Texte.UndAelter.In(sprache));
  return wk.JahrgangVon + " - " + wk.JahrgangBis;
}

std::string Gebuehrtext(const Real48& gebuehr, Sprache sprache) {
  std::string text = Trimme(MitZweiDezimalen(gebuehr, 8));
  if (sprache != Sprache::Englisch) std::replace(text.begin(), text.end(), '.', ',');
  return text;
}

Beschreibung Meldeangaben(const meet::WettkampfDatensatz& wk, const Real48& gebuehr, Sprache sprache, bool staffel,
                          char geschlecht) {
  const std::string wort = Geschlechtswort(geschlecht ? geschlecht : Grossbuchstabe(wk.WkArt), sprache);
  return {meet::Titel(wk, sprache), staffel ? wort : wort + "\t\t" + Jahrgangstext(wk, sprache),
          wk.Datum + ", " + std::to_string(wk.Abschnitt) + "\t" + Gebuehrtext(gebuehr, sprache) + " Euro"};
}

}  // namespace entries
