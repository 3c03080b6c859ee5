/*
 * Holds sample meets as plain descriptions and writes such a description to disk as the four meet
 * files. A description starts in Demoveranstaltung, KleineVeranstaltung or KleineVeranstaltungMit,
 * may be changed by the caller, and goes to SchreibeVeranstaltungsdateien, which turns it into
 * records through the two AlsDatensatz overloads. Texts are UTF-8 up to that point and
 * Windows-1252 from there on. Events are tied to their fees by position alone, so both lists are
 * built in the same loop.
 */
#include "Musterordner.h"

#include "basis/Datensatzdatei.h"
#include "basis/Pfade.h"
#include "basis/Win1252.h"
#include "meet/Meldegeld.h"

using namespace basis;
using namespace meet;

// Titles, years and classes pass through Win1252, which stores an umlaut as one byte: "u.ä." takes
// five bytes in UTF-8 and four in the record. Event number and date are copied as they stand, so
// they must be plain ASCII.
WettkampfDatensatz AlsDatensatz(const Musterwettkampf& wk) {
  WettkampfDatensatz s;
  s.WkNr = wk.WkNr;
  s.Gesperrt = wk.Gesperrt;
  s.BezeichnungD = Win1252(wk.TitelD);
  // An empty translation falls back to the German title, so a description may give that one alone.
  s.BezeichnungE = Win1252(wk.TitelE.empty() ? wk.TitelD : wk.TitelE);
  s.BezeichnungF = Win1252(wk.TitelF.empty() ? wk.TitelD : wk.TitelF);
  s.Abschnitt = static_cast<std::uint8_t>(wk.Abschnitt);
  s.Datum = wk.Datum;
  s.WkArt = wk.WkArt;
  s.JahrgangVon = Win1252(wk.Von);
  s.JahrgangBis = Win1252(wk.Bis);
  // All class slots are marked free first, so those after the given classes count as unused. With
  // {"offen", "Jugend"} slots 0 and 1 are filled; classes beyond the array's size are dropped.
  for (auto& ak : s.Altersklassen) ak = std::string(FreieAltersklasse);
  for (std::size_t k = 0; k < wk.Altersklassen.size() && k < s.Altersklassen.size(); ++k)
    s.Altersklassen[k] = Win1252(wk.Altersklassen[k]);
  return s;
}

VeranstaltungsDatensatz AlsDatensatz(const Musterveranstaltung& v) {
  VeranstaltungsDatensatz s;
  s.Bezeichnung = Win1252(v.Bezeichnung);
  s.Veranstaltungsort = Win1252(v.Ort);
  // Stored in one byte, so the number must lie between 0 and 255.
  s.Meldezahl = static_cast<std::uint8_t>(v.Meldezahl);
  s.ZeitMitStunden = v.ZeitMitStunden;
  return s;
}

void SchreibeVeranstaltungsdateien(const std::string& ordner, const Musterveranstaltung& v) {
  LegeSatzdateiAn(PfadAusUtf8(ordner + "/Veranst.Tit"), std::vector{AlsDatensatz(v)});

  // Record 0 stands before the events in both files: a default record in WkTitel.Dat, the flat fee
  // in MeldGeld.Dat. The k-th event therefore has record k in each, whatever its own number is; an
  // event numbered 10 in seventh place has record 7.
  std::vector<WettkampfDatensatz> wettkaempfe{WettkampfDatensatz{}};
  std::vector<MeldegeldDatensatz> gebuehren{MeldegeldDatensatz{Real48::Aus(v.Pauschale)}};
  for (const Musterwettkampf& wk : v.Wettkaempfe) {
    wettkaempfe.push_back(AlsDatensatz(wk));
    gebuehren.push_back(MeldegeldDatensatz{Real48::Aus(wk.Gebuehr)});
  }
  LegeSatzdateiAn(PfadAusUtf8(ordner + "/WkTitel.Dat"), wettkaempfe);
  LegeSatzdateiAn(PfadAusUtf8(ordner + "/MeldGeld.Dat"), gebuehren);
  // The file holds the recipient alone, as record 0. The entering club's record is written
  // afterwards by SchreibeMeldungen, so calling this function again drops it.
  LegeSatzdateiAn(PfadAusUtf8(ordner + "/M_Verein.dat"), std::vector{v.Empfaenger});
}

