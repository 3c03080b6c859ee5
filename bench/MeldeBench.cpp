// The entry dialog as its users wait for it: on the real window system (xcb), each step
// from the user's key or click to the last picture painted, every event processed on the
// way. A club of 1000 and one of 10,000 swimmers with 20 starts each, a meet of 255
// events. Prints one line per step and size:
//   step=<name> swimmers=<n> median_ms=<x> max_ms=<y>
// A step that asks a question (OK or End on a changed swimmer, saving by choosing the next
// name, Delete) is timed from the click on Yes; how long the question took to appear is
// the step "question", over all of them. The time a question waits for its answer is the
// user's, not the program's.
// On standard error, per step, the part of it spent flushing files to the disk (every save
// is flushed, file and folder); --ohne-sichern leaves the flushes out, to show the rest.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Aufruf.h"
#include "Steuerelement.h"
#include "Testordner.h"
#include "basis/Dateisystem.h"
#include "basis/Datensatzdatei.h"
#include "dialoge/TMeldeDialog.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Meldeordner.h"
#include "meet/Startpruefung.h"
#include "shell/HinweisTrans.h"
#include "steuerelemente/Hilfe.h"
#include "steuerelemente/Scalierung.h"

using namespace basis;
using namespace meet;
using namespace entries;
using namespace shell;
using namespace dialoge;

namespace {

constexpr int Wettkaempfe = 255;
constexpr char Jahrgang[] = "1990", AndererJahrgang[] = "2005";

const char* const Aufruf =
    "Aufruf: melde-bench [--runden N] [--schwimmer N]... [--ohne-sichern]\n"
    "  Misst die Schritte des Meldedialogs auf dem Fenstersystem (DISPLAY; scripts/melde-bench.sh\n"
    "  startet Xvfb und openbox, wo keins da ist). Voreinstellung: 21 Runden, 1000 und 10000 Schwimmer,\n"
    "  höchstens 32767 (so viele Nummern hat die Meldedatei).\n"
    "  Auf stderr je Schritt die Zeit im Sichern auf die Platte; --ohne-sichern lässt es aus (nur zum Vergleich).\n";

// The system's file calls with the time of the flushes counted; without them when asked.
class Sicherungsuhr : public Dateisystem {
 public:
  explicit Sicherungsuhr(bool sichern) : sichern_(sichern) { uhr_.start(); }
  qint64 Gesamt() const { return gesamt_; }  // ns in flushes so far

  std::error_code OeffneZumLesen(const std::filesystem::path& p, Dateigriff& g) override { return echt_.OeffneZumLesen(p, g); }
  std::error_code OeffneNutzerdatei(const std::filesystem::path& p, Dateigriff& g) override {
    return echt_.OeffneNutzerdatei(p, g);
  }
  std::error_code LegeNeuAn(const std::filesystem::path& p, Dateigriff& g, const std::filesystem::path& r) override {
    return echt_.LegeNeuAn(p, g, r);
  }
  std::error_code Groesse(Dateigriff g, std::uint64_t& n) override { return echt_.Groesse(g, n); }
  std::error_code Lies(Dateigriff g, std::uint64_t pos, void* z, std::size_t n, std::size_t& gelesen) override {
    return echt_.Lies(g, pos, z, n, gelesen);
  }
  std::error_code Schreibe(Dateigriff g, const void* d, std::size_t n) override { return echt_.Schreibe(g, d, n); }
  std::error_code Sichere(Dateigriff g) override {
    return Gemessen([&] { return sichern_ ? echt_.Sichere(g) : std::error_code{}; });
  }
  std::error_code Schliesse(Dateigriff g) override { return echt_.Schliesse(g); }
  std::error_code BenenneUm(const std::filesystem::path& v, const std::filesystem::path& n) override { return echt_.BenenneUm(v, n); }
  std::error_code BenenneUmOhneErsetzen(const std::filesystem::path& v, const std::filesystem::path& n) override {
    return echt_.BenenneUmOhneErsetzen(v, n);
  }
  std::error_code Loesche(const std::filesystem::path& p) override { return echt_.Loesche(p); }
  std::error_code LegeOrdnerAn(const std::filesystem::path& p) override { return echt_.LegeOrdnerAn(p); }
  std::error_code LegeVerweisAn(const std::filesystem::path& z, const std::filesystem::path& p) override {
    return echt_.LegeVerweisAn(z, p);
  }
  std::error_code SichereOrdner(const std::filesystem::path& p) override {
    return Gemessen([&] { return sichern_ ? echt_.SichereOrdner(p) : std::error_code{}; });
  }
  std::filesystem::file_type Art(const std::filesystem::path& p) override { return echt_.Art(p); }
  bool PfadMoeglich(const std::filesystem::path& p) override { return echt_.PfadMoeglich(p); }
  std::error_code Echtpfad(const std::filesystem::path& p, std::filesystem::path& e) override {
    return echt_.Echtpfad(p, e);
  }
  std::error_code OeffneSperrdatei(const std::filesystem::path& p, Dateigriff& g) override {
    return echt_.OeffneSperrdatei(p, g);
  }
  std::error_code Sperre(Dateigriff g, Sperrart art, bool& bekommen) override { return echt_.Sperre(g, art, bekommen); }

