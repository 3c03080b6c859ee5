/*
 * Input goes out as fake XTest events on a private Xlib connection, and a closing XSync makes each
 * call wait until the server has processed them. Taste and Tippe turn key names or characters into
 * keycodes for Druecke, which presses and releases. Rundreise uses the caller's xcb connection and
 * shares no state with the class.
 */
#include "Eingabegeraete.h"

#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <xcb/xcb.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

Display* Anzeige(void* anzeige) { return static_cast<Display*>(anzeige); }

[[noreturn]] void Scheitere(const char* was) {
  std::fprintf(stderr, "melde-bench: %s\n", was);
  std::exit(1);
}

}  // namespace

Eingabegeraete::Eingabegeraete() : anzeige_(XOpenDisplay(nullptr)) {
  if (!anzeige_) Scheitere("keine Verbindung zur Anzeige (DISPLAY)");
  int ereignis = 0, fehler = 0, haupt = 0, neben = 0;
  if (!XTestQueryExtension(Anzeige(anzeige_), &ereignis, &fehler, &haupt, &neben))
    Scheitere("die Anzeige kennt kein XTest");
}

Eingabegeraete::~Eingabegeraete() { XCloseDisplay(Anzeige(anzeige_)); }

void Eingabegeraete::Klicke(int x, int y) const {
  Display* d = Anzeige(anzeige_);
  XTestFakeMotionEvent(d, -1, x, y, CurrentTime);
  XTestFakeButtonEvent(d, 1, True, CurrentTime);
  XTestFakeButtonEvent(d, 1, False, CurrentTime);
  XSync(d, False);
}

void Eingabegeraete::Druecke(unsigned keycode, bool shift) const {
  Display* d = Anzeige(anzeige_);
  const unsigned umschalt = XKeysymToKeycode(d, XK_Shift_L);
  // XKeysymToKeycode gives 0 for a keysym that no key carries.
  if (keycode == 0) Scheitere("eine Taste fehlt der Tastaturbelegung");
  if (shift) XTestFakeKeyEvent(d, umschalt, True, CurrentTime);
  XTestFakeKeyEvent(d, keycode, True, CurrentTime);
  XTestFakeKeyEvent(d, keycode, False, CurrentTime);
  if (shift) XTestFakeKeyEvent(d, umschalt, False, CurrentTime);
  XSync(d, False);
}

void Eingabegeraete::Taste(const char* name) const {
  Druecke(XKeysymToKeycode(Anzeige(anzeige_), XStringToKeysym(name)), false);
}

void Eingabegeraete::Tippe(const std::string& text) const {
  for (const char c : text) {
    // The lower-case keysym finds the key and Druecke adds Shift: 'X' looks up "x" with shift
    // true.
    const char klein[2] = {static_cast<char>(std::tolower(static_cast<unsigned char>(c))), 0};
    Druecke(XKeysymToKeycode(Anzeige(anzeige_), XStringToKeysym(klein)), std::isupper(static_cast<unsigned char>(c)));
  }
}

void Rundreise(void* verbindung) {
  auto* c = static_cast<xcb_connection_t*>(verbindung);
  // Requests are handled in order, so this reply proves the earlier ones done; free accepts the
  // null of a failed connection.
  std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
}
