#pragma once
// The meets of the tests, described as the demo meet is (tools/Musterveranstaltung.h).

#include <vector>

#include "Mustersaetze.h"
#include "Musterveranstaltung.h"

// A small meet for tests: one section a day, a few individual and relay events.
Musterveranstaltung KleineVeranstaltung(bool mitStunden = false);
// The small meet with these events in place of its own; an event without a number gets
// its place, counted from 1.
Musterveranstaltung KleineVeranstaltungMit(std::vector<Musterwettkampf> wettkaempfe);
