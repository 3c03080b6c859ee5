#pragma once
// A step run in a process of its own, for the tests that end it on purpose (a crash before
// a chosen file call) or must outlive it hanging. On POSIX systems the process is a fork; on
// Windows the test program starts anew and runs the step, named with its argument in the
// environment, before any test. A step is therefore registered under a name and rebuilds
// from its argument text what it needs.

#include <string>

// Returns the exit status; an exception that leaves the step ends the process with status 2.
using Kindschritt = int (*)(const std::string& argument);

// Registers the step under the name; for a static initialiser, returns true.
bool MeldeKindschrittAn(const char* name, Kindschritt schritt);

struct Kindende {
  bool getoetet = false;  // ended by BeendeSofort()
  bool haengt = false;    // still running after the time limit, and ended
  int status = -1;        // the exit status of a step that returned
};

// Runs the registered step in a new process and waits for its end, at most sekunden
// seconds (0: no limit).
Kindende LaufeImKind(const char* name, const std::string& argument, int sekunden = 0);

// Ends this process at once, as a crash would (SIGKILL on POSIX systems).
[[noreturn]] void BeendeSofort();
