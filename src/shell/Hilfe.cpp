#include "shell/Hilfe.h"

// Stand-in until the help window is built.
void ZeigeHilfe(const std::string&) {}

Hilfefunktion HilfeDialog() { return ZeigeHilfe; }