 private:
  template <class Schritt>
  std::error_code Gemessen(Schritt schritt) {
    const qint64 anfang = uhr_.nsecsElapsed();
    const std::error_code code = schritt();
    gesamt_ += uhr_.nsecsElapsed() - anfang;
    return code;
  }

  Dateisystem& echt_ = Systemdateisystem();
  const bool sichern_;
  QElapsedTimer uhr_;
  qint64 gesamt_ = 0;
};

Sicherungsuhr* Sicherungen = nullptr;

// The times of one step over the rounds, and the part of each spent flushing.
struct Reihe {
  std::vector<double> ms, sichern;
};

// Kinds cycle through M W X M W m w x; a third of the events is open to every year, a
// third to 1985-1999, a third from 2000 on: another year of birth changes the offer.
Musterveranstaltung GrosseVeranstaltung() {
  const char arten[] = {'M', 'W', 'X', 'M', 'W', 'm', 'w', 'x'};
  std::vector<Musterwettkampf> wettkaempfe;
  for (int n = 1; n <= Wettkaempfe; ++n) {
    Musterwettkampf wk{.TitelD = "100 m Freistil",
                       .Abschnitt = 1 + n / 50,
                       .Datum = "12.05.2001",
                       .WkArt = arten[n % 8],
                       .Altersklassen = {"offen", "Jugend"},
                       .Gebuehr = 4.5L};
    if (n % 3 == 1) wk.Von = "1985", wk.Bis = "1999";
    if (n % 3 == 2) wk.Von = "2000";
    wettkaempfe.push_back(wk);
  }
  return KleineVeranstaltungMit(wettkaempfe);
}

// Swimmer i: male or female by parity, 20 starts in the events open to every year that
// are of its sex or mixed, so that neither sex nor year ever drops one.
EinzelDatensatz Schwimmer(int i, int anzahl) {
  const char geschlecht = i % 2 ? 'M' : 'W';
  std::vector<int> passend;
  for (int n = 1; n <= Wettkaempfe; ++n) {
    const int art = n % 8;
    if (n % 3 == 0 && (art == 2 || (geschlecht == 'M' ? art == 0 || art == 3 : art == 1 || art == 4)))
      passend.push_back(n);
  }
  std::rotate(passend.begin(), passend.begin() + i % 12, passend.end());
  std::sort(passend.begin(), passend.begin() + AnzahlMeldungen);
  Startliste starts;
  for (int k = 0; k < AnzahlMeldungen; ++k) starts.push_back({passend[k], " 1:05,30"});
  return SchwimmerSatz({.SatzNr = i,
                        .Familienname = "Name" + std::to_string((i * 7919) % anzahl),
                        .Vorname = "Vorname" + std::to_string(i),
                        .Jahrgang = Jahrgang,
                        .Geschlecht = geschlecht,
                        .Meldungen = starts});
}

[[noreturn]] void Scheitere(const std::string& was) {
  std::fprintf(stderr, "melde-bench: %s\n", was.c_str());
  std::exit(1);
}

// The application notes when the last picture was painted or put on the screen.
class Bank : public QApplication {
 public:
  Bank(int& argc, char** argv) : QApplication(argc, argv) { uhr_.start(); }

  // A picture is on the screen when the update or exposure that painted it has been
  // handled (the paint is put on the screen at its end); updates that paint nothing
  // change nothing the user sees.
  bool notify(QObject* empfaenger, QEvent* ereignis) override {
    const bool ergebnis = QApplication::notify(empfaenger, ereignis);
    switch (ereignis->type()) {
      case QEvent::Paint:
        gemalt_ = Jetzt();
        neuesBild_ = true;
        break;
      case QEvent::UpdateRequest:
      case QEvent::Expose:
        if (neuesBild_) gemalt_ = Jetzt();
        neuesBild_ = false;
        break;
      default: break;
    }
    return ergebnis;
  }

  qint64 Jetzt() const { return uhr_.nsecsElapsed(); }

