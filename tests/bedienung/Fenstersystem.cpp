/*
 * Starts an X server and a window manager, runs the program on that display and turns the output
 * of command-line tools into window ids, rectangles and pictures. The tools run through Rufe with
 * the environment from Umgebung, so they reach the display whose number the constructor read.
 * WarteBis polls wherever a window needs time to appear, take the focus or go. A caller gets a
 * window id from WarteAufFenster, then builds a Formular on it to turn design coordinates into
 * points to click. The functions at the end judge pixels of a picture such as Bild returns.
 */
#include "Fenstersystem.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QThread>
#include <algorithm>
#include <filesystem>
#include <vector>

namespace {

constexpr int Takt = 30;  // ms between two looks

// A window title as an exact pattern for xdotool (POSIX extended expressions).
QString Muster(const QString& titel) {
  QString muster;
  for (QChar c : titel) {
    // Characters with a meaning in patterns get a backslash: "Lauf (1)" becomes "^Lauf \(1\)$".
    // The anchors keep a longer title that merely contains this one from matching.
    if (QStringLiteral(".[]()*+?{}|^$\\").contains(c)) muster += '\\';
    muster += c;
  }
  return "^" + muster + "$";
}

// Reads the integer behind "schluessel:". The minus sign matters for windows that reach past the
// left or upper edge. A missing label, as when the window is gone, ends the test instead of
// passing for 0.
int Zahl(const QString& text, const QString& schluessel) {
  const QRegularExpression ausdruck(QRegularExpression::escape(schluessel) + ":\\s*(-?\\d+)");
  const QRegularExpressionMatch treffer = ausdruck.match(text);
  if (!treffer.hasMatch()) throw Abbruch("xwininfo ohne " + schluessel.toStdString());
  return treffer.captured(1).toInt();
}

// Asks politely first and kills after five seconds, so a hanging process cannot hold up the end of
// a test for long.
void Beende(QProcess& prozess) {
  if (prozess.state() == QProcess::NotRunning) return;
  prozess.terminate();
  if (!prozess.waitForFinished(5000)) {
    prozess.kill();
    prozess.waitForFinished(5000);
  }
}

}  // namespace

// The condition is tested before the clock, so it runs at least once even with a limit of 0. The
// limit does not interrupt a condition that is itself slow, such as one that calls a tool.
bool WarteBis(const std::function<bool()>& bedingung, int grenzeMs) {
  QElapsedTimer uhr;
  uhr.start();
  while (true) {
    if (bedingung()) return true;
    if (uhr.elapsed() > grenzeMs) return false;
    QThread::msleep(Takt);
  }
}

Bildschirm::Bildschirm() {
  // -noreset: the server resets when its last client leaves and then drops every client
  // that has just come. The first xprop below may leave before openbox is in, and openbox,
  // dropped, ends.
  xserver_.start("Xvfb", {"-displayfd", "1", "-screen", "0", QString("%1x%2x24").arg(Breite).arg(Hoehe),
                          "-nolisten", "tcp", "-noreset"});
  // The server writes the number of the free display it took, then listens on it.
  while (!xserver_.canReadLine())
    if (!xserver_.waitForReadyRead(20000)) throw Abbruch("Xvfb meldet keine Anzeige");
  // "99\n" becomes ":99". Umgebung hands this on as DISPLAY, so it must be set before openbox or a
  // tool starts.
  anzeige_ = ":" + QString::fromLatin1(xserver_.readLine()).trimmed();

  fensterverwaltung_.setProcessEnvironment(Umgebung());
  fensterverwaltung_.setStandardOutputFile(QProcess::nullDevice());
  fensterverwaltung_.setStandardErrorFile(QProcess::nullDevice());
  fensterverwaltung_.start("openbox", {"--config-file", OPENBOX_EINSTELLUNGEN, "--sm-disable"});
  // A started process is not yet a working window manager. The root window carries this property
  // once one has taken over, and xprop then prints "window id"; its exit status alone would not
  // tell the two states apart.
  const bool bereit = WarteBis(
      [this] {
        int status = 0;
        return Werkzeug("xprop", {"-root", "_NET_SUPPORTING_WM_CHECK"}, &status).contains("window id") &&
               status == 0;
      },
      20000);
  if (!bereit) throw Abbruch("openbox verwaltet die Anzeige nicht");
}

Bildschirm::~Bildschirm() {
  // The window manager is a client of the server, so it ends first, while its display still
  // exists.
  Beende(fensterverwaltung_);
  Beende(xserver_);
}

QProcessEnvironment Bildschirm::Umgebung() const {
  QProcessEnvironment umgebung = QProcessEnvironment::systemEnvironment();
  umgebung.insert("DISPLAY", anzeige_);
  return umgebung;
}

