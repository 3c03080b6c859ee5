/*
 * Checks the text of an entry list and gathers its errors as messages instead of stopping at the
 * first. Textzeilen cuts the text into lines without comments, LiesZeilen splits these into
 * element names and attributes, and PruefeVereinsmeldeliste walks the result once, after some
 * checks on the raw bytes. During that walk it remembers the format, the highest rank and the
 * numbers and IDs met so far, so a reference holds only if its target stands further up. ZeilenMit
 * uses the same line splitting to pick out lines by element name.
 */
#include "Meldelistenpruefung.h"

#include <clocale>
#include <cwchar>
#include <map>
#include <regex>
#include <set>

namespace {

// The attributes of each element in format 7.
const std::map<std::string, std::size_t>& Attributzahlen() {
  // DATEIENDE has 0 because it stands without colon or attributes, which matches the empty
  // attribute list LiesZeilen gives it.
  static const std::map<std::string, std::size_t> zahlen{
      {"FORMAT", 2},         {"ERZEUGER", 3},   {"VERANSTALTUNG", 4}, {"ABSCHNITT", 4}, {"WETTKAMPF", 10},
      {"VEREIN", 4},         {"ANSPRECHPARTNER", 8}, {"KARIMELDUNG", 3}, {"KARIABSCHNITT", 3}, {"TRAINER", 2},
      {"PNMELDUNG", 10},     {"HANDICAP", 7},   {"STARTPN", 3},       {"STMELDUNG", 6}, {"STARTST", 3},
      {"STAFFELPERSON", 4},  {"DATEIENDE", 0}};
  return zahlen;
}

// Format 8 adds one attribute at the end: the direct debit to VEREIN, the sex to
// KARIMELDUNG and TRAINER.
bool NeuesAttribut(const std::string& name) { return name == "VEREIN" || name == "KARIMELDUNG" || name == "TRAINER"; }

bool Einer(const std::string& wert, const std::set<std::string>& werte) { return werte.count(wert) > 0; }

// The place of each element in the order of the list; the elements of a block follow
// the one that opens it.
int Rang(const std::string& name) {
  // Elements with the same rank may alternate: PNMELDUNG, STARTPN, PNMELDUNG stays at 9 and is in
  // order. An unknown name gives -1.
  static const std::map<std::string, int> raenge{
      {"FORMAT", 0},          {"ERZEUGER", 1},      {"VERANSTALTUNG", 2}, {"ABSCHNITT", 3},  {"WETTKAMPF", 4},
      {"VEREIN", 5},          {"ANSPRECHPARTNER", 6}, {"KARIMELDUNG", 7}, {"KARIABSCHNITT", 7}, {"TRAINER", 8},
      {"PNMELDUNG", 9},       {"HANDICAP", 9},      {"STARTPN", 9},       {"STMELDUNG", 10}, {"STARTST", 10},
      {"STAFFELPERSON", 10},  {"DATEIENDE", 11}};
  const auto r = raenge.find(name);
  return r == raenge.end() ? -1 : r->second;
}

bool IstUtf8(const std::string& text) {
  // mbrtowc decodes by the LC_CTYPE locale of the process, so this has to be set before the loop.
  std::setlocale(LC_CTYPE, "C.UTF-8");
  std::mbstate_t zustand{};
  const char* p = text.data();
  std::size_t rest = text.size();
  while (rest > 0) {
    wchar_t z;
    const std::size_t n = std::mbrtowc(&z, p, rest, &zustand);
    // -1 means an invalid sequence. -2 means an incomplete one, and as the whole rest is passed
    // in, the text then ends in the middle of a character.
    if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) return false;
    // mbrtowc returns 0 for a null byte; without the step of 1 the loop would stay on it forever.
    const std::size_t schritt = n == 0 ? 1 : n;
    p += schritt;
    rest -= schritt;
  }
  return true;
}

// The lines without CR LF, comments and the blanks they leave at the end.
std::vector<std::string> Textzeilen(const std::string& inhalt) {
  // The match is the shortest possible, so "a(*x*)b(*y*)c" becomes "abc" and the b between two
  // comments survives.
  static const std::regex kommentar("\\(\\*.*?\\*\\)");
  std::vector<std::string> zeilen;
  // A CR LF at the very end adds no empty line: for "A\r\nB\r\n" the start reaches 6, the size,
  // after two lines. A last line without CR LF runs to the end of the text.
  for (std::size_t anfang = 0; anfang < inhalt.size();) {
    std::size_t ende = inhalt.find("\r\n", anfang);
    if (ende == std::string::npos) ende = inhalt.size();
    std::string zeile = std::regex_replace(inhalt.substr(anfang, ende - anfang), kommentar, "");
    // On a line of blanks or nothing find_last_not_of returns npos, and npos + 1 is 0, so the
    // whole line is erased. The empty line stays in the result, which keeps the line numbers
    // right.
    zeile.erase(zeile.find_last_not_of(' ') + 1);
    zeilen.push_back(zeile);
    anfang = ende + 2;
  }
  return zeilen;
}

}  // namespace

