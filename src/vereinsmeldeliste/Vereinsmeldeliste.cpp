#include "vereinsmeldeliste/Vereinsmeldeliste.h"

#include <algorithm>
#include <map>
#include <stdexcept>

#include "basis/Texte.h"
#include "basis/Version.h"
#include "basis/Win1252.h"
#include "basis/Zeiten.h"
#include "club/Verbaende.h"
#include "dsv7/Fehlertexte.h"
#include "dsv7/Werte.h"
#include "dsv7/Wertungen.h"
#include "entries/Altersklassen.h"
#include "entries/Namenliste.h"
#include "meldestand/Exportnamen.h"
#include "ordnerbau/Wettkampftitel.h"

using namespace basis;
using namespace dsv7;
using namespace ordnerbau;

namespace vereinsmeldeliste {

using meldestand::Meldestand;

namespace {

using Attribute = std::vector<std::string>;

// An attribute as written: no control characters, no ";" (which would end it early).
std::string Feld(const std::string& utf8) {
  std::string text = OhneSteuerzeichen(utf8);
  std::replace(text.begin(), text.end(), ';', ' ');
  return Trimme(text);
}

// A record text (Windows-1252) as an attribute.
std::string Satzfeld(const std::string& text) { return Feld(Utf8(text)); }

class Liste {
 public:
  void Element(std::string_view name, const Attribute& attribute = {}) {
    inhalt_ += name;
    if (name != "DATEIENDE") inhalt_ += ':';
    for (const std::string& a : attribute) inhalt_ += Feld(a) + ';';
    inhalt_ += "\r\n";
  }
  std::string Inhalt() && { return std::move(inhalt_); }

