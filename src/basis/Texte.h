#pragma once
// Small text operations shared by the dialogs and the writers (Windows-1252 byte strings).

#include <string>
#include <string_view>

namespace basis {

// Where a text stands on its line or at its point.
enum class Ausrichtung { Links, Mitte, Rechts };

// The language-dependent choice among three texts; for no language the German one.
template <class T>
const T& NachSprache(char sprache, const T& deutsch, const T& englisch, const T& franzoesisch) {
  return sprache == 'E' ? englisch : sprache == 'F' ? franzoesisch : deutsch;
}

// The text without leading and trailing blanks (only code 32; tabs stay).
std::string Trimme(std::string_view text);

// Characters pos, pos+1, ... (counted from 1), at most anzahl of them; like Pascal's Copy,
// it never reads past the end and gives "" for positions beyond it.
std::string Kopie(std::string_view text, std::size_t pos, std::size_t anzahl = std::string_view::npos);

// Blanks in front (LinksAuffuellen) or behind (RechtsAuffuellen) up to breite characters;
// a longer text stays as it is.
std::string LinksAuffuellen(std::string_view text, std::size_t breite);
std::string RechtsAuffuellen(std::string_view text, std::size_t breite);

// The text with every control character (below code 32: NUL, tab, line breaks) as a
// blank. Record texts go through it into the output files, whose lines and fields such
// bytes would break; the program never stores them, a damaged file may hold them.
std::string OhneSteuerzeichen(std::string_view text);

// The text cut to at most breite characters.
std::string Gekuerzt(std::string_view text, std::size_t breite);

// Capitals and small letters compared alike (A-Z and the Windows-1252 letters with accents).
char GrossBuchstabe1252(char c);
bool GleichOhneGrossKlein(std::string_view a, std::string_view b);

// A decimal integer (optional sign, blanks around it allowed); false when it is none.
bool AlsGanzzahl(std::string_view text, long& wert);

}  // namespace basis
