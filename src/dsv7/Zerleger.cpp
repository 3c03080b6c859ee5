/*
 * Cuts a list into lines and each line into an element. Naechstes takes one line off rest_, checks
 * its UTF-8, strips comments and blanks, and lets ZerlegeZeile fill the caller's element. Lines
 * with nothing left are skipped but counted, so that notes and errors name the right line.
 * begonnen_ and beendet_ carry the rule that FORMAT opens the list and DATEIENDE closes it.
 */
#include "dsv7/Zerleger.h"

#include <algorithm>

#include "dsv7/Werte.h"

namespace dsv7 {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool IstLeerraum(char c) { return c == ' ' || c == '\t'; }

std::string_view Gestutzt(std::string_view text) {
  while (!text.empty() && IstLeerraum(text.front())) text.remove_prefix(1);
  while (!text.empty() && IstLeerraum(text.back())) text.remove_suffix(1);
  return text;
}

// ASCII letters alone: a digit, an umlaut or an inner blank makes an element name invalid.
bool IstBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// The line without its comments; an unclosed comment is a fault.
std::string OhneKommentare(std::string_view zeile, int nummer, basis::Sprache sprache) {
  std::string rest;
  for (std::size_t i = 0; i < zeile.size();) {
    if (zeile.substr(i, 2) == "(*") {
      // The search starts behind the opening mark, so "(*)" does not close itself. Comments do not
      // nest: the first "*)" ends them.
      const std::size_t ende = zeile.find("*)", i + 2);
      if (ende == std::string_view::npos) WirfFormatfehler(nummer, sprache, Textart::KommentarOffen);
      // Nothing takes the comment's place, so "AB(*x*)CD" reads as "ABCD".
      i = ende + 2;
    } else {
      rest += zeile[i++];
    }
  }
  return rest;
}

// One line holding an element: a name of letters, then ":" and the attributes, or the
// name alone (as DATEIENDE is written).
void ZerlegeZeile(std::string_view zeile, int nummer, Element& element, Hinweisliste& hinweise, basis::Sprache sprache) {
  const std::size_t doppelpunkt = zeile.find(':');
  // Without a colon doppelpunkt is npos, and substr then yields the whole line.
  const std::string_view name = Gestutzt(zeile.substr(0, doppelpunkt));
  bool gueltig = !name.empty();
  for (char c : name) gueltig = gueltig && IstBuchstabe(c);
  if (!gueltig) WirfFormatfehler(nummer, sprache, Textart::KeinElement);
  element.Name = InGross(name);
  // The caller may pass the same element again, so the attributes of the previous line must go.
  element.Attribute.clear();
  element.Zeile = nummer;
  if (doppelpunkt == std::string_view::npos) return;
  std::string_view rest = zeile.substr(doppelpunkt + 1);
  // Empty attributes are kept, as their position counts: "a;;b;" gives "a", "" and "b".
  for (std::size_t semikolon; (semikolon = rest.find(';')) != std::string_view::npos; rest.remove_prefix(semikolon + 1))
    element.Attribute.emplace_back(Gestutzt(rest.substr(0, semikolon)));
  // Only blanks after the last semicolon, or after the colon, are no further attribute.
  if (Gestutzt(rest).empty()) return;
  hinweise.Neu(nummer, Textart::SemikolonFehlt);
  element.Attribute.emplace_back(Gestutzt(rest));
}

}  // namespace

bool IstUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t folge;
    char32_t z, kleinster;
    if (b < 0x80) {
      ++i;
      continue;
    } else if (b >= 0xC2 && b <= 0xDF) {
      folge = 1, z = b & 0x1F, kleinster = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      folge = 2, z = b & 0x0F, kleinster = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      folge = 3, z = b & 0x07, kleinster = 0x10000;
    } else {
      return false;
    }
    // The lead byte and its folge successors must all fit; this keeps text[i + k] within the text.
    if (text.size() - i <= folge) return false;
    for (std::size_t k = 1; k <= folge; ++k) {
      const auto f = static_cast<unsigned char>(text[i + k]);
      if ((f & 0xC0) != 0x80) return false;
      // Each following byte adds six bits: C3 BC gives 3, then 3 * 64 + 0x3C = 0xFC, the letter ü.
      z = (z << 6) | (f & 0x3F);
    }
    // kleinster exposes overlong forms: E0 80 80 gives 0, below 0x800.
    if (z < kleinster || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return false;
    i += folge + 1;
  }
  return true;
}

Zerleger::Zerleger(std::string_view inhalt, Hinweisliste& hinweise, basis::Sprache sprache)
    : rest_(inhalt), hinweise_(hinweise), sprache_(sprache) {
  if (!rest_.starts_with(Bom)) return;
  rest_.remove_prefix(Bom.size());
  hinweise_.Neu(1, Textart::Bom);
}

bool Zerleger::Naechstes(Element& element) {
  if (beendet_) return false;
  while (!rest_.empty()) {
    ++zeile_;
    const std::size_t umbruch = rest_.find('\n');
    std::string_view zeile = rest_.substr(0, umbruch);
    rest_.remove_prefix(umbruch == std::string_view::npos ? rest_.size() : umbruch + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    // Checked before comments are removed, so a comment must be valid UTF-8 as well.
    if (!IstUtf8(zeile)) WirfFormatfehler(zeile_, sprache_, Textart::KeinUtf8);
    const std::string text = OhneKommentare(zeile, zeile_, sprache_);
    if (Gestutzt(text).empty()) continue;
    ZerlegeZeile(Gestutzt(text), zeile_, element, hinweise_, sprache_);
    // Tested on the first element alone; the name is already in capitals, so "format" passes.
    if (!begonnen_ && element.Name != "FORMAT")
      WirfFormatfehler(zeile_, sprache_, Textart::FormatNichtZuerst, {Auszug(element.Name)});
    begonnen_ = true;
    if (element.Name == "DATEIENDE") {
      beendet_ = true;
      // Blank lines too: the list ends with the line break of DATEIENDE.
      if (!rest_.empty()) hinweise_.Neu(zeile_ + 1, Textart::NachDateiende);
    }
    return true;
  }
  // Empty input leaves zeile_ at 0, but lines are counted from 1.
  if (!begonnen_) WirfFormatfehler(std::max(zeile_, 1), sprache_, Textart::DateiLeer);
  WirfFormatfehler(zeile_, sprache_, Textart::DateiendeFehlt);
}

}  // namespace dsv7