namespace {
// Returns the raw bytes of standard output, which lets Bild receive a PNG without a text
// conversion. A tool that cannot be started or runs longer than 20 seconds throws; one that
// crashes reports status -1, and a null status means the caller does not care.
QByteArray Rufe(const QProcessEnvironment& umgebung, const QString& programm, const QStringList& argumente,
                int* status) {
  QProcess p;
  p.setProcessEnvironment(umgebung);
  p.start(programm, argumente);
  if (!p.waitForFinished(20000)) {
    p.kill();
    p.waitForFinished();
    throw Abbruch((programm + " " + argumente.join(' ') + " endet nicht").toStdString());
  }
  if (status) *status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
  return p.readAllStandardOutput();
}
}  // namespace

QString Bildschirm::Werkzeug(const QString& programm, const QStringList& argumente, int* status) const {
  return QString::fromLocal8Bit(Rufe(Umgebung(), programm, argumente, status));
}

QString Bildschirm::Fenster(const QString& titel) const {
  int status = 0;
  const QString aus = Werkzeug("xdotool", {"search", "--onlyvisible", "--name", Muster(titel)}, &status);
  // Several windows may match, one id to a line; the first is taken. A failed search gives the
  // empty string.
  return status == 0 ? aus.section('\n', 0, 0).trimmed() : QString();
}

QString Bildschirm::WarteAufFenster(const QString& titel, int grenzeMs) const {
  QString id;
  // The condition stores the id it found, so no second search is needed after the wait.
  if (!WarteBis([&] { return !(id = Fenster(titel)).isEmpty(); }, grenzeMs))
    throw Abbruch(("kein Fenster \"" + titel + "\"").toStdString());
  return id;
}

bool Bildschirm::KeinFenster(const QString& titel, int grenzeMs) const {
  // A passing check takes the whole of grenzeMs; the first match ends it early with false.
  return !WarteBis([&] { return !Fenster(titel).isEmpty(); }, grenzeMs);
}

bool Bildschirm::WarteBisWeg(const QString& fenster, int grenzeMs) const {
  // Covers a hidden window and a destroyed one: in both cases the output lacks "IsViewable".
  return WarteBis(
      [&] { return !Werkzeug("xwininfo", {"-id", fenster}).contains("IsViewable"); }, grenzeMs);
}

int Bildschirm::Fensterzahl() const {
  return static_cast<int>(Werkzeug("xprop", {"-root", "_NET_CLIENT_LIST"}).count("0x"));
}

QString Bildschirm::AktivesFenster() const { return Werkzeug("xdotool", {"getactivewindow"}).trimmed(); }

void Bildschirm::WarteAktiv(const QString& fenster, int grenzeMs) const {
  // Ids are compared as text, so fenster must be written the way xdotool prints it, as Fenster
  // returns it.
  if (!WarteBis([&] { return AktivesFenster() == fenster; }, grenzeMs))
    throw Abbruch(("Fenster " + fenster + " wird nicht aktiv").toStdString());
}

QRect Bildschirm::Flaeche(const QString& fenster) const {
  const QString info = Werkzeug("xwininfo", {"-id", fenster});
  return QRect(Zahl(info, "Absolute upper-left X"), Zahl(info, "Absolute upper-left Y"), Zahl(info, "Width"),
               Zahl(info, "Height"));
}

QString Bildschirm::ErlaubteAktionen(const QString& fenster) const {
  return Werkzeug("xprop", {"-id", fenster, "_NET_WM_ALLOWED_ACTIONS"});
}

void Bildschirm::Maximiere() const { Tasten({"alt+F10"}); }

QImage Bildschirm::Bild() const {
  const QByteArray png = Rufe(Umgebung(), "import", {"-window", "root", "png:-"}, nullptr);
  QImage bild = QImage::fromData(png, "PNG");
  if (bild.isNull()) throw Abbruch("kein Bildschirmfoto");
  // One fixed pixel format, whatever colour type the PNG came with.
  return bild.convertToFormat(QImage::Format_RGB32);
}

void Bildschirm::Tasten(const QStringList& tasten) const {
  Werkzeug("xdotool", QStringList{"key", "--delay", "40"} + tasten);
}

// The "--" ends the options, so a text that begins with "-" is typed and not read as one.
void Bildschirm::Tippe(const QString& text) const { Werkzeug("xdotool", {"type", "--delay", "40", "--", text}); }

void Bildschirm::Klick(QPoint punkt) const {
  Werkzeug("xdotool", {"mousemove", QString::number(punkt.x()), QString::number(punkt.y()), "click", "1"});
}

void Bildschirm::Rad(QPoint punkt, int rasten) const {
  // X reports wheel steps as clicks of button 4 (up) and 5 (down): rasten -3 clicks button 4 three
  // times.
  Werkzeug("xdotool", {"mousemove", QString::number(punkt.x()), QString::number(punkt.y()), "click", "--repeat",
                       QString::number(std::abs(rasten)), "--delay", "60", rasten > 0 ? "5" : "4"});
}

