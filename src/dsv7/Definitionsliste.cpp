/*
 * Parses a definition list element by element against a table of known elements.
 * LiesDefinitionsliste takes each element from the Zerleger, finds its row, checks its number of
 * attributes and has a Lies function build the struct through an Attributleser. Faults in what the
 * meet folder needs end the reading with a Formatfehler, lesser ones become notes in Hinweise.
 * Once the elements are read, PruefeVerweise fills the Verzeichnis and settles the references, so
 * SucheWettkampf depends on that step. GebuehrenDer and Satzfolge work on the finished list.
 */
#include "dsv7/Definitionsliste.h"

#include <algorithm>
#include <map>

#include "dsv7/Fehlertexte.h"
#include "dsv7/Werte.h"
#include "dsv7/Zerleger.h"

namespace dsv7 {

namespace {

// One row of the element table. The positions in Attribute are the indices the Lies functions pass
// to Attributleser, so a name inserted or moved here shifts what they read and what their messages
// say.
struct Elementart {
  std::string_view Name;
  bool Einmal;   // at most once in a list
  bool Genutzt;  // the meet folder is made from it: extra values in it are faults, not read over
  std::vector<std::string_view> Attribute;  // their names in format 8, in order
  // Format 8 added the attributes from this position on: 0 for an element of its own.
  std::size_t NeuInAcht = std::string_view::npos;
  bool InSieben() const { return NeuInAcht > 0; }
  // The default npos leaves the full count in both formats. BANKVERBINDUNG has four names with the
  // new ones from position 3, so it counts 3 attributes in format 7 and 4 in format 8.
  std::size_t Anzahl(int version) const { return version >= 8 ? Attribute.size() : std::min(Attribute.size(), NeuInAcht); }
};

// Words for the two flags of a row, in the order Einmal, Genutzt.
constexpr bool einmal = true, mehrfach = false, genutzt = true, ungenutzt = false;

const std::vector<Elementart>& Elementarten() {
  // Built once and kept until the program ends, so the pointers SucheArt returns and views of the
  // names stay valid.
  static const std::vector<Elementart> arten{
      {"FORMAT", einmal, genutzt, {"Listart", "Version"}},
      {"ERZEUGER", einmal, ungenutzt, {"Software", "Version", "Kontakt"}},
      {"VERANSTALTUNG", einmal, genutzt, {"Bezeichnung", "Ort", "Bahnlänge", "Zeitmessung"}},
      {"VERANSTALTUNGSORT", einmal, ungenutzt, {"Schwimmhalle", "Straße", "PLZ", "Ort", "Land", "Telefon", "Fax", "E-Mail"}},
      {"AUSSCHREIBUNGIMNETZ", einmal, ungenutzt, {"Internetadresse"}},
      {"VERANSTALTER", einmal, ungenutzt, {"Name des Veranstalters"}},
      {"AUSRICHTER", einmal, ungenutzt,
       {"Name des Ausrichters", "Name", "Straße", "PLZ", "Ort", "Land", "Telefon", "Fax", "E-Mail"}},
      {"MELDEADRESSE", einmal, genutzt, {"Name", "Straße", "PLZ", "Ort", "Land", "Telefon", "Fax", "E-Mail"}},
      {"MELDESCHLUSS", einmal, ungenutzt, {"Datum", "Uhrzeit"}},
      {"BANKVERBINDUNG", einmal, ungenutzt, {"Name der Bank", "IBAN", "BIC", "Kontoinhaber"}, 3},
      {"LASTSCHRIFT", einmal, genutzt, {"Hinweis Lastschrift"}, 0},
      {"BESONDERES", einmal, ungenutzt, {"Anmerkungen"}},
      {"NACHWEIS", einmal, ungenutzt, {"Nachweis von", "Nachweis bis", "Bahnlänge"}},
      {"ABSCHNITT", mehrfach, genutzt,
       {"Abschnittsnr.", "Abschnittsdatum", "Einlass", "Kampfrichtersitzung", "Anfangszeit", "Relative Angabe"}},
      {"WETTKAMPF", mehrfach, genutzt,
       {"Wettkampfnr.", "Wettkampfart", "Abschnittsnr.", "Anzahl Starter", "Einzelstrecke", "Technik", "Ausübung",
        "Geschlecht", "Zuordnung Bestenliste", "Qualifikationswettkampfnr.", "Qualifikationswettkampfart"}},
      {"WERTUNG", mehrfach, genutzt,
       {"Wettkampfnr.", "Wettkampfart", "WertungsID", "Wertungsklasse", "Mindest-JG/AK", "Maximale JG/AK",
        "Geschlecht", "Wertungsname"}},
      {"PFLICHTZEIT", mehrfach, ungenutzt,
       {"Wettkampfnr.", "Wettkampfart", "Wertungsklasse", "Mindest-JG/AK", "Maximale JG/AK", "Pflichtzeit",
        "Geschlecht"}},
      {"MELDEGELD", mehrfach, genutzt, {"Meldegeld Typ", "Betrag", "Wettkampfnr."}},
      {"DATEIENDE", einmal, genutzt, {}},
  };
  return arten;
}

// The name has to match exactly, case included; null tells the caller to note the element and skip
// it.
const Elementart* SucheArt(const std::string& name) {
  for (const Elementart& art : Elementarten())
    if (art.Name == name) return &art;
  return nullptr;
}

// Reads the attributes of one element, each checked against what the meet folder needs.
class Attributleser {
 public:
  Attributleser(const Element& e, const Elementart& art, int version, basis::Sprache sprache)
      : e_(e), art_(art), version_(version), sprache_(sprache) {}

