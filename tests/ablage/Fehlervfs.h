#pragma once
// The store's disk with faults, for the tests: SQLite's own file layer wrapped as the
// default one, counting every write, flush and truncation of the store's files (the
// database and its write-ahead log). At a chosen call it fails with a chosen result code
// (a full disk, a failing write) or ends the process at once, as a crash would.

namespace fehlervfs {

// Puts the wrapper in place (once; later calls change nothing).
void Einsetzen();
// From now on the call with this number (counted from 0) fails with code (SQLITE_FULL,
// SQLITE_IOERR_WRITE ...) and so does every later one; -1 none.
void FehlerAb(int schritt, int code);
// From now on the process ends at the call with this number; -1 never.
void TodBei(int schritt);
// The calls counted since the last FehlerAb or TodBei.
int Schritte();

}  // namespace fehlervfs
