#pragma once
// The texts of the exchange in formats 7 and 8: faults of a list, with the line they were found in,
// and notes on what the import had to change. In the user's language, UTF-8.

#include <map>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>
#include "basis/Sprache.h"

namespace dsv7 {

enum class Textart {
  // faults of a list
  KeinUtf8,
  KommentarOffen,
  KeinElement,
  ZuVieleAttribute,
  DateiLeer,
  FormatNichtZuerst,
  DateiendeFehlt,
  FalscheListe,
  FalscheVersion,
  InhaltDesFormats8,
  InhaltDesFormats8Ueberlesen,
  KicksNurSchmetterling,
  ElementFehlt,
  ElementDoppelt,
  AttributFehlt,
  KeineZahl,
  ZahlAusserhalb,
  KeinDatum,
  KeineUhrzeit,
  KeineZeit,
  KeinBetrag,
  UnbekannterWert,
  AbschnittUnbekannt,
  AbschnittDoppelt,
  WettkampfUnbekannt,
  WettkampfMehrdeutig,
  WettkampfDoppelt,
  // what the reader reads over, as notes
  Bom,
  SemikolonFehlt,
  NachDateiende,
  UnbekanntesElement,
  AttributeFehlenAmEnde,
  LeereAttributeAmEnde,
  AttributeUeberlesen,
  KontoinhaberFehlt,
  Unbeachtet,
  ArtBerichtigt,
  OhneQualifikation,
  QualifikationUnbekannt,
  // notes of the import
  ZeichenErsetzt,
  Gekuerzt,
  ZuVieleWertungen,
  AltersklasseKurz,
  StaffelOhneWertung,
  MeldegeldDoppelt,
  MeldegeldUnbekannt,
  // the list's file
  ListeZuGross,
  ArchivBeschaedigt,
  ArchivNichtEineListe,
  ZuWenigSpeicher,
  KeineListeAngegeben,
  // the meet folder and the entry list
  KeinOrdnerAngegeben,
  OberordnerFehlt,
  OrdnerNichtAusDerListe,
  OrdnerBesteht,
  WettkampfNichtDarstellbar,
  // result lists
  KeineErgebnisliste,
  Windows1252Gelesen,
  ErgebnisUebergangen,
};

// The text in the language (German where none is chosen) with %1, %2, ... replaced by the values.
std::string Text(Textart art, basis::Sprache sprache, const std::vector<std::string>& werte = {});

// "Zeile 12: " and the text (English "Line 12: ", French "Ligne 12 : ").
std::string MitZeile(int zeile, basis::Sprache sprache, const std::string& text);

// A piece of the list's text for a message: at most 40 characters ("..." where cut), every
// control character (terminal escapes among them) as '?'.
std::string Auszug(std::string_view utf8);

// The notes of a reading, each with its lines: the same note on many lines comes once,
// naming the first five of them and how many more ("Zeilen 5, 6, 7, 8, 9 und 20 weitere: ").
class Hinweisliste {
 public:
  explicit Hinweisliste(basis::Sprache sprache) : sprache_(sprache) {}
  void Neu(int zeile, Textart art, const std::vector<std::string>& werte = {});
  // In the order of their first line.
  std::vector<std::string> Texte() const;

 private:
  struct Eintrag {
    std::string Text;
    std::vector<int> Zeilen;  // the first five
    std::size_t Anzahl = 0;
  };
  basis::Sprache sprache_;
  std::vector<Eintrag> eintraege_;
  std::map<std::string, std::size_t> platz_;  // text -> its entry
};

// A fault the user reads about: of a list, of its file, of the meet folder made from it
// or of the entry list written for it. It keeps its kind and values, from which
// fehlermeldung says it in the user's language; what() says it in the language it was
// raised in.
class Listenfehler : public std::runtime_error {
 public:
  Listenfehler(Textart art, std::vector<std::string> werte, basis::Sprache sprache);
  Textart Art() const { return art_; }
  const std::vector<std::string>& Werte() const { return werte_; }

 protected:
  Listenfehler(Textart art, std::vector<std::string> werte, const std::string& text);

 private:
  Textart art_;
  std::vector<std::string> werte_;
};

// A list that cannot be read as it should: the message names the line.
class Formatfehler : public Listenfehler {
 public:
  Formatfehler(int zeile, Textart art, std::vector<std::string> werte, basis::Sprache sprache);
  int Zeile() const { return zeile_; }

 private:
  int zeile_;
};

[[noreturn]] void WirfFormatfehler(int zeile, basis::Sprache sprache, Textart art, const std::vector<std::string>& werte = {});

}  // namespace dsv7
