/*
 * Gives a test its own meet folder under the system's temporary folder, points the application's
 * shared state at it and removes the folder at the end. Since that state is shared, the Testordner
 * created last is the one the program works on.
 */
#include "Testordner.h"

#include <filesystem>
#include <random>

#include "meet/Anwendung.h"
#include "basis/Datei.h"
#include "basis/Win1252.h"

using namespace basis;
using namespace meet;

namespace fs = std::filesystem;

Testordner::Testordner() {
  std::random_device zufall;
  pfad_ = (fs::temp_directory_path() / ("meet-" + std::to_string(zufall()) + std::to_string(zufall()))).string();
  fs::create_directories(pfad_);
  Anwendung().Programmordner = pfad_;
  Anwendung().Veranstaltung = {};
}

// The delegated constructor has to come first: it creates the folder and clears the record set
// here. If writing the files throws, the destructor still removes the folder.
Testordner::Testordner(const Musterveranstaltung& v) : Testordner() {
  SchreibeVeranstaltungsdateien(pfad_, v);
  Anwendung().Veranstaltung = AlsDatensatz(v);
}

Testordner::~Testordner() {
  std::error_code egal;
  // A test may have taken rights away from the folder, and removal needs them back. Both calls
  // take an error code, because a destructor must not throw.
  fs::permissions(pfad_, fs::perms::owner_all, fs::perm_options::add, egal);
  fs::remove_all(pfad_, egal);
}

Musterveranstaltung KleineVeranstaltung(bool mitStunden) {
  Musterveranstaltung v;
  v.Bezeichnung = "Bezirksmeisterschaften 2001";
  v.Ort = "Musterstadt";
  v.ZeitMitStunden = mitStunden;
  v.Pauschale = 2.5L;
  v.Empfaenger = Musterempfaenger();
  Musterwettkampf w1;
  w1.WkNr = "1"; w1.TitelD = "100 m Freistil"; w1.Abschnitt = 1; w1.Datum = "12.05.2001"; w1.WkArt = 'W';
  w1.Gebuehr = 5.0L;
  Musterwettkampf w2;
  w2.WkNr = "2"; w2.TitelD = "200 m Brust"; w2.Abschnitt = 2; w2.Datum = "13.05.2001"; w2.WkArt = 'M';
  w2.Von = "1990"; w2.Bis = "1995"; w2.Gebuehr = 5.0L;
  Musterwettkampf w3;
  w3.WkNr = "3"; w3.TitelD = "4x50 m Lagen"; w3.Abschnitt = 2; w3.Datum = "13.05.2001"; w3.WkArt = 'x';
  w3.Altersklassen = {"offen", "Jugend"}; w3.Gebuehr = 7.5L;
  v.Wettkaempfe = {w1, w2, w3};
  return v;
}

officials::KampfrichterDatensatz KampfrichterSatz(const std::string& name, int gruppe, const std::vector<int>& abschnitte) {
  officials::KampfrichterDatensatz k;
  k.Name = Win1252(name);
  k.Gruppe = static_cast<std::uint8_t>(gruppe);
  // The section number itself is the index: {1, 3} marks entries 1 and 3.
  for (int a : abschnitte) k.Einsaetze[static_cast<std::size_t>(a)] = 1;
  return k;
}

std::string Inhalt(const std::string& pfad) { return LiesGanzeDatei(pfad); }
