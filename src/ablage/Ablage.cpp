/*
 * Keeps clubs, swimmers, officials and results in one SQLite file and decides which stored swimmer
 * a person from a meet or a result list is. The constructor brings the schema up to date before
 * any other method prepares a statement. MerkeSchwimmer and Importiere load all swimmers of a
 * club, hidden ones included, match by registration ID and then by name key, and write through
 * Schwimmerschreiber within one transaction. SchwimmerDes serves the visible swimmers from memory
 * until the store changes.
 */
#include "ablage/Ablage.h"

#include <algorithm>
#include <map>

#include "basis/Dateifehler.h"
#include "basis/Datei.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "dsv7/Werte.h"

namespace ablage {

namespace {

// The steps from each version to the next: Schritte[n] makes version n + 1 of version n.
// A later version adds its step here; a store is never changed back.
const char* const Schritte[Schemaversion] = {
    R"(CREATE TABLE verein (
         id INTEGER PRIMARY KEY,
         schluessel TEXT NOT NULL UNIQUE,
         verband TEXT NOT NULL, kennzahl TEXT NOT NULL, name TEXT NOT NULL,
         partner TEXT NOT NULL, strasse TEXT NOT NULL, plz TEXT NOT NULL, ort TEXT NOT NULL,
         land TEXT NOT NULL, telefon TEXT NOT NULL, fax TEXT NOT NULL, email TEXT NOT NULL);
       CREATE TABLE schwimmer (
         id INTEGER PRIMARY KEY,
         verein INTEGER NOT NULL REFERENCES verein(id) ON DELETE CASCADE,
         familienname TEXT NOT NULL, vorname TEXT NOT NULL, namenzusatz TEXT NOT NULL,
         jahrgang INTEGER NOT NULL, geschlecht TEXT NOT NULL CHECK (geschlecht IN ('M', 'W', 'D')),
         dsv_id TEXT NOT NULL,
         verborgen INTEGER NOT NULL DEFAULT 0 CHECK (verborgen IN (0, 1)));
       CREATE INDEX schwimmer_verein ON schwimmer(verein);
       CREATE TABLE kampfrichter (
         id INTEGER PRIMARY KEY,
         verein INTEGER NOT NULL REFERENCES verein(id) ON DELETE CASCADE,
         name TEXT NOT NULL, gruppe INTEGER NOT NULL CHECK (gruppe BETWEEN 1 AND 4),
         UNIQUE (verein, name));
       CREATE TABLE ergebnis (
         id INTEGER PRIMARY KEY,
         schwimmer INTEGER NOT NULL REFERENCES schwimmer(id) ON DELETE CASCADE,
         strecke INTEGER NOT NULL, technik TEXT NOT NULL, ausuebung TEXT NOT NULL,
         bahn TEXT NOT NULL,
         zeit INTEGER NOT NULL CHECK (zeit > 0),
         datum TEXT NOT NULL, veranstaltung TEXT NOT NULL, ort TEXT NOT NULL, quelle TEXT NOT NULL,
         wettkampf INTEGER NOT NULL, wettkampfart TEXT NOT NULL,
         UNIQUE (schwimmer, datum, veranstaltung, ort, wettkampf, wettkampfart));)",
};

// The text as names are compared: Windows-1252 in capitals, blanks trimmed.
std::string Vergleichsform(const std::string& utf8) {
  // Converting first makes every character one byte, so that the loop can form capitals byte by
  // byte, umlauts included.
  std::string text = basis::Trimme(basis::Win1252(utf8));
  for (char& c : text) c = basis::GrossBuchstabe1252(c);
  return text;
}

// The tabs keep the fields apart, so that letters moving from surname to first name give another
// key. Jan Schmidt of 2009 becomes "SCHMIDT", "JAN" and "2009", with "M" at the end where the sex
// counts.
std::string Namensschluessel(const Schwimmer& s, bool mitGeschlecht) {
  return Vergleichsform(s.Familienname) + '\t' + Vergleichsform(s.Vorname) + '\t' + std::to_string(s.Jahrgang) +
         (mitGeschlecht ? std::string(1, s.Geschlecht) : "");
}

