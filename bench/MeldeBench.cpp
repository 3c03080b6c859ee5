// The entry dialog as its users wait for it: the real program (main screen, entry dialog,
// message dialog) on the real window system (xcb), used by a second thread as by a user:
// clicks and keys go through XTest into the X server (Eingabegeraete.h). Each step is
// timed from the user's click or key until the X server has the step's last picture: after
// every picture the program sends, a round trip to the server. The step is over once the
// program has been idle for a while: no event handled and a call queued behind its work
// answered, so that work running or posted for longer than that keeps the step open.
// A club of 1000, one of 10,000 and one of 30,000 swimmers with 20 starts each, a meet of
// 255 events. Prints one line per step and size:
//   step=<name> swimmers=<n> median_ms=<x> max_ms=<y>
// open_first is the first opening after the program's start, each round in a fresh
// process; open goes from the click on the main screen's button, end and end_empty (End
// with nothing open) back to the main screen. A step that asks a question (OK or End on a
// changed swimmer, saving by choosing the next name, Delete) is timed from the click on
// Yes; how long the question took to appear is the step "question", over all of them. The
// time a question waits for its answer is the user's, not the program's.
// On standard error, per step, the part of it spent flushing files to the disk (every save
// is flushed, file and folder); --ohne-sichern leaves the flushes out, to show the rest.
// The club's store (its own folder in the meet folder, ORVALT_DATEN) remembers as many
// other swimmers as the club enters, each with a time in every event's discipline, and the
// folder keeps the definition list of its events, so that a best time counts: store_pick
// chooses one of them in the name list, best_time chooses an event for her, which fills
// in her best time.
// A new step: a function that prepares it and returns Miss(...) of its input, and one
// Nimm("name", ...) where the round takes it; the lines come out in the order first taken.

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QStyleHints>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <type_traits>
#include <utility>
#include <vector>

#include "Aufruf.h"
#include "Beispiele.h"
#include "Eingabegeraete.h"
#include "Ergebnislisten.h"
#include "Meldeszenario.h"
#include "ablage/Ergebnisimport.h"
#include "basis/Pfade.h"
#include "basis/Win1252.h"
#include "club/MeldenderVerein.h"
#include "dsv7/Definitionsdatei.h"
#include "Steuerelement.h"
#include "basis/Datensatzdatei.h"
#include "basis/Dateisystem.h"
#include "dialoge/TMeldeDialog.h"
#include "entries/Meldedatensaetze.h"
#include "entries/Sortierung.h"
#include "shell/Fehlerschutz.h"
#include "shell/Hauptbildschirm.h"

using namespace basis;
using namespace entries;

namespace fs = std::filesystem;

