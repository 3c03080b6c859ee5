#include "dsv7/Werte.h"

#include <algorithm>

#include "basis/Texte.h"
#include "basis/Win1252.h"

using namespace basis;

namespace dsv7 {

namespace {

int Tage(long monat, long jahr) {
  static const int tage[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool schaltjahr = (jahr % 4 == 0 && jahr % 100 != 0) || jahr % 400 == 0;
  return monat == 2 && schaltjahr ? 29 : tage[monat - 1];
}

}  // namespace

bool NurZiffern(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long Ziffernwert(std::string_view ziffern) {
  long long wert = 0;
  for (char c : ziffern) wert = std::min(wert * 10 + (c - '0'), 1'000'000'000LL);
  return static_cast<long>(wert);
}

bool IstDatum(std::string_view t) {
  if (t.size() != 10 || t[2] != '.' || t[5] != '.') return false;
  if (!NurZiffern(t.substr(0, 2)) || !NurZiffern(t.substr(3, 2)) || !NurZiffern(t.substr(6, 4))) return false;
  const long tag = Ziffernwert(t.substr(0, 2)), monat = Ziffernwert(t.substr(3, 2));
  return monat >= 1 && monat <= 12 && tag >= 1 && tag <= Tage(monat, Ziffernwert(t.substr(6)));
}

bool IstUhrzeit(std::string_view t) {
  return t.size() == 5 && t[2] == ':' && NurZiffern(t.substr(0, 2)) && NurZiffern(t.substr(3, 2)) &&
         Ziffernwert(t.substr(0, 2)) <= 23 && Ziffernwert(t.substr(3, 2)) <= 59;
}

bool AlsCent(std::string_view t, long& cent) {
  const std::size_t trenner = t.find_first_of(",.");
  const std::string_view euro = t.substr(0, trenner);
  const std::string_view rest = trenner == std::string_view::npos ? std::string_view() : t.substr(trenner + 1);
  const bool mitTrenner = trenner != std::string_view::npos;
  if (!NurZiffern(euro) || euro.size() > 7 || rest.size() > 2 || (mitTrenner && !NurZiffern(rest))) return false;
  cent = Ziffernwert(euro) * 100 + (rest.empty() ? 0 : Ziffernwert(rest) * (rest.size() == 1 ? 10 : 1));
  return true;
}

std::string Datumsschluessel(std::string_view datum) {
  return Kopie(datum, 7, 4) + Kopie(datum, 4, 2) + Kopie(datum, 1, 2);
}

Feldtext AlsFeld(const std::string& utf8, std::size_t breite) {
  Feldtext feld{Win1252(utf8)};
  // Win1252 puts '?' where the set has no character.
  feld.Ersetzt = std::count(feld.Text.begin(), feld.Text.end(), '?') != std::count(utf8.begin(), utf8.end(), '?');
  for (char& c : feld.Text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?', feld.Ersetzt = true;
  feld.Gekuerzt = feld.Text.size() > breite;
  feld.Text = Gekuerzt(feld.Text, breite);
  return feld;
}

}  // namespace dsv7
