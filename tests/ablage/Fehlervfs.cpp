/*
 * Wraps SQLite's default VFS so that a chosen write, truncation or sync fails or ends the process.
 * Einsetzen registers the wrapper, and Open then gives SQLite a Datei whose method table sends
 * Write, Truncate and Sync through Zaehle and hands the other calls straight to the real file. The
 * counter and the chosen fault are globals shared by all connections, and FehlerAb and TodBei set
 * them anew. Einsetzen has to come before a store is opened, because a connection keeps the VFS it
 * was opened with.
 */
#include "Fehlervfs.h"

#include <sqlite3.h>

#include <cstring>

#include "Kindprozess.h"

namespace fehlervfs {

namespace {

sqlite3_vfs* echt = nullptr;
sqlite3_vfs huelle;
int gezaehlt = 0, fehlerAb = -1, fehlercode = SQLITE_OK, todBei = -1;

// SQLite sees only basis, which must therefore come first for the casts to hold. The real file's
// own data lies directly behind this struct.
struct Datei {
  sqlite3_file basis;
  sqlite3_file* echt;
};

sqlite3_file* E(sqlite3_file* f) { return reinterpret_cast<Datei*>(f)->echt; }

// SQLITE_OK where the call may go on.
int Zaehle() {
  const int schritt = gezaehlt++;
  if (schritt == todBei) BeendeSofort();
  // With fehlerAb at 3, calls 0 to 2 go through and call 3 and all later ones fail.
  return fehlerAb >= 0 && schritt >= fehlerAb ? fehlercode : SQLITE_OK;
}

int Close(sqlite3_file* f) { return E(f)->pMethods->xClose(E(f)); }
int Read(sqlite3_file* f, void* p, int n, sqlite3_int64 o) { return E(f)->pMethods->xRead(E(f), p, n, o); }
int Write(sqlite3_file* f, const void* p, int n, sqlite3_int64 o) {
  const int code = Zaehle();
  return code != SQLITE_OK ? code : E(f)->pMethods->xWrite(E(f), p, n, o);
}
int Truncate(sqlite3_file* f, sqlite3_int64 n) {
  const int code = Zaehle();
  return code != SQLITE_OK ? code : E(f)->pMethods->xTruncate(E(f), n);
}
int Sync(sqlite3_file* f, int flags) {
  const int code = Zaehle();
  return code != SQLITE_OK ? code : E(f)->pMethods->xSync(E(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* n) { return E(f)->pMethods->xFileSize(E(f), n); }
int Lock(sqlite3_file* f, int l) { return E(f)->pMethods->xLock(E(f), l); }
int Unlock(sqlite3_file* f, int l) { return E(f)->pMethods->xUnlock(E(f), l); }
int CheckReservedLock(sqlite3_file* f, int* r) { return E(f)->pMethods->xCheckReservedLock(E(f), r); }
int FileControl(sqlite3_file* f, int op, void* a) { return E(f)->pMethods->xFileControl(E(f), op, a); }
int SectorSize(sqlite3_file* f) { return E(f)->pMethods->xSectorSize(E(f)); }
int DeviceCharacteristics(sqlite3_file* f) { return E(f)->pMethods->xDeviceCharacteristics(E(f)); }
int ShmMap(sqlite3_file* f, int i, int n, int b, void volatile** p) { return E(f)->pMethods->xShmMap(E(f), i, n, b, p); }
int ShmLock(sqlite3_file* f, int o, int n, int fl) { return E(f)->pMethods->xShmLock(E(f), o, n, fl); }
void ShmBarrier(sqlite3_file* f) { E(f)->pMethods->xShmBarrier(E(f)); }
int ShmUnmap(sqlite3_file* f, int d) { return E(f)->pMethods->xShmUnmap(E(f), d); }
int Fetch(sqlite3_file* f, sqlite3_int64 o, int n, void** p) { return E(f)->pMethods->xFetch(E(f), o, n, p); }
int Unfetch(sqlite3_file* f, sqlite3_int64 o, void* p) { return E(f)->pMethods->xUnfetch(E(f), o, p); }

const sqlite3_io_methods Methoden = {3,        Close,       Read,        Write,         Truncate,    Sync,
                                      FileSize, Lock,        Unlock,      CheckReservedLock, FileControl, SectorSize,
                                      DeviceCharacteristics, ShmMap, ShmLock, ShmBarrier, ShmUnmap, Fetch, Unfetch};

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* f, int flags, int* aus) {
  auto* d = reinterpret_cast<Datei*>(f);
  d->echt = reinterpret_cast<sqlite3_file*>(d + 1);
  const int code = echt->xOpen(echt, name, d->echt, flags, aus);
  // SQLite takes a file without methods as not open and will not call xClose on it.
  d->basis.pMethods = code == SQLITE_OK && d->echt->pMethods ? &Methoden : nullptr;
  return code;
}

}  // namespace

void Einsetzen() {
  if (echt) return;
  echt = sqlite3_vfs_find(nullptr);
  // The copy keeps the original's other functions, so deleting a file, for one, is not counted.
  huelle = *echt;
  huelle.zName = "fehlervfs";
  // SQLite allocates this many bytes per file, which must hold both the wrapper and the real file.
  huelle.szOsFile = static_cast<int>(sizeof(Datei)) + echt->szOsFile;
  huelle.xOpen = Open;
  huelle.pNext = nullptr;
  sqlite3_vfs_register(&huelle, 1);
}

void FehlerAb(int schritt, int code) {
  gezaehlt = 0;
  fehlerAb = schritt;
  fehlercode = code;
  todBei = -1;
}

void TodBei(int schritt) {
  gezaehlt = 0;
  fehlerAb = -1;
  todBei = schritt;
}

int Schritte() { return gezaehlt; }

}  // namespace fehlervfs
