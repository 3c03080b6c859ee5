#pragma once
// The message function of the tests: answers the messages in turn (OK once the answers
// are used up) and keeps every message it was shown.

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "basis/Hinweis.h"

struct Hinweisskript {
  explicit Hinweisskript(std::deque<basis::Hinweisergebnis> a = {}) : antworten(std::move(a)) {}

  std::deque<basis::Hinweisergebnis> antworten;
  std::vector<std::string> gefragt;      // the texts, in turn
  std::vector<basis::Hinweis> gezeigt;  // the whole messages, in turn

  basis::Hinweisfunktion Funktion() {
    return [this](const basis::Hinweis& hinweis) {
      gefragt.push_back(hinweis.Text);
      gezeigt.push_back(hinweis);
      const basis::Hinweisergebnis a = antworten.empty() ? basis::ErgebnisOK : antworten.front();
      if (!antworten.empty()) antworten.pop_front();
      return a;
    };
  }
};