  // Runs the events until nothing has been painted for a while; the end of the last
  // painting (or the call, when nothing was painted since).
  qint64 Ruhe() {
    const qint64 anfang = Jetzt();
    QTimer wecker;  // so that waiting for events never outlasts the quiet time
    wecker.start(2);
    while (Jetzt() - std::max(anfang, gemalt_) < Ruhezeit)
      QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
    return std::max(anfang, gemalt_);
  }

  // The milliseconds from the user's action to the last picture of the step. A step that
  // asks is timed from the click on the answer; the time until the question was on the
  // screen is kept apart (Frage()).
  double Miss(const std::function<void()>& handlung) {
    Ruhe();
    const qint64 gesichert = Sicherungen->Gesamt();
    const qint64 anfang = Jetzt();
    gezeigt_ = klick_ = -1;
    handlung();
    const qint64 fertig = Jetzt();
    const qint64 ende = std::max(fertig, Ruhe());
    frage_ = gezeigt_ < 0 ? 0 : static_cast<double>(gezeigt_ - anfang) / 1e6;
    sichern_ = static_cast<double>(Sicherungen->Gesamt() - gesichert) / 1e6;
    return static_cast<double>(ende - (klick_ < 0 ? anfang : klick_)) / 1e6;
  }
  double Frage() const { return frage_; }
  double Sichern() const { return sichern_; }  // ms of the last Miss spent flushing

  // The next message is answered by a click on its first button (Yes) once it is on the
  // screen.
  void BeantworteNaechsteFrage() {
    auto* takt = new QTimer(this);
    connect(takt, &QTimer::timeout, this, [this, takt] {
      QWidget* meldung = QApplication::activeModalWidget();
      if (!meldung || meldung->objectName() != "HinweisTrans" || !meldung->isVisible()) return;
      takt->stop();
      takt->deleteLater();
      gezeigt_ = Ruhe();
      auto* ja = meldung->findChild<QPushButton*>("Schalter1");
      if (!ja) Scheitere("die Frage hat keinen ersten Schalter");
      ++antworten_;
      klick_ = Jetzt();
      QTest::mouseClick(ja, Qt::LeftButton);
    });
    takt->start(1);
  }
  int Antworten() const { return antworten_; }

  // The program's message dialog, scaled as the main screen scales it.
  shell::THinweisTrans& Hinweisdialog() { return hinweisdialog_; }

 private:
  static constexpr qint64 Ruhezeit = 60'000'000;  // ns
  QElapsedTimer uhr_;
  qint64 gemalt_ = 0;
  bool neuesBild_ = false;
  qint64 gezeigt_ = -1, klick_ = -1;
  shell::THinweisTrans hinweisdialog_;
  double frage_ = 0, sichern_ = 0;
  int antworten_ = 0;
};

Bank* App() { return static_cast<Bank*>(QCoreApplication::instance()); }

// Keys and text go where the focus is, as from a keyboard.
void Taste(Qt::Key taste) { QTest::keyClick(static_cast<QWidget*>(nullptr), taste); }
void Schreibe(const QString& text) { QTest::keyClicks(static_cast<QWidget*>(nullptr), text); }

class Lauf {
 public:
  Lauf(int schwimmer, int runden) : ordner_(GrosseVeranstaltung()), schwimmer_(schwimmer), runden_(runden) {
    std::vector<EinzelDatensatz> saetze{EinzelVorlage(false)};
    for (int i = 1; i <= schwimmer; ++i) saetze.push_back(Schwimmer(i, schwimmer));
    LegeSatzdateiAn(ordner_.Datei("EMeldung.Dat"), saetze);
    LegeSatzdateiAn(ordner_.Datei("SMeldung.Dat"), std::vector{StaffelVorlage(false)});
  }

