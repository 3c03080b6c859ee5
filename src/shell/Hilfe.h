#pragma once
// Help: the current help file (Trans-D.hlp, Trans-E.hlp or Trans-F.hlp, HTML with one
// anchor per topic) shown at a topic.

#include <string>

#include "shell/Hinweis.h"

// Opens the topic (for example "Einzelmeldungen") in the help file of the current language.
void ZeigeHilfe(const std::string& thema);

// ZeigeHilfe as the callback the core takes.
Hilfefunktion HilfeDialog();
