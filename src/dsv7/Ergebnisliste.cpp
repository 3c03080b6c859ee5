/*
 * Turns the text of a result list into one flat record per individual swim. The elements are first
 * gathered into tables of sections, events, persons and clubs and into raw results; only after the
 * last element is each raw result joined with its event and that event's section. An attribute
 * that is missing or unusable is thrown as Fehlt, caught around the single element and turned into
 * a note, whereas a Formatfehler leaves the loop and ends the reading. The file variant limits the
 * size and unpacks first, then takes the same path.
 */
#include "dsv7/Ergebnisliste.h"

#include <map>
#include <new>
#include <set>
#include <tuple>

#include "basis/Datei.h"
#include "basis/Pfade.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "dsv7/Definitionsdatei.h"
#include "dsv7/Werte.h"
#include "dsv7/Zerleger.h"

using namespace basis;

namespace dsv7 {

namespace {

// The elements a result list of format 7 or 8 holds (both have the same attributes); the
// store reads those marked.
const std::map<std::string_view, bool>& Ergebniselemente() {
  static const std::map<std::string_view, bool> elemente{
      {"FORMAT", true},        {"ERZEUGER", false},       {"VERANSTALTUNG", true},    {"VERANSTALTER", false},
      {"AUSRICHTER", false},   {"ABSCHNITT", true},       {"KAMPFGERICHT", false},    {"WETTKAMPF", true},
      {"WERTUNG", false},      {"VEREIN", true},          {"PERSON", true},           {"PNERGEBNIS", true},
      {"PERSONENERGEBNIS", true}, {"PNZWISCHENZEIT", false}, {"PNREAKTION", false},   {"STAFFEL", false},
      {"STERGEBNIS", false},   {"STAFFELERGEBNIS", false}, {"STAFFELPERSON", false}, {"STZWISCHENZEIT", false},
      {"STABLOESE", false},    {"DATEIENDE", true},
  };
  return elemente;
}

// An attribute of an element that must be there; a result that lacks it is left out.
struct Fehlt {
  // Fills %2 of the note ErgebnisUebergangen, "%1 without %2: passed over", so it is the German
  // name of the attribute or the element that was wanted.
  std::string Was;
};

class Felder {
 public:
  explicit Felder(const Element& e) : e_(e) {}
  // A position past the end reads as empty, so an attribute left out at the end of an element and
  // one written empty are treated alike.
  const std::string& Text(std::size_t i) const {
    static const std::string leer;
    return i < e_.Attribute.size() ? e_.Attribute[i] : leer;
  }
  const std::string& Pflicht(std::size_t i, const char* was) const {
    if (Text(i).empty()) throw Fehlt{was};
    return Text(i);
  }
  long Zahl(std::size_t i, const char* was) const {
    if (!NurZiffern(Pflicht(i, was))) throw Fehlt{was};
    return Ziffernwert(Text(i));
  }
  // Only the first letter counts, raised to a capital: "finale" gives 'F'. Pflicht rules out an
  // empty text before [0] is taken.
  char Buchstabe(std::size_t i, const char* was) const { return InGross(Pflicht(i, was))[0]; }

 private:
  const Element& e_;
};

struct Disziplin {
  int Abschnitt = 0, Starter = 1, Strecke = 0;
  char Technik = 'F';
  std::string Ausuebung;
};

struct Person {
  std::string Name, DsvId;
  char Geschlecht = 'M';
  int Jahrgang = 0;
};

// A result as its element gives it, before the events and sections are known.
struct Roh {
  Person Wer;
  std::string Kennung;  // the swimmer's ID within the meet
  std::size_t Verein = 0;
  int Wettkampf = 0;
  char Art = 'E';
  std::string Zeit, Grund;
  int Zeile = 0;
  // A view, so it must point to text that outlives the parsing; both places that fill it pass a
  // literal.
  std::string_view Element;
};

class Leser {
 public:
  explicit Leser(Sprache sprache) : sprache_(sprache) { liste_.Hinweise = Hinweisliste(sprache); }

  Ergebnisliste Lies(std::string_view inhalt) {
    // Stands outside the if because inhalt, and with it the parser, may view this string until the
    // loop is done.
    std::string umgesetzt;
    if (!IstUtf8(inhalt)) {
      umgesetzt = Utf8(inhalt);
      inhalt = umgesetzt;
      liste_.Hinweise.Neu(1, Textart::Windows1252Gelesen);
    }
    Zerleger zerleger(inhalt, liste_.Hinweise, sprache_);
    Element e;
    bool veranstaltung = false;
    while (zerleger.Naechstes(e)) {
      const auto art = Ergebniselemente().find(e.Name);
      if (art == Ergebniselemente().end()) {
        liste_.Hinweise.Neu(e.Zeile, Textart::UnbekanntesElement, {Auszug(e.Name)});
        continue;
      }
      if (!art->second) continue;
      try {
        // LiesElement stands to the left of ||; on the right it would no longer be called once
        // VERANSTALTUNG had been seen.
        veranstaltung = LiesElement(e) || veranstaltung;
      } catch (const Fehlt& fehlt) {
        liste_.Hinweise.Neu(e.Zeile, Textart::ErgebnisUebergangen, {e.Name, fehlt.Was});
      }
    }
    if (!veranstaltung) WirfFormatfehler(e.Zeile, sprache_, Textart::ElementFehlt, {"VERANSTALTUNG"});
    // Joined only here, so a result may stand before the WETTKAMPF or ABSCHNITT it refers to.
    for (const Roh& r : roh_) Nimm(r);
    return std::move(liste_);
  }

