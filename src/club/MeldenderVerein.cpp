/*
 * Decides whether the club data are complete, how the number field and the federation list follow
 * a selection, and what goes into the club file. The functions work on plain values and keep no
 * state; messages leave through the hinweis function handed in. FehlendeAngaben alone settles
 * whether OK is allowed. VereinsdatensatzAus builds the record without checking it, so the checks
 * must come before SpeichereMeldendenVerein.
 */
#include "club/MeldenderVerein.h"

#include "basis/Datensatzdatei.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "club/Verbaende.h"

using namespace basis;

namespace club {

namespace {

const struct {
  Dreisprachig Telefon{
      "Bitte geben Sie die Rufnummer\nin internationaler Schreibweise an !\n\n"
      "z.B.:    +49 221 1234567\n( +49 für Deutschland, 221 für Köln )",
      "Please enter the phone-number\nin international way of writing !\n\n"
      "i.e.:    +44 171 1234567\n( +44 for UK, 171 for London )",
      "Mettez le numero\nen écriture internationale !\n\n"
      "p.ex.:    +33 1 1234567\n( +33 pour France, 1 pour Paris )"};
  Dreisprachig Andere{"andere", "other", "autre"};
} Texte;

bool Ausgefuellt(const std::string& text) {
  const std::string t = Trimme(text);
  return !t.empty() && t.find('?') == std::string::npos;
}

// "0000" and "9999" are the numbers NummernfeldFuer fixes in a closed field; in an open one they
// are no club's number.
bool GueltigeVereinsnummer(const std::string& id) {
  return id.size() >= VereinsnummerBreite && id.find_first_of(" ?") == std::string::npos && id != "0000" && id != "9999";
}

std::string Feld(const std::string& text) { return Gekuerzt(Trimme(text), Vereinsfeldbreite); }

std::string FeldOderFragezeichen(const std::string& text) {
  const std::string t = Feld(text);
  return t.empty() ? OffenesFeld : t;
}

}  // namespace

std::vector<Vereinsfeld> FehlendeAngaben(const Vereinseingaben& e) {
  // The order of this table is the order of the result, and its first missing entry is where the
  // dialog sends the focus.
  const std::pair<Vereinsfeld, bool> felder[] = {
      {Vereinsfeld::Vereinsname, Ausgefuellt(e.Vereinsname)},
      {Vereinsfeld::Verband, e.Verbandsposition >= 0 && e.Verbandsposition != PositionTrenner},
      {Vereinsfeld::ID, !e.IDAktiv || GueltigeVereinsnummer(e.ID)},
      {Vereinsfeld::Partner, Ausgefuellt(e.Partner)},
      {Vereinsfeld::Strasse, Ausgefuellt(e.Strasse)},
      {Vereinsfeld::PLZ, Ausgefuellt(e.PLZ)},
      {Vereinsfeld::Ort, Ausgefuellt(e.Ort)},
      {Vereinsfeld::Land, Ausgefuellt(e.Land)},
      {Vereinsfeld::Telefon, Ausgefuellt(e.Telefon)},
  };
  std::vector<Vereinsfeld> fehlend;
  for (const auto& [feld, gut] : felder)
    if (!gut) fehlend.push_back(feld);
  return fehlend;
}

bool SchalterOKErlaubt(const Vereinseingaben& e) { return FehlendeAngaben(e).empty(); }

Nummernfeld NummernfeldFuer(int verbandsposition, const Nummernfeld& bisher) {
  if (verbandsposition < 0) return bisher;
  // A fixed number left over from another selection is opened again, while one the user typed,
  // such as "1234", is kept.
  if (verbandsposition < PositionAuswahlmannschaft)
    return {bisher.text == "0000" || bisher.text == "9999" ? OffeneVereinsnummer : bisher.text, true};
  if (verbandsposition == PositionAuswahlmannschaft) return {"9999", false};
  return {"0000", false};
}

bool TelefonInternational(const std::string& nummer, Sprache sprache, const Hinweisfunktion& hinweis) {
  // Blanks in front are forgiven, but an empty number is refused, as it has no first character to
  // match.
  if (Kopie(Trimme(Gekuerzt(nummer, Vereinsfeldbreite)), 1, 1) == "+") return false;
  hinweis({.Text = Win1252(Texte.Telefon.In(sprache)), .Symbol = Hinweissymbol::Fehler, .Sprache = sprache});
  return true;
}

std::string FaxVorgabe(const std::string& fax) { return Trimme(fax).empty() ? OffenesFeld : fax; }

bool FaxAbgelehnt(const std::string& fax, Sprache sprache, const Hinweisfunktion& hinweis) {
  // An empty fax would fail the phone check, so FaxVorgabe has to run before this.
  return fax != OffenesFeld && TelefonInternational(fax, sprache, hinweis);
}

int SetzeFINAKuerzel(std::vector<std::string>& liste, const std::string& code, Sprache sprache) {
  // The parentheses and blanks belong to the search, so the code cannot match letters inside a
  // federation's name.
  const std::string gesucht = "( " + code + " )";
  for (std::size_t i = 0; i < liste.size(); ++i)
    if (liste[i].find(gesucht) != std::string::npos) return static_cast<int>(i);
  // Only one item may be added to the table's list.
  if (liste.size() > Verbandsanzahl) liste.pop_back();
  // The word is appended without conversion to Windows-1252, which works because all three are
  // plain ASCII.
  liste.push_back(Texte.Andere.In(sprache) + std::string("   ") + gesucht);
  return static_cast<int>(liste.size()) - 1;
}

int VerbandspositionFuer(std::vector<std::string>& liste, const std::string& code, Sprache sprache) {
  const int position = PositionAusVerbandscode(code);
  // A "#" code the table does not know is kept like an unlisted nation code, so that
  // storing the club again does not change it.
  return position >= 0 ? position : SetzeFINAKuerzel(liste, code, sprache);
}

VereinsDatensatz VereinsdatensatzAus(const Vereinseingaben& e) {
  VereinsDatensatz s;
  s.Vereinsname = Feld(e.Vereinsname);
  s.Verband = VerbandscodeAusPosition(e.Verbandsposition, e.Verbandseintrag);
  s.Partner = Feld(e.Partner);
  s.Strasse = Feld(e.Strasse);
  s.PLZ = Feld(e.PLZ);
  s.Ort = Feld(e.Ort);
  s.Land = Feld(e.Land);
  s.Telefon = Feld(e.Telefon);
  s.Fax = FeldOderFragezeichen(e.Fax);
  s.eMail = FeldOderFragezeichen(e.eMail);
  // The number is cut but not trimmed, so each digit keeps its place.
  s.ID = Gekuerzt(e.ID, VereinsnummerBreite);
  return s;
}

std::optional<VereinsDatensatz> LiesMeldendenVerein(const std::filesystem::path& pfad) {
  Datensatzdatei datei(pfad, VereinsDatensatz::Groesse);
  std::optional<VereinsDatensatz> satz;
  // Records count from 0, so the file must hold more records than the index; with record 0 alone
  // the result stays empty.
  if (datei.Anzahl() > SatzMeldenderVerein) satz = datei.Lies<VereinsDatensatz>(SatzMeldenderVerein);
  // Closed before returning, since SpeichereMeldendenVerein writes to the same path right
  // afterwards.
  datei.Schliesse();
  return satz;
}

void SpeichereMeldendenVerein(const std::filesystem::path& pfad, VereinsDatensatz satz) {
  const std::optional<VereinsDatensatz> bisher = LiesMeldendenVerein(pfad);
  // The dialog knows nothing of these two bytes, so they are carried over from the file; a new
  // record gets zeros.
  satz.Reserviert = bisher ? bisher->Reserviert : std::array<std::uint8_t, 2>{};
  // Record 1 starts where the record after record 0 begins, so this appends to a file of
  // one record and overwrites otherwise.
  SchreibeSatz(pfad, SatzMeldenderVerein, satz);
}

}  // namespace club
