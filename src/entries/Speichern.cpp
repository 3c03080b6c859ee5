#include "entries/Speichern.h"

#include <algorithm>
#include <vector>

#include "shell/Anwendung.h"
#include "shell/Datensatzdatei.h"
#include "shell/Texte.h"

namespace {

void Bereinige(EinzelDatensatz& s) {
  s.Familienname = Gekuerzt(Trimme(s.Familienname), 25);
  s.Vorname = Gekuerzt(Trimme(s.Vorname), 25);
  s.WkPass = Gekuerzt(Trimme(s.WkPass), 25);
}

void Bereinige(StaffelDatensatz& s) { s.Altersklasse = Gekuerzt(Trimme(s.Altersklasse), 20); }

bool GleicherName(const EinzelDatensatz& a, const EinzelDatensatz& b) {
  return a.Familienname == b.Familienname && a.Vorname == b.Vorname && a.Jahrgang == b.Jahrgang &&
         a.Geschlecht == b.Geschlecht;
}

bool GleicherName(const StaffelDatensatz& a, const StaffelDatensatz& b) {
  return a.StaffelNummer == b.StaffelNummer && a.Altersklasse == b.Altersklasse && a.Geschlecht == b.Geschlecht;
}

bool GleicherInhalt(const EinzelDatensatz& a, const EinzelDatensatz& b) {
  return GleicherName(a, b) && a.WkPass == b.WkPass && a.Meldungen == b.Meldungen;
}

bool GleicherInhalt(const StaffelDatensatz& a, const StaffelDatensatz& b) {
  return GleicherName(a, b) && a.Meldungen == b.Meldungen;
}

template <class Satz>
bool NameVergeben(const std::vector<Satz>& saetze, const Satz& arbeit) {
  for (std::size_t p = 1; p < saetze.size(); ++p)
    if (saetze[p].SatzNr != arbeit.SatzNr && GleicherName(saetze[p], arbeit)) return true;
  return false;
}

// The first position from 1 whose record is not live, or the one after the last.
template <class Satz>
std::size_t FreiePosition(const std::vector<Satz>& saetze) {
  std::size_t p = 1;
  while (p < saetze.size() && saetze[p].SatzNr >= 1) ++p;
  return p;
}

template <class Satz>
int Speichere(Satz& arbeit, std::string_view dateiname, const Speicherfragen& fragen, const Hinweisfunktion& hinweis) {
  const std::string pfad = Pfad(dateiname);
  if (arbeit.SatzNr < 0) arbeit.SatzNr = 0;
  const Satz gespeichert = LiesSatz<Satz>(pfad, static_cast<std::size_t>(arbeit.SatzNr));
  Bereinige(arbeit);
  if (GleicherInhalt(arbeit, gespeichert)) return ErgebnisJa;
  const int antwort = hinweis(fragen.Geaendert, 3, 1, SchalterartJa, SchalterartNein, SchalterartAbbruch, 'C');
  if (antwort != ErgebnisJa) return antwort;
  const std::vector<Satz> saetze = LiesAlleSaetze<Satz>(pfad);
  if (NameVergeben(saetze, arbeit)) {
    const int warnung = hinweis(fragen.GleicherName, 2, 1, SchalterartJa, SchalterartNein, KeinSchalter, 'W');
    if (warnung != ErgebnisJa) return warnung;
  }
  if (arbeit.SatzNr == 0) arbeit.SatzNr = static_cast<std::int16_t>(FreiePosition(saetze));
  SchreibeSatz(pfad, static_cast<std::size_t>(arbeit.SatzNr), arbeit);
  return ErgebnisJa;
}

template <class Satz>
Satz Loesche(std::string_view dateiname, int position) {
  const std::string pfad = Pfad(dateiname);
  Satz vorlage = LiesSatz<Satz>(pfad, 0);
  vorlage.SatzNr = -1;
  SchreibeSatz(pfad, static_cast<std::size_t>(std::max(position, 0)), vorlage);
  return vorlage;
}

}  // namespace

int DatensatzSpeichernEinzel(EinzelDatensatz& arbeit, const Speicherfragen& fragen, const Hinweisfunktion& hinweis) {
  return Speichere(arbeit, Dateiname::Einzelmeldungen, fragen, hinweis);
}

int DatensatzSpeichernStaffel(StaffelDatensatz& arbeit, const Speicherfragen& fragen, const Hinweisfunktion& hinweis) {
  return Speichere(arbeit, Dateiname::Staffelmeldungen, fragen, hinweis);
}

EinzelDatensatz LoescheEinzelmeldung(int position) { return Loesche<EinzelDatensatz>(Dateiname::Einzelmeldungen, position); }

StaffelDatensatz LoescheStaffelmeldung(int position) {
  return Loesche<StaffelDatensatz>(Dateiname::Staffelmeldungen, position);
}
