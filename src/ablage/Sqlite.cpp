/*
 * Wraps one SQLite connection so that each handle has an owner and failures reach the caller as an
 * Ablagefehler. Verbindung opens the file, Anweisung runs a statement through Binde, Schritt and
 * then Zahl or Text, and Transaktion brackets writes until Bestaetige. Statements and transactions
 * refer to the connection and must be gone before it is: sqlite3_close refuses while a statement
 * is not finalized.
 */
#include "ablage/Sqlite.h"

#include <sqlite3.h>

#include "basis/Pfade.h"

namespace ablage {

namespace {

// How long a change waits for another program's transaction before the store counts as held.
constexpr int Wartezeit = 3000;  // ms

Ablagefehler::Art ArtDes(int code) {
  using Art = Ablagefehler::Art;
  // The connection reports extended codes, whose low byte is the primary one:
  // SQLITE_BUSY_SNAPSHOT, 517, gives 5, which is SQLITE_BUSY.
  switch (code & 0xFF) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED: return Art::Gesperrt;
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB: return Art::Beschaedigt;
    case SQLITE_FULL: return Art::Voll;
    case SQLITE_READONLY: return Art::Schreibgeschuetzt;
    case SQLITE_CANTOPEN:
    case SQLITE_PERM: return Art::NichtOeffenbar;
    default: return Art::Anderes;
  }
}

}  // namespace

Ablagefehler::Ablagefehler(int code, const std::string& text, std::filesystem::path pfad)
    : Ablagefehler(ArtDes(code), text, std::move(pfad)) {}

Ablagefehler::Ablagefehler(Art art, const std::string& text, std::filesystem::path pfad)
    : std::runtime_error(text), art_(art), pfad_(std::move(pfad)) {}

Verbindung::Verbindung(const std::filesystem::path& pfad) : pfad_(pfad) {
  const int code = sqlite3_open_v2(basis::PfadAlsUtf8(pfad).c_str(), &db_,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
  if (code != SQLITE_OK) {
    // The text belongs to the handle, so it is copied before the close. The close has to happen
    // here, since a constructor that throws gets no destructor call.
    const std::string text = db_ ? sqlite3_errmsg(db_) : sqlite3_errstr(code);
    sqlite3_close(db_);
    db_ = nullptr;
    throw Ablagefehler(code, text, pfad_);
  }
  sqlite3_extended_result_codes(db_, 1);
  sqlite3_busy_timeout(db_, Wartezeit);
}

Verbindung::~Verbindung() { sqlite3_close(db_); }

void Verbindung::Wirf(int code) const { throw Ablagefehler(code, sqlite3_errmsg(db_), pfad_); }

void Verbindung::Fuehre(const char* sql) {
  const int code = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (code != SQLITE_OK) Wirf(code);
}

std::int64_t Verbindung::Pragma(const char* sql) {
  Anweisung a(*this, sql);
  return a.Schritt() ? a.Zahl(0) : 0;
}

std::int64_t Verbindung::LetzteZeile() const { return sqlite3_last_insert_rowid(db_); }

int Verbindung::Geaendert() const { return sqlite3_changes(db_); }

// Both halves are needed: total_changes does not see other connections' writes, and data_version
// does not move for this connection's own commits.
std::pair<std::int64_t, std::int64_t> Verbindung::Stand() {
  return {sqlite3_total_changes64(db_), Pragma("PRAGMA data_version")};
}

Anweisung::Anweisung(Verbindung& verbindung, std::string_view sql) : verbindung_(verbindung) {
  const int code = sqlite3_prepare_v2(verbindung_.Griff(), sql.data(), static_cast<int>(sql.size()), &stmt_, nullptr);
  if (code != SQLITE_OK) verbindung_.Wirf(code);
}

Anweisung::~Anweisung() { sqlite3_finalize(stmt_); }

// SQLite refuses to bind during a run, so the first Binde after a Schritt resets the statement. A
// reset keeps the bound values: a parameter not bound again has its former one.
void Anweisung::Beginne() {
  if (!laeuft_) return;
  sqlite3_reset(stmt_);
  laeuft_ = false;
}

Anweisung& Anweisung::Binde(int n, std::int64_t wert) {
  Beginne();
  const int code = sqlite3_bind_int64(stmt_, n, wert);
  if (code != SQLITE_OK) verbindung_.Wirf(code);
  return *this;
}

Anweisung& Anweisung::Binde(int n, std::string_view text) {
  Beginne();
  // SQLITE_TRANSIENT makes SQLite copy the text, so the caller's buffer may go before Schritt.
  const int code = sqlite3_bind_text(stmt_, n, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (code != SQLITE_OK) verbindung_.Wirf(code);
  return *this;
}

bool Anweisung::Schritt() {
  laeuft_ = true;
  const int code = sqlite3_step(stmt_);
  if (code == SQLITE_ROW) return true;
  if (code == SQLITE_DONE) return false;
  sqlite3_reset(stmt_);
  laeuft_ = false;
  verbindung_.Wirf(code);
}

std::int64_t Anweisung::Zahl(int spalte) const { return sqlite3_column_int64(stmt_, spalte); }

std::string Anweisung::Text(int spalte) const {
  // NULL becomes an empty string. The text is fetched before its length, so that the length is
  // that of the UTF-8 form.
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, spalte));
  return text ? std::string(text, static_cast<std::size_t>(sqlite3_column_bytes(stmt_, spalte))) : std::string();
}

Transaktion::Transaktion(Verbindung& verbindung) : verbindung_(verbindung) { verbindung_.Fuehre("BEGIN IMMEDIATE"); }

Transaktion::~Transaktion() {
  // Called directly, because Fuehre could throw out of a destructor.
  if (offen_) sqlite3_exec(verbindung_.Griff(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Transaktion::Bestaetige() {
  verbindung_.Fuehre("COMMIT");
  // Not reached when COMMIT throws, so the destructor then still rolls back.
  offen_ = false;
}

}  // namespace ablage
