#pragma once
// For the reliability tests: lets the n-th file operation from now on fail as if the
// system had refused it, or ends the process there (a failing write still writes half of its bytes, as a full disk
// may). Counts every open, size, seek, read, write, close, rename, erase and folder
// creation of the file module.

namespace Fehlerinjektion {

// Counting starts anew; operation number n (from 1) fails with the error number.
void Scharf(long n, int fehlernummer);
// Counting starts anew; before operation number n the process kills itself with SIGKILL,
// as a crash or a pulled plug would end it there.
void Toete(long n);
// Counting starts anew; nothing fails.
void Zaehle();
void Aus();
// Operations counted since Scharf or Zaehle.
long Operationen();

// Called by the file module before each operation: throws the injected failure when due.
void VorOperation(const char* schritt, const char* pfad);
// For writes: true when this write is the one to fail (the caller writes half, then throws).
bool SchreibenScheitert();

}  // namespace Fehlerinjektion
