#include "entries/Namenliste.h"

#include <algorithm>

#include "basis/Sortierfolge.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "meet/Anwendung.h"

using namespace basis;

namespace entries {

namespace {

std::string Ohne(std::string text, char zeichen) {
  text.erase(std::remove(text.begin(), text.end(), zeichen), text.end());
  return text;
}

// Both kinds through one name.
Namensteile Teile(const EinzelDatensatz& satz, char) { return NamensteileVon(satz); }
Namensteile Teile(const StaffelDatensatz& satz, char sprache) { return NamensteileVon(satz, sprache); }

}  // namespace

std::string NeuerNameEintrag(char sprache) {
  return NachSprache<std::string>(sprache, " ### neuer Name ###", " ### new name ###", " ### nom nouveau ###");
}

Namensteile NamensteileVon(const EinzelDatensatz& satz) {
  const auto raute = satz.Familienname.rfind('#');
  if (raute == std::string::npos) return {" " + satz.Familienname + ", " + satz.Vorname, 68};
  const std::string vorn = Trimme(Ohne(satz.Familienname.substr(0, raute), '#'));
  return {" " + satz.Familienname.substr(raute + 1) + ", " + satz.Vorname + ", " + vorn, 68};
}

Namensteile NamensteileVon(const StaffelDatensatz& satz, char sprache) {
  const std::string mannschaft = NachSprache<std::string>(sprache, " Mannschaft ", " Team ", Win1252(" Équipe "));
  return {mannschaft + std::to_string(satz.StaffelNummer) + ", " + satz.Altersklasse + ", " +
              Geschlechtswort(satz.Geschlecht, sprache),
          80};
}

Namenliste::Namenliste(const std::vector<EinzelDatensatz>& saetze, char sprache) : sprache_(sprache) { Baue(saetze); }

Namenliste::Namenliste(const std::vector<StaffelDatensatz>& saetze, char sprache) : sprache_(sprache) { Baue(saetze); }

template <class Satz>
void Namenliste::Baue(const std::vector<Satz>& saetze) {
  for (std::size_t n = 1; n < saetze.size(); ++n)
    if (saetze[n].SatzNr >= 1) eintraege_.push_back(EintragVon(saetze[n], n));
  std::sort(eintraege_.begin(), eintraege_.end(), Vor);
  eintraege_.insert(eintraege_.begin(), Eintrag{{NeuerNameEintrag(sprache_), 0}, "", 0, "", 0});
}

template <class Satz>
Namenliste::Eintrag Namenliste::EintragVon(const Satz& satz, std::size_t lage) const {
  Namensteile teile = Teile(satz, sprache_);
  return {{SichtbarerTeil(teile.text), satz.SatzNr}, Sortierform(teile.text), teile.luecke,
          std::to_string(satz.SatzNr), lage};
}

// The order of the whole items in the program's list order (blanks, tab and digits are
// their own sort form), equal ones in file order.
bool Namenliste::Vor(const Eintrag& a, const Eintrag& b) {
  const auto zeichen = [](const Eintrag& e, std::size_t i) -> int {
    if (i < e.form.size()) return static_cast<unsigned char>(e.form[i]);
    i -= e.form.size();
    if (i < e.luecke) return ' ';
    if (i == e.luecke) return '\t';
    i -= e.luecke + 1;
    return i < e.nummer.size() ? static_cast<unsigned char>(e.nummer[i]) : -1;  // the end before any character
  };
  for (std::size_t i = 0;; ++i) {
    const int x = zeichen(a, i), y = zeichen(b, i);
    if (x != y) return x < y;
    if (x < 0) return a.lage < b.lage;
  }
}

int Namenliste::Position(int satzNr) const {
  for (std::size_t i = 0; i < eintraege_.size(); ++i)
    if (eintraege_[i].sichtbar.SatzNr == satzNr) return static_cast<int>(i);
  return -1;
}

Namenliste::Aenderung Namenliste::Aktualisiere(const EinzelDatensatz& satz, std::size_t lage) { return Folge(satz, lage); }

Namenliste::Aenderung Namenliste::Aktualisiere(const StaffelDatensatz& satz, std::size_t lage) { return Folge(satz, lage); }

template <class Satz>
Namenliste::Aenderung Namenliste::Folge(const Satz& satz, std::size_t lage) {
  Aenderung aenderung;
  const bool lebt = lage >= 1 && satz.SatzNr >= 1;
  Eintrag neu = lebt ? EintragVon(satz, lage) : Eintrag{};
  const auto alt =
      std::find_if(eintraege_.begin() + 1, eintraege_.end(), [&](const Eintrag& e) { return e.lage == lage; });
  if (alt != eintraege_.end()) {
    if (lebt && *alt == neu) return aenderung;
    aenderung.entfernt = static_cast<int>(alt - eintraege_.begin());
    eintraege_.erase(alt);
  }
  if (lebt) {
    const auto stelle = std::upper_bound(eintraege_.begin() + 1, eintraege_.end(), neu, Vor);
    aenderung.eingefuegt = static_cast<int>(stelle - eintraege_.begin());
    eintraege_.insert(stelle, std::move(neu));
  }
  return aenderung;
}
std::string SichtbarerTeil(const std::string& eintrag) {
  std::string teil = eintrag.substr(0, eintrag.find('\t'));
  teil.erase(teil.find_last_not_of(' ') + 1);
  return teil;
}

std::string VornameMitZusatz(const std::string& namenzusatz, const std::string& vorname) {
  return Gekuerzt(namenzusatz.empty() ? vorname : namenzusatz + "#" + vorname, NamenBreite);
}

std::string GespeicherterVorname(const std::string& namenzusatz, const std::string& vorname) {
  return VornameAus(VornameMitZusatz(namenzusatz, vorname));
}

std::string NamenzusatzAus(const std::string& vornameFeld) {
  const auto raute = vornameFeld.rfind('#');
  return raute == std::string::npos ? "" : Ohne(vornameFeld.substr(0, raute), '#');
}

std::string VornameAus(const std::string& vornameFeld) {
  const auto raute = vornameFeld.rfind('#');
  return raute == std::string::npos ? vornameFeld : vornameFeld.substr(raute + 1);
}

std::string Geschlechtswort(char geschlecht, char sprache) {
  switch (geschlecht) {
    case 'M': return NachSprache<std::string>(sprache, Win1252("männlich"), "male", "masculin");
    case 'W': return NachSprache<std::string>(sprache, "weiblich", "female", Win1252("féminin"));
    case 'X': return "mixed";
    case 'D': return NachSprache<std::string>(sprache, "divers", "diverse", "divers");
    default: return "";
  }
}

}  // namespace entries
