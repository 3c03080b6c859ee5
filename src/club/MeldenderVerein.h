#pragma once
// The rules of the club dialog that need no window: when OK may be pressed, the phone
// check, the item for a nation code, and storing the club as record 1 of M_Verein.dat.
// All texts Windows-1252.

#include <array>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "basis/Hinweis.h"
#include "club/Verein.h"

namespace club {


// The contents of the club dialog's controls.
struct Vereinseingaben {
  std::string Vereinsname, Partner, Strasse, PLZ, Ort, Land, Telefon, Fax, eMail;
  std::string ID;          // as the club number field reads; an unfilled place is a blank
  bool IDAktiv = true;
  int Verbandsposition = -1;  // -1: nothing selected
  std::string Verbandseintrag;  // the selected item's text
};

// The required controls, in the order of the dialog.
enum class Vereinsfeld { Vereinsname, Verband, ID, Partner, Strasse, PLZ, Ort, Land, Telefon };
inline constexpr std::array<Vereinsfeld, 9> Pflichtfelder{
    Vereinsfeld::Vereinsname, Vereinsfeld::Verband, Vereinsfeld::ID,  Vereinsfeld::Partner, Vereinsfeld::Strasse,
    Vereinsfeld::PLZ,         Vereinsfeld::Ort,     Vereinsfeld::Land, Vereinsfeld::Telefon};

// The required controls whose contents still keep OK disabled, in the order of the dialog.
std::vector<Vereinsfeld> FehlendeAngaben(const Vereinseingaben& e);

// Whether the data may be stored (the OK button's state): nothing is missing.
bool SchalterOKErlaubt(const Vereinseingaben& e);

// The club number field for a federation position: a state federation opens it (a
// "0000" or "9999" there becomes "????"), the selection team fixes "9999", the separator,
// the nations and an added item fix "0000". Nothing selected leaves it as it is.
struct Nummernfeld {
  std::string text;
  bool offen;
};
Nummernfeld NummernfeldFuer(int verbandsposition, const Nummernfeld& bisher);

// The phone check: the number (its first 40 characters, trimmed) must begin with "+".
// A refused number is reported through hinweis; true when refused.
bool TelefonInternational(const std::string& nummer, basis::Sprache sprache, const basis::Hinweisfunktion& hinweis);

// The fax after leaving its field: empty becomes "???".
std::string FaxVorgabe(const std::string& fax);
// The fax check: "???" stands for no fax; anything else must pass the phone check.
bool FaxAbgelehnt(const std::string& fax, basis::Sprache sprache, const basis::Hinweisfunktion& hinweis);

// Selects the item holding "( code )" in the federation list, or puts the item for an
// unlisted code at its end (replacing one added before). Returns the item's position.
int SetzeFINAKuerzel(std::vector<std::string>& liste, const std::string& code, basis::Sprache sprache);

// The list position for a stored code (a nation code may add its item, as above).
int VerbandspositionFuer(std::vector<std::string>& liste, const std::string& code, basis::Sprache sprache);

// Record 1 from the dialog's contents: texts trimmed and cut to 40, empty fax and e-mail
// as "???", the federation code from the selected item, the club number as it stands.
VereinsDatensatz VereinsdatensatzAus(const Vereinseingaben& e);

// Record 1 when the club file holds one.
std::optional<VereinsDatensatz> LiesMeldendenVerein(const std::filesystem::path& pfad);

// Writes record 1: appended when the file holds only record 0, otherwise in place,
// keeping the two reserved bytes the file holds there.
void SpeichereMeldendenVerein(const std::filesystem::path& pfad, VereinsDatensatz satz);

}  // namespace club