// Reads the columns by position, so it fits only queries that select SchwimmerSpalten in that
// order. An empty sex is read as 'M', as there is no first character to take.
Schwimmer SchwimmerAus(const Anweisung& a) {
  return {a.Zahl(0), a.Text(1), a.Text(2), a.Text(3), static_cast<int>(a.Zahl(4)), a.Text(5).empty() ? 'M' : a.Text(5)[0],
          a.Text(6)};
}

constexpr const char* SchwimmerSpalten = "id, familienname, vorname, namenzusatz, jahrgang, geschlecht, dsv_id";

}  // namespace

// A club "#05" with number "1234" has the key "1234"; a club "AUT" with "0000" and the name "SC
// Muster" has "AUT/0000/SC MUSTER". The key is saved in a UNIQUE column, so a change in its form
// would no longer meet the clubs already stored.
std::string Vereinsschluessel(const Verein& v) {
  const bool deutsch = v.Verband.starts_with("#") && v.Kennzahl != "0000" && v.Kennzahl != "9999";
  return deutsch ? v.Kennzahl : v.Verband + "/" + v.Kennzahl + "/" + Vergleichsform(v.Name);
}

std::string NormaleId(const std::string& id) {
  std::string text = basis::Trimme(id);
  if (!dsv7::NurZiffern(text)) return text;
  // "00123" becomes "123". For "0000" no other digit is found, the minimum caps the count at the
  // length, and the empty text that remains means no ID.
  text.erase(0, std::min(text.find_first_not_of('0'), text.size()));
  return text;
}

Schwimmerverzeichnis::Schwimmerverzeichnis(std::vector<Schwimmer> schwimmer, bool mitGeschlecht)
    : schwimmer_(std::move(schwimmer)), mitGeschlecht_(mitGeschlecht) {
  ids_.reserve(schwimmer_.size());
  namen_.reserve(schwimmer_.size());
  for (std::size_t i = 0; i < schwimmer_.size(); ++i) Verzeichne(i);
}


// Where two swimmers carry the same ID, emplace keeps the first. Names collect every place
// instead, which is how OrdneZu notices namesakes.
void Schwimmerverzeichnis::Verzeichne(std::size_t platz) {
  const std::string id = NormaleId(schwimmer_[platz].DsvId);
  if (!id.empty()) ids_.emplace(id, platz);
  namen_[Namensschluessel(schwimmer_[platz], mitGeschlecht_)].push_back(platz);
}

// Places are indexes and stay valid as the vector grows; references taken earlier through
// operator[] may not.
void Schwimmerverzeichnis::Neu(const Schwimmer& schwimmer) {
  schwimmer_.push_back(schwimmer);
  Verzeichne(schwimmer_.size() - 1);
}

void Schwimmerverzeichnis::SetzeId(std::size_t platz, const std::string& id) {
  schwimmer_[platz].DsvId = id;
  // The former ID keeps its entry and still leads to this swimmer. If the new ID is already
  // listed, emplace leaves that entry as it is.
  ids_.emplace(NormaleId(id), platz);
}

Zuordnung Schwimmerverzeichnis::OrdneZu(const Schwimmer& person) const {
  // An ID made only of zeros can get in under the empty key through SetzeId. Without the check for
  // an empty key, everyone without an ID would then match that swimmer.
  if (const auto id = ids_.find(NormaleId(person.DsvId)); id != ids_.end() && !id->first.empty())
    return {Zuordnung::Einer, id->second};
  const auto name = namen_.find(Namensschluessel(person, mitGeschlecht_));
  if (name == namen_.end()) return {};
  if (name->second.size() > 1) return {Zuordnung::Mehrere, 0};
  return {Zuordnung::Einer, name->second.front()};
}