  // An attribute missing at the end of the line reads like an empty one. The static empty string
  // gives the returned reference something to refer to in that case.
  const std::string& Text(std::size_t i) const {
    static const std::string leer;
    return i < e_.Attribute.size() ? e_.Attribute[i] : leer;
  }
  // The message counts positions from one, so index 0 is reported as 1.
  const std::string& Pflicht(std::size_t i) const {
    if (Text(i).empty())
      Fehler(Textart::AttributFehlt, {e_.Name, std::string(art_.Attribute[i]), std::to_string(i + 1)});
    return Text(i);
  }
  // Both bounds are allowed: with 1 and 255, the values 1 and 255 pass, 0 and 256 do not. A sign
  // or a decimal comma already fails the test for digits.
  long Zahl(std::size_t i, long von, long bis) const {
    const std::string& t = Pflicht(i);
    if (!NurZiffern(t)) Fehler(Textart::KeineZahl, {Bezeichnung(i), Auszug(t)});
    const long wert = Ziffernwert(t);
    if (wert < von || wert > bis)
      Fehler(Textart::ZahlAusserhalb, {Bezeichnung(i), Auszug(t), std::to_string(von), std::to_string(bis)});
    return wert;
  }
  // Only an empty value takes the default; a written one has to pass the same checks as in Zahl.
  long ZahlOderVorgabe(std::size_t i, long von, long bis, long vorgabe) const {
    return Text(i).empty() ? vorgabe : Zahl(i, von, bis);
  }
  // Pflicht runs first, so an empty value is reported as missing and not as a bad date. Uhrzeit,
  // Hundertstel and Cent keep the same order.
  Tag Kalendertag(std::size_t i) const {
    const std::optional<Tag> tag = AlsTag(Pflicht(i));
    if (!tag) Fehler(Textart::KeinDatum, {Bezeichnung(i), Auszug(Text(i))});
    return *tag;
  }
  // Checks the date but returns the text as the list wrote it, for fields that keep the original
  // spelling.
  const std::string& Datum(std::size_t i) const {
    Kalendertag(i);
    return Text(i);
  }
  std::chrono::minutes Uhrzeit(std::size_t i) const {
    const std::optional<std::chrono::minutes> uhrzeit = AlsUhrzeit(Pflicht(i));
    if (!uhrzeit) Fehler(Textart::KeineUhrzeit, {Bezeichnung(i), Auszug(Text(i))});
    return *uhrzeit;
  }
  long Hundertstel(std::size_t i) const {
    const std::optional<long> zeit = AlsHundertstel(Pflicht(i));
    if (!zeit) Fehler(Textart::KeineZeit, {Bezeichnung(i), Auszug(Text(i))});
    return *zeit;
  }
  long Cent(std::size_t i) const {
    long cent = 0;
    if (!AlsCent(Pflicht(i), cent)) Fehler(Textart::KeinBetrag, {Bezeichnung(i), Auszug(Text(i))});
    return cent;
  }
  // One of the given values, compared without regard to case; returned in capitals.
  std::string Auswahl(std::size_t i, const std::vector<std::string_view>& werte) const {
    // Only the value from the list is put in capitals, so the entries of werte must be written in
    // capitals: "gl" then matches "GL".
    const std::string wert = InGross(Pflicht(i));
    if (std::find(werte.begin(), werte.end(), wert) == werte.end()) {
      std::string moeglich;
      for (std::string_view w : werte) moeglich += (moeglich.empty() ? "" : ", ") + std::string(w);
      Fehler(Textart::UnbekannterWert, {Bezeichnung(i), Auszug(Text(i)), moeglich});
    }
    return wert;
  }
  // Auswahl returns one of the given values, so there is a first character as long as none of them
  // is empty.
  char Buchstabe(std::size_t i, const std::vector<std::string_view>& werte) const { return Auswahl(i, werte)[0]; }
  // A value format 8 added: in a list of format 7 it makes the version doubtful.
  void NurInAcht(std::size_t i, const std::vector<std::string_view>& neu) const {
    // Meant to follow Auswahl, which accepts the new values in either format: "KB" passes there
    // and is refused here when the version is 7.
    const std::string wert = InGross(Text(i));
    if (version_ < 8 && std::find(neu.begin(), neu.end(), wert) != neu.end())
      Fehler(Textart::InhaltDesFormats8, {Bezeichnung(i) + " '" + Auszug(Text(i)) + "'"});
  }
  // Adds the element's line to the fault. Being noreturn, it lets the readers above go on to use a
  // value they have just tested.
  [[noreturn]] void Fehler(Textart art, const std::vector<std::string>& werte) const {
    WirfFormatfehler(e_.Zeile, sprache_, art, werte);
  }
  std::string Bezeichnung(std::size_t i) const { return e_.Name + "/" + std::string(art_.Attribute[i]); }