// A line that fits neither form is kept with an empty name, so the caller can report it under its
// number, counted from 1.
std::vector<Listenzeile> LiesZeilen(const std::string& inhalt) {
  static const std::regex element("^([A-Z]+):(.*)$");
  std::vector<Listenzeile> zeilen;
  int nummer = 0;
  for (const std::string& zeile : Textzeilen(inhalt)) {
    Listenzeile z{++nummer, "", {}};
    std::smatch treffer;
    if (zeile == "DATEIENDE") {
      z.name = zeile;
    } else if (std::regex_match(zeile, treffer, element) && !treffer[2].str().empty() && treffer[2].str().back() == ';') {
      z.name = treffer[1];
      const std::string rest = treffer[2];
      std::size_t a = 0;
      // A semicolon ends an attribute rather than separating two, so "2;E;;" gives "2", "E" and an
      // empty third one.
      for (std::size_t s; (s = rest.find(';', a)) != std::string::npos; a = s + 1) z.attribute.push_back(rest.substr(a, s - a));
    }
    zeilen.push_back(z);
  }
  return zeilen;
}

std::vector<std::string> PruefeVereinsmeldeliste(const std::string& inhalt) {
  std::vector<std::string> fehler;
  const auto melde = [&](int zeile, const std::string& was) { fehler.push_back("Zeile " + std::to_string(zeile) + ": " + was); };
  if (!IstUtf8(inhalt)) fehler.push_back("kein UTF-8");
  if (inhalt.rfind("\xEF\xBB\xBF", 0) == 0) fehler.push_back("Byte-Order-Mark");
  if (inhalt.size() < 2 || inhalt.substr(inhalt.size() - 2) != "\r\n") fehler.push_back("letzte Zeile ohne CR LF");
  // A CR LF pair passes; an LF at the start of the text or after another character is reported
  // once for each place.
  for (std::size_t i = 0; i < inhalt.size(); ++i)
    if (inhalt[i] == '\n' && (i == 0 || inhalt[i - 1] != '\r')) fehler.push_back("LF ohne CR");

  const std::vector<Listenzeile> zeilen = LiesZeilen(inhalt);
  std::map<std::string, int> anzahl;
  std::set<std::string> abschnitte, wettkaempfe, ids, kampfrichter;
  std::string letzterKampfrichter, letzterSchwimmer, letzteStaffel;
  int rang = -1;
  std::string version;  // from FORMAT
  const std::regex zeit("^\\d\\d:\\d\\d:\\d\\d,\\d\\d$"), datum("^\\d\\d\\.\\d\\d\\.\\d{4}$"), uhrzeit("^\\d\\d:\\d\\d$");
  for (const Listenzeile& z : zeilen) {
    if (z.name.empty()) {
      melde(z.nummer, "kein Element");
      continue;
    }
    const auto soll = Attributzahlen().find(z.name);
    if (soll == Attributzahlen().end()) {
      melde(z.nummer, "unbekanntes Element " + z.name);
      continue;
    }
    // The version is known only once FORMAT has been read; until then the counts of format 7
    // apply. VEREIN needs 4 attributes there and 5 in format 8.
    const std::size_t attribute = soll->second + (version == "8" && NeuesAttribut(z.name) ? 1 : 0);
    if (z.attribute.size() != attribute) melde(z.nummer, z.name + " mit " + std::to_string(z.attribute.size()) + " Attributen");
    if (Rang(z.name) < rang) melde(z.nummer, z.name + " außer der Reihe");
    // The maximum keeps one misplaced element from spoiling the rest: after WETTKAMPF (4) a late
    // ABSCHNITT (3) is reported, but the next WETTKAMPF is not.
    rang = std::max(rang, Rang(z.name));
    ++anzahl[z.name];
    // A missing attribute reads as empty, so a line with too few, already reported above, can
    // still go through the checks below.
    const auto a = [&](std::size_t i) { return i < z.attribute.size() ? z.attribute[i] : std::string(); };
    if (z.name == "FORMAT") {
      version = a(1);
      if (a(0) != "Vereinsmeldeliste" || (version != "7" && version != "8")) melde(z.nummer, "falsches FORMAT");
    }
    const bool format8 = version == "8";
    if (z.name == "VEREIN" && format8 && !Einer(a(4), {"J", "N", ""})) melde(z.nummer, "Lastschrift " + a(4));
    // The sex that format 8 added may be empty, that of a PNMELDUNG may not, in either format.
    if ((z.name == "KARIMELDUNG" && format8 && !Einer(a(3), {"M", "W", "D", ""})) ||
        (z.name == "TRAINER" && format8 && !Einer(a(2), {"M", "W", "D", ""})) ||
        (z.name == "PNMELDUNG" && !Einer(a(3), {"M", "W", "D"})))
      melde(z.nummer, z.name + " mit unbekanntem Geschlecht");
    if (z.name == "ABSCHNITT") {
      abschnitte.insert(a(0));
      if (!std::regex_match(a(1), datum) || !std::regex_match(a(2), uhrzeit)) melde(z.nummer, "Datum oder Uhrzeit");
    }
    if (z.name == "WETTKAMPF") {
      wettkaempfe.insert(a(0));
      if (!abschnitte.count(a(2))) melde(z.nummer, "Wettkampf in unbekanntem Abschnitt " + a(2));
      const bool kicks = a(6) == "KB" || a(6) == "KR";
      if (!Einer(a(7), {"M", "W", "X"}) && !(format8 && a(7) == "D")) melde(z.nummer, "Geschlecht " + a(7));
      // KB and KR need both format 8 and the stroke S.
      if (!Einer(a(6), {"GL", "BE", "AR", "ST", "WE", "GB", "X"}) && !(format8 && kicks && a(5) == "S"))
        melde(z.nummer, "Ausübung " + a(6));
    }
    if (z.name == "KARIMELDUNG") {
      if (!kampfrichter.insert(a(0)).second) melde(z.nummer, "Kampfrichter doppelt");
      letzterKampfrichter = a(0);
    }
    if (z.name == "KARIABSCHNITT" && (a(0) != letzterKampfrichter || !abschnitte.count(a(1))))
      melde(z.nummer, "KARIABSCHNITT ohne seinen Kampfrichter oder Abschnitt");
    if (z.name == "PNMELDUNG" || z.name == "STMELDUNG") {
      // Swimmers and relays share one set of IDs, so a relay with the ID of a swimmer counts as a
      // duplicate. The ID is the third attribute of PNMELDUNG and the second of STMELDUNG.
      const std::string id = a(z.name == "PNMELDUNG" ? 2 : 1);
      if (!ids.insert(id).second) melde(z.nummer, "ID doppelt: " + id);
      (z.name == "PNMELDUNG" ? letzterSchwimmer : letzteStaffel) = id;
      if (z.name == "PNMELDUNG" && letzteStaffel != "") melde(z.nummer, "Schwimmer nach Staffel");
    }
    if (z.name == "STARTPN" || z.name == "STARTST") {
      const std::string& eigene = z.name == "STARTPN" ? letzterSchwimmer : letzteStaffel;
      // A start must name the swimmer or relay most recently opened above it, not just a known
      // one.
      if (a(0) != eigene || !wettkaempfe.count(a(1))) melde(z.nummer, z.name + " ohne seine Meldung oder seinen Wettkampf");
      if (!std::regex_match(a(2), zeit)) melde(z.nummer, "Meldezeit " + a(2));
    }
    if (z.name == "STAFFELPERSON" && (a(0) != letzteStaffel || !wettkaempfe.count(a(1)) || !ids.count(a(2))))
      melde(z.nummer, "STAFFELPERSON ohne Staffel, Wettkampf oder Schwimmer");
  }
  // Looking up an element that did not occur creates its count as 0, so a missing one is reported
  // as well as a repeated one.
  for (const char* einmal : {"FORMAT", "ERZEUGER", "VERANSTALTUNG", "VEREIN", "ANSPRECHPARTNER", "DATEIENDE"})
    if (anzahl[einmal] != 1) fehler.push_back(std::string(einmal) + " nicht genau einmal");
  for (const char* mindestens : {"ABSCHNITT", "WETTKAMPF"})
    if (anzahl[mindestens] < 1) fehler.push_back(std::string(mindestens) + " fehlt");
  // The test for empty comes first because front and back need at least one line. Lines without an
  // element count here too, so one after DATEIENDE is reported.
  if (zeilen.empty() || zeilen.front().name != "FORMAT" || zeilen.back().name != "DATEIENDE")
    fehler.push_back("FORMAT nicht zuerst oder DATEIENDE nicht zuletzt");
  return fehler;
}

// The colon makes the name match as a whole: "KARI" does not find "KARIMELDUNG:...". The lines
// come in the order of the list, without their comments.
std::vector<std::string> ZeilenMit(const std::string& inhalt, const std::vector<std::string>& namen) {
  std::vector<std::string> gefunden;
  for (const std::string& zeile : Textzeilen(inhalt))
    for (const std::string& name : namen)
      if (zeile.rfind(name + ":", 0) == 0 || zeile == name) gefunden.push_back(zeile);
  return gefunden;
}
