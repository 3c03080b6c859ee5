#pragma once
// The value types of format 7 (numbers, dates, times of day, amounts) and the passage of
// its UTF-8 texts into the Windows-1252 fields of the meet files.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace dsv7 {

using Tag = std::chrono::year_month_day;

bool NurZiffern(std::string_view text);
// The text with its ASCII letters in capitals, as names and values of the lists are compared.
std::string InGross(std::string_view text);
// The value of a text of digits; beyond 1 000 000 000 it stays there.
long Ziffernwert(std::string_view ziffern);
// "TT.MM.JJJJ", a day of the calendar.
std::optional<Tag> AlsTag(std::string_view text);
bool IstDatum(std::string_view text);
// "HH:MM", 00:00 to 23:59, as the minutes since midnight.
std::optional<std::chrono::minutes> AlsUhrzeit(std::string_view text);
bool IstUhrzeit(std::string_view text);
// A swum time "HH:MM:SS,hh" (minutes and seconds below 60) in hundredths of a second.
std::optional<long> AlsHundertstel(std::string_view text);
// An amount such as "5,50" (also "5", "5,5", or with a point) in cent; false when it is none.
bool AlsCent(std::string_view text, long& cent);
// "JJJJMMTT" of a date "TT.MM.JJJJ", which orders dates as texts.
std::string Datumsschluessel(std::string_view datum);

// A UTF-8 text as a record field of the given width: characters the field cannot hold
// (outside Windows-1252, control characters) become '?', a longer text is cut.
struct Feldtext {
  std::string Text;  // Windows-1252
  bool Ersetzt = false;
  bool Gekuerzt = false;
};
Feldtext AlsFeld(const std::string& utf8, std::size_t breite);

}  // namespace dsv7
