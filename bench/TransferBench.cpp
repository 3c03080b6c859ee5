// The transfer of a large club as transfer-export runs it (no printing): 1000 and 10,000
// swimmers with 20 starts each, 100 relay teams, 30 officials, 255 events. Each round
// times the transfer, then the reference: `zip -6` packing exactly the files the archive
// holds, written once beforehand as plain files. Prints one line per club size and
// nothing else on standard output:
//   step=transfer swimmers=<n> median_ms=<x> reference_ms=<y> ratio=<x/y>

#include <spawn.h>
#include <sys/wait.h>
#include <zip.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "Aufruf.h"
#include "Meldeszenario.h"
#include "meldestand/Bemerkungen.h"
#include "transfer/Transfer.h"

using namespace entries;
using namespace meldestand;

// Builds a synthetic meet folder per club size and measures the transfer on it against a plain
// rewrite and zip of the same content. Miss makes the folder once, then each round passes the
// archive path from Transfer to Archivinhalt, whose in-memory files Referenz writes out and Zippe
// packs. The event numbers tie the two builders together: GrosseVeranstaltung puts the relays at
// 201 to 255, and SchreibeGrossenVerein picks its starts by the same split. Failures travel as
// exceptions to main.
extern char** environ;

namespace fs = std::filesystem;

namespace {

constexpr int Runden = 21, Staffeln = 100, Kampfrichter = 30, Wettkaempfe = 255;

Musterveranstaltung GrosseVeranstaltung() {
  std::vector<Musterwettkampf> wettkaempfe;
  for (int n = 1; n <= Wettkaempfe; ++n) {
    // 32 events to a section: event 32 gives 1, event 33 gives 2 and event 255 gives 8. The date
    // below relies on a single digit here, running from 11.05. to 18.05.
    const int abschnitt = 1 + (n - 1) / 32;
    wettkaempfe.push_back({.TitelD = n <= 200 ? "100 m Freistil" : "4x100 m Lagen",
                           .Abschnitt = abschnitt,
                           .Datum = "1" + std::to_string(abschnitt) + ".05.2001",
                           .WkArt = n <= 200 ? (n % 2 ? 'W' : 'M') : 'x',
                           .Altersklassen = {"offen"},
                           .Gebuehr = 4.5L});
  }
  return KleineVeranstaltungMit(wettkaempfe);
}

// The club, officials in every section, swimmers with 20 starts in the individual events,
// relay teams with 20 starts in the relay events.
void SchreibeGrossenVerein(const Testordner& ordner, int schwimmer) {
  Meldeszenario s;
  s.verein = VereinsSatz();
  // Each list is emptied before it is filled, so the club holds exactly the counts set here.
  s.kampfrichter.clear();
  for (int k = 0; k < Kampfrichter; ++k)
    s.kampfrichter.push_back(
        KampfrichterSatz("Kampfrichter " + std::to_string(k), 1 + k % 4, {1, 2, 3, 4, 5, 6, 7, 8}));
  s.einzel.clear();
  for (int i = 0; i < schwimmer; ++i) {
    Startliste starts;
    // Steps of 7 modulo 200 keep a swimmer's 20 starts distinct, as 19 * 7 = 133 stays below 200.
    // They may wrap: i = 199 gives event 200, then 7.
    for (int k = 0; k < AnzahlMeldungen; ++k) starts.push_back({1 + (i + k * 7) % 200, " 1:05,30"});
    s.einzel.push_back(SchwimmerSatz({.SatzNr = i + 1,
                                      .Familienname = "Name" + std::to_string(i),
                                      .Vorname = "Vorname",
                                      .WkPass = std::to_string(100000 + i),
                                      .Geschlecht = 'M',
                                      .Meldungen = starts}));
  }
  s.staffel.clear();
  for (int t = 0; t < Staffeln; ++t) {
    Startliste starts;
    // Consecutive relay events, wrapping after 255: team t = 54 starts in 255, then 201. 20 starts
    // out of 55 events cannot repeat.
    for (int k = 0; k < AnzahlMeldungen; ++k) starts.push_back({201 + (t + k) % 55, " 4:05,30"});
    s.staffel.push_back(
        StaffelSatz({.SatzNr = t + 1, .StaffelNummer = 1 + t % 9, .Geschlecht = 'M', .Meldungen = starts}));
  }
  SchreibeMeldungen(ordner, s);
}

using Uhr = std::chrono::steady_clock;

double Millisekunden(Uhr::time_point seit) {
  return std::chrono::duration<double, std::milli>(Uhr::now() - seit).count();
}

// What transfer-export does after its checks: load the folder, write, pack.
std::string Transfer(const std::string& ordner) {
  const Meldestand stand = LadeMeldestand(meet::Meldeordner::Oeffne(ordner), basis::Sprache::Deutsch);
  return transfer::FuehreTransferDurch(stand, 0, 0, transfer::OhneDruck).Archiv;
}

struct Datei {
  std::string name, inhalt;
};

// The files in the archive, in their order.
std::vector<Datei> Archivinhalt(const std::string& archiv) {
  int fehler = 0;
  zip_t* zip = zip_open(archiv.c_str(), ZIP_RDONLY, &fehler);
  if (!zip) throw std::runtime_error("cannot open " + archiv);
  std::vector<Datei> dateien;
  for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
    zip_stat_t angaben;
    zip_stat_index(zip, static_cast<zip_uint64_t>(i), 0, &angaben);
    // The name is copied because libzip owns it only until the archive is closed; the buffer takes
    // the uncompressed size.
    Datei d{angaben.name, std::string(angaben.size, '\0')};
    zip_file_t* datei = zip_fopen_index(zip, static_cast<zip_uint64_t>(i), 0);
    // A read error (-1) and a short read both fail this comparison; an empty file passes with 0 ==
    // 0.
    if (!datei || zip_fread(datei, d.inhalt.data(), d.inhalt.size()) != static_cast<zip_int64_t>(d.inhalt.size()))
      throw std::runtime_error("cannot read " + d.name);
    zip_fclose(datei);
    dateien.push_back(std::move(d));
  }
  zip_close(zip);
  return dateien;
}

