#pragma once
// For the reliability tests: a file system put in place of the system's that lets the
// n-th file call from now on fail as if the system had refused it, or ends the process
// there as a crash would (a failing write still writes half of its bytes, as a full disk may).
// Counts every open, creation, size, read, write, flush, close, rename, removal, folder
// creation, link creation, folder flush, lock file opening and locking of the file
// module. The program itself carries none of this.

#include <string>
#include <vector>

namespace Fehlerinjektion {

enum class Aufruf {
  Oeffnen, Anlegen, Groesse, Lesen, Schreiben, Sichern, Schliessen, Umbenennen, Loeschen, OrdnerAnlegen,
  VerweisAnlegen, OrdnerSichern, SperrdateiOeffnen, Sperren
};

// Counting starts anew; call number n (from 1) fails with the error number.
void Scharf(long n, int fehlernummer);
// Counting starts anew; the n-th call of this kind fails with the error number.
void ScharfBei(Aufruf aufruf, long n, int fehlernummer);
// Counting starts anew; before call number n the process ends itself at once
// (BeendeSofort: SIGKILL on POSIX systems), as a crash would end it there. (A crash is not a power loss: what the system has in its
// cache survives a crash, so this shows the order of the steps, not the flushes.)
void Toete(long n);
// Counting starts anew; nothing fails.
void Zaehle();
// The system's file calls again.
void Aus();
// Calls counted since Scharf, ScharfBei or Zaehle.
long Operationen();

// The calls since then with the path each concerns, in UTF-8 (a rename: from pfad to ziel;
// a link: at pfad to ziel), in their order.
struct Eintrag {
  Aufruf aufruf;
  std::string pfad, ziel;
};
const std::vector<Eintrag>& Protokoll();

}  // namespace Fehlerinjektion
