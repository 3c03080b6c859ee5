#pragma once
// Answers the questions of the core in turn (OK once the answers are used up) and notes
// what was asked.

#include <deque>
#include <string>
#include <vector>

#include "basis/Hinweis.h"

struct Hinweisskript {
  std::deque<int> antworten;
  std::vector<std::string> gefragt;
  Hinweisfunktion Funktion() {
    return [this](const std::string& text, int, int, int, int, int, char) {
      gefragt.push_back(text);
      const int a = antworten.empty() ? ErgebnisOK : antworten.front();
      if (!antworten.empty()) antworten.pop_front();
      return a;
    };
  }
};
