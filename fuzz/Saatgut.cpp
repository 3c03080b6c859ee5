// Writes the seed corpus of the fuzz targets from the demo meet and a few entries,
// officials and remarks: fuzz-saatgut <corpus folder>.

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "Aufruf.h"
#include "Fuzzordner.h"
#include "Meldeszenario.h"
#include "basis/Datei.h"
#include "basis/Win1252.h"

using namespace basis;
using namespace meet;
using namespace club;
using namespace entries;

namespace fs = std::filesystem;

namespace {

// With hours the first character of the time gives way to "@0", so " 1:05,30" becomes "@01:05,30".
// The text must therefore not be empty.
std::string Zeit(bool stunden, const char* ohne) { return stunden ? std::string("@0") + (ohne + 1) : ohne; }

// A swimmer with the entry time 1:05,30 in each of the events given.
EinzelDatensatz Schwimmer(int nr, const char* name, const char* vorname, char geschlecht, bool stunden,
                          const std::vector<int>& wk) {
  Startliste starts;
  for (int w : wk) starts.push_back({w, Zeit(stunden, " 1:05,30")});
  return SchwimmerSatz({.SatzNr = nr,
                        .Familienname = name,
                        .Vorname = vorname,
                        .WkPass = "123456",
                        .Jahrgang = "2009",
                        .Geschlecht = geschlecht,
                        .Meldungen = starts,
                        .ZeitMitStunden = stunden});
}

// Length bytes beyond their fields: club name and the first swimmer's surname.
void UeberlangeTexte(const std::string& ordner) {
  // Both offsets lie two bytes past the first Groesse bytes of the file. The files must already be
  // written and longer than that, as the byte is replaced in place and the string is not extended.
  for (const auto& [datei, stelle] : {std::pair{"/M_Verein.dat", VereinsDatensatz::Groesse + 2},
                                      std::pair{"/EMeldung.Dat", EinzelDatensatz::Groesse + 2}}) {
    std::string inhalt = LiesGanzeDatei(ordner + datei);
    inhalt[stelle] = '\xFF';
    ErsetzeDatei(ordner + datei, inhalt);
  }
}

// Demo feeds the seeds of single files, Kurz and Feindlich the seeds of whole folders; Kurz
// without hours is also the base of the special files.
enum class Art { Demo, Kurz, Feindlich };

// A meet folder with entries of every kind: the demo meet, cut to six events, or cut so
// and made hostile: a negative event number in a slot, a section number that falls
// back, dates that are not dates, texts whose length bytes lie.
void SchreibeMeetordner(const std::string& ordner, bool stunden, Art art) {
  Musterveranstaltung v = Demoveranstaltung(stunden);
  if (art != Art::Demo)
    v.Wettkaempfe = {v.Wettkaempfe[0], v.Wettkaempfe[1], v.Wettkaempfe[8],
                     v.Wettkaempfe[10], v.Wettkaempfe[18], v.Wettkaempfe[26]};
  if (art == Art::Feindlich) {
    // The indexes count in the list already cut to six: 4 and 5 are the events that stood at 18
    // and 26 before. Moving this ahead of the cut would change other events.
    v.Wettkaempfe[4].Abschnitt = 1;
    v.Wettkaempfe[4].Datum = "14-03-27";
    v.Wettkaempfe[5].Datum = "";
  }
  SchreibeVeranstaltungsdateien(ordner, v);
  Meldeszenario meldungen;
  // Taken over only after the cut and the hostile changes, so that the entry files are written for
  // the same events as the meet files.
  meldungen.veranstaltung = v;
  meldungen.verein = VereinsSatz({.Vereinsname = "SV Blau-Weiß Musterstadt",
                                  .Strasse = "Hauptstraße 1",
                                  .PLZ = "42103",
                                  .Ort = "Wuppertal",
                                  .Land = "Deutschland",
                                  .Telefon = "+49 202 123456",
                                  .eMail = "verein@example.org"});
  meldungen.einzel = {
      Schwimmer(1, "Müller", "von#Anna", 'W', stunden, {1, 4, 5}), Schwimmer(-1, "???", "???", 'M', stunden, {}),
      Schwimmer(3, "Schmidt", "Jan", 'M', stunden, {2, 6}),
      Schwimmer(4, "Fehl", "Ida", 'W', stunden, art == Art::Feindlich ? std::vector{1, -3} : std::vector{1})};
  meldungen.staffel = {
      StaffelSatz({.Altersklasse = "Jugend A",
                   .Geschlecht = 'W',
                   .Meldungen = {{3, Zeit(stunden, " 2:10,00")}},
                   .ZeitMitStunden = stunden}),
      StaffelSatz({.SatzNr = 2, .Meldungen = {{6, Zeit(stunden, " 2:10,00")}}, .ZeitMitStunden = stunden})};
  meldungen.kampfrichter = {KampfrichterSatz("Hans Groß", 1, {1, 3}), KampfrichterSatz("Eva Klein", 4, {1, 3})};
  SchreibeMeldungen(ordner, meldungen);
  ErsetzeDatei(ordner + "/Bemerk.Dat", Win1252("Wir kommen mit dem Bus.\r\nBitte Bahn 4 frei lassen.\r\n"));
  // Has to come last, because it patches files the writers above have made; a later write would
  // put regular length bytes back.
  if (art == Art::Feindlich) UeberlangeTexte(ordner);
}

void SchreibeSaat(const fs::path& ordner, const std::string& name, const std::string& inhalt) {
  fs::create_directories(ordner);
  std::FILE* f = std::fopen((ordner / name).c_str(), "wb");
  // The result of fclose counts too: buffered bytes may reach the disk only then, and a full disk
  // would otherwise leave a shortened seed unnoticed.
  if (!f || std::fwrite(inhalt.data(), 1, inhalt.size(), f) != inhalt.size() || std::fclose(f) != 0)
    throw std::runtime_error("Schreiben von " + (ordner / name).string());
}

// The short folder with links out, FIFOs and folders in place of some of its files, and
// Export as a link out.
void SchreibeSonderdateien(const fs::path& korpus, const std::vector<Fuzzteil>& teile) {
  // Each case pairs an index into Fuzzdateien with the kind that replaces the content; "fifos-D",
  // for example, turns SMeldung.Dat (5) and Bemerk.Dat (7) into FIFOs.
  const struct {
    const char* name;
    std::vector<std::pair<std::size_t, Fuzzart>> ersetzt;
  } faelle[] = {
      {"verweise-D", {{3, Fuzzart::VerweisHinaus}, {6, Fuzzart::VerweisHinaus}}},
      {"fifos-D", {{5, Fuzzart::Fifo}, {7, Fuzzart::Fifo}}},
      {"ordner-D", {{6, Fuzzart::Ordner}, {4, Fuzzart::VerweisHinaus}}},
      {"export-verweis-D", {{FuzzExport, Fuzzart::VerweisHinaus}}},
  };
  for (const auto& f : faelle) {
    std::vector<Fuzzteil> sonder = teile;
    for (const auto& [datei, art] : f.ersetzt) {
      // Relies on the parts standing in index order, so that place and file index agree. Export
      // has index 8, beyond the eight parts, and is appended with empty content.
      if (datei < sonder.size()) sonder[datei].art = art;
      else sonder.push_back({datei, "", art});
    }
    // The leading zero byte is the option byte for times without hours, and it fits because main
    // passes only the short folder made without them.
    for (const char* ziel : {"fuzz_ausgabe", "fuzz_bearbeiten"})
      SchreibeSaat(korpus / ziel, f.name, std::string(1, 0) + PackeOrdner(sonder));
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2 || IstOption(argv[1]))
    return ZeigeAufruf("Aufruf: fuzz-saatgut KORPUSORDNER\n", argc == 2 && IstHilfe(argv[1]));
  const fs::path korpus = argv[1];
  // The process number keeps the work folders of runs at the same time apart.
  const fs::path arbeit = fs::temp_directory_path() / ("fuzz-saatgut-" + std::to_string(::getpid()));
  for (bool stunden : {false, true}) {
    fs::remove_all(arbeit);
    fs::create_directories(arbeit);
    SchreibeMeetordner(arbeit.string(), stunden, Art::Demo);
    for (std::size_t i = 0; i < AnzahlFuzzdateien; ++i) {
      const std::string inhalt = LiesGanzeDatei(arbeit.string() + "/" + std::string(Fuzzdateien[i]));
      // A seed for a single file starts with the file index and the option byte, then the content:
      // Kari.Dat with hours begins with the bytes 6 and 1.
      const std::string optionen(1, static_cast<char>(stunden ? 1 : 0));
      SchreibeSaat(korpus / "fuzz_satzdateien", std::string(Fuzzdateien[i]) + (stunden ? "-stunden" : ""),
                   std::string(1, static_cast<char>(i)) + optionen + inhalt);
    }
    for (Art art : {Art::Kurz, Art::Feindlich}) {
      // Emptied before each variant, so that no file of the one before can slip into the next
      // seed.
      fs::remove_all(arbeit);
      fs::create_directories(arbeit);
      SchreibeMeetordner(arbeit.string(), stunden, art);
      // Filled in the order of Fuzzdateien, which SchreibeSonderdateien needs to find a part by
      // its file index.
      std::vector<Fuzzteil> teile;
      for (std::size_t i = 0; i < AnzahlFuzzdateien; ++i)
        teile.push_back({i, LiesGanzeDatei(arbeit.string() + "/" + std::string(Fuzzdateien[i]))});
      // Gives "demo-D", "feindlich-D", "demo-stunden-E" and "feindlich-stunden-E"; here "demo"
      // stands for the short folder, not for Art::Demo.
      const std::string name = std::string(art == Art::Feindlich ? "feindlich" : "demo") + (stunden ? "-stunden-E" : "-D");
      for (const char* ziel : {"fuzz_ausgabe", "fuzz_bearbeiten"})
        SchreibeSaat(korpus / ziel, name, std::string(1, stunden ? 1 : 0) + PackeOrdner(teile));
      // True in one of the four rounds, so the special files, whose names do not vary with the
      // round, are written once.
      if (art == Art::Kurz && !stunden) SchreibeSonderdateien(korpus, teile);
    }
  }
  fs::remove_all(arbeit);
  return 0;
}
