#pragma once
// What a real Zip reader (unzip) finds in an archive the program wrote.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

// The entry names as unzip lists them.
inline std::vector<std::string> Eintraege(const std::string& archiv) {
  std::vector<std::string> namen;
  std::FILE* aus = popen(("unzip -Z1 '" + archiv + "' 2>/dev/null").c_str(), "r");
  char zeile[1024];
  while (aus && std::fgets(zeile, sizeof zeile, aus)) {
    std::string name(zeile);
    while (!name.empty() && (name.back() == '\n' || name.back() == '\r')) name.pop_back();
    namen.push_back(name);
  }
  if (aus) pclose(aus);
  return namen;
}

// Whether unzip finds every entry whole.
inline bool UnzipPrueftOhneFehler(const std::string& archiv) {
  return std::system(("unzip -tq '" + archiv + "' >/dev/null 2>&1").c_str()) == 0;
}
