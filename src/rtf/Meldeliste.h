#pragma once
// The entry list as RTF documents, one per planned page: Export/List-001.rtf, ...

#include "transfer/Transferzustand.h"

// Writes every list file and sets zustand.AnzahlListendateien; a file error throws.
void SchreibeMeldelisteRtf(Transferzustand& zustand);
