#pragma once
// The officials dialog without its widgets: the officials of Kari.Dat and the sections of
// the meet, read when the dialog opens, the official open in the edit area, and saving and
// deleting with their questions; the records are read anew after every write, so they stay
// as the file holds them. All texts Windows-1252.

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "basis/Hinweis.h"
#include "basis/Sprache.h"
#include "meet/Meldeordner.h"
#include "officials/Kampfrichter.h"
#include "officials/Kampfrichtergedaechtnis.h"

namespace officials {

class Kampfrichtererfassung {
 public:
  // Reads Kari.Dat and WkTitel.Dat of the meet folder. Questions and messages go through
  // hinweis in the language. Where the club's store is handed in, the names list offers the
  // officials it remembers, and every official saved is remembered.
  static std::unique_ptr<Kampfrichtererfassung> Oeffne(const meet::Meldeordner& ordner, basis::Sprache sprache,
                                                       basis::Hinweisfunktion hinweis,
                                                       std::unique_ptr<Kampfrichtergedaechtnis> gedaechtnis = nullptr);

  // The lines of the sections list (Abschnittszeilen).
  const std::vector<std::string>& Abschnitte() const { return abschnitte_; }
  // The items of the names list: the placeholder, then the officials' names in list order;
  // below them, under a caption, the remembered officials Kari.Dat does not hold.
  std::vector<std::string> Namen() const;
  // The caption's place in Namen(); 0 where there is none.
  std::size_t Ueberschrift() const;

  // Opens the official an item of the names list stands for (the placeholder or an unknown
  // name: a new one; a remembered one: a new one with his name and licence group, no
  // section chosen) and gives what the edit area shows of it.
  Kampfrichterangaben Lade(const std::string& eintrag);
  // The record of the official open; 0 for a new one.
  std::size_t Position() const { return position_; }
  // Asks whether the changed official is to be saved, checks it and writes it; false only
  // when saving was wanted but refused (see AngabenSpeichern).
  bool Speichere(const Kampfrichterangaben& angaben);
  // Asks, then removes the official open; a new one is open afterwards.
  void Loesche();

 private:
  Kampfrichtererfassung(const meet::Meldeordner& ordner, basis::Sprache sprache, basis::Hinweisfunktion hinweis,
                        std::unique_ptr<Kampfrichtergedaechtnis> gedaechtnis);
  std::vector<GemerkterKampfrichter> Weitere() const;  // the remembered ones Kari.Dat does not hold

  const std::filesystem::path pfad_;  // Kari.Dat
  const basis::Sprache sprache_;
  const basis::Hinweisfunktion hinweis_;
  const std::vector<std::string> abschnitte_;
  std::vector<KampfrichterDatensatz> saetze_;  // record 0 included
  std::size_t position_ = 0;
  std::unique_ptr<Kampfrichtergedaechtnis> gedaechtnis_;
  std::vector<GemerkterKampfrichter> gemerkte_;  // as the store gave them at the opening
};

}  // namespace officials
