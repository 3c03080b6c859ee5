#pragma once
// The entry form as an RTF document, written to Export/MeldeBog.rtf.

#include <string>

#include "transfer/Transferzustand.h"

// The document for the club part of the export base name; a file error throws.
void SchreibeMeldebogenRtf(const std::string& vereinsteil, const Transferzustand& zustand);
