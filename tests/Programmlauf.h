#pragma once
// A command line of the tools' tests, run by the shell as a user's script would run it.

#include <string>

struct Lauf {
  int status;  // the exit status; -1 when the program did not exit (a crash)
  std::string ausgabe, fehler;  // what it wrote to stdout and to stderr
};

Lauf Starte(const std::string& befehl);