// Finds the match in one pass over the list. A name match is only remembered, because an ID match
// further back still takes precedence and ends the search at once.
Zuordnung Schwimmerverzeichnis::OrdneZu(const std::vector<Schwimmer>& schwimmer, const Schwimmer& person,
                                        bool mitGeschlecht) {
  const std::string id = NormaleId(person.DsvId);
  std::string schluessel;
  Zuordnung name;
  for (std::size_t i = 0; i < schwimmer.size(); ++i) {
    if (!id.empty() && NormaleId(schwimmer[i].DsvId) == id) return {Zuordnung::Einer, i};
    // Skips only the comparison by name: other years cannot match, and after two namesakes a third
    // changes nothing. The ID has been compared before this, so the loop must go on.
    if (schwimmer[i].Jahrgang != person.Jahrgang || name.Art == Zuordnung::Mehrere) continue;
    // Built at the first swimmer of the same year. The key holds tabs and so is never empty, which
    // makes the empty text a sound sign for "not built yet".
    if (schluessel.empty()) schluessel = Namensschluessel(person, mitGeschlecht);
    if (Namensschluessel(schwimmer[i], mitGeschlecht) == schluessel)
      name = name.Art == Zuordnung::Keiner ? Zuordnung{Zuordnung::Einer, i} : Zuordnung{Zuordnung::Mehrere, 0};
  }
  return name;
}

// The folder made before SQLite makes the file in it.
static const std::filesystem::path& MitOrdner(const std::filesystem::path& pfad) {
  basis::LegeOrdnerpfadAn(pfad.parent_path());
  return pfad;
}

Ablage::Ablage(const std::filesystem::path& pfad) : db_(MitOrdner(pfad)) {
  // These stand before the transaction because SQLite ignores a change of foreign_keys inside one.
  // That setting also belongs to the connection, not the file, so it is made at every opening.
  db_.Fuehre("PRAGMA foreign_keys = ON; PRAGMA journal_mode = WAL; PRAGMA synchronous = FULL");
  const std::int64_t version = db_.Pragma("PRAGMA user_version");
  // Checked before any step runs, so a store with a newer schema is left without schema changes.
  if (version > Schemaversion)
    throw Ablagefehler(Ablagefehler::Art::Neuer, "schema " + std::to_string(version), pfad);
  if (version == Schemaversion) return;
  Transaktion t(db_);
  // A new file reports version 0 and runs Schritte[0]. The steps and the new version number are
  // committed together, so an upgrade broken off leaves the old schema with its old number.
  for (std::int64_t v = version; v < Schemaversion; ++v) db_.Fuehre(Schritte[v]);
  db_.Fuehre(("PRAGMA user_version = " + std::to_string(Schemaversion)).c_str());
  t.Bestaetige();
}

std::vector<Verein> Ablage::Vereine() {
  Anweisung a(db_,
              "SELECT id, verband, kennzahl, name, partner, strasse, plz, ort, land, telefon, fax, email FROM verein "
              "ORDER BY name, kennzahl");
  std::vector<Verein> vereine;
  while (a.Schritt())
    vereine.push_back({a.Zahl(0), a.Text(1), a.Text(2), a.Text(3), a.Text(4), a.Text(5), a.Text(6), a.Text(7), a.Text(8),
                       a.Text(9), a.Text(10), a.Text(11)});
  return vereine;
}

// Builds the key anew from each row's fields and does not read the stored key column.
std::optional<Verein> Ablage::SucheVerein(const std::string& schluessel) {
  for (Verein& v : Vereine())
    if (Vereinsschluessel(v) == schluessel) return std::move(v);
  return std::nullopt;
}

std::int64_t Ablage::MerkeVerein(const Verein& v) {
  Transaktion t(db_);
  // On a known key the row is updated in place and keeps its id, so the swimmers and officials
  // that refer to it stay attached. RETURNING yields the id in both cases, which the last inserted
  // row would not do after an update.
  Anweisung a(db_,
              "INSERT INTO verein (schluessel, verband, kennzahl, name, partner, strasse, plz, ort, land, telefon, fax, "
              "email) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12) "
              "ON CONFLICT (schluessel) DO UPDATE SET verband = ?2, kennzahl = ?3, name = ?4, partner = ?5, "
              "strasse = ?6, plz = ?7, ort = ?8, land = ?9, telefon = ?10, fax = ?11, email = ?12 RETURNING id");
  const std::string schluessel = Vereinsschluessel(v);
  a.Binde(1, schluessel).Binde(2, v.Verband).Binde(3, v.Kennzahl).Binde(4, v.Name).Binde(5, v.Partner);
  a.Binde(6, v.Strasse).Binde(7, v.PLZ).Binde(8, v.Ort).Binde(9, v.Land).Binde(10, v.Telefon).Binde(11, v.Fax);
  a.Binde(12, v.eMail);
  a.Schritt();
  const std::int64_t nummer = a.Zahl(0);
  // Runs the statement to its end, so that it is no longer pending when the transaction commits.
  while (a.Schritt()) {
  }
  t.Bestaetige();
  return nummer;
}