 private:
  // One element read; true for VERANSTALTUNG.
  bool LiesElement(const Element& e) {
    const Felder f(e);
    if (e.Name == "FORMAT") LiesFormat(f, e.Zeile);
    else if (e.Name == "VERANSTALTUNG") {
      liste_.Bezeichnung = f.Text(0), liste_.Ort = f.Text(1), liste_.Bahnlaenge = InGross(f.Text(2));
      return true;
    } else if (e.Name == "ABSCHNITT") {
      const std::string& datum = f.Pflicht(1, "Abschnittsdatum");
      if (!IstDatum(datum)) throw Fehlt{"Abschnittsdatum"};
      abschnitte_[static_cast<int>(f.Zahl(0, "Abschnittsnr."))] = datum;
    } else if (e.Name == "WETTKAMPF") {
      Disziplin d{static_cast<int>(f.Zahl(2, "Abschnittsnr.")), f.Text(3).empty() ? 1 : static_cast<int>(f.Zahl(3, "Anzahl Starter")),
                  static_cast<int>(f.Zahl(4, "Einzelstrecke")), f.Buchstabe(5, "Technik"), InGross(f.Pflicht(6, "Ausübung"))};
      // Number and kind form the key together, so a heat 5 V and a final 5 F can share a number; a
      // repeated pair replaces the earlier definition.
      wettkaempfe_[{static_cast<int>(f.Zahl(0, "Wettkampfnr.")), f.Buchstabe(1, "Wettkampfart")}] = d;
    } else if (e.Name == "VEREIN") {
      Verein(f.Pflicht(0, "Vereinsbezeichnung"), f.Zahl(1, "Vereinskennzahl"), f.Text(2).empty() ? 0 : f.Zahl(2, "Landesschwimmverband"),
             f.Text(3));
    } else if (e.Name == "PERSON") {
      // The right side is evaluated first, so a person with a missing attribute throws before an
      // empty entry can arise under the ID.
      personen_[f.Pflicht(2, "Veranstaltungs-ID")] = LiesPerson(f, 0);
    } else if (e.Name == "PNERGEBNIS") {
      const std::size_t verein = Verein(f.Pflicht(11, "Verein"), f.Zahl(12, "Vereinskennzahl"), 0, "");
      // LiesPerson starts at 5 here: name 5, DSV-ID 6, meet ID 7, sex 8, year 9, against 0 to 4 in
      // PERSON.
      roh_.push_back({LiesPerson(f, 5), f.Text(7), verein, static_cast<int>(f.Zahl(0, "Wettkampfnr.")),
                      f.Buchstabe(1, "Wettkampfart"), f.Text(13), f.Text(4), e.Zeile, "PNERGEBNIS"});
    } else if (e.Name == "PERSONENERGEBNIS") {
      const auto person = personen_.find(f.Pflicht(0, "Veranstaltungs-ID"));
      // Unlike events, persons are looked up at once, so PERSON must come before its results.
      if (person == personen_.end()) throw Fehlt{"PERSON " + Auszug(f.Text(0))};
      if (liste_.Vereine.empty()) throw Fehlt{"VEREIN"};
      // Place 0: no club is read from this kind of result, so it goes to the first one in the
      // list.
      roh_.push_back({person->second, f.Text(0), 0, static_cast<int>(f.Zahl(1, "Wettkampf-Nr")),
                      f.Buchstabe(2, "Wettkampfart"), f.Text(5), f.Text(6), e.Zeile, "PERSONENERGEBNIS"});
    }
    return false;
  }

  void LiesFormat(const Felder& f, int zeile) {
    const std::string listart = InGross(f.Text(0));
    if (listart != "WETTKAMPFERGEBNISLISTE" && listart != "VEREINSERGEBNISLISTE")
      WirfFormatfehler(zeile, sprache_, Textart::KeineErgebnisliste, {Auszug(f.Text(0))});
    if (f.Text(1) != "7" && f.Text(1) != "8") WirfFormatfehler(zeile, sprache_, Textart::FalscheVersion, {Auszug(f.Text(1))});
    liste_.Version = f.Text(1)[0] - '0';
  }

