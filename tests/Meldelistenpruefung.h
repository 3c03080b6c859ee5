#pragma once
// An independent reading of a club entry list of format 7, line by line, and the rules a
// receiving program checks it by: the elements, their attribute counts, their order and
// what refers to what.

#include <string>
#include <vector>

struct Listenzeile {
  int nummer = 0;
  std::string name;
  std::vector<std::string> attribute;
};

// The lines of the list; a line that is no element is returned with an empty name.
std::vector<Listenzeile> LiesZeilen(const std::string& inhalt);

// Every rule the list breaks, each naming its line; empty when it is sound.
std::vector<std::string> PruefeVereinsmeldeliste(const std::string& inhalt);

// The lines of the list with the given element names, as written (without CR LF).
std::vector<std::string> ZeilenMit(const std::string& inhalt, const std::vector<std::string>& namen);