namespace {

// Sets the fee of 4.50 that the individual events of the demo meet start with; Staffel builds on
// this and replaces it.
Musterwettkampf Einzel(const std::string& nr, const std::string& d, const std::string& e, const std::string& f,
                       int abschnitt, const std::string& datum, char art, const std::string& von,
                       const std::string& bis) {
  Musterwettkampf wk;
  wk.WkNr = nr;
  wk.TitelD = d;
  wk.TitelE = e;
  wk.TitelF = f;
  wk.Abschnitt = abschnitt;
  wk.Datum = datum;
  wk.WkArt = art;
  wk.Von = von;
  wk.Bis = bis;
  wk.Gebuehr = 4.5L;
  return wk;
}

// Relays leave the years open at both ends and are divided by age classes instead. The fee must be
// set after the call to Einzel, which puts 4.50 there.
Musterwettkampf Staffel(const std::string& nr, const std::string& d, const std::string& e, const std::string& f,
                        int abschnitt, const std::string& datum, char art, std::vector<std::string> klassen) {
  Musterwettkampf wk = Einzel(nr, d, e, f, abschnitt, datum, art, "u.ä.", "u.j.");
  wk.Altersklassen = std::move(klassen);
  wk.Gebuehr = 8.0L;
  return wk;
}

}  // namespace

// The 30 events run through three sections: 1 to 10 and 11 to 18 on the first day, 19 to 30 on the
// second. Relays carry a lower-case kind letter, individual events an upper-case one. The flag
// changes the title, the time form and the fees, but not which events there are.
Musterveranstaltung Demoveranstaltung(bool zeitMitStunden) {
  Musterveranstaltung v;
  v.Bezeichnung = zeitMitStunden ? "Bergisches Langstreckenschwimmen 2027" : "42. Internationales Frühjahrsschwimmfest";
  v.Ort = "Wuppertal-Süd";
  v.Meldezahl = 6;
  v.ZeitMitStunden = zeitMitStunden;
  v.Pauschale = 10.0L;
  v.Empfaenger = Musterempfaenger();

  const std::string sa = "13.03.2027", so = "14.03.2027";
  const std::vector<std::string> jugend{"offen", "Jugend A", "Jugend B", "AK 12/13"};
  const std::vector<std::string> masters{"offen", "Masters 80+", "Masters 120+"};
  v.Wettkaempfe = {
      Einzel("1", "100 m Freistil", "100 m Freestyle", "100 m nage libre", 1, sa, 'W', "u.ä.", "u.j."),
      Einzel("2", "100 m Freistil", "100 m Freestyle", "100 m nage libre", 1, sa, 'M', "u.ä.", "u.j."),
      Einzel("3", "200 m Brust", "200 m Breaststroke", "200 m brasse", 1, sa, 'W', "2008", "u.j."),
      Einzel("4", "200 m Brust", "200 m Breaststroke", "200 m brasse", 1, sa, 'M', "2008", "u.j."),
      Einzel("5", "50 m Rücken", "50 m Backstroke", "50 m dos", 1, sa, 'W', "2012", "2016"),
      Einzel("6", "50 m Rücken", "50 m Backstroke", "50 m dos", 1, sa, 'M', "2012", "2016"),
      Einzel("7", "100 m Schmetterling", "100 m Butterfly", "100 m papillon", 1, sa, 'W', "u.ä.", "2009"),
      Einzel("8", "100 m Schmetterling", "100 m Butterfly", "100 m papillon", 1, sa, 'M', "u.ä.", "2009"),
      Staffel("9", "4x50 m Freistil", "4x50 m Freestyle", "4x50 m nage libre", 1, sa, 'w', jugend),
      Staffel("10", "4x50 m Freistil", "4x50 m Freestyle", "4x50 m nage libre", 1, sa, 'm', jugend),
      Einzel("11", "400 m Lagen", "400 m Individual Medley", "400 m 4 nages", 2, sa, 'W', "u.ä.", "u.j."),
      Einzel("12", "400 m Lagen", "400 m Individual Medley", "400 m 4 nages", 2, sa, 'M', "u.ä.", "u.j."),
      Einzel("13", "50 m Freistil", "50 m Freestyle", "50 m nage libre", 2, sa, 'X', "2010", "2017"),
      Einzel("14", "200 m Freistil", "200 m Freestyle", "200 m nage libre", 2, sa, 'W', "u.ä.", "u.j."),
      Einzel("15", "200 m Freistil", "200 m Freestyle", "200 m nage libre", 2, sa, 'M', "u.ä.", "u.j."),
      Einzel("16", "100 m Rücken", "100 m Backstroke", "100 m dos", 2, sa, 'X', "u.ä.", "2011"),
      Staffel("17", "4x100 m Lagen", "4x100 m Medley", "4x100 m 4 nages", 2, sa, 'x', masters),
      Einzel("18", "1500 m Freistil", "1500 m Freestyle", "1500 m nage libre", 2, sa, 'X', "u.ä.", "2010"),
      Einzel("19", "100 m Brust", "100 m Breaststroke", "100 m brasse", 3, so, 'W', "u.ä.", "u.j."),
      Einzel("20", "100 m Brust", "100 m Breaststroke", "100 m brasse", 3, so, 'M', "u.ä.", "u.j."),
      Einzel("21", "200 m Rücken", "200 m Backstroke", "200 m dos", 3, so, 'W', "2006", "2012"),
      Einzel("22", "200 m Rücken", "200 m Backstroke", "200 m dos", 3, so, 'M', "2006", "2012"),
      Einzel("23", "50 m Schmetterling", "50 m Butterfly", "50 m papillon", 3, so, 'X', "u.ä.", "u.j."),
      Einzel("24", "200 m Lagen", "200 m Individual Medley", "200 m 4 nages", 3, so, 'W', "u.ä.", "u.j."),
      Einzel("25", "200 m Lagen", "200 m Individual Medley", "200 m 4 nages", 3, so, 'M', "u.ä.", "u.j."),
      Einzel("26", "800 m Freistil", "800 m Freestyle", "800 m nage libre", 3, so, 'W', "u.ä.", "2010"),
      Staffel("27", "4x100 m Freistil", "4x100 m Freestyle", "4x100 m nage libre", 3, so, 'w', jugend),
      Staffel("28", "4x100 m Freistil", "4x100 m Freestyle", "4x100 m nage libre", 3, so, 'm', jugend),
      Staffel("29", "8x50 m Freistil", "8x50 m Freestyle", "8x50 m nage libre", 3, so, 'x', {"offen", "AK 12/13"}),
      Einzel("30", "25 m Kraulbeine", "25 m Flutter Kick", "25 m battements", 3, so, 'X', "2016", "u.j."),
  };
  // Addressed by index, one below the event number: 17 is event 18 and 29 is event 30. Inserting
  // or removing an event before them shifts both.
  v.Wettkaempfe[17].Gesperrt = true;  // 1500 m: the organizer takes no club entries
  v.Wettkaempfe[29].Gesperrt = true;  // the children's kick race is by invitation only
  // Runs over the finished list and so replaces both the 4.50 and the 8.00, relays included.
  if (zeitMitStunden) {
    for (auto& wk : v.Wettkaempfe) wk.Gebuehr = 6.0L;
  }
  return v;
}

