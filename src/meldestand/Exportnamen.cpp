/*
 * Builds the names of the files in a meet folder's Export and recognises them again. One base
 * name, made from date, venue and club, yields the names of the entry file and the archive; its
 * part after the separator goes into the RTF names. The tests for old files mirror the way such
 * names are built, so the clean-up can pick its files by name alone.
 */
#include "meldestand/Exportnamen.h"

#include <algorithm>
#include <stdexcept>

#include "basis/Datei.h"
#include "basis/Pfade.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "meet/Dateinamen.h"

using namespace basis;

namespace meldestand {

namespace {

// Holds only characters that Umschrieben and Erlaubt leave alone, so Vereinsteil finds it again in
// the finished name.
const std::string Trennung = "-Me-";

bool Erlaubt(char c) {
  return c == '-' || c == '.' || c == '_' || (c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

// A name DruckdateiName gives: "Meldebogen_" or "Meldeliste_", a number, ".pdf".
bool IstDruckdatei(const std::string& name) {
  for (const std::string dokument : {MeldebogenDruck, MeldelisteDruck}) {
    const std::string vorn = dokument + "_";
    if (!name.starts_with(vorn) || !name.ends_with(".pdf")) continue;
    // The length cannot go below zero: the prefix ends in "_" and the suffix starts with ".", so
    // the two never overlap. "Meldebogen_12.pdf" gives 17 - 11 - 4 = 2 characters.
    const std::string nummer = name.substr(vorn.size(), name.size() - vorn.size() - 4);
    if (!nummer.empty() && std::all_of(nummer.begin(), nummer.end(), [](char c) { return c >= '0' && c <= '9'; }))
      return true;
  }
  return false;
}

std::string Dreistellig(int nummer) {
  std::string text = std::to_string(nummer);
  return text.size() < 3 ? std::string(3 - text.size(), '0') + text : text;
}

}  // namespace

std::string Umschrieben(const std::string& text) {
  static const std::string umlaute = Win1252("ÄÖÜäöüß");
  static const char* const ersatz[] = {"Ae", "Oe", "Ue", "ae", "oe", "ue", "ss"};
  std::string ergebnis;
  for (char c : text) {
    if (c == ' ') continue;
    // The text must be Windows-1252, where an umlaut is a single char. The position found is also
    // the index into ersatz, so both lists must keep the same order.
    const std::size_t u = umlaute.find(c);
    ergebnis += u == std::string::npos ? std::string(1, c) : ersatz[u];
  }
  return ergebnis;
}

std::string Basisname(const std::string& datum, const std::string& ort, const std::string& vereinsname) {
  const std::string roh = Kopie(datum, 9, 2) + Kopie(datum, 4, 2) + Kopie(datum, 1, 2) + "-" + Trimme(ort) +
                          Trennung + Trimme(vereinsname);
  // Cut twice because spelling out can lengthen the text again: 150 characters with ten umlauts
  // and no blank become 160.
  std::string name = Gekuerzt(Umschrieben(Gekuerzt(roh, BasisnameLaenge)), BasisnameLaenge);
  for (char& c : name)
    if (!Erlaubt(c)) c = '_';
  return name;
}

std::string Vereinsteil(const std::string& basisname) {
  // A venue so long that the cut removed the separator leaves nothing to find; the whole base name
  // is returned then.
  const std::size_t pos = basisname.find(Trennung);
  return pos == std::string::npos ? basisname : basisname.substr(pos + Trennung.size());
}

std::string Basisname(const Meldestand& stand) {
  const auto& wettkaempfe = stand.Wettkaempfe.Saetze();
  if (wettkaempfe.empty()) throw std::logic_error("a loaded meet without the record 0 of its events");
  return Basisname(wettkaempfe.back().Datum, stand.Veranstaltung.Veranstaltungsort, stand.Verein.Vereinsname);
}

std::filesystem::path Exportordner(const std::filesystem::path& ordner) {
  return FindeDatei(ordner, meet::Dateiname::Export);
}
std::filesystem::path Exportpfad(const std::filesystem::path& ordner, const std::string& name) {
  return FindeDatei(Exportordner(ordner), name);
}

std::string MeldebogenName(const std::string& vereinsteil) { return "Meldebogen_-_" + vereinsteil + ".rtf"; }
std::string ListenName(const std::string& vereinsteil, int nummer) {
  return "Liste_der_Meldungen_-_" + vereinsteil + "(" + Dreistellig(nummer) + ").rtf";
}
std::string MeldedateiName(const std::string& basisname) { return basisname + ".DSV"; }
std::string ArchivName(const std::string& basisname) { return basisname + ".Zip"; }
std::string DruckdateiName(const std::string& dokument, int kopie) {
  return dokument + "_" + std::to_string(kopie) + ".pdf";
}

bool IstMeldelistenname(std::string_view name) {
  // The size test comes first because back() needs a character. "x-Me.DSV7" matches once its 7 is
  // taken off; the name from MeldedateiName ends without a digit and does not.
  return name.size() > 1 && (name.back() == '7' || name.back() == '8') &&
         name.substr(0, name.size() - 1).ends_with(Meldelistenendung);
}

void LoescheFruehereLoseDateien(const std::filesystem::path& ordner) {
  const std::filesystem::path exportordner = Exportordner(ordner);
  for (const std::string& name : NormaleDateien(exportordner))
    if (IstDruckdatei(name) || IstMeldelistenname(name)) Loesche(exportordner / PfadAusUtf8(name));
}

bool TransferUnfertig(const std::filesystem::path& ordner) {
  const std::filesystem::path exportordner = Exportordner(ordner);
  return OrdnerExistiert(exportordner) && Belegt(FindeDatei(exportordner, UnfertigVermerk));
}

}  // namespace meldestand
