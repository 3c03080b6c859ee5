#pragma once
// A user's mouse and keyboard for the benchmarks: input sent through XTest into the X
// server on a connection of its own, as from real devices, so that it reaches the program
// the way a user's does. And the round trip that tells when the server has done all a
// connection asked of it (the program's pictures put on the screen, for instance).
// No X types here: their macros clash with Qt's names.

#include <string>

class Eingabegeraete {
 public:
  // On the display DISPLAY names; ends the run when it or XTest is not there.
  Eingabegeraete();
  ~Eingabegeraete();
  Eingabegeraete(const Eingabegeraete&) = delete;
  Eingabegeraete& operator=(const Eingabegeraete&) = delete;

  // Each returns once the server has taken the input.
  void Klicke(int x, int y) const;            // the left button at that point of the screen
  void Taste(const char* name) const;         // a key by its X name: "Return", "Tab"
  void Tippe(const std::string& text) const;  // letters and digits, capitals with Shift

 private:
  void Druecke(unsigned keycode, bool shift) const;
  void* anzeige_;  // Display*
};

// Returns once the X server has handled every request sent before on the connection (an
// xcb_connection_t*).
void Rundreise(void* verbindung);