const std::vector<Schwimmer>& Ablage::SchwimmerDes(std::int64_t verein) {
  // Taken before the query: if the store changes in between, the rows are kept under the older
  // state, and the next call merely reads them again.
  const std::pair<std::int64_t, std::int64_t> stand = db_.Stand();
  if (schwimmer_ && schwimmer_->verein == verein && schwimmer_->stand == stand) return schwimmer_->schwimmer;
  // Dropped before reading, so that a query that throws leaves no old list behind.
  schwimmer_.reset();
  Anweisung a(db_, std::string("SELECT ") + SchwimmerSpalten +
                       " FROM schwimmer WHERE verein = ?1 AND verborgen = 0 ORDER BY familienname, vorname, jahrgang, id");
  a.Binde(1, verein);
  std::vector<Schwimmer> schwimmer;
  while (a.Schritt()) schwimmer.push_back(SchwimmerAus(a));
  schwimmer_ = Schwimmerstand{verein, stand, std::move(schwimmer)};
  return schwimmer_->schwimmer;
}

namespace {

// Every swimmer of the club, the hidden ones too: a swimmer who comes back is the same.
std::vector<Schwimmer> AlleSchwimmer(Verbindung& db, std::int64_t verein) {
  Anweisung a(db, std::string("SELECT ") + SchwimmerSpalten + " FROM schwimmer WHERE verein = ?1 ORDER BY id");
  a.Binde(1, verein);
  std::vector<Schwimmer> schwimmer;
  while (a.Schritt()) schwimmer.push_back(SchwimmerAus(a));
  return schwimmer;
}

// Holds both statements prepared, so that an import with many swimmers prepares them once.
// Parameters 2 to 7 mean the same in both; the first is the club for an insert and the swimmer's
// own number for an update. An update also makes a hidden swimmer visible again.
class Schwimmerschreiber {
 public:
  explicit Schwimmerschreiber(Verbindung& db)
      : neu_(db, "INSERT INTO schwimmer (verein, familienname, vorname, namenzusatz, jahrgang, geschlecht, dsv_id) "
                 "VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7)"),
        aendern_(db, "UPDATE schwimmer SET familienname = ?2, vorname = ?3, namenzusatz = ?4, jahrgang = ?5, "
                     "geschlecht = ?6, dsv_id = ?7, verborgen = 0 WHERE id = ?1"),
        db_(db) {}

  std::int64_t Neu(std::int64_t verein, const Schwimmer& s) {
    Binde(neu_, verein, s).Schritt();
    return db_.LetzteZeile();
  }
  void Aendere(std::int64_t nummer, const Schwimmer& s) { Binde(aendern_, nummer, s).Schritt(); }

 private:
  static Anweisung& Binde(Anweisung& a, std::int64_t erste, const Schwimmer& s) {
    a.Binde(1, erste).Binde(2, s.Familienname).Binde(3, s.Vorname).Binde(4, s.Namenzusatz).Binde(5, s.Jahrgang);
    // The sex is a single char without a terminator, hence the view of length 1. The ID is stored
    // in its normal form, "00123" as "123".
    return a.Binde(6, std::string_view(&s.Geschlecht, 1)).Binde(7, NormaleId(s.DsvId));
  }
  Anweisung neu_, aendern_;
  Verbindung& db_;
};

}  // namespace

