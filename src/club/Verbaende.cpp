/*
 * Converts between the forms a club's federation takes: a position in the dialog's list, the
 * stored code and the text shown to the user. The index in the state federation table doubles as
 * list position, so PositionAusVerbandscode undoes VerbandscodeAusPosition for positions 0 to 18.
 * Nations have no such way back here: their code is cut out of the item text that BaueListe
 * composed, which ties these two functions to one layout.
 */
#include "club/Verbaende.h"

#include <array>
#include <string_view>

#include "basis/Texte.h"
#include "basis/Win1252.h"

using namespace basis;

namespace club {

namespace {

// The index of an entry in Landesverbaende is its list position, so reordering the table moves the
// items away from the Position constants in the header. The stored code depends on Nummer alone.
struct Landesverband {
  std::string_view Name;  // UTF-8
  int Nummer;             // federation number; the stored code is "#" + (Nummer - 1)
};

// In list order; the numbers are not (Nordrhein-Westfalen carries 17).
constexpr std::array<Landesverband, 19> Landesverbaende{{
    {"DSV - Baden", 1},
    {"DSV - Bayern", 2},
    {"DSV - Berlin", 3},
    {"DSV - Brandenburg", 4},
    {"DSV - Bremen", 5},
    {"DSV - Hamburg", 6},
    {"DSV - Hessen", 7},
    {"DSV - Mecklenburg/Vorpommern", 8},
    {"DSV - Niedersachsen", 9},
    {"DSV - Nordrhein-Westfalen", 17},
    {"DSV - Rheinland", 10},
    {"DSV - Saarland", 11},
    {"DSV - Sachsen", 12},
    {"DSV - Sachsen-Anhalt", 13},
    {"DSV - Schleswig-Holstein", 14},
    {"DSV - Südwest", 15},
    {"DSV - Thüringen", 16},
    {"DSV - Württemberg", 18},
    {"Auswahlmannschaft DSV, LGrp. etc.", 99},
}};

constexpr std::string_view Trenner = "------------------------------";

// Code needs exactly three letters, since VerbandscodeAusPosition reads three characters back from
// the item. The size of Nationen is fixed: a 50th entry does not compile, but a forgotten one does
// and leaves an empty entry at the end.
struct Nation {
  std::string_view Name;  // UTF-8
  std::string_view Code;
};
using Nationen = std::array<Nation, 49>;

constexpr Nationen NationenD{{
    {"Albanien", "ALB"}, {"Andorra", "AND"}, {"Armenien", "ARM"}, {"Azerbaijan", "AZE"},
    {"Belgien", "BEL"}, {"Bosnien-Herzegovina", "BIH"}, {"Bulgarien", "BUL"}, {"Dänemark", "DEN"},
    {"Estland", "EST"}, {"Färoer", "FAR"}, {"Finnland", "FIN"}, {"Frankreich", "FRA"},
    {"Georgien", "GEO"}, {"Gibraltar", "GIB"}, {"Griechenland", "GRE"}, {"Groß-Britannien", "GBR"},
    {"Irland", "IRL"}, {"Island", "ISL"}, {"Israel", "ISR"}, {"Italien", "ITA"},
    {"Kroatien", "CRO"}, {"Lettland", "LAT"}, {"Liechtenstein", "LIE"}, {"Litauen", "LTU"},
    {"Luxemburg", "LUX"}, {"Macedonien", "MKD"}, {"Malta", "MLT"}, {"Moldavien", "MDA"},
    {"Monaco", "MON"}, {"Niederlande", "NED"}, {"Norwegen", "NOR"}, {"Österreich", "AUT"},
    {"Polen", "POL"}, {"Portugal", "POR"}, {"Rumänien", "ROM"}, {"Russland", "RUS"},
    {"San Marino", "SMR"}, {"Schweden", "SWE"}, {"Schweiz", "SUI"}, {"Slovenien", "SLO"},
    {"Slowakei", "SVK"}, {"Spanien", "ESP"}, {"Tschechien", "CZE"}, {"Türkei", "TUR"},
    {"Ukraine", "UKR"}, {"Ungarn", "HUN"}, {"Weißrussland", "BLR"}, {"Yugoslavien", "YUG"},
    {"Zypern", "CYP"},
}};

// The same 49 codes as NationenD, but ordered by the English names, so a nation's position changes
// with the language: AUT is list position 51 in German and 23 in English and French. A selection
// survives a language change by its code, not by its position.
constexpr Nationen NationenE{{
    {"Albania", "ALB"}, {"Andorra", "AND"}, {"Armenia", "ARM"}, {"Austria", "AUT"},
    {"Azerbaijan", "AZE"}, {"Belgium", "BEL"}, {"Belarus", "BLR"}, {"Bosnia-Herzegovina", "BIH"},
    {"Bulgaria", "BUL"}, {"Croatia", "CRO"}, {"Cyprus", "CYP"}, {"Czech Republic", "CZE"},
    {"Denmark", "DEN"}, {"Estonia", "EST"}, {"Faroes", "FAR"}, {"Finland", "FIN"},
    {"France", "FRA"}, {"Georgia", "GEO"}, {"Great Britain", "GBR"}, {"Gibraltar", "GIB"},
    {"Greece", "GRE"}, {"Hungary", "HUN"}, {"Ireland", "IRL"}, {"Iceland", "ISL"},
    {"Israel", "ISR"}, {"Italy", "ITA"}, {"Latvia", "LAT"}, {"Liechtenstein", "LIE"},
    {"Lithuania", "LTU"}, {"Luxembourg", "LUX"}, {"Macedonia", "MKD"}, {"Malta", "MLT"},
    {"Moldova", "MDA"}, {"Monaco", "MON"}, {"Netherlands", "NED"}, {"Norway", "NOR"},
    {"Poland", "POL"}, {"Portugal", "POR"}, {"Romania", "ROM"}, {"Russia", "RUS"},
    {"San Marino", "SMR"}, {"Slovakia", "SVK"}, {"Slovenia", "SLO"}, {"Spain", "ESP"},
    {"Sweden", "SWE"}, {"Switzerland", "SUI"}, {"Turkey", "TUR"}, {"Ukraine", "UKR"},
    {"Yugoslavia", "YUG"},
}};

constexpr Nationen NationenF{{
    {"Albanie", "ALB"}, {"Andorre", "AND"}, {"Armenie", "ARM"}, {"Autriche", "AUT"},
    {"Azerbaidjan", "AZE"}, {"Belgique", "BEL"}, {"Bielorussie", "BLR"}, {"Bosnie-Herzegovie", "BIH"},
    {"Bulgarie", "BUL"}, {"Chypre", "CYP"}, {"Croatie", "CRO"}, {"Danemark", "DEN"},
    {"Espagne", "ESP"}, {"Estonie", "EST"}, {"Faroe", "FAR"}, {"Finlande", "FIN"},
    {"France", "FRA"}, {"Georgie", "GEO"}, {"Gibraltar", "GIB"}, {"Grande-Bretagne", "GBR"},
    {"Grece", "GRE"}, {"Hollande", "NED"}, {"Hongrie", "HUN"}, {"Irlande", "IRL"},
    {"Islande", "ISL"}, {"Israel", "ISR"}, {"Italie", "ITA"}, {"Lettonie", "LAT"},
    {"Liechtenstein", "LIE"}, {"Lituanie", "LTU"}, {"Luxembourg", "LUX"}, {"Macedonie", "MKD"},
    {"Malte", "MLT"}, {"Moldavie", "MDA"}, {"Monaco", "MON"}, {"Norvege", "NOR"},
    {"Pologne", "POL"}, {"Portugal", "POR"}, {"Roumanie", "ROM"}, {"Russie", "RUS"},
    {"San Marin", "SMR"}, {"Slovenie", "SLO"}, {"Slovaquie", "SVK"}, {"Suede", "SWE"},
    {"Suisse", "SUI"}, {"Tcheque", "CZE"}, {"Turquie", "TUR"}, {"Ukraine", "UKR"},
    {"Yougoslavie", "YUG"},
}};

// The fixed width matters because codes are read back as characters 2 and 3: 9 gives "09", 98
// stays "98". Callers pass 0 to 99.
std::string Zweistellig(int zahl) { return (zahl < 10 ? "0" : "") + std::to_string(zahl); }

// The order of the pushes is what the position constants count on: state federations at 0 to 18,
// the separator at 19, nations from 20.
std::vector<std::string> BaueListe(const Nationen& nationen) {
  std::vector<std::string> liste;
  liste.reserve(ErsteNation + nationen.size());
  for (const Landesverband& v : Landesverbaende) liste.push_back(Win1252(v.Name));
  liste.emplace_back(Trenner);
  for (const Nation& n : nationen) {
    // The Latvian item has always had one blank less.
    const std::string_view abstand = n.Code == "LAT" ? "  " : "   ";
    liste.push_back(Win1252(n.Name) + std::string(abstand) + "( " + std::string(n.Code) + " )");
  }
  return liste;
}

}  // namespace

// All three lists are built on the first call and kept. Returning by value gives the caller a list
// of its own, which it can extend without touching these.
std::vector<std::string> Verbandsliste(Sprache sprache) {
  static const std::vector<std::string> d = BaueListe(NationenD);
  static const std::vector<std::string> e = BaueListe(NationenE);
  static const std::vector<std::string> f = BaueListe(NationenF);
  return NachSprache(sprache, d, e, f);
}

std::string VerbandscodeAusPosition(int position, const std::string& eintrag) {
  // Position 9 carries number 17 and gives "#16"; position 10 carries number 10 and gives "#09".
  if (position >= 0 && position <= PositionAuswahlmannschaft)
    return "#" + Zweistellig(Landesverbaende[static_cast<std::size_t>(position)].Nummer - 1);
  // Catches the separator and also negative positions, such as the -1 of a combo box without a
  // selection.
  if (position < ErsteNation) return "";
  const std::size_t klammer = eintrag.find('(');
  // find counts from 0 and Kopie from 1, so + 3 skips the bracket and the blank: in "Malta   ( MLT
  // )" the bracket has index 8 and the code starts at character 11. Searching for the bracket
  // keeps this independent of the blanks before it.
  return klammer == std::string::npos ? "" : Kopie(eintrag, klammer + 3, 3);
}

int PositionAusVerbandscode(const std::string& code) {
  long k = 0;
  if (Kopie(code, 1, 1) != "#" || !AlsGanzzahl(Kopie(code, 2, 2), k)) return -1;
  // A search, because index and number do not run in step: "#16" is found at position 9, "#17" at
  // 17, and "#18" matches nothing.
  for (std::size_t i = 0; i < Landesverbaende.size(); ++i)
    if (Landesverbaende[i].Nummer - 1 == k) return static_cast<int>(i);
  return -1;
}

std::string VerbandText(const std::string& code) {
  if (Kopie(code, 1, 1) != "#") return "FINA-Code:  \"" + code + "\"";
  const int position = PositionAusVerbandscode(code);
  // Only the club dialog writes the code, and only from the table; anything else is
  // shown as it stands rather than guessed at.
  if (position < 0) return code;
  const Landesverband& v = Landesverbaende[static_cast<std::size_t>(position)];
  return Win1252(v.Name) + " [" + Zweistellig(v.Nummer) + "]";
}

std::optional<Zugehoerigkeit> ZugehoerigkeitAus(const std::string& verband) {
  if (verband.empty() || verband[0] != '#') return Zugehoerigkeit{false, 0, verband};
  long index = 0;
  const std::string ziffern = Kopie(verband, 2, 2);
  // The club dialog stores "#" and two digits; anything else is a damaged club file.
  if (ziffern.empty() || !AlsGanzzahl(ziffern, index)) return std::nullopt;
  // Adds back the one taken off for storing, so "#16" becomes federation 17. The number is not
  // looked up in the table here.
  return Zugehoerigkeit{true, index + 1, "GER"};
}

}  // namespace club
