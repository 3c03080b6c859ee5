/*
 * Converts entry times between display text, stored text, bare digits and hundredths of a second.
 * With hours, packing turns the two hour characters into one byte and drops the colons; without
 * hours, stored and display text are the same. ZeitOhneTrenner and ZeitFormatieren lead to the
 * bare digits and back. Hundertstel unpacks a stored text first and then counts, while Zeittext
 * and Listenzeit print such counts.
 */
#include "basis/Zeiten.h"

#include <cstdio>
#include <stdexcept>

#include "basis/Texte.h"

namespace basis {

namespace {

// Pascal's Insert: before position pos (from 1); beyond the end the piece is appended.
void Einfuegen(std::string& s, char zeichen, std::size_t pos) {
  s.insert(std::min(pos - 1, s.size()), 1, zeichen);
}

// Pascal's Delete of one character; nothing when pos lies beyond the end.
void Entfernen(std::string& s, std::size_t pos) {
  if (pos >= 1 && pos <= s.size()) s.erase(pos - 1, 1);
}

bool ZifferUeberFuenf(const std::string& s, std::size_t pos) { return pos <= s.size() && s[pos - 1] > '5'; }

}  // namespace

std::string ZeitEntpacken(const std::string& gespeichert, bool mitStunden) {
  if (!mitStunden) return gespeichert;
  const int code = gespeichert.empty() ? 64 : static_cast<unsigned char>(gespeichert[0]);
  // "A0203,45" has code 65, so hour 1: " 1" and "0203,45" join, and the two colons make "
  // 1:02:03,45".
  std::string text = LinksAuffuellen(std::to_string(code - 64), 2) + Kopie(gespeichert, 2, 7);
  Einfuegen(text, ':', 3);
  Einfuegen(text, ':', 6);
  return text;
}

std::string ZeitPacken(const std::string& anzeige, bool mitStunden) {
  if (!mitStunden) return anzeige;
  const std::string stunden = Kopie(anzeige, 1, 2);
  long wert = 0;
  // AlsGanzzahl trims and would accept "5 ", so a blank in the second place is refused separately.
  if (!AlsGanzzahl(stunden, wert) || stunden.empty() || stunden.back() == ' ')
    throw std::invalid_argument("'" + stunden + "' is not a valid integer value");
  return std::string(1, static_cast<char>(64 + wert)) + Kopie(anzeige, 4, 2) + Kopie(anzeige, 7, 5);
}

std::string ZeitOhneTrenner(const std::string& anzeige, bool mitStunden) {
  std::string text = anzeige;
  // Separators go from right to left, so that the positions of those still to be removed stay
  // true: " 1:02:03,45" ends as "1020345".
  if (mitStunden) Entfernen(text, 9);
  Entfernen(text, 6);
  Entfernen(text, 3);
  if (!text.empty() && text[0] == ' ') text.erase(0, 1);
  return text;
}

FormatierteZeit ZeitFormatieren(const std::string& ziffern, bool mitStunden) {
  const std::size_t stellen = mitStunden ? 8 : 6;
  std::string text = ziffern;
  if (text.size() > stellen - 1 && text[stellen - 1] == ' ') text.erase(stellen - 1, 1);
  // Only one blank is put in front, for a one-digit hour or minute. With more digits missing the
  // text stays too short and fails the length check below.
  if (text.size() < stellen) text.insert(0, 1, ' ');
  if (!text.empty() && text[0] == '0') text[0] = ' ';
  Einfuegen(text, ':', 3);
  if (mitStunden) {
    Einfuegen(text, ':', 6);
    Einfuegen(text, ',', 9);
  } else {
    Einfuegen(text, ',', 6);
  }
  // A field left with digits missing cannot be a time, whatever its separators say.
  const bool vollstaendig = text.size() == (mitStunden ? 11u : 8u);
  // Position 4 holds the tens of the minutes with hours and of the seconds without; position 7
  // holds the tens of the seconds. Neither may exceed 5.
  const bool gueltig = vollstaendig && (mitStunden ? !ZifferUeberFuenf(text, 4) && !ZifferUeberFuenf(text, 7)
                                                   : !ZifferUeberFuenf(text, 4));
  return {text, gueltig};
}

std::string NullzeitAnzeige(bool mitStunden) { return mitStunden ? " 0:00:00,00" : " 0:00,00"; }

std::string NullzeitGespeichert(bool mitStunden) { return ZeitPacken(NullzeitAnzeige(mitStunden), mitStunden); }

long Hundertstel(const std::string& gespeichert, bool mitStunden) {
  long wert = 0, teil = 0;
  bool komma = false;
  for (char c : Trimme(ZeitEntpacken(gespeichert, mitStunden))) {
    // The limit on teil keeps long digit runs from overflowing; a further digit falls through to
    // the separator check and gives 0.
    if (c >= '0' && c <= '9' && teil < 1000) {
      teil = teil * 10 + (c - '0');
      continue;
    }
    if (komma || (c != ':' && c != ',')) return 0;
    // "1:05,00" runs as 1 * 60 = 60, then (60 + 5) * 100 = 6500.
    wert = (wert + teil) * (c == ':' ? 60 : 100);
    teil = 0;
    komma = c == ',';
  }
  return komma ? wert + teil : 0;
}

std::string Zeittext(long hundertstel) {
  const long sekunden = hundertstel / 100, stunden = sekunden / 3600;
  char text[32];
  if (stunden > 0)
    std::snprintf(text, sizeof text, "%ld:%02ld:%02ld,%02ld", stunden, sekunden / 60 % 60, sekunden % 60, hundertstel % 100);
  else
    std::snprintf(text, sizeof text, "%ld:%02ld,%02ld", sekunden / 60, sekunden % 60, hundertstel % 100);
  return text;
}

std::string Listenzeit(long hundertstel) {
  if (hundertstel <= 0 || hundertstel >= 100L * 3600 * 100) return "00:00:00,00";
  char text[16];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld,%02ld", hundertstel / 360000, hundertstel / 6000 % 60,
                hundertstel / 100 % 60, hundertstel % 100);
  return text;
}

}  // namespace basis
