// The entry dialog with a large club: 1000 swimmers with 20 starts each, a meet of 255
// events. Prints the time of the steps a user waits for.

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QPushButton>
#include <cstdio>

#include "Aufruf.h"
#include "Testordner.h"
#include "entries/Sortierung.h"
#include "entries/Speichern.h"
#include "entries/TMeldeDialog.h"
#include "shell/Anwendung.h"
#include "shell/Datensatzdatei.h"

namespace {

constexpr int Schwimmer = 1000, Wettkaempfe = 255, Runden = 50;

Musterveranstaltung GrosseVeranstaltung() {
  Musterveranstaltung v = KleineVeranstaltung();
  v.Wettkaempfe.clear();
  const char arten[] = {'M', 'W', 'X', 'M', 'W', 'm', 'w', 'x'};
  for (int n = 1; n <= Wettkaempfe; ++n) {
    Musterwettkampf wk;
    wk.WkNr = std::to_string(n);
    wk.TitelD = "100 m Freistil";
    wk.Abschnitt = 1 + n / 50;
    wk.Datum = "12.05.2001";
    wk.WkArt = arten[n % 8];
    wk.Altersklassen = {"offen", "Jugend"};
    wk.Gebuehr = 4.5L;
    v.Wettkaempfe.push_back(wk);
  }
  return v;
}

// Swimmer i: male or female by parity, 20 starts in events of its sex or mixed.
EinzelDatensatz Schwimmerin(int i) {
  EinzelDatensatz s = EinzelVorlage();
  s.SatzNr = static_cast<std::int16_t>(i);
  s.Familienname = "Name" + std::to_string((i * 7919) % Schwimmer);
  s.Vorname = "Vorname" + std::to_string(i);
  s.Jahrgang = "1990";
  s.Geschlecht = i % 2 ? 'M' : 'W';
  int k = 0;
  for (int n = 1; n <= Wettkaempfe && k < AnzahlMeldungen; ++n) {
    const int art = n % 8;
    const bool passt = art == 2 || (s.Geschlecht == 'M' ? art == 0 || art == 3 : art == 1 || art == 4);
    if (passt && (n + i) % 3 == 0) s.Meldungen[k++] = Meldung{static_cast<std::int16_t>(n), " 1:05,30"};
  }
  return s;
}

double Millisekunden(const QElapsedTimer& uhr) { return static_cast<double>(uhr.nsecsElapsed()) / 1e6; }

void Zeige(const char* schritt, double ms) { std::printf("%-52s %8.2f ms\n", schritt, ms); }

}  // namespace

int main(int argc, char** argv) {
  if (const int ende = OhneArgumente(argc, argv, "Aufruf: melde-bench (ohne Argumente)\n"); ende >= 0) return ende;
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  Testordner ordner(GrosseVeranstaltung());
  Anwendung().Sprache = 'D';
  std::vector<EinzelDatensatz> saetze{EinzelVorlage()};
  for (int i = 1; i <= Schwimmer; ++i) saetze.push_back(Schwimmerin(i));
  LegeSatzdateiAn(ordner.Datei("EMeldung.Dat"), saetze);
  LegeSatzdateiAn(ordner.Datei("SMeldung.Dat"), std::vector{StaffelVorlage()});

  QElapsedTimer uhr;
  uhr.start();
  TMeldeDialog dialog;
  dialog.Scalieren();
  dialog.SetzeModus(TMeldeDialog::Modus::Einzel);
  dialog.show();
  Zeige("opening (name list of 1000 swimmers)", Millisekunden(uhr));

  auto* namen = dialog.findChild<QComboBox*>("ComboAktiver");
  auto* geschlecht = dialog.findChild<QComboBox*>("Geschlecht");
  uhr.restart();
  for (int r = 0; r < Runden; ++r) {
    const int i = 1 + (r * 37) % Schwimmer;
    namen->setCurrentIndex(i);
    emit namen->activated(i);
  }
  Zeige("choosing a name (save check, refill, load, 20 rows)", Millisekunden(uhr) / Runden);

  uhr.restart();
  for (int r = 0; r < Runden; ++r) emit geschlecht->activated(geschlecht->currentIndex());
  Zeige("rebuilding the rows (255 events, 20 rows)", Millisekunden(uhr) / Runden);

  const Hinweisfunktion ja = [](const std::string&, int, int, int, int, int, char) { return ErgebnisJa; };
  const Speicherfragen fragen{"?", "?"};
  uhr.restart();
  for (int r = 0; r < Runden; ++r) {
    EinzelDatensatz s = LiesSatz<EinzelDatensatz>(ordner.Datei("EMeldung.Dat"), 1 + r);
    s.Meldungen[0].Meldezeit = r % 2 ? " 1:04,00" : " 1:06,00";
    DatensatzSpeichernEinzel(s, fragen, ja);
  }
  Zeige("saving a changed swimmer (compare, same-name scan, write)", Millisekunden(uhr) / Runden);

  uhr.restart();
  dialog.findChild<QPushButton*>("SchalterOK")->click();
  Zeige("OK on an unchanged swimmer (refill the name list)", Millisekunden(uhr));

  uhr.restart();
  SortiereEinzelmeldungen();
  Zeige("sorted rewrite of 1000 swimmers", Millisekunden(uhr));
  return 0;
}
