#include "rtf/Meldeliste.h"

// Stand-in until the RTF entry list is built.
void SchreibeMeldelisteRtf(Transferzustand& zustand) { zustand.AnzahlListendateien = 0; }
