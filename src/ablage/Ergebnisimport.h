#pragma once
// Result lists into the club's store, and the store's best times as a list.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "ablage/Ablage.h"
#include "basis/Sprache.h"

namespace ablage {

// The club of the number (a German club's), or, where the store does not know it yet, as
// the first of the lists that holds it names it; nullopt where none does. Throws as the
// lists' reading does.
std::optional<std::int64_t> VereinMitKennzahl(Ablage& ablage, const std::string& kennzahl,
                                              const std::vector<std::filesystem::path>& listen, basis::Sprache sprache);

struct GeleseneListe {
  std::string Quelle;  // the file's name, UTF-8
  dsv7::Ergebnisliste Liste;
};
// Every list read, before anything is stored: a list that cannot be read throws.
std::vector<GeleseneListe> LiesErgebnislisten(const std::vector<std::filesystem::path>& listen, basis::Sprache sprache);

struct Listenimport {
  Importbericht Bericht;              // over every list
  std::vector<std::string> Hinweise;  // what the reading read over, each list's after its name (UTF-8)
};
// Takes each list in a transaction of its own.
Listenimport ImportiereListen(Ablage& ablage, std::int64_t verein, const std::vector<GeleseneListe>& listen);

// "412 Ergebnisse von 37 Schwimmern, 5 Schwimmer neu" in the language (UTF-8), with what was
// there already or fits two swimmers, and a list that holds no result of the club.
std::string Berichtstext(const Importbericht& bericht, basis::Sprache sprache);

// One best time of the club: per swimmer, whole-stroke distance (F R B S L) and course.
struct Bestzeitzeile {
  Schwimmer Wer;
  Ergebnis Zeit;
};
// Sorted by surname, first name, distance, stroke (F R B S L), course; only the course
// given where one is.
std::vector<Bestzeitzeile> Bestzeiten(Ablage& ablage, std::int64_t verein, const std::string& bahn = "");

}  // namespace ablage
