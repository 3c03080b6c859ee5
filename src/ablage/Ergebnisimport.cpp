/*
 * Brings result lists into the store and reads best times back out of it. VereinMitKennzahl
 * settles the club, LiesErgebnislisten reads the files, ImportiereListen stores what was read, and
 * Berichtstext words the summed report. Reading and storing are separate steps, so an unreadable
 * file stops the run before any result is stored. Bestzeiten needs no import before it: it works
 * on what the store holds and leaves the choosing to WaehleBestzeit.
 */
#include "ablage/Ergebnisimport.h"

#include <algorithm>
#include <set>

#include "ablage/Bestzeit.h"
#include "basis/Pfade.h"
#include "basis/Sortierfolge.h"
#include "basis/Win1252.h"
#include "dsv7/Werte.h"

using basis::Dreisprachig;

namespace ablage {

namespace {

const struct {
  Dreisprachig Ergebnisse{"%1 Ergebnisse von %2 Schwimmern, %3 Schwimmer neu",
                          "%1 results of %2 swimmers, %3 swimmers new", "%1 résultats de %2 nageurs, %3 nageurs nouveaux"};
  Dreisprachig Vorhanden{"; %1 schon gespeichert", "; %1 stored already", " ; %1 déjà enregistrés"};
  Dreisprachig Unzuordenbar{"; %1 passen zu zwei Schwimmern gleich und sind übergangen",
                            "; %1 fit two swimmers alike and are passed over",
                            " ; %1 correspondent à deux nageurs et sont ignorés"};
  Dreisprachig KeinVerein{"; die Listen enthalten keine Ergebnisse des Vereins",
                          "; the lists hold no results of the club", " ; les listes ne contiennent aucun résultat du club"};
} Texte;

// Each value replaces the first occurrence of its placeholder, counted from 1: with {412, 37} the
// 412 goes to %1 and the 37 to %2. Keep to nine values, since %1 also matches the start of %10.
std::string Mit(std::string text, const std::vector<int>& werte) {
  for (std::size_t i = 0; i < werte.size(); ++i) {
    const std::string platz = "%" + std::to_string(i + 1);
    if (const std::size_t stelle = text.find(platz); stelle != std::string::npos)
      text.replace(stelle, platz.size(), std::to_string(werte[i]));
  }
  return text;
}

// Both filter and sort rank: a letter's position orders the best times, from F at 0 to L at 4, and
// results with a letter not in it are left out.
constexpr std::string_view Lagen = "FRBSL";

}  // namespace

std::optional<std::int64_t> VereinMitKennzahl(Ablage& ablage, const std::string& kennzahl,
                                              const std::vector<std::filesystem::path>& listen, basis::Sprache sprache) {
  // A club the store knows is answered without opening a list.
  if (const std::optional<Verein> bekannt = ablage.SucheVerein(kennzahl)) return bekannt->Nummer;
  if (!dsv7::NurZiffern(kennzahl)) return std::nullopt;
  for (const std::filesystem::path& pfad : listen)
    for (const dsv7::Ergebnisverein& v : dsv7::LiesErgebnisdatei(pfad, sprache).Vereine) {
      if (v.Nummer != dsv7::Ziffernwert(kennzahl) || v.Nummer == 0) continue;
      Verein neu;
      neu.Kennzahl = kennzahl;
      neu.Name = v.Name;
      // The stored code is one less than the Landesverband, in two digits: 1 gives #00, 10 gives
      // #09, 11 gives #10, 18 gives #17 and 99 gives #98. Any other value falls back to the
      // nation.
      neu.Verband = (v.Landesverband >= 1 && v.Landesverband <= 18) || v.Landesverband == 99
                        ? std::string(v.Landesverband < 11 ? "#0" : "#") + std::to_string(v.Landesverband - 1)
                        : v.Nation;
      return ablage.MerkeVerein(neu);
    }
  return std::nullopt;
}

std::vector<GeleseneListe> LiesErgebnislisten(const std::vector<std::filesystem::path>& listen, basis::Sprache sprache) {
  std::vector<GeleseneListe> gelesen;
  for (const std::filesystem::path& pfad : listen)
    gelesen.push_back({basis::PfadAlsUtf8(pfad.filename()), dsv7::LiesErgebnisdatei(pfad, sprache)});
  return gelesen;
}

Listenimport ImportiereListen(Ablage& ablage, std::int64_t verein, const std::vector<GeleseneListe>& listen) {
  Listenimport import;
  // Counts add up, but swimmers are merged: lists with swimmers {1, 2} and {2, 3} report three. If
  // a later list throws, the earlier ones stay stored.
  for (const GeleseneListe& l : listen) {
    const Importbericht b = ablage.Importiere(verein, l.Liste, l.Quelle);
    import.Bericht.Ergebnisse += b.Ergebnisse;
    import.Bericht.Schwimmer.insert(b.Schwimmer.begin(), b.Schwimmer.end());
    import.Bericht.NeueSchwimmer += b.NeueSchwimmer;
    import.Bericht.Vorhanden += b.Vorhanden;
    import.Bericht.Unzuordenbar += b.Unzuordenbar;
    import.Bericht.VereinGefunden = import.Bericht.VereinGefunden || b.VereinGefunden;
    for (const std::string& hinweis : l.Liste.Hinweise.Texte()) import.Hinweise.push_back(l.Quelle + ": " + hinweis);
  }
  return import;
}

std::string Berichtstext(const Importbericht& b, basis::Sprache sprache) {
  std::string text = Mit(Texte.Ergebnisse.In(sprache), {b.Ergebnisse, static_cast<int>(b.Schwimmer.size()), b.NeueSchwimmer});
  if (b.Vorhanden > 0) text += Mit(Texte.Vorhanden.In(sprache), {b.Vorhanden});
  if (b.Unzuordenbar > 0) text += Mit(Texte.Unzuordenbar.In(sprache), {b.Unzuordenbar});
  if (!b.VereinGefunden) text += Texte.KeinVerein.In(sprache);
  return text + ".";
}

std::vector<Bestzeitzeile> Bestzeiten(Ablage& ablage, std::int64_t verein, const std::string& bahn) {
  std::vector<Bestzeitzeile> zeilen;
  for (const Schwimmer& s : ablage.SchwimmerDes(verein)) {
    const std::vector<Ergebnis> ergebnisse = ablage.ErgebnisseDes(s.Nummer);
    // A set, so that three results of the same distance, stroke and course still give one line.
    std::set<std::tuple<int, char, std::string>> arten;
    for (const Ergebnis& e : ergebnisse)
      if (e.Ausuebung == "GL" && Lagen.find(e.Technik) != std::string_view::npos && (bahn.empty() || e.Bahn == bahn))
        arten.insert({e.Strecke, e.Technik, e.Bahn});
    for (const auto& [strecke, technik, auf] : arten) {
      // Here a result counts by its course alone. Zaehlt is filled in every case, because the
      // combination was taken from a result that passes these same conditions; hence the unchecked
      // dereference below.
      const Bestzeitwahl wahl = WaehleBestzeit(ergebnisse, {strecke, technik, "GL"},
                                               [&diese = auf](const Ergebnis& e) { return e.Bahn == diese; });
      zeilen.push_back({s, *wahl.Zaehlt});
    }
  }
  // Year and number follow the names so that the lines of two namesakes do not mix.
  const auto schluessel = [](const Bestzeitzeile& z) {
    return std::tuple(basis::Sortierform(basis::Win1252(z.Wer.Familienname)), basis::Sortierform(basis::Win1252(z.Wer.Vorname)),
                      z.Wer.Jahrgang, z.Wer.Nummer, z.Zeit.Strecke, Lagen.find(z.Zeit.Technik), z.Zeit.Bahn);
  };
  std::stable_sort(zeilen.begin(), zeilen.end(), [&](const Bestzeitzeile& a, const Bestzeitzeile& b) {
    return schluessel(a) < schluessel(b);
  });
  return zeilen;
}

}  // namespace ablage