// Three events over two days: one with no years named, one for 1990 to 1995, and a relay with two
// age classes. Fields not named in an event keep the defaults of Musterwettkampf, and Meldezahl
// stays at the default of Musterveranstaltung.
Musterveranstaltung KleineVeranstaltung(bool mitStunden) {
  Musterveranstaltung v;
  v.Bezeichnung = "Bezirksmeisterschaften 2001";
  v.Ort = "Musterstadt";
  v.ZeitMitStunden = mitStunden;
  v.Pauschale = 2.5L;
  v.Empfaenger = Musterempfaenger();
  v.Wettkaempfe = {
      {.WkNr = "1", .TitelD = "100 m Freistil", .Abschnitt = 1, .Datum = "12.05.2001", .WkArt = 'W', .Gebuehr = 5.0L},
      {.WkNr = "2",
       .TitelD = "200 m Brust",
       .Abschnitt = 2,
       .Datum = "13.05.2001",
       .WkArt = 'M',
       .Von = "1990",
       .Bis = "1995",
       .Gebuehr = 5.0L},
      {.WkNr = "3",
       .TitelD = "4x50 m Lagen",
       .Abschnitt = 2,
       .Datum = "13.05.2001",
       .WkArt = 'x',
       .Altersklassen = {"offen", "Jugend"},
       .Gebuehr = 7.5L},
  };
  return v;
}

// The place counts all events, numbered or not: with only the second of three numbered, as 7, the
// result is 1, 7, 3. The list is taken by value, so the numbers filled in here do not reach a list
// the caller keeps.
Musterveranstaltung KleineVeranstaltungMit(std::vector<Musterwettkampf> wettkaempfe) {
  Musterveranstaltung v = KleineVeranstaltung();
  for (std::size_t k = 0; k < wettkaempfe.size(); ++k)
    if (wettkaempfe[k].WkNr.empty()) wettkaempfe[k].WkNr = std::to_string(k + 1);
  v.Wettkaempfe = std::move(wettkaempfe);
  return v;
}
