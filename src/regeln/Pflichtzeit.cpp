/*
 * Finds the qualifying time for a swimmer or for a whole rating, and tells whether an entry time
 * misses it. Both lookups share Erste, which takes the first suitable limit in the list's order,
 * and BereichDer, which turns years or age classes into a numeric range.
 */
#include "regeln/Pflichtzeit.h"

#include <limits>
#include <utility>

#include "basis/Texte.h"
#include "basis/Zeiten.h"
#include "dsv7/Werte.h"
#include "dsv7/Wertungen.h"

using basis::Dreisprachig;

namespace regeln {

namespace {

const struct {
  Dreisprachig Pflichtzeit{"Pflichtzeit ", "qualifying time ", "temps de qualification "};
  Dreisprachig Verfehlt{" – nicht erreicht", " – not met", " – non atteint"};
} Texte;

// Open ends are the extremes of long, so the range comparisons need no special case for them.
constexpr long Unten = std::numeric_limits<long>::min(), Oben = std::numeric_limits<long>::max();

// The years or age classes of a class, both ends included.
struct Bereich {
  long Von = Unten, Bis = Oben;
  bool Enthaelt(long wert) const { return Von <= wert && wert <= Bis; }
  bool Umfasst(const Bereich& b) const { return Von <= b.Von && b.Bis <= Bis; }
};

Bereich Geordnet(long von, long bis) {
  // Limits given in reverse are swapped, but only if both are closed: an open end has to stay on
  // its own side.
  if (von != Unten && bis != Oben && von > bis) std::swap(von, bis);
  return {von, bis};
}

// A limit of an AK class: its number, and whether it is open upwards ("80+").
struct Grenze {
  long Zahl = 0;
  bool Plus = false;
};
std::optional<Grenze> Altersgrenze(std::string_view text) {
  const bool plus = text.ends_with('+');
  if (plus) text.remove_suffix(1);
  if (!dsv7::NurZiffern(text)) return std::nullopt;
  return Grenze{dsv7::Ziffernwert(text), plus};
}

// None where a limit is no number (an age class named by a letter).
std::optional<Bereich> BereichDer(const dsv7::Wertungsklasse& k) {
  if (k.Typ == "JG") {
    const dsv7::Jahrgangsbereich j = dsv7::Jahrgaenge(k);
    return Geordnet(j.UntenOffen ? Unten : j.Von, j.ObenOffen ? Oben : j.Bis);
  }
  // An empty upper limit means a single class, so the lower one serves for both: "30" gives 30 to
  // 30, while "80+" gives 80 and upwards.
  const std::optional<Grenze> von = Altersgrenze(k.Von), bis = k.Bis.empty() ? von : Altersgrenze(k.Bis);
  if (!von || !bis) return std::nullopt;
  // A plus at either limit opens the range upwards, as does an upper limit of 0 or 9999. A lower
  // limit of 0 opens it downwards.
  const bool obenOffen = von->Plus || bis->Plus || bis->Zahl == 0 || bis->Zahl == 9999;
  return Geordnet(von->Zahl == 0 ? Unten : von->Zahl, obenOffen ? Oben : bis->Zahl);
}

// The class an age falls in: its five years from 20 on, its year below.
long Altersklasse(long alter) { return alter < 20 ? alter : 20 + (alter - 20) / 5 * 5; }

bool FuerGeschlecht(const dsv7::Pflichtzeit& p, char geschlecht) { return p.Geschlecht == 0 || p.Geschlecht == geschlecht; }

template <class Passt>
std::optional<long> Erste(const Wettkampfregeln& w, char geschlecht, Passt&& passt) {
  // The order of the list decides where several limits fit. Entries without a positive time are
  // passed over.
  for (const dsv7::Pflichtzeit& p : w.Pflichtzeiten)
    if (p.Hundertstel > 0 && FuerGeschlecht(p, geschlecht) && passt(p)) return p.Hundertstel;
  return std::nullopt;
}

}  // namespace

std::optional<long> Pflichtzeit(const Wettkampfregeln& w, int jahrgang, char geschlecht) {
  return Erste(w, geschlecht, [&](const dsv7::Pflichtzeit& p) {
    const std::optional<Bereich> b = BereichDer(p);
    // JG limits are compared with the year of birth, others with the age class in the event's
    // year: born 1994, an event in 2027 gives age 33 and class 30.
    return b && b->Enthaelt(p.Typ == "JG" ? jahrgang : Altersklasse(w.Jahr - jahrgang));
  });
}

std::optional<long> Pflichtzeit(const Wettkampfregeln& w, const dsv7::Wertungsklasse& wertung, char geschlecht) {
  const std::optional<Bereich> klasse = BereichDer(wertung);
  return Erste(w, geschlecht, [&](const dsv7::Pflichtzeit& p) {
    if (p.Typ != wertung.Typ) return false;
    const std::optional<Bereich> b = BereichDer(p);
    // The limit has to cover the whole rating: one for 2010–2012 applies to 2011, but not to
    // 2012–2013. If either has a limit that is no number, both limits must match as text.
    if (b && klasse) return b->Umfasst(*klasse);
    return basis::GleichOhneGrossKlein(p.Von, wertung.Von) && basis::GleichOhneGrossKlein(p.Bis, wertung.Bis);
  });
}

// An entry without a time counts as missed; one equal to the qualifying time meets it.
bool Verfehlt(long meldezeit, long pflichtzeit) { return meldezeit <= 0 || meldezeit > pflichtzeit; }

std::string Pflichtzeittext(long pflichtzeit, bool verfehlt, basis::Sprache sprache) {
  return Texte.Pflichtzeit.In(sprache) + basis::Zeittext(pflichtzeit) + (verfehlt ? Texte.Verfehlt.In(sprache) : "");
}

}  // namespace regeln
