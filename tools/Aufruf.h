#pragma once
// The call rules of every command-line tool: --help (or -h) prints the usage and ends
// well; an argument beginning with "-" that the tool does not know ends it with the usage
// as a wrong call, so no option ever becomes the name of a folder.

#include <cstdio>
#include <string_view>

inline bool IstHilfe(std::string_view argument) { return argument == "--help" || argument == "-h"; }

inline bool IstOption(std::string_view argument) { return argument.starts_with("-"); }

// The usage on stdout after --help (result 0), on stderr after a wrong call (result 2).
inline int ZeigeAufruf(const char* aufruf, bool hilfe) {
  std::fputs(aufruf, hilfe ? stdout : stderr);
  return hilfe ? 0 : 2;
}

// For a tool that takes no arguments: the result of ZeigeAufruf, or -1 to go on.
inline int OhneArgumente(int argc, char** argv, const char* aufruf) {
  if (argc == 1) return -1;
  return ZeigeAufruf(aufruf, argc == 2 && IstHilfe(argv[1]));
}
