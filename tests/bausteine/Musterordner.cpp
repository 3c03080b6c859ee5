#include "Musterordner.h"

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

Musterveranstaltung KleineVeranstaltungMit(std::vector<Musterwettkampf> wettkaempfe) {
  Musterveranstaltung v = KleineVeranstaltung();
  for (std::size_t k = 0; k < wettkaempfe.size(); ++k)
    if (wettkaempfe[k].WkNr.empty()) wettkaempfe[k].WkNr = std::to_string(k + 1);
  v.Wettkaempfe = std::move(wettkaempfe);
  return v;
}
