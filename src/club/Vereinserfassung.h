#pragma once
// The club dialog without its widgets: the entering club as M_Verein.dat holds it, read
// when the dialog opens, the federation list in the language (with the item of a nation
// code it does not list), the phone checks with their messages, and saving. All texts
// Windows-1252.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "basis/Hinweis.h"
#include "basis/Sprache.h"
#include "club/MeldenderVerein.h"
#include "club/Vereinsgedaechtnis.h"
#include "meet/Meldeordner.h"

namespace club {

class Vereinserfassung {
 public:
  // Reads record 1 of the meet folder's club file. Messages go through hinweis in the
  // language. Where the club's store is handed in, a folder without a club yet offers the
  // clubs it remembers, and the club saved is remembered.
  static std::unique_ptr<Vereinserfassung> Oeffne(const meet::Meldeordner& ordner, basis::Sprache sprache,
                                                  basis::Hinweisfunktion hinweis,
                                                  std::unique_ptr<Vereinsgedaechtnis> gedaechtnis = nullptr);

  // The entering club as the opening read it; nothing before the first save.
  const std::optional<VereinsDatensatz>& Gespeichert() const { return gespeichert_; }
  // The remembered clubs offered in place of a club the folder does not hold yet; none
  // once it holds one.
  const std::vector<VereinsDatensatz>& Gemerkte() const { return gemerkte_; }
  // The items of the federation list, in the order of the dialog.
  const std::vector<std::string>& Verbandsliste() const { return verbandsliste_; }
  // The list in another language; an item added for a nation code goes with it.
  void SetzeSprache(basis::Sprache sprache);
  // The position of a stored code, or of a nation code typed in the prompt; a nation code
  // the list does not hold gets its item at the end (in place of one added before).
  int Verbandsposition(const std::string& code);
  int WaehleFINAKuerzel(const std::string& code);

  // The checks of a number left or confirmed; true when refused, which was said.
  bool TelefonAbgelehnt(const std::string& nummer) const;
  bool FaxAbgelehnt(const std::string& fax) const;

  // Writes the club as record 1 of the club file.
  void Speichere(const Vereinseingaben& eingaben);

 private:
  Vereinserfassung(const meet::Meldeordner& ordner, basis::Sprache sprache, basis::Hinweisfunktion hinweis,
                   std::unique_ptr<Vereinsgedaechtnis> gedaechtnis);

  const std::filesystem::path pfad_;  // M_Verein.dat
  basis::Sprache sprache_;
  const basis::Hinweisfunktion hinweis_;
  std::optional<VereinsDatensatz> gespeichert_;
  std::vector<std::string> verbandsliste_;
  std::unique_ptr<Vereinsgedaechtnis> gedaechtnis_;
  std::vector<VereinsDatensatz> gemerkte_;
};

}  // namespace club
