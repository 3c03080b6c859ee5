/*
 * Cuts a list into lines and each line into an element with its attributes, stopping at the first
 * breach of the form. Zerlege takes a line through the UTF-8 check, the removal of comments and
 * the split at colon and semicolons, in that order. The line number goes along so that a fault can
 * name its place. The order of elements is checked only for the first and the last; which names
 * exist and what attributes they need is not looked at here.
 */
#include "dsv7/Zerleger.h"

#include "dsv7/Fehlertexte.h"

namespace dsv7 {

namespace {

constexpr std::string_view Bom = "\xEF\xBB\xBF";

bool IstLeerraum(char c) { return c == ' ' || c == '\t'; }

std::string_view Gestutzt(std::string_view text) {
  while (!text.empty() && IstLeerraum(text.front())) text.remove_prefix(1);
  while (!text.empty() && IstLeerraum(text.back())) text.remove_suffix(1);
  return text;
}

bool IstBuchstabe(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string InGross(std::string_view text) {
  std::string gross(text);
  for (char& c : gross)
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  return gross;
}

// The line without its comments; an unclosed comment is a fault.
std::string OhneKommentare(std::string_view zeile, int nummer, char sprache) {
  // A comment leaves no gap: "FOR(*x*)MAT:" reads as "FORMAT:". Comments do not nest, the first
  // "*)" ends one.
  std::string rest;
  for (std::size_t i = 0; i < zeile.size();) {
    if (zeile.substr(i, 2) == "(*") {
      // The search starts behind the opening pair, so "(*)" does not close itself.
      const std::size_t ende = zeile.find("*)", i + 2);
      if (ende == std::string_view::npos) WirfFormatfehler(nummer, sprache, Textart::KommentarOffen);
      i = ende + 2;
    } else {
      rest += zeile[i++];
    }
  }
  return rest;
}

// One line holding an element: a name of letters, then ":" and the attributes, or the
// name alone (as DATEIENDE is written).
Element ZerlegeZeile(std::string_view zeile, int nummer, char sprache) {
  // Only the first colon divides, so a time such as "10:30" in an attribute stays whole. Without a
  // colon the whole line is the name.
  const std::size_t doppelpunkt = zeile.find(':');
  const std::string_view name = Gestutzt(zeile.substr(0, doppelpunkt));
  bool gueltig = !name.empty();
  for (char c : name) gueltig = gueltig && IstBuchstabe(c);
  if (!gueltig) WirfFormatfehler(nummer, sprache, Textart::KeinElement);
  Element element{InGross(name), {}, nummer};
  if (doppelpunkt == std::string_view::npos) return element;
  std::string_view rest = zeile.substr(doppelpunkt + 1);
  // Empty attributes are kept, because their position counts: "A;;B;" gives "A", "" and "B". What
  // follows the last semicolon may only be blanks.
  for (std::size_t semikolon; (semikolon = rest.find(';')) != std::string_view::npos; rest.remove_prefix(semikolon + 1))
    element.Attribute.emplace_back(Gestutzt(rest.substr(0, semikolon)));
  if (!Gestutzt(rest).empty()) WirfFormatfehler(nummer, sprache, Textart::TextNachAttributen);
  return element;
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
      // Each branch takes the payload bits of the lead byte and the smallest code point that needs
      // this length. An overlong form falls below it: E0 80 80 gives 0, less than 0x800.
      folge = 1, z = b & 0x1F, kleinster = 0x80;
    } else if (b >= 0xE0 && b <= 0xEF) {
      folge = 2, z = b & 0x0F, kleinster = 0x800;
    } else if (b >= 0xF0 && b <= 0xF4) {
      folge = 3, z = b & 0x07, kleinster = 0x10000;
    } else {
      return false;
    }
    // The lead byte and all its followers must lie within the text before any of them is read.
    if (text.size() - i <= folge) return false;
    for (std::size_t k = 1; k <= folge; ++k) {
      const auto f = static_cast<unsigned char>(text[i + k]);
      if ((f & 0xC0) != 0x80) return false;
      z = (z << 6) | (f & 0x3F);
    }
    if (z < kleinster || z > 0x10FFFF || (z >= 0xD800 && z <= 0xDFFF)) return false;
    i += folge + 1;
  }
  return true;
}

std::vector<Element> Zerlege(std::string_view inhalt, char sprache) {
  if (inhalt.substr(0, Bom.size()) == Bom) inhalt.remove_prefix(Bom.size());
  std::vector<Element> elemente;
  int nummer = 0;
  int dateiende = 0;
  while (!inhalt.empty()) {
    ++nummer;
    const std::size_t umbruch = inhalt.find('\n');
    std::string_view zeile = inhalt.substr(0, umbruch);
    inhalt.remove_prefix(umbruch == std::string_view::npos ? inhalt.size() : umbruch + 1);
    if (!zeile.empty() && zeile.back() == '\r') zeile.remove_suffix(1);
    // Checked before comments are removed, so bytes inside a comment must be valid too.
    if (!IstUtf8(zeile)) WirfFormatfehler(nummer, sprache, Textart::KeinUtf8);
    const std::string text = OhneKommentare(zeile, nummer, sprache);
    if (Gestutzt(text).empty()) continue;
    Element element = ZerlegeZeile(Gestutzt(text), nummer, sprache);
    // Blank and comment lines were skipped above, so they may follow DATEIENDE; any other element,
    // even a second DATEIENDE, may not.
    if (dateiende) WirfFormatfehler(nummer, sprache, Textart::NachDateiende, {element.Name});
    if (elemente.empty() && element.Name != "FORMAT")
      WirfFormatfehler(nummer, sprache, Textart::FormatNichtZuerst, {element.Name});
    if (element.Name == "DATEIENDE") dateiende = nummer;
    elemente.push_back(std::move(element));
  }
  if (elemente.empty()) WirfFormatfehler(std::max(nummer, 1), sprache, Textart::DateiLeer);
  if (!dateiende) WirfFormatfehler(nummer, sprache, Textart::DateiendeFehlt);
  return elemente;
}

}  // namespace dsv7