Programm::Programm(const Bildschirm& schirm, const std::string& ordner) {
  namespace fs = std::filesystem;
  const fs::path datei = fs::path(ordner) / "Transfer";
  // Throws if the name is already taken, so a folder serves for one Programm.
  fs::create_symlink(PROGRAMM, datei);
  QProcessEnvironment umgebung = schirm.Umgebung();
  umgebung.insert("QT_QPA_PLATFORM", "xcb");
  umgebung.insert("ORVALT_DATEN", QString::fromStdString(ordner + "/ablage"));  // the club's store of this run alone
  // Qt's own look and sizes, whatever desktop the test runs from: the checks read colours
  // and positions off the screen.
  for (const char* name : {"QT_QPA_PLATFORMTHEME", "QT_STYLE_OVERRIDE", "QT_SCALE_FACTOR", "QT_SCREEN_SCALE_FACTORS",
                           "QT_AUTO_SCREEN_SCALE_FACTOR", "QT_ENABLE_HIGHDPI_SCALING", "QT_FONT_DPI"})
    umgebung.remove(name);
  prozess_.setProcessEnvironment(umgebung);
  prozess_.setWorkingDirectory(QString::fromStdString(ordner));
  prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  prozess_.setStandardOutputFile(QProcess::nullDevice());
  prozess_.start(QString::fromStdString(datei.string()), {});
  // Started means the process runs, not that a window is there; for that the caller uses
  // WarteAufFenster.
  if (!prozess_.waitForStarted(10000)) throw Abbruch("das Programm startet nicht");
}

// The Bildschirm must outlive this object, since its destructor takes the display away.
Programm::~Programm() { Beende(prozess_); }

// faktor_ is computed from flaeche_, which works because the class declares flaeche_ first. A
// client area 960 wide with design width 640 gives 1.5. The area is read once, so a window that
// moves or changes size needs a new Formular.
Formular::Formular(const Bildschirm& schirm, const QString& fenster, int designbreite)
    : fenster_(fenster), flaeche_(schirm.Flaeche(fenster)), faktor_(double(flaeche_.width()) / designbreite) {}

QPoint Formular::Mitte(int x, int y, int breite, int hoehe) const { return Rechteck(x, y, breite, hoehe).center(); }

QRect Formular::Rechteck(int x, int y, int breite, int hoehe) const {
  // Rounds to the nearest pixel: 11 at scale 1.5 is 16.5 and becomes 17.
  const auto s = [this](double wert) { return static_cast<int>(std::lround(wert * faktor_)); };
  return QRect(flaeche_.x() + s(x), flaeche_.y() + s(y), s(breite), s(hoehe));
}

// Joins neighbouring rows with a dark pixel into lines and takes the median distance of their
// tops, so one wider gap does not count. Tops at 10, 26, 42 and 70 give 16, 16 and 28, hence 16.
// An area outside the picture gives 0.
int Zeilenabstand(const QImage& bild, const QRect& bereich) {
  const QRect r = bereich.intersected(bild.rect());
  std::vector<int> anfaenge;
  int zeile = -1;  // top of the line being read
  // Runs one row past the bottom, where no pixel is read, so that a line touching the lower edge
  // is closed too.
  for (int y = r.top(); y <= r.bottom() + 1; ++y) {
    bool dunkel = false;
    for (int x = r.left(); x <= r.right() && y <= r.bottom() && !dunkel; ++x) dunkel = qGray(bild.pixel(x, y)) < 100;
    if (dunkel && zeile < 0) zeile = y;
    if (!dunkel && zeile >= 0) {
      if (y - zeile >= 3) anfaenge.push_back(zeile);  // not a frame line
      zeile = -1;
    }
  }
  if (anfaenge.size() < 3) return 0;
  std::vector<int> abstaende;
  for (std::size_t i = 1; i < anfaenge.size(); ++i) abstaende.push_back(anfaenge[i] - anfaenge[i - 1]);
  std::nth_element(abstaende.begin(), abstaende.begin() + abstaende.size() / 2, abstaende.end());
  return abstaende[abstaende.size() / 2];
}

// More than a twentieth of the area must be blue: for 100 x 20 pixels that is at least 101. The
// rectangle is not clipped, so it must lie inside the picture.
bool ZeigtAuswahl(const QImage& bild, const QRect& feld) {
  int blau = 0;
  for (int y = feld.top(); y <= feld.bottom(); ++y)
    for (int x = feld.left(); x <= feld.right(); ++x) {
      const QRgb p = bild.pixel(x, y);
      // The limit on red keeps white out, which is just as strong in blue.
      if (qBlue(p) > 150 && qRed(p) < 100 && qBlue(p) - qRed(p) > 80) ++blau;
    }
  return blau > feld.width() * feld.height() / 20;
}

// Averages the 5 x 5 pixels around the centre, so the centre needs two pixels of picture on every
// side. (255, 200, 200) passes with a lead of 55 over green and blue; white has no lead and fails.
bool Roetlich(const QImage& bild, const QRect& feld) {
  const QPoint m = feld.center();
  int rot = 0, gruen = 0, blau = 0;
  for (int dy = -2; dy <= 2; ++dy)
    for (int dx = -2; dx <= 2; ++dx) {
      const QRgb p = bild.pixel(m.x() + dx, m.y() + dy);
      rot += qRed(p);
      gruen += qGreen(p);
      blau += qBlue(p);
    }
  return rot / 25 > 200 && rot / 25 - gruen / 25 > 25 && rot / 25 - blau / 25 > 25;
}
