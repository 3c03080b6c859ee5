#pragma once
// The meet of the entry tests: individual events of each kind with open and bounded
// years, a blocked one, relay events with their age classes; at most four individual
// entries per swimmer.

#include <string>
#include <utility>
#include <vector>

#include "Testordner.h"

inline Musterwettkampf Wk(const char* nr, const char* titel, char art, int abschnitt, long double gebuehr,
                          const char* von = "u.ä.", const char* bis = "u.j.", std::vector<std::string> klassen = {}) {
  Musterwettkampf wk;
  wk.WkNr = nr;
  wk.TitelD = titel;
  wk.WkArt = art;
  wk.Abschnitt = abschnitt;
  wk.Datum = abschnitt == 1 ? "12.05.2001" : "13.05.2001";
  wk.Gebuehr = gebuehr;
  wk.Von = von;
  wk.Bis = bis;
  wk.Altersklassen = std::move(klassen);
  return wk;
}

// Records 1 .. 7 of WkTitel.Dat carry the event numbers 1, 2, 3, 4, 5, 6, 10.
inline Musterveranstaltung Testmeet(bool mitStunden = false) {
  Musterveranstaltung v = KleineVeranstaltung(mitStunden);
  v.Meldezahl = 4;
  Musterwettkampf gesperrt = Wk("5", "100 m Lagen", 'W', 2, 5);
  gesperrt.Gesperrt = true;
  v.Wettkaempfe = {
      Wk("1", "100 m Freistil", 'W', 1, 5),
      Wk("2", "200 m Brust", 'M', 1, 5, "1990", "1995"),
      Wk("3", "50 m Rücken", 'X', 1, 4.5L),
      Wk("4", "4x50 m Lagen", 'x', 2, 7.5L, "u.ä.", "u.j.", {"offen", "Jugend"}),
      gesperrt,
      Wk("6", "200 m Freistil", 'W', 2, 12.5L, "2000", "u.j."),
      Wk("10", "4x100 m Freistil", 'w', 2, 8, "u.ä.", "u.j.", {"Jugend", "Masters"}),
  };
  return v;
}
