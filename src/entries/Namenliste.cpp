/*
 * Builds and updates the items of a sorted name list, and joins or splits a name addition kept
 * before a "#" in the first-name field. Both constructors run Baue, which turns live records into
 * items through EintragVon, sorts them with Vor and then puts the new-name item in front.
 * Aktualisiere goes through Folge, which takes out the item of one file position and inserts its
 * successor by the same order, so eintraege_ stays sorted from index 1. Remembered swimmers sit in
 * their own vector, and their list positions start at eintraege_.size().
 */
#include "entries/Namenliste.h"

#include <algorithm>

#include "basis/Sortierfolge.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"

using namespace basis;

namespace entries {

namespace {

const struct {
  Dreisprachig NeuerName{" ### neuer Name ###", " ### new name ###", " ### nom nouveau ###"};
  Dreisprachig Mannschaft{" Mannschaft ", " Team ", " Équipe "};
  Dreisprachig Maennlich{"männlich", "male", "masculin"};
  Dreisprachig Weiblich{"weiblich", "female", "féminin"};
  Dreisprachig Divers{"divers", "diverse", "divers"};
  Dreisprachig Gemerkte{"aus früheren Meldungen", "from earlier meets", "des meetings précédents"};
} Texte;

std::string Ohne(std::string text, char zeichen) {
  // std::remove only moves the kept characters forward; erase then cuts off the leftover tail.
  text.erase(std::remove(text.begin(), text.end(), zeichen), text.end());
  return text;
}

// Both kinds through one name.
Namensteile Teile(const EinzelDatensatz& satz, Sprache) { return NamensteileVon(satz); }
Namensteile Teile(const StaffelDatensatz& satz, Sprache sprache) { return NamensteileVon(satz, sprache); }

}  // namespace

std::string NeuerNameEintrag(Sprache sprache) { return Win1252(Texte.NeuerName.In(sprache)); }

std::string UeberschriftGemerkte(Sprache sprache) { return Win1252(Texte.Gemerkte.In(sprache)); }

Namensteile NamensteileVon(const EinzelDatensatz& satz) {
  // What stands before the last "#" of the family name moves to the end: "von#Berg" with "Anna"
  // gives " Berg, Anna, von", while plain "Berg" gives " Berg, Anna". Further "#" in the front
  // part are dropped.
  const auto raute = satz.Familienname.rfind('#');
  if (raute == std::string::npos) return {" " + satz.Familienname + ", " + satz.Vorname, 68};
  const std::string vorn = Trimme(Ohne(satz.Familienname.substr(0, raute), '#'));
  return {" " + satz.Familienname.substr(raute + 1) + ", " + satz.Vorname + ", " + vorn, 68};
}

Namensteile NamensteileVon(const StaffelDatensatz& satz, Sprache sprache) {
  // The word brings its own blanks on both sides, so team 2 of class "120" with 'W' reads " Team
  // 2, 120, female" in English. The language therefore also affects how the items sort.
  const std::string mannschaft = Win1252(Texte.Mannschaft.In(sprache));
  return {mannschaft + std::to_string(satz.StaffelNummer) + ", " + satz.Altersklasse + ", " +
              Geschlechtswort(satz.Geschlecht, sprache),
          80};
}

Namenliste::Namenliste(const std::vector<EinzelDatensatz>& saetze, Sprache sprache) : sprache_(sprache) { Baue(saetze); }

Namenliste::Namenliste(const std::vector<StaffelDatensatz>& saetze, Sprache sprache) : sprache_(sprache) { Baue(saetze); }

template <class Satz>
void Namenliste::Baue(const std::vector<Satz>& saetze) {
  // Record 0 never gets an item, whatever its SatzNr. This also keeps lage 0 free for the new-name
  // item.
  for (std::size_t n = 1; n < saetze.size(); ++n)
    if (saetze[n].SatzNr >= 1) eintraege_.push_back(EintragVon(saetze[n], n));
  std::sort(eintraege_.begin(), eintraege_.end(), Vor);
  // Inserted after the sort, so it stays first however its text would compare. Folge relies on
  // this when it starts at begin() + 1.
  eintraege_.insert(eintraege_.begin(), Eintrag{{NeuerNameEintrag(sprache_), 0, 0}, "", 0, "", 0});
}

template <class Satz>
Namenliste::Eintrag Namenliste::EintragVon(const Satz& satz, std::size_t lage) const {
  Namensteile teile = Teile(satz, sprache_);
  // The sort form comes from the untrimmed text: with an empty first name the user sees " Meier,"
  // but the item sorts with the blank after the comma.
  return {{SichtbarerTeil(teile.text), satz.SatzNr, 0}, Sortierform(teile.text), teile.luecke,
          std::to_string(satz.SatzNr), lage};
}

// The order of the whole items in the program's list order (blanks, tab and digits are
// their own sort form), equal ones in file order.
bool Namenliste::Vor(const Eintrag& a, const Eintrag& b) {
  // Yields character i of the whole item without building it. With a form of 10 characters and 68
  // blanks, 0 to 9 are the form, 10 to 77 blanks, 78 the tab, and the number starts at 79.
  const auto zeichen = [](const Eintrag& e, std::size_t i) -> int {
    if (i < e.form.size()) return static_cast<unsigned char>(e.form[i]);
    i -= e.form.size();
    if (i < e.luecke) return ' ';
    if (i == e.luecke) return '\t';
    i -= e.luecke + 1;
    return i < e.nummer.size() ? static_cast<unsigned char>(e.nummer[i]) : -1;  // the end before any character
  };
  // most items differ within their sort forms: compared at once, up to the shorter one
  const std::size_t gemeinsam = std::min(a.form.size(), b.form.size());
  if (const int vergleich = a.form.compare(0, gemeinsam, b.form, 0, gemeinsam); vergleich != 0) return vergleich < 0;
  // Everything before gemeinsam is equal. From here the shorter form runs on into its blanks while
  // the longer one still supplies letters.
  for (std::size_t i = gemeinsam;; ++i) {
    const int x = zeichen(a, i), y = zeichen(b, i);
    // Numbers compare digit by digit as text, so with equal texts record 10 comes before record 9.
    if (x != y) return x < y;
    // Both items ended together and are equal throughout. The file position decides, which also
    // ends the loop.
    if (x < 0) return a.lage < b.lage;
  }
}

int Namenliste::Position(int satzNr) const {
  // Searches the record items only: 0 finds the new-name item at position 0, and the caption's -1
  // is not found.
  for (std::size_t i = 0; i < eintraege_.size(); ++i)
    if (eintraege_[i].sichtbar.SatzNr == satzNr) return static_cast<int>(i);
  return -1;
}

int Namenliste::PositionGemerkt(std::int64_t nummer) const {
  // The caption has Gemerkt 0 as well, so a search for 0 must be kept from matching it.
  for (std::size_t i = 0; i < gemerkte_.size(); ++i)
    if (nummer != 0 && gemerkte_[i].Gemerkt == nummer) return static_cast<int>(eintraege_.size() + i);
  return -1;
}

void Namenliste::SetzeGemerkte(const std::vector<Nameneintrag>& gemerkte, Sprache sprache) {
  gemerkte_.clear();
  if (gemerkte.empty()) return;
  gemerkte_.push_back({UeberschriftGemerkte(sprache), -1, 0});
  gemerkte_.insert(gemerkte_.end(), gemerkte.begin(), gemerkte.end());
}

int Namenliste::EntferneGemerkten(std::int64_t nummer) {
  const int position = PositionGemerkt(nummer);
  // The position counts through the whole list, so the record items are subtracted to get the
  // index in gemerkte_.
  if (position >= 0) gemerkte_.erase(gemerkte_.begin() + (position - static_cast<int>(eintraege_.size())));
  return position;
}

Namenliste::Aenderung Namenliste::Aktualisiere(const EinzelDatensatz& satz, std::size_t lage) { return Folge(satz, lage); }

Namenliste::Aenderung Namenliste::Aktualisiere(const StaffelDatensatz& satz, std::size_t lage) { return Folge(satz, lage); }

template <class Satz>
Namenliste::Aenderung Namenliste::Folge(const Satz& satz, std::size_t lage) {
  Aenderung aenderung;
  // Below 1, either value means there is nothing to show: an old item is removed and no new one
  // goes in.
  const bool lebt = lage >= 1 && satz.SatzNr >= 1;
  Eintrag neu = lebt ? EintragVon(satz, lage) : Eintrag{};
  const auto alt =
      std::find_if(eintraege_.begin() + 1, eintraege_.end(), [&](const Eintrag& e) { return e.lage == lage; });
  if (alt != eintraege_.end()) {
    // An item that would come out identical stays put, and both positions remain -1.
    if (lebt && *alt == neu) return aenderung;
    aenderung.entfernt = static_cast<int>(alt - eintraege_.begin());
    eintraege_.erase(alt);
  }
  if (lebt) {
    // The search runs after the removal, so both numbers can be applied one after the other: an
    // item moving from 2 to just behind the one at 4 reports entfernt 2 and eingefuegt 4.
    const auto stelle = std::upper_bound(eintraege_.begin() + 1, eintraege_.end(), neu, Vor);
    aenderung.eingefuegt = static_cast<int>(stelle - eintraege_.begin());
    eintraege_.insert(stelle, std::move(neu));
  }
  return aenderung;
}
std::string SichtbarerTeil(const std::string& eintrag) {
  std::string teil = eintrag.substr(0, eintrag.find('\t'));
  // For a text of blanks only, find_last_not_of returns npos; adding 1 wraps to 0 and the whole
  // text is erased.
  teil.erase(teil.find_last_not_of(' ') + 1);
  return teil;
}

std::string VornameMitZusatz(const std::string& namenzusatz, const std::string& vorname) {
  // The addition stands in front, so the cut falls on the first name: 20 characters of addition
  // and the "#" leave 4 of the 25, and "Alexandra" becomes "Alex".
  return Gekuerzt(namenzusatz.empty() ? vorname : namenzusatz + "#" + vorname, NamenBreite);
}

std::string GespeicherterVorname(const std::string& namenzusatz, const std::string& vorname) {
  return VornameAus(VornameMitZusatz(namenzusatz, vorname));
}

std::string NamenzusatzAus(const std::string& vornameFeld) {
  const auto raute = vornameFeld.rfind('#');
  // From "a#b#Anna" this returns "ab", and VornameAus returns "Anna".
  return raute == std::string::npos ? "" : Ohne(vornameFeld.substr(0, raute), '#');
}

std::string VornameAus(const std::string& vornameFeld) {
  const auto raute = vornameFeld.rfind('#');
  return raute == std::string::npos ? vornameFeld : vornameFeld.substr(raute + 1);
}

std::string Geschlechtswort(char geschlecht, Sprache sprache) {
  switch (geschlecht) {
    case 'M': return Win1252(Texte.Maennlich.In(sprache));
    case 'W': return Win1252(Texte.Weiblich.In(sprache));
    // The word is the same in all languages and plain ASCII, so it needs neither an entry in Texte
    // nor a conversion.
    case 'X': return "mixed";
    case 'D': return Win1252(Texte.Divers.In(sprache));
    default: return "";
  }
}

}  // namespace entries
