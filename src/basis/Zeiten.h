#pragma once
// Entry times in their three forms: display text with separators, the stored 8-character
// text of the entry files and the bare digits typed into the masked field. mitStunden is
// the meet's time form: whether its times carry hours.

#include <string>

namespace basis {

std::string ZeitEntpacken(const std::string& gespeichert, bool mitStunden);  // stored -> display
// display -> stored; with hours, characters 1-2 must be a number (std::invalid_argument otherwise)
std::string ZeitPacken(const std::string& anzeige, bool mitStunden);
std::string ZeitOhneTrenner(const std::string& anzeige, bool mitStunden);  // display -> digits

struct FormatierteZeit {
  std::string text;  // display text, also when not valid
  bool gueltig;
};
// digits -> display text and validity, without asking anybody.
FormatierteZeit ZeitFormatieren(const std::string& ziffern, bool mitStunden);

std::string NullzeitAnzeige(bool mitStunden);      // " 0:00,00" or " 0:00:00,00"
std::string NullzeitGespeichert(bool mitStunden);  // ZeitPacken of the above

// A stored entry time in hundredths of a second, whatever the time form (minutes of 60 and
// more included); 0 for the zero time and for a text that is no time.
long Hundertstel(const std::string& gespeichert, bool mitStunden);
// Hundredths of a second as a time: "1:05,00", from an hour on "1:02:03,45".
std::string Zeittext(long hundertstel);
// Hundredths of a second as the lists of formats 7 and 8 write a time: "01:07:43,26";
// "00:00:00,00" for none and for 100 hours and more, which the form cannot hold.
std::string Listenzeit(long hundertstel);

}  // namespace basis