 private:
  std::string inhalt_;
};

// The meet as the list repeats it: VERANSTALTUNG, the sections and the events.
struct Kopf {
  Attribute Veranstaltung;
  std::vector<Attribute> Abschnitte, Wettkaempfe;
  std::string LetztesDatum;  // the latest section date, for the file name
};

std::string SpaetestesDatum(const std::vector<Attribute>& abschnitte) {
  std::string datum;
  for (const Attribute& a : abschnitte)
    if (datum.empty() || Datumsschluessel(a[1]) > Datumsschluessel(datum)) datum = a[1];
  return datum;
}

Kopf KopfAusDefinition(const Definitionsliste& d) {
  Kopf k;
  const Veranstaltung& v = d.Veranstaltung;
  k.Veranstaltung = {v.Bezeichnung, v.Ort, v.Bahnlaenge, v.Zeitmessung};
  for (const Abschnitt& s : d.Abschnitte) {
    const Attribute& a = s.Attribute;
    k.Abschnitte.push_back({a[0], a[1], a[4], a[5]});
  }
  for (const Wettkampf& w : d.Wettkaempfe) {
    Attribute a = w.Attribute;
    a.erase(a.begin() + 8);  // the ranking-list assignment is the organizer's
    k.Wettkaempfe.push_back(std::move(a));
  }
  k.LetztesDatum = SpaetestesDatum(k.Abschnitte);
  return k;
}

// "4x50" as 4 swimmers of 50 m, "100" as one, "" as one of another distance.
bool LiesStrecke(const std::string& text, bool staffel, std::string& anzahl, std::string& strecke) {
  const std::size_t x = text.find('x');
  anzahl = x == std::string::npos ? "" : text.substr(0, x);
  strecke = x == std::string::npos ? text : text.substr(x + 1);
  if (strecke.empty()) strecke = "0";
  return NurZiffern(strecke) && Ziffernwert(strecke) <= 25000 &&
         (staffel ? NurZiffern(anzahl) && Ziffernwert(anzahl) >= 2 && Ziffernwert(anzahl) <= 99 : anzahl.empty());
}

Attribute WettkampfAusSatz(const meet::WettkampfDatensatz& w, Sprache sprache, int format) {
  const std::string nummer = Trimme(w.WkNr);
  const bool staffel = w.WkArt == 'm' || w.WkArt == 'w' || w.WkArt == 'x';
  const bool einzel = w.WkArt == 'M' || w.WkArt == 'W' || w.WkArt == 'X';
  const char lage = meet::LageAusTitel(w.BezeichnungD);
  const std::string ausuebung = AusuebungAusTitel(w.BezeichnungD);
  // Kicks came with format 8, and only with butterfly.
  const bool kicks = ausuebung == "KB" || ausuebung == "KR";
  std::string anzahl, strecke;
  if (!NurZiffern(nummer) || Ziffernwert(nummer) == 0 || (!staffel && !einzel) || w.Abschnitt == 0 ||
      !IstDatum(w.Datum) || !LiesStrecke(meet::StreckeAusTitel(w.BezeichnungD), staffel, anzahl, strecke) ||
      (kicks && (format < 8 || lage != 'S')))
    throw NichtDarstellbar({Satzfeld(nummer), Satzfeld(w.BezeichnungD), std::to_string(format)}, sprache);
  return {nummer, "E", std::to_string(w.Abschnitt), anzahl, strecke, std::string(1, lage), ausuebung,
          std::string(1, GrossBuchstabe1252(w.WkArt)), "", ""};
}

// Without a definition: every event record, each section once with the date of its
// first event and no start time of its own.
Kopf KopfAusSaetzen(const Meldestand& daten, int format) {
  Kopf k;
  k.Veranstaltung = {Satzfeld(daten.Veranstaltung.Bezeichnung), Satzfeld(daten.Veranstaltung.Veranstaltungsort), "X",
                     "AUTOMATISCH"};
  std::map<int, std::string> abschnitte;
  for (std::size_t n = 1; n < daten.Wettkaempfe.Anzahl(); ++n) {
    const meet::WettkampfDatensatz& w = daten.Wettkaempfe.Saetze()[n];
    k.Wettkaempfe.push_back(WettkampfAusSatz(w, daten.Sprache, format));
    abschnitte.emplace(w.Abschnitt, w.Datum);
  }
  for (const auto& [nummer, datum] : abschnitte) k.Abschnitte.push_back({std::to_string(nummer), datum, "00:00", ""});
  k.LetztesDatum = SpaetestesDatum(k.Abschnitte);
  return k;
}

std::string Vereinskennzahl(const std::string& id) {
  const std::string kennzahl = Trimme(id);
  return NurZiffern(kennzahl) && Ziffernwert(kennzahl) != 0 ? kennzahl : "0";
}

std::string OhneKeine(const std::string& text) { return Trimme(text) == club::OffenesFeld ? "" : Satzfeld(text); }

void Verein(Liste& l, const Meldestand& d, int format) {
  const club::VereinsDatensatz& v = d.Verein;
  const club::Zugehoerigkeit z = club::ZugehoerigkeitAus(v.Verband).value();  // checked on loading
  const std::string nation = Satzfeld(z.Nation);
  Attribute verein{Satzfeld(v.Vereinsname), Vereinskennzahl(v.ID), std::to_string(z.Nummer), nation};
  if (format == 8) verein.push_back(d.Lastschrift ? "J" : "N");
  l.Element("VEREIN", verein);
  l.Element("ANSPRECHPARTNER", {Satzfeld(v.Partner), Satzfeld(v.Strasse), Satzfeld(v.PLZ), Satzfeld(v.Ort), nation,
                                Satzfeld(v.Telefon), OhneKeine(v.Fax), OhneKeine(v.eMail)});
}

std::string Kampfrichtergruppe(int gruppe) { return gruppe == 3 ? "AUS" : gruppe == 4 ? "SCH" : "WKR"; }

void Kampfrichter(Liste& l, const Meldestand& daten, int format) {
  const std::vector<const meet::WettkampfDatensatz*> abschnitte = officials::Abschnittsanfaenge(daten.Wettkaempfe);
  for (std::size_t n = 0; n < daten.Kampfrichter.size(); ++n) {
    const officials::KampfrichterDatensatz& k = daten.Kampfrichter[n];
    const std::string nummer = std::to_string(n + 1);
    Attribute meldung{nummer, Satzfeld(k.Name), Kampfrichtergruppe(k.Gruppe)};
    if (format == 8) meldung.push_back("");  // the official's sex, which the officials' file does not hold
    l.Element("KARIMELDUNG", meldung);
    for (std::size_t i = 1; i <= abschnitte.size() && i < k.Einsaetze.size(); ++i)
      if (k.Einsaetze[i]) l.Element("KARIABSCHNITT", {nummer, std::to_string(abschnitte[i - 1]->Abschnitt), ""});
  }
}

// "HH:MM:SS,hh" of a stored entry time; minutes of 60 and more (a meet without hours stores
// an hour and more as 67:43,26) are carried into the hours. A time that is none becomes the
// zero time.
std::string Meldezeit(const std::string& gespeichert, bool mitStunden) {
  return Listenzeit(Hundertstel(gespeichert, mitStunden));
}

void Starts(Liste& l, const Meldestand& d, std::string_view element, const std::string& id,
            const entries::Meldungsliste& meldungen) {
  for (const entries::Meldung& m : meldungen)
    if (meldestand::HaeltStart(m))
      l.Element(element, {id, Satzfeld(Trimme(d.Wettkampf(m).WkNr)), Meldezeit(m.Meldezeit, d.Veranstaltung.ZeitMitStunden)});
}

std::string Schwimmername(const entries::EinzelDatensatz& e) {
  const std::string zusatz = Trimme(entries::NamenzusatzAus(e.Vorname));
  return Trimme(e.Familienname) + ", " + Trimme(entries::VornameAus(e.Vorname)) + (zusatz.empty() ? "" : " " + zusatz);
}

std::string DsvId(const std::string& wkPass) {
  const std::string pass = Trimme(wkPass);
  return pass.size() == 6 && NurZiffern(pass) ? pass : "0";
}

// The age class of a team as the rating it was taken from: first among the relay events
// the team is entered for, then among all; a class no rating names counts as open.
Attribute Wertungsklasse(const entries::StaffelDatensatz& s, const Meldestand& d) {
  const Attribute offen{"JG", "0", "9999"};
  if (!d.Definition) return offen;
  std::vector<int> nummern;
  for (const entries::Meldung& m : s.Meldungen)
    if (meldestand::HaeltStart(m)) nummern.push_back(static_cast<int>(Ziffernwert(Trimme(d.Wettkampf(m).WkNr))));
  const std::vector<Wertungsliste> gruppen = WertungenJeWettkampf(*d.Definition);
  for (bool nurGemeldete : {true, false})
    for (std::size_t i = 0; i < d.Definition->Wettkaempfe.size(); ++i) {
      const Wettkampf& w = d.Definition->Wettkaempfe[i];
      const bool gemeldet = std::find(nummern.begin(), nummern.end(), w.Nummer) != nummern.end();
      if (!w.Staffel() || (nurGemeldete && !gemeldet)) continue;
      const std::vector<entries::Altersklasse> klassen = entries::Altersklassen(gruppen[i]);
      for (std::size_t k = 0; k < gruppen[i].size(); ++k)
        if (GleichOhneGrossKlein(klassen[k].Text, s.Altersklasse))
          return {gruppen[i][k]->Typ, gruppen[i][k]->Von, gruppen[i][k]->Bis};
    }
  return offen;
}

void Meldungen(Liste& l, const Meldestand& d) {
  long id = 0;
  for (const entries::EinzelDatensatz& e : d.Einzel) {
    const std::string nummer = std::to_string(++id);
    l.Element("PNMELDUNG", {Satzfeld(Schwimmername(e)), DsvId(e.WkPass), nummer, Satzfeld(std::string(1, e.Geschlecht)),
                            Satzfeld(e.Jahrgang), "", "", "", "", ""});
    Starts(l, d, "STARTPN", nummer, e.Meldungen);
  }
  for (const entries::StaffelDatensatz& s : d.Staffeln) {
    const std::string nummer = std::to_string(++id);
    const Attribute klasse = Wertungsklasse(s, d);
    l.Element("STMELDUNG", {std::to_string(std::max<int>(s.StaffelNummer, 1)), nummer, klasse[0], klasse[1], klasse[2], ""});
    Starts(l, d, "STARTST", nummer, s.Meldungen);
  }
}

std::string Namensteil(const std::string& text, std::size_t laenge) {
  std::string teil;
  for (char c : meldestand::Umschrieben(text))
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) teil += c;
  return Gekuerzt(teil, laenge);
}

}  // namespace

