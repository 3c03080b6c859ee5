#include "entries/Namenliste.h"

#include <algorithm>

#include "entries/Sortierung.h"
#include "shell/Anwendung.h"
#include "shell/Datensatzdatei.h"
#include "shell/Texte.h"
#include "shell/Win1252.h"

namespace {

std::string Ohne(std::string text, char zeichen) {
  text.erase(std::remove(text.begin(), text.end(), zeichen), text.end());
  return text;
}

std::string MitNummer(const std::string& sichtbar, int satzNr) { return sichtbar + "\t" + std::to_string(satzNr); }

// The live records' items sorted as the sorted list control does, the new-name item first.
template <class Satz, class Bilde>
std::vector<std::string> Namenliste(const std::string& pfad, char sprache, const Bilde& bilde) {
  struct Eintrag {
    std::string form, text;
  };
  std::vector<Eintrag> eintraege;
  const std::vector<Satz> saetze = LiesAlleSaetze<Satz>(pfad);
  for (std::size_t n = 1; n < saetze.size(); ++n) {
    if (saetze[n].SatzNr < 1) continue;
    std::string text = bilde(saetze[n]);
    eintraege.push_back({Sortierform(text), std::move(text)});
  }
  std::stable_sort(eintraege.begin(), eintraege.end(),
                   [](const Eintrag& a, const Eintrag& b) { return FormVor(a.form, b.form); });
  std::vector<std::string> liste{NeuerNameEintrag(sprache)};
  for (Eintrag& e : eintraege) liste.push_back(std::move(e.text));
  return liste;
}

}  // namespace

std::string NeuerNameEintrag(char sprache) {
  return NachSprache<std::string>(sprache, " ### neuer Name ###", " ### new name ###", " ### nom nouveau ###");
}

std::string Namenseintrag(const EinzelDatensatz& satz) {
  const std::string luecke(68, ' ');
  const auto raute = satz.Familienname.rfind('#');
  if (raute == std::string::npos)
    return MitNummer(Gekuerzt(" " + satz.Familienname + ", " + satz.Vorname + luecke, 121), satz.SatzNr);
  const std::string vorn = Trimme(Ohne(satz.Familienname.substr(0, raute), '#'));
  return MitNummer(" " + satz.Familienname.substr(raute + 1) + ", " + satz.Vorname + ", " + vorn + luecke,
                   satz.SatzNr);
}

std::string Namenseintrag(const StaffelDatensatz& satz, char sprache) {
  const std::string mannschaft = NachSprache<std::string>(sprache, " Mannschaft ", " Team ", Win1252(" Équipe "));
  return Gekuerzt(MitNummer(mannschaft + std::to_string(satz.StaffelNummer) + ", " + satz.Altersklasse + ", " +
                                Geschlechtswort(satz.Geschlecht, sprache) + std::string(80, ' '),
                            satz.SatzNr),
                  255);
}

std::vector<std::string> EinzelNamenliste(const std::string& pfad, char sprache) {
  return Namenliste<EinzelDatensatz>(pfad, sprache, [](const EinzelDatensatz& s) { return Namenseintrag(s); });
}

std::vector<std::string> StaffelNamenliste(const std::string& pfad, char sprache) {
  return Namenliste<StaffelDatensatz>(pfad, sprache,
                                      [&](const StaffelDatensatz& s) { return Namenseintrag(s, sprache); });
}

int SatzNrAusEintrag(const std::string& eintrag) {
  const auto tab = eintrag.rfind('\t');
  long nummer = 0;
  if (tab == std::string::npos || !AlsGanzzahl(eintrag.substr(tab + 1), nummer)) return 0;
  return static_cast<int>(nummer);
}

std::string SichtbarerTeil(const std::string& eintrag) {
  std::string teil = eintrag.substr(0, eintrag.find('\t'));
  teil.erase(teil.find_last_not_of(' ') + 1);
  return teil;
}

std::string VornameMitZusatz(const std::string& namenzusatz, const std::string& vorname) {
  return Gekuerzt(namenzusatz.empty() ? vorname : namenzusatz + "#" + vorname, 25);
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
    default: return "";
  }
}
