#pragma once
// The entry dialog's name list and the name addition kept in Vorname.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "basis/Sprache.h"
#include "entries/Meldedatensaetze.h"

namespace entries {

// " ### neuer Name ###" and its English and French forms; always the first item.
std::string NeuerNameEintrag(basis::Sprache sprache);

// The item of a live record is its text, blanks that move the rest out of sight, a tab and
// the SatzNr; its parts: the text and the number of blanks. (Fields within their widths
// never make an item reach the 121 or 255 characters it would be cut to.)
struct Namensteile {
  std::string text;
  std::size_t luecke;
};
Namensteile NamensteileVon(const EinzelDatensatz& satz);
Namensteile NamensteileVon(const StaffelDatensatz& satz, basis::Sprache sprache);

// One item of the name list: the text the user sees and the record it stands for.
struct Nameneintrag {
  std::string Text;  // " Meier, Anna"
  int SatzNr = 0;    // 0: the new-name item; -1 for the items below that stand for no record
  std::int64_t Gemerkt = 0;  // a swimmer remembered from earlier meets (the store's number); 0 none
  friend bool operator==(const Nameneintrag&, const Nameneintrag&) = default;
  bool Ueberschrift() const { return SatzNr < 0 && Gemerkt == 0; }
};

// The caption above the swimmers remembered from earlier meets.
std::string UeberschriftGemerkte(basis::Sprache sprache);

// The name list: the new-name item, then one item per live record (SatzNr 1 or more,
// from position 1) in the order of the sorted list control, which sorts the whole items
// (blanks, tab and number included) in the program's list order, equal
// ones in file order. A saved or deleted record moves only its own item. Below them, where
// the club's store remembers others, a caption and those swimmers in the store's order.
class Namenliste {
 public:
  Namenliste(const std::vector<EinzelDatensatz>& saetze, basis::Sprache sprache);
  Namenliste(const std::vector<StaffelDatensatz>& saetze, basis::Sprache sprache);

  std::size_t Anzahl() const { return eintraege_.size() + gemerkte_.size(); }
  const Nameneintrag& operator[](std::size_t position) const {
    return position < eintraege_.size() ? eintraege_[position].sichtbar : gemerkte_[position - eintraege_.size()];
  }
  // The position of the first item of the record number; -1 when there is none.
  int Position(int satzNr) const;
  // The position of the remembered swimmer's item; -1 when there is none.
  int PositionGemerkt(std::int64_t nummer) const;

  // The remembered swimmers below the records, under their caption (none: neither).
  void SetzeGemerkte(const std::vector<Nameneintrag>& gemerkte, basis::Sprache sprache);
  // Where the item of one record went: the position it was removed from and the one it
  // was put in at (counted after the removal); -1 for none.
  struct Aenderung {
    int entfernt = -1, eingefuegt = -1;
  };
  // Follows the record now at position lage of the file (saved or deleted).
  Aenderung Aktualisiere(const EinzelDatensatz& satz, std::size_t lage);
  Aenderung Aktualisiere(const StaffelDatensatz& satz, std::size_t lage);
  // Removes the remembered swimmer's item; its position, -1 where it had none.
  int EntferneGemerkten(std::int64_t nummer);

 private:
  // The whole item is form, luecke blanks, a tab, nummer: kept in its parts, so that
  // the blanks are never spelled out.
  struct Eintrag {
    Nameneintrag sichtbar;
    std::string form;  // Sortierform of the text before the blanks
    std::size_t luecke;
    std::string nummer;
    std::size_t lage;  // position in the file
    friend bool operator==(const Eintrag&, const Eintrag&) = default;
  };
  template <class Satz>
  void Baue(const std::vector<Satz>& saetze);
  template <class Satz>
  Aenderung Folge(const Satz& satz, std::size_t lage);
  template <class Satz>
  Eintrag EintragVon(const Satz& satz, std::size_t lage) const;
  static bool Vor(const Eintrag& a, const Eintrag& b);

  basis::Sprache sprache_;
  std::vector<Eintrag> eintraege_;
  std::vector<Nameneintrag> gemerkte_;  // the caption first
};

// The part of an item the user sees (before the tab, without the blanks behind it).
std::string SichtbarerTeil(const std::string& eintrag);

// The Vorname field with a name addition: addition + "#" + first name, cut to 25.
std::string VornameMitZusatz(const std::string& namenzusatz, const std::string& vorname);
// The first name as that field keeps it beside the addition: cut where both together
// pass the 25 characters.
std::string GespeicherterVorname(const std::string& namenzusatz, const std::string& vorname);
// The addition: the characters before the last "#", without any "#".
std::string NamenzusatzAus(const std::string& vornameFeld);
// The first name: the characters after the last "#" (the whole field without one).
std::string VornameAus(const std::string& vornameFeld);

// The sex word of a record's Geschlecht ('M', 'W', 'X', 'D') in the language; "" for others.
std::string Geschlechtswort(char geschlecht, basis::Sprache sprache);

}  // namespace entries
