/*
 * Compares a deadline with a given moment and puts the result into words. LageDerFrist makes the
 * decision, and Meldeschlusstext adds the time left or the mark for a passed deadline accordingly.
 * Only Jetzt reads the clock; the rest works on local times in whole minutes.
 */
#include "regeln/Meldefrist.h"

#include <cstdio>
#include <ctime>

#include "basis/Texte.h"

using basis::Dreisprachig;
using namespace std::chrono;

namespace regeln {

namespace {

const struct {
  Dreisprachig Meldeschluss{"Meldeschluss: ", "Entry deadline: ", "Clôture des inscriptions : "};
  Dreisprachig Noch{" – noch ", " – ", " – encore "};
  Dreisprachig Tag{" Tag", " day left", " jour"};
  Dreisprachig Tage{" Tage", " days left", " jours"};
  Dreisprachig Stunde{" Stunde", " hour left", " heure"};
  Dreisprachig Stunden{" Stunden", " hours left", " heures"};
  Dreisprachig Abgelaufen{" – abgelaufen", " – passed", " – dépassée"};
  Dreisprachig Vermerk{"Der Meldeschluss war am %1.", "The entry deadline was %1.",
                       "La clôture des inscriptions était le %1."};
} Texte;

constexpr auto Vorwarnzeit = days(3);

// "noch 2 Tage", under a day the hours begun.
std::string Restzeit(minutes rest, basis::Sprache sprache) {
  // Days are rounded down and hours up: 2 days 5 hours shows 2 days, 23 hours 10 minutes shows 24
  // hours, and the last 20 minutes show 1 hour, not 0. The caller asks only before the deadline,
  // so the rest is positive.
  const bool tage = rest >= days(1);
  const long anzahl = tage ? duration_cast<days>(rest).count() : ceil<hours>(rest).count();
  const Dreisprachig& einheit = tage ? (anzahl == 1 ? Texte.Tag : Texte.Tage) : (anzahl == 1 ? Texte.Stunde : Texte.Stunden);
  return Texte.Noch.In(sprache) + std::to_string(anzahl) + einheit.In(sprache);
}

}  // namespace

Zeitpunkt Jetzt() {
  const std::time_t jetzt = std::time(nullptr);
  const std::tm* ort = std::localtime(&jetzt);
  if (!ort) return {};
  // tm counts years from 1900 and months from 0. The seconds are dropped, so a deadline passes as
  // its minute begins.
  return local_days(year(ort->tm_year + 1900) / (ort->tm_mon + 1) / ort->tm_mday) + hours(ort->tm_hour) + minutes(ort->tm_min);
}

Fristlage LageDerFrist(Zeitpunkt schluss, Zeitpunkt jetzt) {
  if (jetzt >= schluss) return Fristlage::Vorbei;
  // Exactly three days left is already Bald, one minute more still Offen.
  return schluss - jetzt <= Vorwarnzeit ? Fristlage::Bald : Fristlage::Offen;
}

std::string Zeitpunkttext(Zeitpunkt zeitpunkt) {
  // Rounding down to midnight leaves 0 to 1439 minutes for the time of day: 1080 gives 18:00.
  const local_days tag = floor<days>(zeitpunkt);
  const minutes uhrzeit = zeitpunkt - tag;
  char text[24];
  std::snprintf(text, sizeof text, "%s, %02d:%02d", Datumstext(year_month_day(tag)).c_str(),
                static_cast<int>(uhrzeit.count() / 60), static_cast<int>(uhrzeit.count() % 60));
  return text;
}

std::string Meldeschlusstext(Zeitpunkt schluss, Zeitpunkt jetzt, basis::Sprache sprache) {
  const std::string text = Texte.Meldeschluss.In(sprache) + Zeitpunkttext(schluss);
  switch (LageDerFrist(schluss, jetzt)) {
    case Fristlage::Offen: return text;
    case Fristlage::Bald: return text + Restzeit(schluss - jetzt, sprache);
    case Fristlage::Vorbei: break;
  }
  return text + Texte.Abgelaufen.In(sprache);
}

std::string Fristvermerk(Zeitpunkt schluss, basis::Sprache sprache) {
  return basis::MitWerten(Texte.Vermerk.In(sprache), {Zeitpunkttext(schluss)});
}

}  // namespace regeln
