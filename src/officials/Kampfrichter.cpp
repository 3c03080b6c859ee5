#include "officials/Kampfrichter.h"

#include <algorithm>
#include <limits>

#include "basis/Datensatzdatei.h"
#include "basis/Sortierfolge.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "meet/Wettkampf.h"

using namespace basis;

namespace officials {

namespace {

// Text() turns these into Windows-1252 on use. The tab in Am splits a section line into two
// columns; without it the list's tab stop has nothing to align.
const struct {
  Dreisprachig Abschnitt{"Abschnitt ", "section ", "section "};
  Dreisprachig Am{"\tam   ", "\tat   ", "\tle   "};
  Dreisprachig Von{" von ", " of ", " sur "};
  Dreisprachig Ausgewaehlt{"Abschnitt(en) ausgewählt", "section(s) selected", "section(s) choisi(s)"};
  Dreisprachig NeuerEintrag{" ### neuer Name ###", " ### new name ###", " ### nom nouveau ###"};
  Dreisprachig NeuerName{"neuer Name", "new name", "nom nouveau"};
  Dreisprachig Geaendert{"Datensatz wurde geändert.\n\nDatensatz speichern ?", "Data has been changed.\n\nSave data ?",
                         "Les dates ont été changées.\n\nEntreposer les dates ?"};
  Dreisprachig OhneAbschnitt{"Speichern nicht möglich !\n\n( Es muss mindestens 1 Abschnitt ausgewählt sein. )",
                             "Saving not possible !\n\n(At least 1 section must be selected. )",
                             "Pas possible de valider !\n\n( Une partie au minimum doit être terminée. )"};
  Dreisprachig FalscherName{"Speichern nicht möglich !\n\n( falscher Name )", "Saving not possible !\n\n( wrong name )",
                            "Pas possible de valider !\n\n( Nom incorrect )"};
  Dreisprachig Loeschen{"Soll dieser Kampfrichter gelöscht werden ?", "Should this official be deleted ?",
                        "Faut-il enlever cet arbitre ?"};
} Texte;

constexpr std::size_t MaxTabwerte = 50;
// Einsaetze has 256 bytes and byte 0 belongs to no line, which leaves flags 1 to 255.
constexpr std::size_t MaxAbschnitte = 255;

std::string Text(Sprache sprache, const Dreisprachig& text) { return Win1252(text.In(sprache)); }

// Yes or No to the question, in the language.
bool Bejaht(const Hinweisfunktion& hinweis, Sprache sprache, const Dreisprachig& frage) {
  // Any result other than Yes counts as No, so a question closed in some other way neither saves
  // nor deletes.
  return hinweis({.Text = Text(sprache, frage),
                  .Schalter = {SchalterartJa, SchalterartNein},
                  .Symbol = Hinweissymbol::Frage,
                  .Sprache = sprache}) == ErgebnisJa;
}

void Fehler(const Hinweisfunktion& hinweis, Sprache sprache, const Dreisprachig& fehler) {
  hinweis({.Text = Text(sprache, fehler), .Symbol = Hinweissymbol::Fehler, .Sprache = sprache});
}

}  // namespace

KampfrichterDatensatz KampfrichterFueller() {
  KampfrichterDatensatz s;
  s.Name = std::string(KampfrichterDatensatz::NameBreite, ' ');
  return s;
}

// Keeps the highest section number so far and takes an event only when its number is higher:
// sections 1, 1, 2, 1, 3 give the first, third and fifth event. The result holds pointers to the
// list's records, so the list must outlive it.
std::vector<const meet::WettkampfDatensatz*> Abschnittsanfaenge(const meet::Wettkampfliste& wettkaempfe) {
  std::vector<const meet::WettkampfDatensatz*> anfaenge;
  int letzter = 0;
  for (std::size_t n = 1; n < wettkaempfe.Anzahl(); ++n) {
    const meet::WettkampfDatensatz& wk = *wettkaempfe.Wettkampf(static_cast<long>(n));
    if (wk.Abschnitt <= letzter) continue;
    letzter = wk.Abschnitt;
    anfaenge.push_back(&wk);
  }
  return anfaenge;
}

std::vector<std::string> Abschnittszeilen(const meet::Wettkampfliste& wettkaempfe, Sprache sprache) {
  const std::string vorsatz = Text(sprache, Texte.Abschnitt);
  const std::string tag = Text(sprache, Texte.Am);
  std::vector<std::string> zeilen;
  for (const meet::WettkampfDatensatz* wk : Abschnittsanfaenge(wettkaempfe))
    zeilen.push_back(vorsatz + std::to_string(wk->Abschnitt) + tag + wk->Datum);
  return zeilen;
}

// Widens the stop with the scale while the factor x shrinks slightly. For 96/96, x is 1.425, the
// product 92.625 and the result 93; for 120/96, x is 1.40625, the product about 114.26 and the
// result 115. nenner must not be 0.
int AbschnittsTabstopp(int zaehler, int nenner) {
  const double x = 1.5 - 0.00078125 * zaehler;
  return static_cast<int>(x * 65 * zaehler / nenner) + 1;
}

// Cuts one part off the front per round. An empty text gives an empty list, not nullopt, and a
// comma at the very end adds no value: "70," gives just 70. Parts after the 50th are not looked
// at, so a bad one there does not refuse the text.
std::optional<std::vector<int>> LiesTabwerte(std::string_view text) {
  std::vector<int> werte;
  while (!text.empty() && werte.size() < MaxTabwerte) {
    const std::size_t komma = text.find(',');
    long wert = 0;
    if (!AlsGanzzahl(text.substr(0, komma), wert) || wert < std::numeric_limits<int>::min() ||
        wert > std::numeric_limits<int>::max()) return std::nullopt;
    werte.push_back(static_cast<int>(wert));
    text = komma == std::string_view::npos ? std::string_view() : text.substr(komma + 1);
  }
  return werte;
}

std::string ZahlEinsaetzeText(std::size_t ausgewaehlt, std::size_t alle, Sprache sprache) {
  return std::to_string(ausgewaehlt) + Text(sprache, Texte.Von) + std::to_string(alle) + "\n" +
         Text(sprache, Texte.Ausgewaehlt);
}

std::string NeuerEintrag(Sprache sprache) { return Text(sprache, Texte.NeuerEintrag); }

std::string NeuerName(Sprache sprache) { return Text(sprache, Texte.NeuerName); }

// Compares with all three languages, because a placeholder put into the field in one language must
// still be refused as a name after a switch to another.
bool IstNeuerName(const std::string& name) {
  for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch, Sprache::Franzoesisch})
    if (name == NeuerName(sprache)) return true;
  return false;
}

