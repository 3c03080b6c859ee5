/*
 * Builds the captions and texts that describe a meet from its rules, in one language.
 * Ausschreibungsangaben sets the order and drops empty texts, while the helpers above it put
 * together addresses and section times from whichever parts are filled in. Webadresse decides
 * separately whether the invitation's address also becomes a link.
 */
#include "regeln/Ausschreibung.h"

#include "basis/Texte.h"
#include "regeln/Meldefrist.h"

using basis::Dreisprachig;

namespace regeln {

namespace {

// MitWerten puts the value in place of %1; the captions without it are used as they stand.
const struct {
  Dreisprachig Meldeschluss{"Meldeschluss", "Entry deadline", "Clôture des inscriptions"};
  Dreisprachig Nachweis{"Pflichtzeiten", "Qualifying times", "Temps de qualification"};
  Dreisprachig Ausschreibung{"Ausschreibung", "Invitation", "Programme"};
  Dreisprachig Ort{"Veranstaltungsort", "Venue", "Lieu"};
  Dreisprachig Veranstalter{"Veranstalter", "Organizer", "Organisateur"};
  Dreisprachig Ausrichter{"Ausrichter", "Host", "Club organisateur"};
  Dreisprachig Besonderes{"Besonderes", "Special rules", "Particularités"};
  Dreisprachig Abschnitt{"%1. Abschnitt", "Section %1", "%1e partie"};
  Dreisprachig Einlass{"Einlass %1", "admission %1", "entrée %1"};
  Dreisprachig Kampfrichter{"Kampfrichtersitzung %1", "officials' meeting %1", "réunion des officiels %1"};
  Dreisprachig Beginn{"Beginn %1", "start %1", "début %1"};
  Dreisprachig Relativ{" (nach dem Ende des Abschnitts davor)", " (after the end of the section before)",
                       " (après la fin de la partie précédente)"};
  Dreisprachig Telefon{"Tel. ", "phone ", "tél. "};
} Texte;

std::string T(const Dreisprachig& text, basis::Sprache sprache) { return text.In(sprache); }

// The parts that are there, joined.
std::string Verbunden(const std::vector<std::string>& teile, const std::string& trenner) {
  std::string text;
  // The separator is added only between two filled parts, so a town without a postcode gets no
  // leading blank.
  for (const std::string& teil : teile)
    if (!teil.empty()) text += (text.empty() ? "" : trenner) + teil;
  return text;
}

// Up to three lines: the name, then street, town and country, then phone and mail. An address with
// nothing filled in gives an empty text, which drops the whole entry later.
std::string Anschrifttext(const dsv7::Anschrift& a, basis::Sprache sprache) {
  const std::string ort = Verbunden({a.PLZ, a.Ort}, " ");
  const std::string telefon = a.Telefon.empty() ? "" : T(Texte.Telefon, sprache) + a.Telefon;
  return Verbunden({a.Name, Verbunden({a.Strasse, ort, a.Land}, ", "), Verbunden({telefon, a.eMail}, ", ")}, "\n");
}

// With admission at 08:00 and the start at 09:00 the German text reads "<Datum>: Einlass 08:00,
// Beginn 09:00". A time left empty yields an empty part, which Verbunden skips along with its
// comma.
std::string Abschnittstext(const dsv7::Abschnitt& s, basis::Sprache sprache) {
  const auto zeit = [&](const Dreisprachig& text, const std::string& uhrzeit) {
    return uhrzeit.empty() ? "" : basis::MitWerten(T(text, sprache), {uhrzeit});
  };
  return s.Datum + ": " +
         Verbunden({zeit(Texte.Einlass, s.Einlass), zeit(Texte.Kampfrichter, s.Kampfrichtersitzung),
                    zeit(Texte.Beginn, s.Anfangszeit)},
                   ", ") +
         (s.Relativ ? T(Texte.Relativ, sprache) : "");
}

}  // namespace

std::vector<Angabe> Ausschreibungsangaben(const Regeln& r, basis::Sprache sprache) {
  std::vector<Angabe> angaben;
  const auto neu = [&](const Dreisprachig& titel, const std::string& text) {
    if (!text.empty()) angaben.push_back({T(titel, sprache), text, ""});
  };
  if (r.Meldeschluss) neu(Texte.Meldeschluss, Zeitpunkttext(*r.Meldeschluss));
  if (r.Nachweis) neu(Texte.Nachweis, Nachweistext(*r.Nachweis, sprache));
  neu(Texte.Ausschreibung, r.Ausschreibung);
  // This must directly follow the call above: back() is the invitation only because neu has just
  // added it, which it does under the same condition.
  if (!r.Ausschreibung.empty()) angaben.back().Link = Webadresse(r.Ausschreibung).value_or("");
  if (r.Veranstaltungsort) neu(Texte.Ort, Anschrifttext(*r.Veranstaltungsort, sprache));
  neu(Texte.Veranstalter, r.Veranstalter);
  if (r.Ausrichter) neu(Texte.Ausrichter, Verbunden({r.Ausrichter->Verein, Anschrifttext(r.Ausrichter->Kontakt, sprache)}, "\n"));
  neu(Texte.Besonderes, r.Besonderes);
  // Sections bypass the test for empty text, so each one is listed even if it has no times.
  for (const dsv7::Abschnitt& s : r.Abschnitte)
    angaben.push_back({basis::MitWerten(T(Texte.Abschnitt, sprache), {std::to_string(s.Nummer)}), Abschnittstext(s, sprache), ""});
  return angaben;
}

std::optional<std::string> Webadresse(const std::string& adresse) {
  const std::string text = basis::Trimme(adresse);
  // The cast matters where char is signed: the bytes of an umlaut in UTF-8 would be negative there
  // and count as control characters.
  for (char c : text)
    if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return std::nullopt;  // no address has blanks or controls
  const auto beginnt = [&](std::string_view anfang) {
    return text.size() > anfang.size() && basis::GleichOhneGrossKlein(std::string_view(text).substr(0, anfang.size()), anfang);
  };
  if (beginnt("http://") || beginnt("https://")) return text;
  if (beginnt("www.")) return "http://" + text;
  return std::nullopt;
}

}  // namespace regeln
