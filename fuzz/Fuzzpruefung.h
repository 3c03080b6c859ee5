#pragma once
// What every fuzz target checks: a failed condition ends the run, texts meant for the user
// carry no control characters, and an organizer's list either reads or is refused cleanly.

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>

#include "dsv7/Fehlertexte.h"

inline void Pruefe(bool bedingung) {
  if (!bedingung) std::abort();
}

inline bool Lesbar(const std::string& text) {
  return std::none_of(text.begin(), text.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20 && c != '\n'; });
}

// The list lesen reads; none where it was refused, which only a Formatfehler naming its line
// or, for a packed file that holds no list, a runtime_error may do, their texts readable.
template <class Lesen>
auto GelesenOderAbgelehnt(Lesen lesen) -> std::optional<decltype(lesen())> {
  try {
    return lesen();
  } catch (const dsv7::Formatfehler& f) {
    Pruefe(f.Zeile() >= 1 && Lesbar(f.what()));
  } catch (const std::runtime_error& f) {
    Pruefe(Lesbar(f.what()));
  }
  return std::nullopt;
}
