#pragma once
// The real window system for one test: its own X server (Xvfb, 1024 x 768) with the
// window manager openbox, the real program started in a meet folder, and the user's
// hands: keys, clicks and the mouse wheel through xdotool, looks through xwininfo, xprop
// and screen pictures. Nothing here reaches into the program; it only sees windows.

#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

// A step that could not be done (a window that never came); ends the test.
struct Abbruch : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Polls until bedingung holds; false after grenzeMs.
bool WarteBis(const std::function<bool()>& bedingung, int grenzeMs);

class Bildschirm {
 public:
  static constexpr int Breite = 1024, Hoehe = 768;

  // Starts Xvfb on a free display and openbox with the test's own settings.
  Bildschirm();
  ~Bildschirm();
  Bildschirm(const Bildschirm&) = delete;
  Bildschirm& operator=(const Bildschirm&) = delete;

  const QString& Anzeige() const { return anzeige_; }
  QProcessEnvironment Umgebung() const;

  // A tool on this display; its standard output. Fails when it does not end in time.
  QString Werkzeug(const QString& programm, const QStringList& argumente, int* status = nullptr) const;

  // The visible window of that exact title, if there is one ("" otherwise).
  QString Fenster(const QString& titel) const;
  QString WarteAufFenster(const QString& titel, int grenzeMs = 15000) const;
  // True when no window of that title shows up within grenzeMs.
  bool KeinFenster(const QString& titel, int grenzeMs) const;
  bool WarteBisWeg(const QString& fenster, int grenzeMs = 15000) const;
  QString AktivesFenster() const;
  // How many windows the window manager manages (_NET_CLIENT_LIST).
  int Fensterzahl() const;
  // Waits until the window has the keyboard focus of the window manager.
  void WarteAktiv(const QString& fenster, int grenzeMs = 15000) const;

  // The client area of a window on the screen.
  QRect Flaeche(const QString& fenster) const;
  // The actions the window manager allows (_NET_WM_ALLOWED_ACTIONS).
  QString ErlaubteAktionen(const QString& fenster) const;
  // Asks the window manager to maximize the active window (the test's key binding).
  void Maximiere() const;

  QImage Bild() const;  // the whole screen

  void Tasten(const QStringList& tasten) const;  // xdotool key names: "Tab", "Return", "shift+Tab"
  void Tippe(const QString& text) const;
  void Klick(QPoint punkt) const;
  void Rad(QPoint punkt, int rasten) const;  // > 0 down, < 0 up

 private:
  QProcess xserver_;
  QProcess fensterverwaltung_;
  QString anzeige_;
};

// The real program, started from its own file in the meet folder as users start it.
class Programm {
 public:
  Programm(const Bildschirm& schirm, const std::string& ordner);
  ~Programm();
  bool Laeuft() const { return prozess_.state() != QProcess::NotRunning; }

 private:
  QProcess prozess_;
};

// Where a control of a form lies on the screen: the form's design coordinates (640 x 414
// screen) times the form's scale, from the client area's real width and its design width.
class Formular {
 public:
  Formular(const Bildschirm& schirm, const QString& fenster, int designbreite);
  const QString& Id() const { return fenster_; }
  QRect Flaeche() const { return flaeche_; }
  double Faktor() const { return faktor_; }
  QPoint Mitte(int x, int y, int breite, int hoehe) const;  // of a design rectangle
  QRect Rechteck(int x, int y, int breite, int hoehe) const;

 private:
  QString fenster_;
  QRect flaeche_;
  double faktor_;
};

// The usual distance between the tops of text lines in that part of a picture: the
// rows holding dark pixels make up the lines. 0 when fewer than three lines are there.
int Zeilenabstand(const QImage& bild, const QRect& bereich);

// Whether the pixels in the middle of the rectangle are tinted red (a pale red field).
bool Roetlich(const QImage& bild, const QRect& feld);
// Whether the rectangle shows selected text (the blue of the selection).
bool ZeigtAuswahl(const QImage& bild, const QRect& feld);