  void MissAlles() {
    Zeige("open", Runden([&](int) {
      const double ms = Oeffne();
      Schliesse();
      return ms;
    }));
    Oeffne();
    Reihe popup, waehlen, neuaufbau, okGleich, okGeaendert, naechster, loeschen;
    for (int r = 0; r < runden_; ++r) {
      // Browsing: the list is opened and a name chosen while another swimmer is open.
      OeffneUngemessen(Position(r, 0));
      Nimm(popup, ZeigePopup());
      Nimm(waehlen, Waehle(Position(r, 1)));
      Nimm(neuaufbau, BaueNeu());
      Nimm(okGeaendert, MitFrage([&] { Klicke("SchalterOK"); }));
      PruefeNamenwahl("OK");
      OeffneUngemessen(Position(r, 2));
      Nimm(okGleich, App()->Miss([&] { Klicke("SchalterOK"); }));
      PruefeNamenwahl("OK");
      OeffneUngemessen(Position(r, 3));
      AendereWkPass();
      ZeigePopup();
      BereiteWahlVor(Position(r, 4));
      Nimm(naechster, MitFrage([&] { Taste(Qt::Key_Return); }));
      PruefeGeoeffnet();
      Nimm(loeschen, MitFrage([&] { Klicke("SchalterLoeschen"); }));
      ++geloescht_;
      PruefeNamenwahl("Löschen");
      if (Namen()->count() != schwimmer_ + 1 - geloescht_) Scheitere("der Gelöschte steht noch in der Namenliste");
    }
    Schliesse();
    Zeige("popup", popup);
    Zeige("choose", waehlen);
    Zeige("rebuild", neuaufbau);
    Zeige("ok_unchanged", okGleich);
    Zeige("ok_changed", okGeaendert);
    Zeige("save_next", naechster);
    Zeige("delete", loeschen);
    Zeige("end", Runden([&](int r) { return Beenden(r); }));
    Zeige("question", fragen_);
  }

 private:
  // The time of a step just measured, and its part spent flushing.
  static void Nimm(Reihe& reihe, double ms) {
    reihe.ms.push_back(ms);
    reihe.sichern.push_back(App()->Sichern());
  }

  Reihe Runden(const std::function<double(int)>& schritt) {
    Reihe reihe;
    for (int r = 0; r < runden_; ++r) Nimm(reihe, schritt(r));
    return reihe;
  }

  void Zeige(const char* schritt, Reihe reihe) {
    Zeile(stdout, "", schritt, reihe.ms);
    if (!reihe.sichern.empty()) Zeile(stderr, "flush: ", schritt, reihe.sichern);
  }

  void Zeile(std::FILE* ziel, const char* vorne, const char* schritt, std::vector<double> zeiten) const {
    std::sort(zeiten.begin(), zeiten.end());
    std::fprintf(ziel, "%sstep=%s swimmers=%d median_ms=%.2f max_ms=%.2f\n", vorne, schritt, schwimmer_,
                 zeiten[zeiten.size() / 2], zeiten.back());
    std::fflush(ziel);
  }

  // A list position for round r and step s, spread over the list, never the new-name item.
  int Position(int r, int s) const {
    const int eintraege = Namen()->count() - 1;
    return 1 + (r * 389 + s * 97) % std::max(1, eintraege - 1);
  }

  template <class W>
  W* E(const char* name) const {
    return Steuerelement<W>(dialog_.get(), name);
  }
  QComboBox* Namen() const { return E<QComboBox>("ComboAktiver"); }

  // As the program does it: one dialog, made and scaled before the first opening (while
  // the title shows), opened again and again; each opening reads the files anew.
  double Oeffne() {
    if (!dialog_) {
      dialog_ = std::make_unique<TMeldeDialog>(ordner_.Meldeordner(), App()->Hinweisdialog().Funktion(),
                                               [this](const std::string& thema) {
                                                 steuerelemente::ZeigeHilfe(ordner_.Meldeordner(), Sprache::Deutsch, thema);
                                               });
      dialog_->SetzeModus(TMeldeDialog::Modus::Einzel);
      dialog_->Scalieren();
      dialog_->SetzeSprache(Sprache::Deutsch);
    }
    App()->Ruhe();
    const double ms = App()->Miss([&] { dialog_->show(); });
    if (!QTest::qWaitForWindowActive(dialog_.get())) Scheitere("der Dialog wird nicht aktiv");
    if (Namen()->count() != schwimmer_ + 1 - geloescht_) Scheitere("die Namenliste ist nicht vollständig");
    if (Namen()->currentIndex() != -1) Scheitere("die Namenliste hat beim Öffnen schon eine Wahl");
    PruefeNamenwahl("dem Öffnen");
    return ms;
  }

  // End with nothing open, untimed.
  void Schliesse() {
    Klicke("SchalterEnde");
    App()->Ruhe();
    if (dialog_->isVisible()) Scheitere("Ende schließt den Dialog nicht");
  }

  void Klicke(const char* schalter) { QTest::mouseClick(E<QPushButton>(schalter), Qt::LeftButton); }

  double ZeigePopup() {
    const double ms = App()->Miss([&] { QTest::mouseClick(Namen(), Qt::LeftButton); });
    if (!Namen()->view()->isVisible()) Scheitere("die Namenliste klappt nicht auf");
    return ms;
  }