void Zippe(const std::vector<std::string>& argumente) {
  std::vector<char*> argv;
  // The pointers refer to the strings in argumente, which must stay unchanged until the spawn. No
  // shell is involved, so paths need no quoting.
  for (const std::string& a : argumente) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t kind = 0;
  if (posix_spawnp(&kind, "zip", nullptr, nullptr, argv.data(), environ) != 0) throw std::runtime_error("no zip");
  int status = 0;
  // A zip ended by a signal counts as failed too, not just a nonzero exit code.
  if (waitpid(kind, &status, 0) != kind || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
    throw std::runtime_error("zip failed");
}

// The files of the archive as plain files in the folder, once; the reference packs them.
std::vector<std::string> LegeReferenzdateienAn(const std::vector<Datei>& dateien, const fs::path& ordner) {
  fs::create_directories(ordner);
  std::vector<std::string> pfade;
  for (const Datei& d : dateien) {
    const fs::path pfad = ordner / d.name;
    std::ofstream(pfad, std::ios::binary).write(d.inhalt.data(), static_cast<std::streamsize>(d.inhalt.size()));
    pfade.push_back(pfad.string());
  }
  return pfade;
}

// The reference: a plain zip -6 of the files into a new archive.
double Referenz(const std::vector<std::string>& dateien, const fs::path& archiv) {
  fs::remove(archiv);
  std::vector<std::string> argumente{"zip", "-6", "-q", "-j", archiv.string()};
  argumente.insert(argumente.end(), dateien.begin(), dateien.end());
  const auto beginn = Uhr::now();
  Zippe(argumente);
  return Millisekunden(beginn);
}

// Sorts its own copy, so the caller's order stays. The list must not be empty; 21 rounds give
// index 10, the middle.
double Median(std::vector<double> werte) {
  std::sort(werte.begin(), werte.end());
  return werte[werte.size() / 2];
}

void Miss(int schwimmer) {
  Testordner ordner(GrosseVeranstaltung());
  SchreibeGrossenVerein(ordner, schwimmer);
  SchreibeBemerkungen(ordner.Pfad(), {""});
  const fs::path referenzordner = ordner.Datei("Referenz");
  const std::vector<std::string> dateien =
      LegeReferenzdateienAn(Archivinhalt(Transfer(ordner.Pfad())), referenzordner);
  std::vector<double> transfer, referenz;
  for (int runde = 0; runde < Runden; ++runde) {
    const auto beginn = Uhr::now();
    Transfer(ordner.Pfad());
    transfer.push_back(Millisekunden(beginn));
    referenz.push_back(Referenz(dateien, referenzordner / "referenz.zip"));
  }
  const double x = Median(transfer), y = Median(referenz);
  std::printf("step=transfer swimmers=%d median_ms=%.1f reference_ms=%.1f ratio=%.2f\n", schwimmer, x, y, x / y);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  // A result of 0 or more is the exit code; a negative one lets the benchmark run.
  if (const int ende = OhneArgumente(argc, argv, "Aufruf: transfer-bench (ohne Argumente)\n"); ende >= 0) return ende;
  try {
    for (int schwimmer : {1000, 10000}) Miss(schwimmer);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "transfer-bench: %s\n", e.what());
    return 1;
  }
}
