#pragma once
// The club's store: one SQLite file per user holding, per club, its record, its swimmers,
// its officials and the swimmers' results, carried from meet to meet. Texts UTF-8. Every
// change is one transaction; the file is written ahead (WAL) and flushed in full at every
// commit, with foreign keys on. The schema carries its version (user_version): an older
// store is brought up to date as it opens, a newer one is refused.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <unordered_map>
#include <vector>

#include "ablage/Sqlite.h"
#include "dsv7/Ergebnisliste.h"

namespace ablage {

inline constexpr int Schemaversion = 1;
// The file in the data folder.
inline constexpr const char* Ablagedatei = "verein.sqlite3";

struct Verein {
  std::int64_t Nummer = 0;  // the store's
  std::string Verband;      // as the club file keeps it: "#nn" or a nation code
  std::string Kennzahl;     // the club number, "0000" abroad, "9999" a selection team
  std::string Name, Partner, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail;
};

struct Schwimmer {
  std::int64_t Nummer = 0;
  std::string Familienname, Vorname, Namenzusatz;
  int Jahrgang = 0;
  char Geschlecht = 'M';  // M W D
  std::string DsvId;      // the registration ID; "" none
};

struct Kampfrichter {
  std::int64_t Nummer = 0;
  std::string Name;
  int Gruppe = 1;  // licence group 1 .. 4
};

struct Ergebnis {
  int Strecke = 0;
  char Technik = 'F';
  std::string Ausuebung;  // GL BE AR ST WE GB X KB KR
  std::string Bahn;  // the course as the list names it: 25, 50, or another (16, 20, 33, FW, X)
  long Hundertstel = 0;
  std::string Datum;  // "TT.MM.JJJJ"
  std::string Veranstaltung, Ort;
};

// What an import took.
struct Importbericht {
  int Ergebnisse = 0;     // results new in the store
  std::set<std::int64_t> Schwimmer;  // the swimmers they belong to
  int NeueSchwimmer = 0;  // swimmers new in the store
  int Vorhanden = 0;      // results the store held already
  int Unzuordenbar = 0;   // results that fit two stored swimmers alike
  bool VereinGefunden = false;  // the list holds the club's results at all
};

// The club's key: a German club by its number (unique across the federation, so that a
// federation corrected later makes no second club), any other by its nation or federation
// code and its name.
std::string Vereinsschluessel(const Verein& verein);

// The registration ID as compared: trimmed, a number without its leading zeros.
std::string NormaleId(const std::string& id);

// Which stored swimmer a person is: the one with its registration ID where it has one, else
// the one swimmer of its surname, first name and year (and sex, where asked; case does
// not count). Two that fit alike are none of them.
struct Zuordnung {
  enum Ergebnis { Keiner, Einer, Mehrere } Art = Keiner;
  std::size_t Platz = 0;  // in the Schwimmerverzeichnis, for Einer
};
class Schwimmerverzeichnis {
 public:
  Schwimmerverzeichnis(std::vector<Schwimmer> schwimmer, bool mitGeschlecht);
  Zuordnung OrdneZu(const Schwimmer& person) const;
  // The same for one person, found in the list itself without building the directory:
  // only swimmers of the person's year are compared by name.
  static Zuordnung OrdneZu(const std::vector<Schwimmer>& schwimmer, const Schwimmer& person, bool mitGeschlecht);
  void Neu(const Schwimmer& schwimmer);
  // Takes another registration ID, as the federation's list has it.
  void SetzeId(std::size_t platz, const std::string& id);
  const Schwimmer& operator[](std::size_t platz) const { return schwimmer_[platz]; }

 private:
  void Verzeichne(std::size_t platz);
  std::vector<Schwimmer> schwimmer_;
  bool mitGeschlecht_;
  std::unordered_map<std::string, std::size_t> ids_;
  std::unordered_map<std::string, std::vector<std::size_t>> namen_;
};

class Ablage {
 public:
  // Opens the store at the path (made with its folder where there is none) and brings its
  // schema up to date. Throws Ablagefehler.
  explicit Ablage(const std::filesystem::path& pfad);

  // The stored clubs, by name.
  std::vector<Verein> Vereine();
  // Stores the club (new, or in place of the one of its key); its number.
  std::int64_t MerkeVerein(const Verein& verein);
  // The stored club of the key; nullopt when there is none.
  std::optional<Verein> SucheVerein(const std::string& schluessel);

  // The club's swimmers not hidden, by surname, first name, year; read again only when the
  // store has changed since, so that every opening of the entry dialog need not. Valid
  // until the next call.
  const std::vector<Schwimmer>& SchwimmerDes(std::int64_t verein);
  // Stores a swimmer saved in a meet: matched by ID, else surname, first name and year;
  // the match takes the meet's data and is shown again where it was hidden. Its number.
  std::int64_t MerkeSchwimmer(std::int64_t verein, const Schwimmer& schwimmer);
  // Leaves the swimmer out of the lists from now on (he is no longer in the club).
  void Verberge(std::int64_t schwimmer);

  // The club's officials, by name.
  std::vector<Kampfrichter> KampfrichterDes(std::int64_t verein);
  // Stores an official saved in a meet, matched by name.
  void MerkeKampfrichter(std::int64_t verein, const Kampfrichter& kampfrichter);

  // Takes the results of the club (of its number in the list; by name for a club from
  // abroad) from the list, in one transaction: nothing of it stays when it fails.
  // Results without a time or with a reason for no ranking are left out.
  Importbericht Importiere(std::int64_t verein, const dsv7::Ergebnisliste& liste, const std::string& quelle);
  // The swimmer's results.
  std::vector<Ergebnis> ErgebnisseDes(std::int64_t schwimmer);

  // The store's own check (SQLite's integrity_check): "ok" when it is sound.
  std::string Pruefe();
  const std::filesystem::path& Pfad() const { return db_.Pfad(); }

 private:
  struct Schwimmerstand {
    std::int64_t verein;
    std::pair<std::int64_t, std::int64_t> stand;
    std::vector<Schwimmer> schwimmer;
  };
  Verbindung db_;
  std::optional<Schwimmerstand> schwimmer_;  // the last club's swimmers read
};

}  // namespace ablage
