#pragma once
// The texts of the exchange in formats 7 and 8: faults of a list, with the line they were found in,
// and notes on what the import had to change. In the user's language, UTF-8.

#include <stdexcept>
#include <string>
#include <vector>

namespace dsv7 {

enum class Textart {
  // faults of a list
  KeinUtf8,
  KommentarOffen,
  KeinElement,
  UnbekanntesElement,
  ZuVieleAttribute,
  TextNachAttributen,
  DateiLeer,
  FormatNichtZuerst,
  DateiendeFehlt,
  NachDateiende,
  FalscheListe,
  FalscheVersion,
  InhaltDesFormats8,
  KicksNurSchmetterling,
  ElementFehlt,
  ElementDoppelt,
  AttributFehlt,
  KeineZahl,
  ZahlAusserhalb,
  KeinDatum,
  KeineUhrzeit,
  KeinBetrag,
  UnbekannterWert,
  AbschnittUnbekannt,
  AbschnittDoppelt,
  WettkampfUnbekannt,
  WettkampfDoppelt,
  // notes of the import
  ZeichenErsetzt,
  Gekuerzt,
  ZuVieleWertungen,
  AltersklasseKurz,
  StaffelOhneWertung,
  MeldegeldDoppelt,
  MeldegeldUnbekannt,
  // the meet folder and the entry list
  OrdnerBesteht,
  WettkampfNichtDarstellbar,
};

// The text in the language ('E', 'F', else German) with %1, %2, ... replaced by the values.
std::string Text(Textart art, char sprache, const std::vector<std::string>& werte = {});

// "Zeile 12: " and the text (English "Line 12: ", French "Ligne 12 : ").
std::string MitZeile(int zeile, char sprache, const std::string& text);

// A list that cannot be read as it should: the message names the line.
class Formatfehler : public std::runtime_error {
 public:
  Formatfehler(int zeile, const std::string& meldung) : std::runtime_error(meldung), zeile_(zeile) {}
  int Zeile() const { return zeile_; }

 private:
  int zeile_;
};

[[noreturn]] void WirfFormatfehler(int zeile, char sprache, Textart art, const std::vector<std::string>& werte = {});

}  // namespace dsv7