bool IstNeuerEintrag(std::string_view text) {
  for (Sprache sprache : {Sprache::Deutsch, Sprache::Englisch, Sprache::Franzoesisch})
    if (text == NeuerEintrag(sprache)) return true;
  return false;
}

KampfrichterDatensatz AlsDatensatz(const Kampfrichterangaben& angaben) {
  KampfrichterDatensatz s;
  s.Name = Gekuerzt(Trimme(angaben.Name), KampfrichterDatensatz::NameBreite);
  s.Gruppe = static_cast<std::uint8_t>(angaben.Gruppe);
  const std::size_t zeilen = std::min(angaben.Einsaetze.size(), MaxAbschnitte);
  for (std::size_t i = 1; i <= zeilen; ++i) s.Einsaetze[i] = angaben.Einsaetze[i - 1] ? 1 : 0;
  return s;
}

std::vector<KampfrichterDatensatz> LiesKampfrichter(const std::filesystem::path& pfad) {
  return LiesAlleSaetze<KampfrichterDatensatz>(pfad);
}

std::vector<std::string> KampfrichterNamen(const std::vector<KampfrichterDatensatz>& saetze) {
  std::vector<std::string> namen;
  for (std::size_t n = 1; n < saetze.size(); ++n) namen.push_back(saetze[n].Name);
  std::stable_sort(namen.begin(), namen.end(), ListenVergleich());  // equal names stay in file order
  return namen;
}

// 0 can mean "not found" because the filler is left out of the search. Of several officials with
// the same name the one saved first is found.
std::size_t SucheKampfrichter(const std::vector<KampfrichterDatensatz>& saetze, std::string_view name) {
  for (std::size_t n = 1; n < saetze.size(); ++n)
    if (saetze[n].Name == name) return n;
  return 0;
}

// The question comes before the checks, so a No returns true even for an incomplete entry, with
// file and position untouched. The caller can't tell from true alone whether anything was written.
bool AngabenSpeichern(const std::filesystem::path& pfad, std::size_t& position, const Kampfrichterangaben& angaben,
                      Sprache sprache, const Hinweisfunktion& hinweis) {
  if (!Bejaht(hinweis, sprache, Texte.Geaendert)) return true;

  const KampfrichterDatensatz satz = AlsDatensatz(angaben);
  // Checked on the finished record, so a choice made solely on lines beyond 255 counts as none.
  // When the name is wrong too, just this message appears.
  if (std::none_of(satz.Einsaetze.begin(), satz.Einsaetze.end(), [](std::uint8_t f) { return f != 0; })) {
    Fehler(hinweis, sprache, Texte.OhneAbschnitt);
    return false;
  }
  // "Compares below a single blank" catches the empty name and names led by control characters.
  if (IstNeuerName(satz.Name) || satz.Name < " ") {
    Fehler(hinweis, sprache, Texte.FalscherName);
    return false;
  }

  if (position == 0) {
    // An emptied file gets its filler back, so that no official lands on record 0.
    if (SatzAnzahl<KampfrichterDatensatz>(pfad) == 0) SchreibeSatz(pfad, 0, KampfrichterFueller());
    // Records count from 0, so their number is the first free place: a filler and three officials
    // make 4 records, and the new one becomes record 4.
    position = SatzAnzahl<KampfrichterDatensatz>(pfad);
  }
  SchreibeSatz(pfad, position, satz);
  return true;
}

bool LoescheKampfrichter(const std::filesystem::path& pfad, std::size_t position, Sprache sprache,
                         const Hinweisfunktion& hinweis) {
  if (!Bejaht(hinweis, sprache, Texte.Loeschen)) return false;

  const Satzdateiinhalt quelle(pfad, KampfrichterDatensatz::Groesse);
  // The kept records are copied as raw bytes, not read into fields and written back, so they stay
  // exactly as they were. Without record 2, the former record 3 becomes record 2; positions found
  // earlier must be looked up again.
  std::string bleiben;
  for (std::size_t n = 0; n < quelle.Anzahl(); ++n)
    if (n != position) bleiben.append(quelle.Roh(n));
  SchreibeSatzdateiRoh(pfad, KampfrichterDatensatz::Groesse, bleiben);
  return true;
}

}  // namespace officials