int Meldelistenformat(const Meldestand& stand, int erbeten) { return stand.Definition ? stand.Definition->Version : erbeten; }

// The date comes from the organizer's event records, where a damaged file may hold
// anything: it passes the same filter, so no part of the name can be a separator or a
// character Windows refuses or reads as a stream (":").
std::string Meldelistenname(const std::string& datum, const std::string& ort, const std::string& verein, int format) {
  return Namensteil(Kopie(datum, 7, 4), 4) + "-" + Namensteil(Kopie(datum, 4, 2), 2) + "-" +
         Namensteil(Kopie(datum, 1, 2), 2) + "-" + Namensteil(ort, 8) + "-" + Namensteil(verein, 16) +
         std::string(meldestand::Meldelistenendung) + std::to_string(format);
}

Meldeliste SchreibeVereinsmeldeliste(const Meldestand& daten, int format) {
  const Kopf kopf = daten.Definition ? KopfAusDefinition(*daten.Definition) : KopfAusSaetzen(daten, format);
  Liste l;
  l.Element("FORMAT", {"Vereinsmeldeliste", std::to_string(format)});
  l.Element("ERZEUGER", {std::string(Programmname), std::string(Programmversion), std::string(Kontaktadresse)});
  l.Element("VERANSTALTUNG", kopf.Veranstaltung);
  for (const Attribute& a : kopf.Abschnitte) l.Element("ABSCHNITT", a);
  for (const Attribute& a : kopf.Wettkaempfe) l.Element("WETTKAMPF", a);
  Verein(l, daten, format);
  Kampfrichter(l, daten, format);
  Meldungen(l, daten);
  l.Element("DATEIENDE");
  return {Meldelistenname(kopf.LetztesDatum, daten.Veranstaltung.Veranstaltungsort, daten.Verein.Vereinsname, format),
          std::move(l).Inhalt()};
}

}  // namespace vereinsmeldeliste
