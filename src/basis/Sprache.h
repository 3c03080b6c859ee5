#pragma once
// The three languages of the program, and the one way a text is held in them.

namespace basis {

// The language the user reads; Keine before one is chosen. Its value is the letter the
// help files and the tools' options name it by.
enum class Sprache : char { Keine = 0, Deutsch = 'D', Englisch = 'E', Franzoesisch = 'F' };

// The language of a letter 'D', 'E' or 'F'; Keine for any other.
constexpr Sprache SpracheAus(char buchstabe) {
  return buchstabe == 'D' || buchstabe == 'E' || buchstabe == 'F' ? static_cast<Sprache>(buchstabe) : Sprache::Keine;
}
// Its letter ('D', 'E', 'F'); 0 for Keine.
constexpr char Buchstabe(Sprache sprache) { return static_cast<char>(sprache); }

// Whether a language is chosen; the dialogs leave their texts empty otherwise.
constexpr bool BekannteSprache(Sprache sprache) { return sprache != Sprache::Keine; }

// The one of three things (the per-language lists, the fields of a record) that belongs to
// the language; the German one where none is chosen.
template <class T>
constexpr const T& NachSprache(Sprache sprache, const T& deutsch, const T& englisch, const T& franzoesisch) {
  return sprache == Sprache::Englisch ? englisch : sprache == Sprache::Franzoesisch ? franzoesisch : deutsch;
}

// A text in the three languages (UTF-8).
struct Dreisprachig {
  const char* Deutsch;
  const char* Englisch;
  const char* Franzoesisch;
  // The text in the language; the German one where none is chosen.
  constexpr const char* In(Sprache sprache) const { return NachSprache(sprache, Deutsch, Englisch, Franzoesisch); }
};

}  // namespace basis