 private:
  // Held by reference: the reader is valid only while its element is unchanged, so
  // LiesDefinitionsliste makes a new one for each element.
  const Element& e_;
  const Elementart& art_;
  int version_;
  basis::Sprache sprache_;
};

const std::vector<std::string_view> Wettkampfarten{"V", "Z", "F", "E"};

// The version, 7 or 8.
int LiesFormat(const Attributleser& a) {
  const std::string& listart = a.Pflicht(0);
  if (InGross(listart) != "WETTKAMPFDEFINITIONSLISTE") a.Fehler(Textart::FalscheListe, {Auszug(listart)});
  const std::string& version = a.Pflicht(1);
  // Exactly one digit is accepted, so "08" is refused and the subtraction below gives 7 or 8.
  if (version != "7" && version != "8") a.Fehler(Textart::FalscheVersion, {Auszug(version)});
  return version[0] - '0';
}

Veranstaltung LiesVeranstaltung(const Attributleser& a, int zeile) {
  // Braces evaluate from left to right, so when several fields are missing the first one is named.
  return {a.Pflicht(0), a.Pflicht(1), a.Pflicht(2), a.Pflicht(3), zeile};
}

// What only the meet's rules read: a fault in it leaves it out with a note naming the fault
// and what is left out, since the meet folder is made without it. True when it was read.
template <class Lesen>
bool Nachsichtig(Hinweisliste& hinweise, basis::Sprache sprache, const std::string& was, Lesen&& lesen) {
  // Catches Formatfehler alone, so running out of memory still ends the reading. The callers store
  // their result as the last step of lesen, which keeps a half-read value out of the list.
  try {
    lesen();
    return true;
  } catch (const Formatfehler& f) {
    // The caught fault is put into words here and becomes the first part of the note, was the
    // second.
    hinweise.Neu(f.Zeile(), Textart::Unbeachtet, {Text(f.Art(), sprache, f.Werte()), was});
    return false;
  }
}

// The eight attributes of an address from the given one on.
Anschrift LiesAnschrift(const Attributleser& a, std::size_t erstes, int zeile) {
  Anschrift s;
  // The order has to follow the address attributes in the table. AUSRICHTER starts at 1, because
  // its own name stands before the address.
  std::string* felder[] = {&s.Name, &s.Strasse, &s.PLZ, &s.Ort, &s.Land, &s.Telefon, &s.Fax, &s.eMail};
  for (std::size_t i = 0; i < std::size(felder); ++i) *felder[i] = a.Text(erstes + i);
  s.Zeile = zeile;
  return s;
}

Anschrift LiesMeldeadresse(const Attributleser& a, int zeile) {
  // Name and E-Mail must be filled; the six attributes between them may be empty.
  a.Pflicht(0);
  a.Pflicht(7);
  return LiesAnschrift(a, 0, zeile);
}

Abschnitt LiesAbschnitt(const Attributleser& a, const Element& e, Hinweisliste& hinweise, basis::Sprache sprache) {
  Abschnitt s;
  s.Nummer = static_cast<int>(a.Zahl(0, 1, 255));  // the section field of the event records holds a byte
  s.Datum = a.Datum(1);
  // Called for its check alone; the field below keeps the text as written.
  a.Uhrzeit(4);
  s.Anfangszeit = a.Text(4);
  // Both times are optional. A faulty one stays unset and leaves a note, while the section itself
  // is kept.
  for (const auto& feld : {std::pair{2u, &s.Einlass}, std::pair{3u, &s.Kampfrichtersitzung}})
    if (!a.Text(feld.first).empty())
      Nachsichtig(hinweise, sprache, a.Bezeichnung(feld.first), [&] {
        // Throws before the assignment, so a bad time does not reach the field.
        a.Uhrzeit(feld.first);
        *feld.second = a.Text(feld.first);
      });
  // J in either case means relative; an empty or different value does not.
  s.Relativ = InGross(a.Text(5)) == "J";
  s.Attribute = e.Attribute;
  // Filled up with empty strings, so that the six positions can be read by index even when the
  // line was shorter.
  s.Attribute.resize(6);
  s.Zeile = e.Zeile;
  return s;
}

Wettkampf LiesWettkampf(const Attributleser& a, const Element& e) {
  Wettkampf w;
  w.Nummer = static_cast<int>(a.Zahl(0, 1, 9999));  // the event number field holds four characters
  w.Art = a.Buchstabe(1, Wettkampfarten);
  w.Abschnitt = static_cast<int>(a.Zahl(2, 1, 255));
  // Without a value the event counts one starter.
  w.AnzahlStarter = static_cast<int>(a.ZahlOderVorgabe(3, 1, 99, 1));
  w.Strecke = static_cast<int>(a.Zahl(4, 0, 25000));
  w.Technik = a.Buchstabe(5, {"F", "R", "B", "S", "L", "X"});
  w.Ausuebung = a.Auswahl(6, {"GL", "BE", "AR", "ST", "WE", "GB", "X", "KB", "KR"});
  a.NurInAcht(6, {"KB", "KR"});
  // Comes after NurInAcht, so a format 7 list with KB or KR is told about its version first.
  if ((w.Ausuebung == "KB" || w.Ausuebung == "KR") && w.Technik != 'S')
    a.Fehler(Textart::KicksNurSchmetterling, {w.Ausuebung, Auszug(a.Text(5))});
  w.Geschlecht = a.Buchstabe(7, {"M", "W", "X", "D"});
  a.NurInAcht(7, {"D"});
  // Preliminary: where no number is given, PruefeQualifikation decides by the event's kind.
  w.Qualifikation = a.ZahlOderVorgabe(9, 0, 9999, 0) != 0;
  // The letter is only checked here; PruefeQualifikation reads it again from Attribute.
  if (!a.Text(10).empty()) a.Buchstabe(10, Wettkampfarten);
  w.Attribute = e.Attribute;
  // PruefeQualifikation reads positions 9 and 10 without a check of its own and relies on this
  // size.
  w.Attribute.resize(11);
  w.Zeile = e.Zeile;
  return w;
}

// The class type at the attribute given, the lower and the upper limit after it.
Wertungsklasse LiesKlasse(const Attributleser& a, std::size_t typ) {
  // The lower limit is required, the upper may be empty. For JG both have to be numbers from 0 to
  // 9999; for AK they are taken as text without a check.
  Wertungsklasse k;
  k.Typ = a.Auswahl(typ, {"JG", "AK"});
  if (k.Typ == "JG") {
    a.Zahl(typ + 1, 0, 9999);
    if (!a.Text(typ + 2).empty()) a.Zahl(typ + 2, 0, 9999);
  }
  k.Von = a.Pflicht(typ + 1);
  k.Bis = a.Text(typ + 2);
  return k;
}

const std::vector<std::string_view> Geschlechter{"M", "W", "X", "D"};

Wertung LiesWertung(const Attributleser& a, int zeile) {
  Wertung w;
  w.Wettkampf = static_cast<int>(a.Zahl(0, 1, 9999));
  w.Art = a.Buchstabe(1, Wettkampfarten);
  // Assigns just the Wertungsklasse part of the rating. The type stands at 3 and the limits at 4
  // and 5, so the sex follows at 6; in LiesPflichtzeit the class starts at 2 and the time follows
  // at 5.
  static_cast<Wertungsklasse&>(w) = LiesKlasse(a, 3);
  if (!a.Text(6).empty()) w.Geschlecht = a.Buchstabe(6, Geschlechter);
  w.Name = a.Pflicht(7);
  w.Zeile = zeile;
  return w;
}

// Its sex as the standard lists it (M, W, D), or X, as a list may write it for mixed teams.
Pflichtzeit LiesPflichtzeit(const Attributleser& a, int zeile) {
  Pflichtzeit p;
  p.Wettkampf = static_cast<int>(a.Zahl(0, 1, 9999));
  p.Art = a.Buchstabe(1, Wettkampfarten);
  static_cast<Wertungsklasse&>(p) = LiesKlasse(a, 2);
  p.Hundertstel = a.Hundertstel(5);
  if (!a.Text(6).empty()) p.Geschlecht = a.Buchstabe(6, Geschlechter);
  p.Zeile = zeile;
  return p;
}

// Date and time are both required. The caller reads this through Nachsichtig, so a fault in either
// one drops the whole deadline.
Meldeschluss LiesMeldeschluss(const Attributleser& a, int zeile) { return {a.Kalendertag(0), a.Uhrzeit(1), zeile}; }

Nachweis LiesNachweis(const Attributleser& a, int zeile) {
  Nachweis n;
  n.Von = a.Kalendertag(0);
  // An empty end is allowed and leaves Bis as constructed.
  if (!a.Text(1).empty()) n.Bis = a.Kalendertag(1);
  n.Bahn = a.Auswahl(2, {"25", "50", "FW", "AL"});
  n.Zeile = zeile;
  return n;
}

// Format 8 requires the holder; without it the payment is shown without one.
Bankverbindung LiesBankverbindung(const Attributleser& a, int version, Hinweisliste& hinweise, int zeile) {
  // Only the IBAN is required. In format 7 a fourth value is ignored here, as PruefeAnzahl has
  // already noted it.
  Bankverbindung b{a.Text(0), a.Pflicht(1), a.Text(2), version >= 8 ? a.Text(3) : "", zeile};
  if (version >= 8 && b.Kontoinhaber.empty()) hinweise.Neu(zeile, Textart::KontoinhaberFehlt);
  return b;
}

// J, N or empty (N).
bool LiesLastschrift(const Attributleser& a) { return !a.Text(0).empty() && a.Buchstabe(0, {"J", "N"}) == 'J'; }

Meldegeld LiesMeldegeld(const Attributleser& a, int zeile) {
  Meldegeld m;
  m.Typ = a.Auswahl(0, {"MELDEGELDPAUSCHALE", "EINZELMELDEGELD", "STAFFELMELDEGELD", "WKMELDEGELD",
                        "MANNSCHAFTMELDEGELD", "TEILNEHMERMELDEGELD", "ABSCHNITTSPAUSCHALE"});
  a.NurInAcht(0, {"TEILNEHMERMELDEGELD", "ABSCHNITTSPAUSCHALE"});
  m.Cent = a.Cent(1);
  // A fee per event needs its event number, from 1 up; for the other types the number may be
  // missing and is then 0.
  m.Wettkampf = m.Typ == "WKMELDEGELD" ? static_cast<int>(a.Zahl(2, 1, 9999))
                                       : static_cast<int>(a.ZahlOderVorgabe(2, 0, 9999, 0));
  m.Zeile = zeile;
  return m;
}

// Number and kind as messages show them: 12 and V give "12 V".
std::string Wettkampfname(int nummer, char art) { return std::to_string(nummer) + " " + art; }

// The events of the number, found through the Verzeichnis, in which they stand together.
std::vector<const Wettkampf*> MitNummer(const Definitionsliste& d, int nummer) {
  std::vector<const Wettkampf*> wettkaempfe;
  // The key with '\0' sorts before every kind letter, so the search lands on the first event of
  // the number. With 4 V, 5 E, 5 V and 6 V in the Verzeichnis, number 5 yields 5 E and 5 V, and 6
  // V ends the loop.
  for (auto it = d.Verzeichnis.lower_bound({nummer, '\0'}); it != d.Verzeichnis.end() && it->first.first == nummer; ++it)
    wettkaempfe.push_back(&d.Wettkaempfe[it->second]);
  return wettkaempfe;
}

// The sections once each, the events once each by number and kind, each in a section.
void Verzeichne(Definitionsliste& d, basis::Sprache sprache) {
  // Section number to line, so that a duplicate can name where the section stood first.
  std::map<int, int> abschnitte;
  for (const Abschnitt& s : d.Abschnitte) {
    const auto [platz, neu] = abschnitte.emplace(s.Nummer, s.Zeile);
    if (!neu)
      WirfFormatfehler(s.Zeile, sprache, Textart::AbschnittDoppelt, {std::to_string(s.Nummer), std::to_string(platz->second)});
  }
  for (std::size_t i = 0; i < d.Wettkaempfe.size(); ++i) {
    const Wettkampf& w = d.Wettkaempfe[i];
    if (!abschnitte.count(w.Abschnitt))
      WirfFormatfehler(w.Zeile, sprache, Textart::AbschnittUnbekannt, {std::to_string(w.Abschnitt)});
    // Stores the position, not a pointer, so the entry stays right when the list is moved or
    // copied. On a duplicate, emplace keeps the first entry and platz leads to its line.
    const auto [platz, neu] = d.Verzeichnis.emplace(std::pair(w.Nummer, w.Art), i);
    if (!neu)
      WirfFormatfehler(w.Zeile, sprache, Textart::WettkampfDoppelt,
                       {Wettkampfname(w.Nummer, w.Art), std::to_string(d.Wettkaempfe[platz->second].Zeile)});
  }
}

// A rating or qualifying time (the element named) names its event by number and kind; a
// wrong kind is mended where the number names one event only.
template <class Verweis>
void PruefeVerweis(const Definitionsliste& d, const std::string& element, Verweis& r, Hinweisliste& hinweise,
                   basis::Sprache sprache) {
  // An exact match needs nothing. If a rating names 5 V and the list has just 5 E, its kind
  // becomes E with a note; with 5 E and 5 F the choice is open and it throws, as it does when no
  // event has the number.
  if (SucheWettkampf(d, r.Wettkampf, r.Art)) return;
  const std::string genannt = Wettkampfname(r.Wettkampf, r.Art);
  const std::vector<const Wettkampf*> kandidaten = MitNummer(d, r.Wettkampf);
  if (kandidaten.empty()) WirfFormatfehler(r.Zeile, sprache, Textart::WettkampfUnbekannt, {element, genannt});
  if (kandidaten.size() > 1) {
    std::string alle;
    for (const Wettkampf* w : kandidaten) alle += (alle.empty() ? "" : ", ") + Wettkampfname(w->Nummer, w->Art);
    WirfFormatfehler(r.Zeile, sprache, Textart::WettkampfMehrdeutig, {element, genannt, std::to_string(r.Wettkampf), alle});
  }
  hinweise.Neu(r.Zeile, Textart::ArtBerichtigt, {element, genannt, Wettkampfname(r.Wettkampf, kandidaten[0]->Art)});
  r.Art = kandidaten[0]->Art;
}

// An event reached through another takes no entries, whether the list defines that one or
// not; a final or semi-final is reached so even where it names none.
void PruefeQualifikation(const Definitionsliste& d, Wettkampf& w, Hinweisliste& hinweise) {
  const std::string& nummer = w.Attribute[9];
  const std::string art = InGross(w.Attribute[10]);
  if (Ziffernwert(nummer) == 0) {  // none named
    // Here the kind alone decides: F and Z count as reached through another event, V and E do not.
    w.Qualifikation = w.Art == 'F' || w.Art == 'Z';
    if (w.Qualifikation) hinweise.Neu(w.Zeile, Textart::OhneQualifikation, {Wettkampfname(w.Nummer, w.Art)});
    return;
  }
  const int n = static_cast<int>(Ziffernwert(nummer));
  const std::vector<const Wettkampf*> kandidaten = MitNummer(d, n);
  // Without a kind, any event of that number will do; with one, number and kind must both match.
  if (art.empty() ? !kandidaten.empty() : SucheWettkampf(d, n, art[0]) != nullptr) return;
  const std::string genannt = art.empty() ? nummer : Wettkampfname(n, art[0]);
  // Nothing here throws. One event of that number gives the note on its kind, none or several the
  // note that it is unknown; Qualifikation stays true either way.
  if (kandidaten.size() == 1)
    hinweise.Neu(w.Zeile, Textart::ArtBerichtigt, {"WETTKAMPF", genannt, Wettkampfname(n, kandidaten[0]->Art)});
  else
    hinweise.Neu(w.Zeile, Textart::QualifikationUnbekannt, {Wettkampfname(w.Nummer, w.Art), genannt});
}

// References between the elements, each fault or note at the line that refers.
void PruefeVerweise(Definitionsliste& d, Hinweisliste& hinweise, basis::Sprache sprache) {
  // Has to run first, as the lookups below go through the Verzeichnis it fills.
  Verzeichne(d, sprache);
  for (Wettkampf& w : d.Wettkaempfe) PruefeQualifikation(d, w, hinweise);
  for (Wertung& r : d.Wertungen) PruefeVerweis(d, "WERTUNG", r, hinweise, sprache);
  // A rating without its event ends the reading, a qualifying time is merely left out. The kept
  // times are copied after the check, so a mended kind comes along.
  std::vector<Pflichtzeit> pflichtzeiten;
  for (Pflichtzeit& p : d.Pflichtzeiten)
    if (Nachsichtig(hinweise, sprache, "PFLICHTZEIT", [&] { PruefeVerweis(d, "PFLICHTZEIT", p, hinweise, sprache); }))
      pflichtzeiten.push_back(p);
  d.Pflichtzeiten = std::move(pflichtzeiten);
  // A fee names its event by number alone, so one event of any kind is enough.
  for (const Meldegeld& m : d.Meldegelder)
    if (m.Typ == "WKMELDEGELD" && MitNummer(d, m.Wettkampf).empty())
      WirfFormatfehler(m.Zeile, sprache, Textart::WettkampfUnbekannt, {"MELDEGELD", std::to_string(m.Wettkampf)});
}

// The attributes beyond those the element has in the list's version, and those left out.
void PruefeAnzahl(const Element& e, const Elementart& art, int version, Hinweisliste& hinweise, basis::Sprache sprache) {
  // Extra attributes at the end of a line are judged by the row: a fourth value in MELDEGELD
  // throws, a fourth in ERZEUGER leaves a note, and empty extras leave a note in both.
  const std::size_t anzahl = art.Anzahl(version);
  if (e.Attribute.size() < anzahl)
    hinweise.Neu(e.Zeile, Textart::AttributeFehlenAmEnde,
                 {e.Name, std::to_string(e.Attribute.size()), std::to_string(anzahl)});
  // The flags gather the extras, so several of them make one note; a value that was passed over
  // outweighs empty ones.
  bool leere = false, werte = false;
  for (std::size_t i = anzahl; i < e.Attribute.size(); ++i) {
    if (e.Attribute[i].empty()) {
      leere = true;
    } else if (i < art.Attribute.size()) {
      // A format-8 value the folder never reads (the account holder) costs nothing in format 7.
      if (art.Genutzt)
        WirfFormatfehler(e.Zeile, sprache, Textart::InhaltDesFormats8, {e.Name + "/" + std::string(art.Attribute[i])});
      hinweise.Neu(e.Zeile, Textart::InhaltDesFormats8Ueberlesen, {e.Name + "/" + std::string(art.Attribute[i])});
    } else if (art.Genutzt) {
      WirfFormatfehler(e.Zeile, sprache, Textart::ZuVieleAttribute, {e.Name, std::to_string(anzahl)});
    } else {
      werte = true;
    }
  }
  if (werte) hinweise.Neu(e.Zeile, Textart::AttributeUeberlesen, {e.Name, std::to_string(anzahl)});
  else if (leere) hinweise.Neu(e.Zeile, Textart::LeereAttributeAmEnde, {e.Name, std::to_string(anzahl)});
}

}  // namespace

Gebuehren GebuehrenDer(const Definitionsliste& liste) {
  // Pairs each fee type with the member it fills. WKMELDEGELD is not among them, since it is kept
  // per event in JeWettkampf.
  static const std::pair<std::string_view, std::optional<long> Gebuehren::*> plaetze[] = {
      {"MELDEGELDPAUSCHALE", &Gebuehren::Pauschale},   {"EINZELMELDEGELD", &Gebuehren::Einzel},
      {"STAFFELMELDEGELD", &Gebuehren::Staffel},       {"TEILNEHMERMELDEGELD", &Gebuehren::Teilnehmer},
      {"ABSCHNITTSPAUSCHALE", &Gebuehren::Abschnitt},  {"MANNSCHAFTMELDEGELD", &Gebuehren::Mannschaft},
  };
  Gebuehren g;
  for (const Meldegeld& m : liste.Meldegelder) {
    bool neu = true;
    if (m.Typ == "WKMELDEGELD") neu = g.JeWettkampf.emplace(m.Wettkampf, m.Cent).second;
    for (const auto& [typ, platz] : plaetze)
      if (m.Typ == typ) {
        // Tests whether the member holds a value, not its amount, so a fee of 0 cents also counts
        // as given.
        neu = !(g.*platz);
        if (neu) g.*platz = m.Cent;
      }
    if (!neu) g.Uebergangen.push_back(m.Zeile);
  }
  return g;
}

// The pointer leads into the list itself and is valid only while its Wettkaempfe stay unchanged.
const Wettkampf* SucheWettkampf(const Definitionsliste& liste, int nummer, char art) {
  const auto platz = liste.Verzeichnis.find({nummer, art});
  return platz == liste.Verzeichnis.end() ? nullptr : &liste.Wettkaempfe[platz->second];
}

Definitionsliste LiesDefinitionsliste(std::string_view inhalt, basis::Sprache sprache) {
  Definitionsliste d;
  d.Hinweise = Hinweisliste(sprache);
  Hinweisliste& hinweise = d.Hinweise;
  Zerleger zerleger(inhalt, hinweise, sprache);
  // The keys are views of the table's names, not of e.Name, which the next element overwrites.
  std::map<std::string_view, int> gesehen;  // element name -> first line
  Element e;
  while (zerleger.Naechstes(e)) {
    const Elementart* art = SucheArt(e.Name);
    if (!art) {
      hinweise.Neu(e.Zeile, Textart::UnbekanntesElement, {Auszug(e.Name)});
      continue;
    }
    // FORMAT comes first, so the version is known for every later element.
    // An element of format 8 alone (LASTSCHRIFT) has nothing to say to a format-7 entry list.
    if (d.Version < 8 && !art->InSieben()) {
      hinweise.Neu(e.Zeile, Textart::InhaltDesFormats8Ueberlesen, {e.Name});
      continue;
    }
    PruefeAnzahl(e, *art, d.Version, hinweise, sprache);
    // emplace keeps the line of the first occurrence, which the message about a repeated element
    // names.
    const auto [erste, neu] = gesehen.emplace(art->Name, e.Zeile);
    if (art->Einmal && !neu)
      WirfFormatfehler(e.Zeile, sprache, Textart::ElementDoppelt, {e.Name, std::to_string(erste->second)});
    const Attributleser a(e, *art, d.Version, sprache);
    // For elements whose fault costs a note instead of the whole list; their field then stays
    // unset.
    const auto regel = [&](auto lesen) { Nachsichtig(hinweise, sprache, e.Name, lesen); };
    if (e.Name == "FORMAT") d.Version = LiesFormat(a);
    else if (e.Name == "LASTSCHRIFT") d.Lastschrift = LiesLastschrift(a);
    else if (e.Name == "VERANSTALTUNG") d.Veranstaltung = LiesVeranstaltung(a, e.Zeile);
    else if (e.Name == "VERANSTALTUNGSORT") d.Veranstaltungsort = LiesAnschrift(a, 0, e.Zeile);
    else if (e.Name == "AUSSCHREIBUNGIMNETZ") d.Ausschreibung = a.Text(0);
    else if (e.Name == "VERANSTALTER") d.Veranstalter = a.Text(0);
    else if (e.Name == "AUSRICHTER") d.Ausrichter = Ausrichter{a.Text(0), LiesAnschrift(a, 1, e.Zeile)};
    else if (e.Name == "MELDEADRESSE") d.Meldeadresse = LiesMeldeadresse(a, e.Zeile);
    else if (e.Name == "MELDESCHLUSS") regel([&] { d.Meldeschluss = LiesMeldeschluss(a, e.Zeile); });
    else if (e.Name == "BANKVERBINDUNG") regel([&] { d.Bankverbindung = LiesBankverbindung(a, d.Version, hinweise, e.Zeile); });
    else if (e.Name == "BESONDERES") d.Besonderes = a.Text(0);
    else if (e.Name == "NACHWEIS") regel([&] { d.Nachweis = LiesNachweis(a, e.Zeile); });
    else if (e.Name == "ABSCHNITT") d.Abschnitte.push_back(LiesAbschnitt(a, e, hinweise, sprache));
    else if (e.Name == "WETTKAMPF") d.Wettkaempfe.push_back(LiesWettkampf(a, e));
    else if (e.Name == "WERTUNG") d.Wertungen.push_back(LiesWertung(a, e.Zeile));
    else if (e.Name == "PFLICHTZEIT") regel([&] { d.Pflichtzeiten.push_back(LiesPflichtzeit(a, e.Zeile)); });
    else if (e.Name == "MELDEGELD") d.Meldegelder.push_back(LiesMeldegeld(a, e.Zeile));
  }
  // A missing element has no line of its own, so the fault takes the line e holds after the last
  // read.
  for (std::string_view noetig : {"VERANSTALTUNG", "MELDEADRESSE", "ABSCHNITT", "WETTKAMPF"})
    if (!gesehen.count(noetig)) WirfFormatfehler(e.Zeile, sprache, Textart::ElementFehlt, {std::string(noetig)});
  // Waits for the whole list, so a rating may stand before the event it names.
  PruefeVerweise(d, hinweise, sprache);
  return d;
}

// Returns positions in Wettkaempfe ordered by section, in list order within a section: sections 2,
// 1, 2, 1 give 1, 3, 0, 2. The events themselves must stay in place, because the Verzeichnis
// refers to them by position.
std::vector<std::size_t> Satzfolge(const Definitionsliste& d) {
  std::vector<std::size_t> folge;
  for (std::size_t i = 0; i < d.Wettkaempfe.size(); ++i) folge.push_back(i);
  std::stable_sort(folge.begin(), folge.end(),
                   [&](std::size_t a, std::size_t b) { return d.Wettkaempfe[a].Abschnitt < d.Wettkaempfe[b].Abschnitt; });
  return folge;
}

}  // namespace dsv7
