// The transfer's output steps for a large club, without printing: 1000 swimmers with
// 20 starts each, 100 relay teams, 30 officials, 255 events; then the entry file and the
// entry list of format 7 alone.

#include <chrono>
#include <cstdio>

#include "Aufruf.h"
#include "Testordner.h"
#include "club/Verein.h"
#include "dsv7/Vereinsmeldeliste.h"
#include "entries/Meldedatensaetze.h"
#include "officials/Kampfrichter.h"
#include "shell/Datensatzdatei.h"
#include "transfer/Meldedatei.h"
#include "transfer/Transfer.h"

namespace {

Musterveranstaltung GrosseVeranstaltung() {
  Musterveranstaltung v = KleineVeranstaltung();
  v.Wettkaempfe.clear();
  for (int n = 1; n <= 255; ++n) {
    Musterwettkampf w;
    w.WkNr = std::to_string(n);
    w.TitelD = n <= 200 ? "100 m Freistil" : "4x100 m Lagen";
    w.Abschnitt = 1 + (n - 1) / 32;
    w.Datum = "1" + std::to_string(w.Abschnitt) + ".05.2001";
    w.WkArt = n <= 200 ? (n % 2 ? 'W' : 'M') : 'x';
    w.Altersklassen = {"offen"};
    w.Gebuehr = 4.5L;
    v.Wettkaempfe.push_back(w);
  }
  return v;
}

void SchreibeVerein(const Testordner& ordner) {
  VereinsDatensatz verein;
  verein.Vereinsname = "SV Beispiel 09";
  verein.Verband = "#05";
  verein.ID = "1234";
  SchreibeSatz(ordner.Datei("M_Verein.dat"), SatzMeldenderVerein, verein);
  std::vector<KampfrichterDatensatz> kari{KampfrichterFueller()};
  for (int k = 0; k < 30; ++k) {
    KampfrichterDatensatz r;
    r.Name = "Kampfrichter " + std::to_string(k);
    r.Gruppe = 1 + k % 4;
    for (int a = 1; a <= 8; ++a) r.Einsaetze[a] = 1;
    kari.push_back(r);
  }
  LegeSatzdateiAn(ordner.Datei("Kari.Dat"), kari);
}

void SchreibeMeldungen(const Testordner& ordner) {
  std::vector<EinzelDatensatz> einzel{EinzelVorlage()};
  for (int s = 0; s < 1000; ++s) {
    EinzelDatensatz e;
    e.SatzNr = static_cast<std::int16_t>(s + 1);
    e.Familienname = "Name" + std::to_string(s);
    e.Vorname = "Vorname";
    e.WkPass = std::to_string(100000 + s);
    e.Jahrgang = "1990";
    for (int k = 0; k < AnzahlMeldungen; ++k) e.Meldungen[k] = {static_cast<std::int16_t>(1 + (s + k * 7) % 200), " 1:05,30"};
    einzel.push_back(e);
  }
  LegeSatzdateiAn(ordner.Datei("EMeldung.Dat"), einzel);
  std::vector<StaffelDatensatz> staffel{StaffelVorlage()};
  for (int t = 0; t < 100; ++t) {
    StaffelDatensatz st;
    st.SatzNr = static_cast<std::int16_t>(t + 1);
    st.StaffelNummer = static_cast<std::uint8_t>(1 + t % 9);
    st.Altersklasse = "offen";
    for (int k = 0; k < AnzahlMeldungen; ++k) st.Meldungen[k] = {static_cast<std::int16_t>(201 + (t + k) % 55), " 4:05,30"};
    staffel.push_back(st);
  }
  LegeSatzdateiAn(ordner.Datei("SMeldung.Dat"), staffel);
}

double Millisekunden(std::chrono::steady_clock::time_point seit) {
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - seit).count();
}

}  // namespace

int main(int argc, char** argv) {
  if (const int ende = OhneArgumente(argc, argv, "Aufruf: transfer-bench (ohne Argumente)\n"); ende >= 0) return ende;
  Testordner ordner(GrosseVeranstaltung());
  SchreibeVerein(ordner);
  SchreibeMeldungen(ordner);
  SchreibeBemerkungen({""});
  for (int lauf = 1; lauf <= 3; ++lauf) {
    const auto beginn = std::chrono::steady_clock::now();
    Transferzustand zustand;
    ZaehleMeldungen(zustand);
    const double zaehlen = Millisekunden(beginn);
    zustand.Bemerkungen = LiesBemerkungen();
    zustand.Versicherungen = Versicherungstexte('D');
    FuehreTransferDurch(zustand, 0, [](int, int) {});
    std::printf("Lauf %d: Zaehlen %.1f ms, Ausgabe bis zum Archiv %.1f ms (%d Listendateien)\n", lauf, zaehlen,
                Millisekunden(beginn) - zaehlen, zustand.AnzahlListendateien);
    const auto dsv = std::chrono::steady_clock::now();
    SchreibeMeldedatei(zustand.Basisname, zustand);
    std::printf("        die Meldedatei allein %.1f ms\n", Millisekunden(dsv));
    const auto format7 = std::chrono::steady_clock::now();
    dsv7::SchreibeMeldelisteInExport(ordner.Pfad(), 'D', true);
    std::printf("        die Meldeliste im Format 7 allein %.1f ms\n", Millisekunden(format7));
  }
}