  // In the open popup the item is brought into view and made current; Return chooses it.
  void BereiteWahlVor(int position) {
    QAbstractItemView* liste = Namen()->view();
    const QModelIndex eintrag = liste->model()->index(position, 0);
    liste->setCurrentIndex(eintrag);
    liste->scrollTo(eintrag);
    App()->Ruhe();
  }

  double Waehle(int position) {
    BereiteWahlVor(position);
    const double ms = App()->Miss([&] { Taste(Qt::Key_Return); });
    PruefeGeoeffnet();
    return ms;
  }

  void OeffneUngemessen(int position) {
    ZeigePopup();
    Waehle(position);
  }

  void PruefeGeoeffnet() const {
    if (!E<QLineEdit>("Familienname")->isVisible() || !E<QWidget>("ScrollBox1")->isVisible())
      Scheitere("der Schwimmer ist nicht geöffnet");
  }

  void PruefeNamenwahl(const char* nach) const {
    if (E<QLineEdit>("Familienname")->isVisible() || !Namen()->hasFocus())
      Scheitere(std::string("nach ") + nach + " steht der Dialog nicht wieder bei der Namenwahl");
  }

  // Another year typed over the year of birth; the Tab that leaves it rebuilds the rows.
  double BaueNeu() {
    auto* feld = E<QLineEdit>("Jahrgang");
    const QString neu = feld->text() == Jahrgang ? AndererJahrgang : Jahrgang;
    feld->setFocus();
    App()->Ruhe();
    Schreibe(neu);
    return App()->Miss([] { Taste(Qt::Key_Tab); });
  }

  void AendereWkPass() {
    E<QLineEdit>("WkPass")->setFocus();
    App()->Ruhe();
    Schreibe("X");
  }

  double MitFrage(const std::function<void()>& handlung) {
    const int vorher = App()->Antworten();
    App()->BeantworteNaechsteFrage();
    const double ms = App()->Miss(handlung);
    if (App()->Antworten() != vorher + 1) Scheitere("die erwartete Frage kam nicht");
    fragen_.ms.push_back(App()->Frage());
    return ms;
  }

  // The dialog opened, a changed swimmer, End: the save and the sorted rewrite.
  double Beenden(int r) {
    Oeffne();
    OeffneUngemessen(Position(r, 5));
    AendereWkPass();
    const double ms = MitFrage([&] { Klicke("SchalterEnde"); });
    if (dialog_->isVisible()) Scheitere("Ende schließt den Dialog nicht");
    return ms;
  }

  Testordner ordner_;
  int schwimmer_, runden_;
  int geloescht_ = 0;
  std::unique_ptr<TMeldeDialog> dialog_;
  Reihe fragen_;  // until each question was on the screen (no flush before)
};

// The scale the program picks for this screen, as its main screen does at start-up.
void Skaliere() {
  const QScreen* schirm = QGuiApplication::primaryScreen();
  const QRect frei = schirm->availableGeometry();
  const Skalierungspaar paar =
      BerechneSkalierung(schirm->geometry().width(), schirm->geometry().height(), frei.width(), frei.height());
  steuerelemente::SetzeSkalierung(paar);
  App()->Hinweisdialog().Scalieren();
}

}  // namespace

int main(int argc, char** argv) {
  int runden = 21;
  bool sichern = true;
  std::vector<int> groessen;
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (IstHilfe(a)) return ZeigeAufruf(Aufruf, true);
    if (a == "--ohne-sichern") {
      sichern = false;
      continue;
    }
    if ((a == "--runden" || a == "--schwimmer") && i + 1 < argc) {
      const int zahl = std::atoi(argv[++i]);
      if (zahl < 1) return ZeigeAufruf(Aufruf, false);
      if (a == "--schwimmer" && zahl > static_cast<int>(HoechsteSatznummer)) {
        std::fprintf(stderr, "melde-bench: höchstens %zu Schwimmer, so viele Nummern hat die Meldedatei\n",
                     HoechsteSatznummer);
        return 2;
      }
      (a == "--runden" ? runden = zahl : groessen.emplace_back(zahl));
      continue;
    }
    return ZeigeAufruf(Aufruf, false);
  }
  if (groessen.empty()) groessen = {1000, 10000};
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fputs("melde-bench: keine Anzeige (DISPLAY); scripts/melde-bench.sh startet eine\n", stderr);
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  Bank app(argc, argv);
  QGuiApplication::styleHints()->setCursorFlashTime(0);  // a blinking cursor paints forever
  Skaliere();
  Sicherungsuhr uhr(sichern);
  Sicherungen = &uhr;
  SetzeDateisystem(&uhr);
  for (int schwimmer : groessen) Lauf(schwimmer, runden).MissAlles();
  return 0;
}
