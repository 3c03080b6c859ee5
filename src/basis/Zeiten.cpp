#include "basis/Zeiten.h"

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
  std::string text = LinksAuffuellen(std::to_string(code - 64), 2) + Kopie(gespeichert, 2, 7);
  Einfuegen(text, ':', 3);
  Einfuegen(text, ':', 6);
  return text;
}

std::string ZeitPacken(const std::string& anzeige, bool mitStunden) {
  if (!mitStunden) return anzeige;
  const std::string stunden = Kopie(anzeige, 1, 2);
  long wert = 0;
  if (!AlsGanzzahl(stunden, wert) || stunden.empty() || stunden.back() == ' ')
    throw std::invalid_argument("'" + stunden + "' is not a valid integer value");
  return std::string(1, static_cast<char>(64 + wert)) + Kopie(anzeige, 4, 2) + Kopie(anzeige, 7, 5);
}

std::string ZeitOhneTrenner(const std::string& anzeige, bool mitStunden) {
  std::string text = anzeige;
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
  const bool gueltig = vollstaendig && (mitStunden ? !ZifferUeberFuenf(text, 4) && !ZifferUeberFuenf(text, 7)
                                                   : !ZifferUeberFuenf(text, 4));
  return {text, gueltig};
}

std::string NullzeitAnzeige(bool mitStunden) { return mitStunden ? " 0:00:00,00" : " 0:00,00"; }

std::string NullzeitGespeichert(bool mitStunden) { return ZeitPacken(NullzeitAnzeige(mitStunden), mitStunden); }

}  // namespace basis
