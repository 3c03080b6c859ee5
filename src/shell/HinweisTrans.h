#pragma once
// The trilingual message dialog. One instance for the whole run; every message of the
// program goes through ZeigeHinweis.

#include <string>

#include "shell/Hinweis.h"

class THinweisTrans;

// Shows the message and returns the pressed button's result (1 OK, 2 Cancel, 6 Yes, 7 No).
// Text in Windows-1252, lines separated by line feeds, cut to 255 characters.
int ZeigeHinweis(const std::string& text, int schalterzahl, int vorgabe, int art1, int art2, int art3, char symbol);

// ZeigeHinweis as the callback the core takes.
Hinweisfunktion HinweisDialog();

// The dialog instance (created on first use).
THinweisTrans& Hinweisdialog();
