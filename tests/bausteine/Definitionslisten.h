#pragma once
// Definition lists of a chosen size, for the benchmark, the fuzz seeds and the tests of
// the limits: format 8, 20 sections, events with many ratings (every tenth a relay with
// four), a fee per event, each line as the standard writes it, CR LF.

#include <cstddef>
#include <string>

// A list of at least the given size (and not much more).
std::string GrosseDefinitionsliste(std::size_t bytes);