namespace {

constexpr int Wettkaempfe = 255;
constexpr char Jahrgang[] = "1990", AndererJahrgang[] = "2005";
constexpr std::int64_t Ruhezeit = 60'000'000;  // ns idle after which a step is over

const char* const Aufruf =
    "Aufruf: melde-bench [--runden N] [--schwimmer N]... [--ohne-sichern]\n"
    "  Misst die Schritte des Meldedialogs im echten Programm auf dem Fenstersystem (DISPLAY;\n"
    "  scripts/melde-bench.sh startet Xvfb und openbox, wo keins da ist), Eingaben über XTest.\n"
    "  Voreinstellung: 21 Runden, 1000, 10000 und 30000 Schwimmer, höchstens 32767 (so viele\n"
    "  Nummern hat die Meldedatei).\n"
    "  Auf stderr je Schritt die Zeit im Sichern auf die Platte; --ohne-sichern lässt es aus (nur zum Vergleich).\n";

[[noreturn]] void Scheitere(const std::string& was) {
  std::fprintf(stderr, "melde-bench: %s\n", was.c_str());
  std::exit(1);
}

std::int64_t Jetzt() {
  return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double Ms(std::int64_t ns) { return static_cast<double>(ns) / 1e6; }

// The system's file calls with the time of the flushes counted; without them when asked.
class Sicherungsuhr : public Dateisystem {
 public:
  explicit Sicherungsuhr(bool sichern) : sichern_(sichern) {}
  std::int64_t Gesamt() const { return gesamt_; }  // ns in flushes so far

  std::error_code OeffneZumLesen(const fs::path& p, Dateigriff& g) override { return echt_.OeffneZumLesen(p, g); }
  std::error_code OeffneNutzerdatei(const fs::path& p, Dateigriff& g) override { return echt_.OeffneNutzerdatei(p, g); }
  std::error_code LegeNeuAn(const fs::path& p, Dateigriff& g, const fs::path& r) override { return echt_.LegeNeuAn(p, g, r); }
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
  fs::file_type Art(const fs::path& p) override { return echt_.Art(p); }
  bool PfadMoeglich(const fs::path& p) override { return echt_.PfadMoeglich(p); }
  std::error_code Echtpfad(const fs::path& p, fs::path& e) override { return echt_.Echtpfad(p, e); }
  std::error_code OeffneSperrdatei(const fs::path& p, Dateigriff& g) override { return echt_.OeffneSperrdatei(p, g); }
  std::error_code Sperre(Dateigriff g, Sperrart art, bool& bekommen) override { return echt_.Sperre(g, art, bekommen); }

 private:
  template <class Schritt>
  std::error_code Gemessen(Schritt schritt) {
    const std::int64_t anfang = Jetzt();
    const std::error_code code = schritt();
    gesamt_ += Jetzt() - anfang;
    return code;
  }

  Dateisystem& echt_ = Systemdateisystem();
  const bool sichern_;
  std::atomic<std::int64_t> gesamt_ = 0;
};

// The program's application object, noting when it last handled an event and when the X
// server last had one of its pictures.
class Bank : public shell::TProgramm {
 public:
  Bank(int& argc, char** argv) : shell::TProgramm(argc, argv) {
    auto* x11 = nativeInterface<QNativeInterface::QX11Application>();
    if (!x11) Scheitere("das Programm läuft nicht auf xcb");
    verbindung_ = x11->connection();
  }

  // A picture is painted into the window's buffer (Paint) and put on the screen at the
  // end of the update, exposure or repaint that painted it; an exposure may also put the
  // buffer there without painting. Once it is there, the server is asked for a reply:
  // when it comes, the server has the picture.
  bool notify(QObject* empfaenger, QEvent* ereignis) override {
    const bool eigen = empfaenger == &bote_;
    if (!eigen) aktiv_ = Jetzt();
    const QEvent::Type art = ereignis->type();
    const bool ergebnis = shell::TProgramm::notify(empfaenger, ereignis);
    if (eigen) return ergebnis;
    if (art == QEvent::Paint) {
      bildOffen_ = true;
    } else if (bildOffen_ || art == QEvent::Expose) {
      Rundreise(verbindung_);
      bild_ = Jetzt();
      bildOffen_ = false;
    }
    aktiv_ = Jetzt();
    return ergebnis;
  }

  std::int64_t Aktiv() const { return aktiv_; }  // the end of the last event handled
  std::int64_t Bild() const { return bild_; }    // when the server last had a picture
  QObject& Bote() { return bote_; }              // the target of the bench's own calls

 private:
  void* verbindung_ = nullptr;  // the program's own X connection
  QObject bote_;
  bool bildOffen_ = false;
  std::atomic<std::int64_t> aktiv_ = 0, bild_ = 0;
};

Bank* App() { return static_cast<Bank*>(QCoreApplication::instance()); }
Sicherungsuhr* Sicherungen = nullptr;

// Runs f in the program's thread, between its events, and returns what f returns.
template <class F>
auto ImProgramm(F f) {
  using Ergebnis = std::invoke_result_t<F>;
  if constexpr (std::is_void_v<Ergebnis>) {
    QMetaObject::invokeMethod(&App()->Bote(), f, Qt::BlockingQueuedConnection);
  } else {
    Ergebnis ergebnis{};
    QMetaObject::invokeMethod(&App()->Bote(), [&] { ergebnis = f(); }, Qt::BlockingQueuedConnection);
    return ergebnis;
  }
}

// Returns once the program has handled nothing for the quiet time, counted from seit at
// the earliest, and has answered a call queued behind whatever it was doing.
void Ruhe(std::int64_t seit = 0) {
  for (;;) {
    ImProgramm([] {});
    const std::int64_t still = Jetzt() - std::max(seit, App()->Aktiv());
    if (still >= Ruhezeit) return;
    std::this_thread::sleep_for(std::chrono::nanoseconds(Ruhezeit - still));
  }
}

QPoint Mitte(const QWidget* w) { return w->mapToGlobal(w->rect().center()); }

// The times of one step over the rounds, and the part of each spent flushing.
struct Reihe {
  std::vector<double> ms, sichern;
};

// The steps in the order first taken, each with its times.
class Schritte {
 public:
  explicit Schritte(int schwimmer) : schwimmer_(schwimmer) {}

  void Nimm(const char* schritt, double ms, double sichern) {
    Reihe& r = Zu(schritt);
    r.ms.push_back(ms);
    r.sichern.push_back(sichern);
  }
  void NimmOhneSichern(const char* schritt, double ms) { Zu(schritt).ms.push_back(ms); }

  void Zeige() const {
    for (const auto& [schritt, reihe] : reihen_) {
      Zeile(stdout, "", schritt, reihe.ms);
      if (!reihe.sichern.empty()) Zeile(stderr, "flush: ", schritt, reihe.sichern);
    }
  }

 private:
  Reihe& Zu(const std::string& schritt) {
    for (auto& [name, reihe] : reihen_)
      if (name == schritt) return reihe;
    return reihen_.emplace_back(schritt, Reihe{}).second;
  }

  void Zeile(std::FILE* ziel, const char* vorne, const std::string& schritt, std::vector<double> zeiten) const {
    std::sort(zeiten.begin(), zeiten.end());
    std::fprintf(ziel, "%sstep=%s swimmers=%d median_ms=%.2f max_ms=%.2f\n", vorne, schritt.c_str(), schwimmer_,
                 zeiten[zeiten.size() / 2], zeiten.back());
    std::fflush(ziel);
  }

  int schwimmer_;
  std::vector<std::pair<std::string, Reihe>> reihen_;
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

// The definition list of GrosseVeranstaltung, as a meet folder made from it keeps it:
// every event 100 m freestyle, the relays of four, on 25 m.
std::string GrosseDefinition() {
  const char arten[] = {'M', 'W', 'X', 'M', 'W', 'm', 'w', 'x'};
  std::string mitte;
  for (int a = 2; a <= 1 + Wettkaempfe / 50; ++a) mitte += "ABSCHNITT:" + std::to_string(a) + ";12.05.2001;;;10:00;;\n";
  for (int n = 1; n <= Wettkaempfe; ++n) {
    const char art = arten[n % 8];
    const bool staffel = art >= 'a';
    mitte += "WETTKAMPF:" + std::to_string(n) + ";E;" + std::to_string(1 + n / 50) + ";" + (staffel ? "4" : "") +
             ";100;F;GL;" + static_cast<char>(staffel ? art - 'a' + 'A' : art) + ";SW;;;\n";
  }
  return Kurzliste(mitte, 7);
}

// The store of the meet folder: the club, and as many other swimmers (women of 1990, who
// may enter event 4) with a time in 100 m freestyle on 25 m each, taken from a result list.
// The first of them is the list's first remembered item.
void LegeAblageAn(const Testordner& ordner, int anzahl) {
  const club::VereinsDatensatz verein = *club::LiesMeldendenVerein(ordner.Datei("M_Verein.dat"));
  ablage::Ablage ablage(basis::PfadAusUtf8(ordner.Datei("ablage/verein.sqlite3")));
  const std::int64_t nummer = ablage.MerkeVerein(
      {0, basis::Utf8(verein.Verband), basis::Utf8(verein.ID), basis::Utf8(verein.Vereinsname), "", "", "", "", "", "", "", ""});
  Musterergebnisliste liste;
  liste.Bahn = "25";
  liste.Ergebnisse.clear();
  for (int i = 0; i < anzahl; ++i) {
    Musterergebnis e;
    e.Name = "Gemerkt" + std::to_string(100000 + i) + ", Anna";
    e.DsvId = std::to_string(200000 + i);
    e.Jahrgang = 1990;
    e.Verein = basis::Utf8(verein.Vereinsname);
    e.Vereinsnummer = std::atoi(verein.ID.c_str());
    liste.Ergebnisse.push_back(e);
  }
  const dsv7::Ergebnisliste gelesen = dsv7::LiesErgebnisliste(Ergebnislistentext(liste), Sprache::Deutsch);
  ablage::ImportiereListen(ablage, nummer, {{"bench", gelesen}});
}

// A meet folder as the program finds it at start: the organizer's files with this bench
// as the program file, the club entered, the swimmers in the sorted file every End leaves.
void LegeMeldeordnerAn(const Testordner& ordner, int schwimmer) {
  Meldeszenario s;
  s.veranstaltung = GrosseVeranstaltung();
  s.kampfrichter.clear();
  s.staffel.clear();
  s.einzel.clear();
  for (int i = 1; i <= schwimmer; ++i) s.einzel.push_back(Schwimmer(i, schwimmer));
  SchreibeMeldungen(ordner, s);
  SortiereEinzelmeldungen(ordner.Datei("EMeldung.Dat"));
  std::ofstream(fs::path(ordner.Pfad()) / dsv7::Definitionsdateiname(7), std::ios::binary) << GrosseDefinition();
  LegeAblageAn(ordner, schwimmer);
  for (const char* name : {"Trans-D.hlp", "Trans-E.hlp", "Trans-F.hlp"})
    fs::copy_file(fs::path(HILFE_QUELLE) / name, fs::path(ordner.Pfad()) / name);
  const fs::path programm = QCoreApplication::applicationFilePath().toStdString();
  fs::create_symlink(programm, fs::path(ordner.Pfad()) / programm.filename());
}

// The real program in a meet folder, started as main() starts it, the language chosen by
// a click on the German flag; used through the window system from here on.
class Programm {
 public:
  Programm(const std::string& ordner, const Eingabegeraete& hand) : hand_(hand) {
    ImProgramm([&] {
      fs::current_path(ordner);
      haupt_ = new shell::THauptbildschirm;
      haupt_->Titelwartezeit = 0;  // its start-up is done all the same before the title goes
      haupt_->setGeometry(haupt_->screen()->availableGeometry());
      haupt_->showMaximized();
    });
    for (int i = 0; !ImProgramm([&] { return E(haupt_, "PanelDeutsch")->isVisible(); }); ++i) {
      if (i > 3000) Scheitere("der Hauptbildschirm zeigt keine Fahnen");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Ruhe();
    Klicke(haupt_, "PanelDeutsch");
    Ruhe(Jetzt());
    if (!ImProgramm([&] { return E(haupt_, "PanelMeldungen")->isVisible(); }))
      Scheitere("der Hauptbildschirm bietet keine Einzelmeldungen an");
  }

  // Exit, and the program's windows gone.
  ~Programm() {
    Ruhe();
    Klicke(haupt_, "PanelExit");
    Ruhe(Jetzt());
    ImProgramm([&] {
      if (haupt_->isVisible()) Scheitere("Exit schließt den Hauptbildschirm nicht");
      delete haupt_;
    });
  }

  Programm(const Programm&) = delete;
  Programm& operator=(const Programm&) = delete;

  // The milliseconds from the input to the last picture it caused; the part spent
  // flushing in Sichern().
  double Miss(const std::function<void()>& eingabe) {
    Ruhe();
    const std::int64_t gesichert = Sicherungen->Gesamt();
    const std::int64_t anfang = Jetzt();
    eingabe();
    Ruhe(Jetzt());
    sichern_ = Ms(Sicherungen->Gesamt() - gesichert);
    if (App()->Bild() < anfang) Scheitere("der Schritt zeigt kein Bild");
    return Ms(App()->Bild() - anfang);
  }
  double Sichern() const { return sichern_; }

  // A step that asks: the input, the question on the screen (its time in Frage()), the
  // click on Yes; timed from that click.
  double MitFrage(const std::function<void()>& eingabe) {
    frage_ = Miss(eingabe);
    const QPoint ja = ImProgramm([] {
      QWidget* meldung = QApplication::activeModalWidget();
      if (!meldung || meldung->objectName() != "HinweisTrans" || !meldung->isActiveWindow())
        Scheitere("die erwartete Frage kam nicht");
      return Mitte(E(meldung, "Schalter1"));
    });
    return Miss([&] { hand_.Klicke(ja.x(), ja.y()); });
  }
  double Frage() const { return frage_; }

  // The main screen's button, the entry dialog open with the focus in its name list.
  double Oeffne() {
    const double ms = Miss([&] { Klicke(haupt_, "PanelMeldungen"); });
    ImProgramm([&] {
      dialog_ = qobject_cast<dialoge::TMeldeDialog*>(QApplication::activeModalWidget());
      if (!dialog_ || !dialog_->isActiveWindow()) Scheitere("der Meldedialog ist nicht offen und aktiv");
      if (Namen()->currentIndex() != -1) Scheitere("die Namenliste hat beim Öffnen schon eine Wahl");
    });
    PruefeNamenwahl("dem Öffnen");
    return ms;
  }

  // End, back to the main screen.
  double Ende() {
    const double ms = Miss([&] { Klicke(dialog_, "SchalterEnde"); });
    PruefeHauptbildschirm();
    return ms;
  }

  void PruefeHauptbildschirm() {
    ImProgramm([&] {
      if (dialog_->isVisible()) Scheitere("Ende schließt den Dialog nicht");
      if (!haupt_->isActiveWindow()) Scheitere("nach Ende ist der Hauptbildschirm nicht aktiv");
    });
  }

  double ZeigePopup() {
    const double ms = Miss([&] { Klicke(dialog_, "ComboAktiver"); });
    if (!ImProgramm([&] { return Namen()->view()->isVisible(); })) Scheitere("die Namenliste klappt nicht auf");
    return ms;
  }

  // In the open popup the item is brought into view and made current; Return chooses it.
  void BereiteWahlVor(int position) {
    ImProgramm([&] {
      QAbstractItemView* liste = Namen()->view();
      const QModelIndex eintrag = liste->model()->index(position, 0);
      liste->setCurrentIndex(eintrag);
      liste->scrollTo(eintrag);
    });
  }

  double Waehle(int position) {
    BereiteWahlVor(position);
    const double ms = Miss([&] { hand_.Taste("Return"); });
    PruefeGeoeffnet();
    return ms;
  }

  void OeffneUngemessen(int position) {
    ZeigePopup();
    Waehle(position);
  }

  // Another year typed over the year of birth; the Tab that leaves it rebuilds the rows.
  double BaueNeu() {
    const bool erster = ImProgramm([&] {
      auto* feld = E<QLineEdit>(dialog_, "Jahrgang");
      feld->setFocus();
      return feld->text() == Jahrgang;
    });
    Ruhe();
    hand_.Tippe(erster ? AndererJahrgang : Jahrgang);
    return Miss([&] { hand_.Taste("Tab"); });
  }

  void AendereWkPass() {
    ImProgramm([&] { E(dialog_, "WkPass")->setFocus(); });
    Ruhe();
    hand_.Tippe("X");
  }

  void Klicke(const QObject* fenster, const char* name) {
    const QPoint punkt = ImProgramm([&] { return Mitte(E(fenster, name)); });
    hand_.Klicke(punkt.x(), punkt.y());
  }

  // The number of entries in the name list, the new-name item included.
  int Namenzahl() { return ImProgramm([&] { return Namen()->count(); }); }

  void PruefeGeoeffnet() {
    ImProgramm([&] {
      if (!E<QLineEdit>(dialog_, "Familienname")->isVisible() || !E(dialog_, "ScrollBox1")->isVisible())
        Scheitere("der Schwimmer ist nicht geöffnet");
    });
  }

  void PruefeNamenwahl(const char* nach) {
    ImProgramm([&] {
      if (E<QLineEdit>(dialog_, "Familienname")->isVisible() || !Namen()->hasFocus())
        Scheitere(std::string("nach ") + nach + " steht der Dialog nicht wieder bei der Namenwahl");
    });
  }

  // Row 1's event list opened and its item of the event made current; Return chooses it.
  // The row's time afterwards.
  double WaehleWettkampf(const char* wkNr) {
    Klicke(dialog_, "ComboWk01");
    for (int i = 0; !ImProgramm([&] { return E<QComboBox>(dialog_, "ComboWk01")->view()->isVisible(); }); ++i) {
      if (i > 300) Scheitere("die Wettkampfliste klappt nicht auf");
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    Ruhe();
    ImProgramm([&] {
      auto* liste = E<QComboBox>(dialog_, "ComboWk01");
      const int position = liste->findText(wkNr);
      if (position < 0) Scheitere(std::string("Wettkampf ") + wkNr + " wird nicht angeboten");
      liste->view()->setCurrentIndex(liste->model()->index(position, 0));
    });
    return Miss([&] { hand_.Taste("Return"); });
  }
  std::string Zeit1() { return ImProgramm([&] { return E<QLineEdit>(dialog_, "MaskEdit01")->text().toStdString(); }); }

  const dialoge::TMeldeDialog* Dialog() const { return dialog_; }

 private:
  template <class W = QWidget>
  static W* E(const QObject* fenster, const char* name) {
    return Steuerelement<W>(fenster, name);
  }
  QComboBox* Namen() const { return E<QComboBox>(dialog_, "ComboAktiver"); }

  const Eingabegeraete& hand_;
  shell::THauptbildschirm* haupt_ = nullptr;  // used in the program's thread only
  dialoge::TMeldeDialog* dialog_ = nullptr;
  double sichern_ = 0, frage_ = 0;
};

// The first opening as a user meets it: a fresh program, the flag, the button. In a
// process of its own (--erstes-oeffnen), which prints its milliseconds.
double ErstesOeffnen(const std::string& ordner) {
  QProcess kind;
  kind.setProcessChannelMode(QProcess::ForwardedErrorChannel);
  kind.start(QCoreApplication::applicationFilePath(), {"--erstes-oeffnen", QString::fromStdString(ordner)});
  if (!kind.waitForFinished(120000) || kind.exitStatus() != QProcess::NormalExit || kind.exitCode() != 0)
    Scheitere("das erste Öffnen in einem neuen Programm scheiterte");
  bool zahl = false;
  const double ms = kind.readAllStandardOutput().trimmed().toDouble(&zahl);
  if (!zahl) Scheitere("das erste Öffnen meldet keine Zeit");
  return ms;
}

void MissErstesOeffnen(const std::string& ordner, const Eingabegeraete& hand) {
  Programm programm(ordner, hand);
  const double ms = programm.Oeffne();
  programm.Ende();
  std::printf("%.3f\n", ms);
  std::fflush(stdout);
}

class Lauf {
 public:
  Lauf(int schwimmer, int runden, const Eingabegeraete& hand)
      : ordner_(GrosseVeranstaltung()), schwimmer_(schwimmer), runden_(runden), hand_(hand), schritte_(schwimmer) {
    LegeMeldeordnerAn(ordner_, schwimmer);
    // the store of this run, for the program here and the one of each first opening
    qputenv("ORVALT_DATEN", QByteArray::fromStdString(ordner_.Datei("ablage")));
  }

  void MissAlles() {
    for (int r = 0; r < runden_; ++r) schritte_.NimmOhneSichern("open_first", ErstesOeffnen(ordner_.Pfad()));
    Programm p(ordner_.Pfad(), hand_);
    p.Oeffne();  // the first opening, measured above
    p.Ende();
    for (int r = 0; r < runden_; ++r) {
      Nimm(p, "open", p.Oeffne());
      PruefeNamenzahl(p);
      Nimm(p, "end_empty", p.Ende());
    }
    p.Oeffne();
    for (int r = 0; r < runden_; ++r) Blaettere(p, r);
    for (int r = 0; r < runden_; ++r) Gemerkte(p, r);
    p.Ende();
    for (int r = 0; r < runden_; ++r) {
      p.Oeffne();
      p.OeffneUngemessen(Position(p, r, 5));
      p.AendereWkPass();
      Nimm(p, "end", MitFrage(p, [&] { p.Klicke(p.Dialog(), "SchalterEnde"); }));
      p.PruefeHauptbildschirm();
    }
    for (const double ms : fragen_) schritte_.NimmOhneSichern("question", ms);
    schritte_.Zeige();
  }

 private:
  // Browsing: the list opened and a name chosen while another swimmer is open; OK on a
  // changed and on an unchanged swimmer, saving by choosing the next name, Delete.
  void Blaettere(Programm& p, int r) {
    p.OeffneUngemessen(Position(p, r, 0));
    Nimm(p, "popup", p.ZeigePopup());
    Nimm(p, "choose", p.Waehle(Position(p, r, 1)));
    Nimm(p, "rebuild", p.BaueNeu());
    Nimm(p, "ok_changed", MitFrage(p, [&] { p.Klicke(p.Dialog(), "SchalterOK"); }));
    p.PruefeNamenwahl("OK");
    p.OeffneUngemessen(Position(p, r, 2));
    Nimm(p, "ok_unchanged", p.Miss([&] { p.Klicke(p.Dialog(), "SchalterOK"); }));
    p.PruefeNamenwahl("OK");
    p.OeffneUngemessen(Position(p, r, 3));
    p.AendereWkPass();
    p.ZeigePopup();
    p.BereiteWahlVor(Position(p, r, 4));
    Nimm(p, "save_next", MitFrage(p, [&] { hand_.Taste("Return"); }));
    p.PruefeGeoeffnet();
    Nimm(p, "delete", MitFrage(p, [&] { p.Klicke(p.Dialog(), "SchalterLoeschen"); }));
    ++geloescht_;
    p.PruefeNamenwahl("Löschen");
    PruefeNamenzahl(p);
  }

  // A remembered swimmer chosen, an event that fills in her best time, then the new entry
  // deleted unsaved, so that the lists stay as they were.
  void Gemerkte(Programm& p, int r) {
    p.ZeigePopup();
    p.BereiteWahlVor(schwimmer_ + 1 - geloescht_ + 1 + (r * 389) % schwimmer_);
    Nimm(p, "store_pick", p.Miss([&] { hand_.Taste("Return"); }));
    p.PruefeGeoeffnet();
    Nimm(p, "best_time", p.WaehleWettkampf("   4"));
    if (p.Zeit1() != " 1:05,30") Scheitere("die Bestzeit steht nicht in der Zeile: " + p.Zeit1());
    p.MitFrage([&] { p.Klicke(p.Dialog(), "SchalterLoeschen"); });
    p.PruefeNamenwahl("Löschen");
    PruefeNamenzahl(p);
  }

  void Nimm(const Programm& p, const char* schritt, double ms) { schritte_.Nimm(schritt, ms, p.Sichern()); }

  double MitFrage(Programm& p, const std::function<void()>& eingabe) {
    const double ms = p.MitFrage(eingabe);
    fragen_.push_back(p.Frage());
    return ms;
  }

  // The new-name item, the entered swimmers, the caption and the remembered ones.
  void PruefeNamenzahl(Programm& p) {
    if (p.Namenzahl() != schwimmer_ + 1 - geloescht_ + 1 + schwimmer_) Scheitere("die Namenliste ist nicht vollständig");
  }

  // A list position for round r and step s among the entered swimmers, spread over them.
  int Position(Programm&, int r, int s) const {
    const int eintraege = schwimmer_ - geloescht_;
    return 1 + (r * 389 + s * 97) % std::max(1, eintraege - 1);
  }

  Testordner ordner_;
  int schwimmer_, runden_;
  int geloescht_ = 0;
  const Eingabegeraete& hand_;
  Schritte schritte_;
  std::vector<double> fragen_;  // until each question was on the screen, shown last
};

}  // namespace

int main(int argc, char** argv) {
  int runden = 21;
  bool sichern = true;
  std::vector<int> groessen;
  std::string erstesOeffnen;  // the meet folder of a first opening, in a process of its own
  for (int i = 1; i < argc; ++i) {
    const std::string_view a = argv[i];
    if (IstHilfe(a)) return ZeigeAufruf(Aufruf, true);
    if (a == "--ohne-sichern") {
      sichern = false;
      continue;
    }
    if (a == "--erstes-oeffnen" && i + 1 < argc) {
      erstesOeffnen = argv[++i];
      continue;
    }
    if ((a == "--runden" || a == "--schwimmer") && i + 1 < argc) {
      const int zahl = std::atoi(argv[++i]);
      if (zahl < 1) return ZeigeAufruf(Aufruf, false);
      (a == "--runden" ? runden = zahl : groessen.emplace_back(zahl));
      continue;
    }
    return ZeigeAufruf(Aufruf, false);
  }
  if (groessen.empty()) groessen = {1000, 10000, 30000};
  if (qEnvironmentVariableIsEmpty("DISPLAY")) {
    std::fputs("melde-bench: keine Anzeige (DISPLAY); scripts/melde-bench.sh startet eine\n", stderr);
    return 1;
  }
  qputenv("QT_QPA_PLATFORM", "xcb");
  Bank app(argc, argv);
  QApplication::setQuitOnLastWindowClosed(false);
  QGuiApplication::styleHints()->setCursorFlashTime(0);  // a blinking cursor paints forever
  Sicherungsuhr uhr(sichern);
  Sicherungen = &uhr;
  SetzeDateisystem(&uhr);
  // The user's side runs beside the program's event loop, as a user does.
  std::thread nutzer([&] {
    {
      const Eingabegeraete hand;
      if (!erstesOeffnen.empty()) MissErstesOeffnen(erstesOeffnen, hand);
      else
        for (int schwimmer : groessen) Lauf(schwimmer, runden, hand).MissAlles();
    }
    QMetaObject::invokeMethod(&app, [] { QCoreApplication::quit(); }, Qt::QueuedConnection);
  });
  app.exec();
  nutzer.join();
  return 0;
}
