#pragma once
// The little of SQLite the store uses: one connection, statements prepared once with their
// values bound (never SQL text built from data), and a transaction that is rolled back
// unless it was committed. Every failed step throws Ablagefehler.

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

struct sqlite3;
struct sqlite3_stmt;

namespace ablage {

// A step of the store that failed: what kind of fault, SQLite's text and the store's file.
class Ablagefehler : public std::runtime_error {
 public:
  enum class Art {
    Gesperrt,           // another program holds the store
    Beschaedigt,        // not a store, or damaged
    Voll,               // the disk is full
    Schreibgeschuetzt,  // a folder or file that takes no writing
    NichtOeffenbar,     // the file or its folder cannot be made or opened
    Neuer,              // written by a newer version of the program
    Anderes,
  };
  Ablagefehler(int code, const std::string& text, std::filesystem::path pfad);
  Ablagefehler(Art art, const std::string& text, std::filesystem::path pfad);
  Art Fehlerart() const { return art_; }
  const std::filesystem::path& Pfad() const { return pfad_; }

 private:
  Art art_;
  std::filesystem::path pfad_;
};

class Verbindung {
 public:
  // Opens the store, making the file where there is none.
  explicit Verbindung(const std::filesystem::path& pfad);
  ~Verbindung();
  Verbindung(const Verbindung&) = delete;
  Verbindung& operator=(const Verbindung&) = delete;

  // SQL that carries no data (the schema, pragmas, BEGIN ...); several statements may follow each other.
  void Fuehre(const char* sql);
  // The value of a pragma that answers with one number.
  std::int64_t Pragma(const char* sql);
  std::int64_t LetzteZeile() const;  // the rowid of the last insertion
  int Geaendert() const;             // rows changed by the last statement
  // Changes since opening: rows this connection changed, and a count that moves whenever
  // another connection has committed. Equal on two calls, the store's data are the same.
  std::pair<std::int64_t, std::int64_t> Stand();
  [[noreturn]] void Wirf(int code) const;
  sqlite3* Griff() const { return db_; }
  const std::filesystem::path& Pfad() const { return pfad_; }

 private:
  sqlite3* db_ = nullptr;
  std::filesystem::path pfad_;
};

class Anweisung {
 public:
  Anweisung(Verbindung& verbindung, std::string_view sql);
  ~Anweisung();
  Anweisung(const Anweisung&) = delete;
  Anweisung& operator=(const Anweisung&) = delete;

  // The values of the parameters ?1, ?2 ... for the next run; a run starts afresh.
  Anweisung& Binde(int n, std::int64_t wert);
  Anweisung& Binde(int n, std::string_view text);
  // The next row of the result; false at its end (a statement without rows ends at once).
  bool Schritt();
  std::int64_t Zahl(int spalte) const;
  std::string Text(int spalte) const;

 private:
  void Beginne();
  Verbindung& verbindung_;
  sqlite3_stmt* stmt_ = nullptr;
  bool laeuft_ = false;
};

// BEGIN IMMEDIATE: the write lock at once, so that a store another program holds shows
// before anything is done.
class Transaktion {
 public:
  explicit Transaktion(Verbindung& verbindung);
  ~Transaktion();
  void Bestaetige();

 private:
  Verbindung& verbindung_;
  bool offen_ = true;
};

}  // namespace ablage