  // The person's attributes from position ab: name, DSV-ID, meet ID, sex, year.
  static Person LiesPerson(const Felder& f, std::size_t ab) {
    Person p{f.Pflicht(ab, "Name"), f.Text(ab + 1), f.Buchstabe(ab + 3, "Geschlecht"),
             static_cast<int>(f.Zahl(ab + 4, "Jahrgang"))};
    if (p.Geschlecht != 'M' && p.Geschlecht != 'W' && p.Geschlecht != 'D') throw Fehlt{"Geschlecht"};
    if (!p.DsvId.empty() && !NurZiffern(p.DsvId)) throw Fehlt{"DSV-ID"};
    if (Ziffernwert(p.DsvId) == 0) p.DsvId.clear();
    return p;
  }

  // The club of the name and number, added where the list has not named it yet.
  std::size_t Verein(const std::string& name, long nummer, long verband, const std::string& nation) {
    // Name and number must both match, since clubs from abroad share the number 0. The first
    // mention settles association and nation; a later one only yields the place.
    for (std::size_t i = 0; i < liste_.Vereine.size(); ++i)
      if (liste_.Vereine[i].Nummer == nummer && liste_.Vereine[i].Name == name) return i;
    liste_.Vereine.push_back({name, nummer, verband, nation});
    return liste_.Vereine.size() - 1;
  }

  void Nimm(const Roh& r) {
    const auto wk = wettkaempfe_.find({r.Wettkampf, r.Art});
    const std::string genannt = std::to_string(r.Wettkampf) + " " + r.Art;
    if (wk == wettkaempfe_.end()) return Uebergehe(r, "WETTKAMPF " + Auszug(genannt));
    if (wk->second.Starter > 1) return;  // a relay: no individual time
    const auto datum = abschnitte_.find(wk->second.Abschnitt);
    if (datum == abschnitte_.end()) return Uebergehe(r, "ABSCHNITT " + std::to_string(wk->second.Abschnitt));
    // Every rating lists the swim again.
    const std::string wer = r.Kennung.empty() ? r.Wer.Name + ";" + std::to_string(r.Wer.Jahrgang) : r.Kennung;
    // The first listing in the file wins, with its time and its reason; the key is swimmer, number
    // and kind, so heat and final under one number stay two swims.
    if (!gesehen_.insert({wer, r.Wettkampf, r.Art}).second) return;
    Einzelergebnis e;
    const std::size_t komma = r.Wer.Name.find(',');
    // Without a comma komma is npos, and substr then takes the whole name as the family name.
    e.Familienname = Trimme(r.Wer.Name.substr(0, komma));
    e.Vorname = komma == std::string::npos ? "" : Trimme(r.Wer.Name.substr(komma + 1));
    e.DsvId = r.Wer.DsvId;
    e.Geschlecht = r.Wer.Geschlecht;
    e.Jahrgang = r.Wer.Jahrgang;
    e.Verein = r.Verein;
    e.Wettkampf = r.Wettkampf;
    e.Art = r.Art;
    e.Strecke = wk->second.Strecke;
    e.Technik = wk->second.Technik;
    e.Ausuebung = wk->second.Ausuebung;
    e.Datum = datum->second;
    // A time that yields no value gives 0 and the swim is kept, so 0 must not be taken for a time
    // swum.
    e.Hundertstel = AlsHundertstel(r.Zeit).value_or(0);
    e.Gewertet = r.Grund.empty();
    e.Zeile = r.Zeile;
    liste_.Ergebnisse.push_back(std::move(e));
  }

  void Uebergehe(const Roh& r, const std::string& was) {
    liste_.Hinweise.Neu(r.Zeile, Textart::ErgebnisUebergangen, {std::string(r.Element), was});
  }

  Sprache sprache_;
  Ergebnisliste liste_;
  std::map<int, std::string> abschnitte_;
  std::map<std::pair<int, char>, Disziplin> wettkaempfe_;
  std::map<std::string, Person> personen_;
  std::vector<Roh> roh_;
  std::set<std::tuple<std::string, int, char>> gesehen_;
};

}  // namespace

Ergebnisliste LiesErgebnisliste(std::string_view inhalt, Sprache sprache) { return Leser(sprache).Lies(inhalt); }

Ergebnisliste LiesErgebnisdatei(const std::filesystem::path& pfad, Sprache sprache) {
  try {
    std::optional<std::string> bytes = LiesHoechstens(pfad, GroessteListe, Lage::Nutzerdatei);
    // An empty optional means the file exceeds GroessteListe; the message gives the limit in whole
    // MB.
    if (!bytes) throw Listenfehler(Textart::ListeZuGross, {PfadAlsUtf8(pfad), std::to_string(GroessteListe / (1024 * 1024))}, sprache);
    return LiesErgebnisliste(Listentext(std::move(*bytes), pfad, sprache), sprache);
  } catch (const std::bad_alloc&) {
    // No return follows this call, so it must end by throwing.
    ZuWenigSpeicher(pfad, sprache);
  }
}

}  // namespace dsv7