std::int64_t Ablage::MerkeSchwimmer(std::int64_t verein, const Schwimmer& s) {
  Transaktion t(db_);
  const std::vector<Schwimmer> alle = AlleSchwimmer(db_, verein);
  // The sex is left out of the comparison, so a swimmer whose sex was corrected in the meet is
  // still found and updated. Without a match, or with several, a new row is made and no namesake
  // is overwritten.
  const Zuordnung z = Schwimmerverzeichnis::OrdneZu(alle, s, false);
  Schwimmerschreiber schreiber(db_);
  std::int64_t nummer;
  if (z.Art == Zuordnung::Einer) {
    nummer = alle[z.Platz].Nummer;
    schreiber.Aendere(nummer, s);
  } else {
    nummer = schreiber.Neu(verein, s);
  }
  t.Bestaetige();
  return nummer;
}

// Only sets a mark. Row and results remain, and AlleSchwimmer still finds the swimmer when he is
// saved or imported again.
void Ablage::Verberge(std::int64_t schwimmer) {
  Transaktion t(db_);
  Anweisung a(db_, "UPDATE schwimmer SET verborgen = 1 WHERE id = ?1");
  a.Binde(1, schwimmer).Schritt();
  t.Bestaetige();
}

std::vector<Kampfrichter> Ablage::KampfrichterDes(std::int64_t verein) {
  Anweisung a(db_, "SELECT id, name, gruppe FROM kampfrichter WHERE verein = ?1 ORDER BY name");
  a.Binde(1, verein);
  std::vector<Kampfrichter> kampfrichter;
  while (a.Schritt()) kampfrichter.push_back({a.Zahl(0), a.Text(1), static_cast<int>(a.Zahl(2))});
  return kampfrichter;
}

void Ablage::MerkeKampfrichter(std::int64_t verein, const Kampfrichter& k) {
  Transaktion t(db_);
  // Names are matched here by their exact text, unlike those of swimmers: "Eva Klein" and "EVA
  // KLEIN" are two officials. The schema refuses a group outside 1 to 4.
  Anweisung a(db_,
              "INSERT INTO kampfrichter (verein, name, gruppe) VALUES (?1, ?2, ?3) "
              "ON CONFLICT (verein, name) DO UPDATE SET gruppe = ?3");
  a.Binde(1, verein).Binde(2, k.Name).Binde(3, k.Gruppe).Schritt();
  t.Bestaetige();
}

