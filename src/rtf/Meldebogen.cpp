#include "rtf/Meldebogen.h"

// Stand-in until the RTF entry form is built.
void SchreibeMeldebogenRtf(const std::string&, const Transferzustand&) {}
