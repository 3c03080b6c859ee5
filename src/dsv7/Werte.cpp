/*
 * Turns the texts of format 7 into values and fits its texts into record fields. The parsers for
 * dates, times of day and swum times read fixed positions through Zweistellig and leave the full
 * length check to themselves, while AlsCent splits at its separator. IstDatum and IstUhrzeit
 * merely ask whether the matching parser found a value, so test and conversion cannot disagree.
 */
#include "dsv7/Werte.h"

#include <algorithm>

#include "basis/Texte.h"
#include "basis/Win1252.h"

using namespace basis;

namespace dsv7 {

namespace {

// Two digits and the separator after them, as dates and times are written: their value.
std::optional<long> Zweistellig(std::string_view t, std::size_t von, char trenner) {
  // The length is tested first, since substr throws when von lies beyond the end of a short text.
  if (t.size() < von + 2 || !NurZiffern(t.substr(von, 2))) return std::nullopt;
  // A trenner of 0 asks for no separator, which is how the last pair of a text is read.
  if (trenner && (t.size() <= von + 2 || t[von + 2] != trenner)) return std::nullopt;
  return Ziffernwert(t.substr(von, 2));
}

}  // namespace

std::string InGross(std::string_view text) {
  std::string gross(text);
  for (char& c : gross)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return gross;
}

bool NurZiffern(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

long Ziffernwert(std::string_view ziffern) {
  long long wert = 0;
  // The limit is applied after each digit, so even a very long text cannot overflow; an empty text
  // gives 0.
  for (char c : ziffern) wert = std::min(wert * 10 + (c - '0'), 1'000'000'000LL);
  return static_cast<long>(wert);
}

std::optional<Tag> AlsTag(std::string_view t) {
  const auto tag = Zweistellig(t, 0, '.'), monat = Zweistellig(t, 3, '.');
  // The size test stands first and so guards substr(6, 4) against short texts.
  if (t.size() != 10 || !tag || !monat || !NurZiffern(t.substr(6, 4))) return std::nullopt;
  const Tag datum{std::chrono::year(static_cast<int>(Ziffernwert(t.substr(6)))),
                  std::chrono::month(static_cast<unsigned>(*monat)), std::chrono::day(static_cast<unsigned>(*tag))};
  // Refuses days the calendar lacks: "29.02.2023" fails here, "29.02.2024" passes.
  if (!datum.ok()) return std::nullopt;
  return datum;
}

bool IstDatum(std::string_view t) { return AlsTag(t).has_value(); }

std::optional<std::chrono::minutes> AlsUhrzeit(std::string_view t) {
  const auto stunden = Zweistellig(t, 0, ':'), minuten = Zweistellig(t, 3, 0);
  if (t.size() != 5 || !stunden || !minuten || *stunden > 23 || *minuten > 59) return std::nullopt;
  return std::chrono::minutes(*stunden * 60 + *minuten);
}

bool IstUhrzeit(std::string_view t) { return AlsUhrzeit(t).has_value(); }

std::optional<long> AlsHundertstel(std::string_view t) {
  const auto stunden = Zweistellig(t, 0, ':'), minuten = Zweistellig(t, 3, ':'), sekunden = Zweistellig(t, 6, ',');
  const auto hundertstel = Zweistellig(t, 9, 0);
  // Hours have no limit of their own beyond two digits, unlike in AlsUhrzeit.
  if (t.size() != 11 || !stunden || !minuten || !sekunden || !hundertstel || *minuten > 59 || *sekunden > 59)
    return std::nullopt;
  // "00:01:02,34" gives 62 seconds, so 6200 + 34 = 6234.
  return ((*stunden * 60 + *minuten) * 60 + *sekunden) * 100 + *hundertstel;
}

bool AlsCent(std::string_view t, long& cent) {
  const std::size_t trenner = t.find_first_of(",.");
  const std::string_view euro = t.substr(0, trenner);
  const std::string_view rest = trenner == std::string_view::npos ? std::string_view() : t.substr(trenner + 1);
  const bool mitTrenner = trenner != std::string_view::npos;
  if (!NurZiffern(euro) || euro.size() > 7 || rest.size() > 2 || (mitTrenner && !NurZiffern(rest))) return false;
  // A single decimal counts tens: "5,5" is 500 + 5 * 10 = 550, "5,05" is 505. With at most seven
  // digits of euro the sum stays below 1 000 000 000. On failure cent keeps its old value.
  cent = Ziffernwert(euro) * 100 + (rest.empty() ? 0 : Ziffernwert(rest) * (rest.size() == 1 ? 10 : 1));
  return true;
}

std::string Datumsschluessel(std::string_view datum) {
  // Positions count from 1: "05.03.2024" becomes "20240305". The text is not checked here.
  return Kopie(datum, 7, 4) + Kopie(datum, 4, 2) + Kopie(datum, 1, 2);
}

Feldtext AlsFeld(const std::string& utf8, std::size_t breite) {
  // Conversion comes first, so that breite counts Windows-1252 characters and not UTF-8 bytes.
  Feldtext feld{Win1252(utf8)};
  // Win1252 puts '?' where the set has no character.
  feld.Ersetzt = std::count(feld.Text.begin(), feld.Text.end(), '?') != std::count(utf8.begin(), utf8.end(), '?');
  // Runs after the '?' counts were compared, since the marks added here would distort them.
  for (char& c : feld.Text)
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?', feld.Ersetzt = true;
  feld.Gekuerzt = feld.Text.size() > breite;
  feld.Text = Gekuerzt(feld.Text, breite);
  return feld;
}

}  // namespace dsv7