Importbericht Ablage::Importiere(std::int64_t verein, const dsv7::Ergebnisliste& liste, const std::string& quelle) {
  Importbericht bericht;
  Anweisung vereinsdaten(db_, "SELECT kennzahl, name FROM verein WHERE id = ?1");
  vereinsdaten.Binde(1, verein);
  // For a number that is not in the store the report stays empty and no transaction is begun.
  if (!vereinsdaten.Schritt()) return bericht;
  // A club number that is not all digits counts as 0, and with 0 the clubs of the list are
  // compared by name instead.
  const long kennzahl = dsv7::NurZiffern(vereinsdaten.Text(0)) ? dsv7::Ziffernwert(vereinsdaten.Text(0)) : 0;
  const std::string name = Vergleichsform(vereinsdaten.Text(1));
  std::vector<bool> unserer(liste.Vereine.size());
  for (std::size_t i = 0; i < liste.Vereine.size(); ++i)
    unserer[i] = kennzahl != 0 ? liste.Vereine[i].Nummer == kennzahl : Vergleichsform(liste.Vereine[i].Name) == name;
  // Says only that the club is listed; it can be true while no result is taken.
  bericht.VereinGefunden = std::find(unserer.begin(), unserer.end(), true) != unserer.end();

  Transaktion t(db_);
  // Here the sex counts, unlike in MerkeSchwimmer: two people alike in name and year but not in
  // sex stay two.
  Schwimmerverzeichnis alle(AlleSchwimmer(db_, verein), true);
  Schwimmerschreiber schreiber(db_);
  Anweisung ergebnis(db_,
                     "INSERT INTO ergebnis (schwimmer, strecke, technik, ausuebung, bahn, zeit, datum, veranstaltung, "
                     "ort, quelle, wettkampf, wettkampfart) VALUES (?1, ?2, ?3, ?4, ?5, ?6, ?7, ?8, ?9, ?10, ?11, ?12) "
                     "ON CONFLICT DO NOTHING");
  for (const dsv7::Einzelergebnis& e : liste.Ergebnisse) {
    // A time of 0 would break the CHECK on zeit, which ON CONFLICT DO NOTHING does not cover, and
    // the whole import would fail. Verein is used as an index into the list's clubs.
    if (!unserer[e.Verein] || !e.Gewertet || e.Hundertstel <= 0) continue;
    const Schwimmer person{0, e.Familienname, e.Vorname, "", e.Jahrgang, e.Geschlecht, e.DsvId};
    const Zuordnung z = alle.OrdneZu(person);
    if (z.Art == Zuordnung::Mehrere) {
      ++bericht.Unzuordenbar;
      continue;
    }
    std::int64_t nummer;
    if (z.Art == Zuordnung::Einer) {
      nummer = alle[z.Platz].Nummer;
      // The federation's ID where the store had none or another.
      if (!person.DsvId.empty() && NormaleId(alle[z.Platz].DsvId) != NormaleId(person.DsvId)) {
        alle.SetzeId(z.Platz, person.DsvId);
        // Writes the stored record back with the new ID, so names and sex from the list do not
        // replace the store's. As an update, it also shows a hidden swimmer again; a match without
        // a new ID leaves him hidden.
        schreiber.Aendere(nummer, alle[z.Platz]);
      }
    } else {
      nummer = schreiber.Neu(verein, person);
      Schwimmer neu = person;
      neu.Nummer = nummer;
      // Entered at once with his number, so that his next result in the same list finds him: three
      // results of an unknown swimmer make one new swimmer.
      alle.Neu(neu);
      ++bericht.NeueSchwimmer;
    }
    ergebnis.Binde(1, nummer).Binde(2, e.Strecke).Binde(3, std::string_view(&e.Technik, 1)).Binde(4, e.Ausuebung);
    ergebnis.Binde(5, liste.Bahnlaenge).Binde(6, e.Hundertstel).Binde(7, e.Datum).Binde(8, liste.Bezeichnung).Binde(9, liste.Ort);
    ergebnis.Binde(10, quelle).Binde(11, e.Wettkampf).Binde(12, std::string_view(&e.Art, 1));
    ergebnis.Schritt();
    // No row changed means the UNIQUE rule already held this result. Time and source are not part
    // of that rule, so the same start read from a second file with another time leaves the first
    // entry as it is.
    if (db_.Geaendert() == 0) {
      ++bericht.Vorhanden;
      continue;
    }
    ++bericht.Ergebnisse;
    // A set, so a swimmer with three new results appears once.
    bericht.Schwimmer.insert(nummer);
  }
  t.Bestaetige();
  return bericht;
}

std::vector<Ergebnis> Ablage::ErgebnisseDes(std::int64_t schwimmer) {
  // No order is asked for, so callers must not rely on the sequence of the rows.
  Anweisung a(db_,
              "SELECT strecke, technik, ausuebung, bahn, zeit, datum, veranstaltung, ort FROM ergebnis "
              "WHERE schwimmer = ?1");
  a.Binde(1, schwimmer);
  std::vector<Ergebnis> ergebnisse;
  while (a.Schritt())
    ergebnisse.push_back({static_cast<int>(a.Zahl(0)), a.Text(1).empty() ? 'X' : a.Text(1)[0], a.Text(2),
                          a.Text(3), static_cast<long>(a.Zahl(4)), a.Text(5), a.Text(6), a.Text(7)});
  return ergebnisse;
}

// Joins the rows of the check with line breaks, since SQLite reports each problem in a row of its
// own and a sound store as the single row "ok".
std::string Ablage::Pruefe() {
  Anweisung a(db_, "PRAGMA integrity_check");
  std::string ergebnis;
  while (a.Schritt()) ergebnis += (ergebnis.empty() ? "" : "\n") + a.Text(0);
  return ergebnis;
}

}  // namespace ablage
