/*
 * Runs a command through the shell and collects stdout through a pipe and stderr through a
 * temporary file.
 */
#include "Programmlauf.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>

Lauf Starte(const std::string& befehl) {
  char fehlerdatei[] = "/tmp/lauf-stderr-XXXXXX";
  ::close(::mkstemp(fehlerdatei));
  std::FILE* aus = popen((befehl + " 2>'" + fehlerdatei + "'").c_str(), "r");
  Lauf lauf{-1, "", ""};
  char puffer[512];
  while (aus && std::fgets(puffer, sizeof puffer, aus)) lauf.ausgabe += puffer;
  if (aus) {
    // pclose waits for the command to end, so the error file is complete when it is read below.
    const int s = pclose(aus);
    lauf.status = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }
  std::ifstream fehler(fehlerdatei, std::ios::binary);
  lauf.fehler.assign(std::istreambuf_iterator<char>(fehler), {});
  std::remove(fehlerdatei);
  return lauf;
}
