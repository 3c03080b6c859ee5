/*
 * Formats the typed digits as a time; if they give none, it shows the formatted text in an error
 * message, then opens the help topic, and returns that text in either case.
 */
#include "entries/Zeiteingabe.h"

#include "basis/Zeiten.h"

using namespace basis;

namespace entries {

std::string ZeitMitTrenner(const std::string& ziffern, bool mitStunden, bool& gueltig, Sprache sprache,
                           const Hinweisfunktion& hinweis, const Hilfefunktion& hilfe) {
  const FormatierteZeit zeit = ZeitFormatieren(ziffern, mitStunden);
  gueltig = zeit.gueltig;
  if (!gueltig) {
    hinweis({.Text = "Syntax-Error !\n\n\"" + zeit.text + "\"",
             .Schalter = {SchalterartOK, SchalterartHilfe},
             .Symbol = Hinweissymbol::Fehler,
             .Sprache = sprache});
    hilfe("Zeiteingabe");
  }
  return zeit.text;
}

}  // namespace entries
