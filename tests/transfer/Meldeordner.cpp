/*
 * Builds the example club with its entries and writes it as record files into a meet folder, from
 * which Geladen reads it back as the transfer does. The constructor fills the scenario, a test
 * changes it as needed, and SchreibeMeldungen then puts it on disk; changes made after that have
 * no effect on the folder. The builders for swimmers and teams convert names from UTF-8 to
 * Windows-1252, as the records expect.
 */
#include "Meldeordner.h"

#include "meet/Meldegeld.h"
#include "basis/Datensatzdatei.h"
#include "basis/Win1252.h"

using namespace basis;
using namespace meet;

Meldeszenario::Meldeszenario() {
  // These texts go into the record unconverted, which works because they are plain ASCII; an
  // umlaut would need Win1252 first.
  verein.Vereinsname = "SV Beispiel 09";
  verein.Verband = "#05";
  verein.Partner = "Erika Muster";
  verein.Strasse = "Hauptstr. 1";
  verein.PLZ = "12345";
  verein.Ort = "Musterstadt";
  verein.Land = "Germany";
  verein.Telefon = "+49 123 456789";
  verein.Fax = "???";
  verein.eMail = "???";
  verein.ID = "1234";
  kampfrichter = {KampfrichterSatz("Muster, Hans", 2, {1, 2})};
  einzel = {SchwimmerSatz("Muster", "Lisa", "123456", "1990", 'W', {{1, " 1:05,30"}})};
  staffel = {StaffelSatz(1, "offen", {{3, " 2:10,00"}})};
}

namespace {
// Slots beyond the given entries keep their default value. The number isn't checked against the
// list's size, so callers pass no more than fit.
entries::Meldungsliste Slots(const std::vector<entries::Meldung>& meldungen) {
  entries::Meldungsliste slots;
  for (std::size_t i = 0; i < meldungen.size(); ++i) slots[i] = meldungen[i];
  return slots;
}

// Record 0 is the template, so real records count from 1: one swimmer makes a file of two records,
// and an empty list still makes one.
template <class Satz>
void SchreibeDatei(const Testordner& ordner, const std::string& name, Satz vorlage, const std::vector<Satz>& saetze) {
  std::vector<Satz> alle{vorlage};
  alle.insert(alle.end(), saetze.begin(), saetze.end());
  LegeSatzdateiAn(ordner.Datei(name), alle);
}
}  // namespace

entries::EinzelDatensatz SchwimmerSatz(const std::string& familienname, const std::string& vorname, const std::string& pass,
                          const std::string& jahrgang, char geschlecht, std::vector<entries::Meldung> meldungen) {
  entries::EinzelDatensatz e;
  // The same for every record, whatever its position; a test that wants a deleted record sets it
  // negative afterwards.
  e.SatzNr = 1;
  e.Familienname = Win1252(familienname);
  e.Vorname = Win1252(vorname);
  e.WkPass = pass;
  e.Jahrgang = jahrgang;
  e.Geschlecht = geschlecht;
  e.Meldungen = Slots(meldungen);
  return e;
}

entries::StaffelDatensatz StaffelSatz(int nummer, const std::string& altersklasse, std::vector<entries::Meldung> meldungen) {
  entries::StaffelDatensatz s;
  s.SatzNr = 1;
  // The field is one byte wide: 0 to 255 arrive unchanged, 256 would become 0.
  s.StaffelNummer = static_cast<std::uint8_t>(nummer);
  s.Altersklasse = Win1252(altersklasse);
  s.Geschlecht = 'X';
  s.Meldungen = Slots(meldungen);
  return s;
}

void SchreibeMeldungen(const Testordner& ordner, const Meldeszenario& s) {
  // Only this one record of the club file is written; the recipient in the same file stays. The
  // other three files are laid out anew, so a second call replaces the earlier entries.
  SchreibeSatz(ordner.Datei("M_Verein.dat"), club::SatzMeldenderVerein, s.verein);
  SchreibeDatei(ordner, "Kari.Dat", officials::KampfrichterFueller(), s.kampfrichter);
  SchreibeDatei(ordner, "EMeldung.Dat", entries::EinzelDatensatz{}, s.einzel);
  SchreibeDatei(ordner, "SMeldung.Dat", entries::StaffelDatensatz{}, s.staffel);
}

void KuerzeMeldegeld(const Testordner& ordner, std::size_t saetze) {
  const std::string pfad = FindeDatei(ordner.Pfad(), "MeldGeld.Dat");
  std::vector<MeldegeldDatensatz> gebuehren = LiesAlleSaetze<MeldegeldDatensatz>(pfad);
  // A number above the present count would append default records instead of cutting. With 3,
  // records 0 to 2 remain and event 3 is the first without a fee.
  gebuehren.resize(saetze);
  LegeSatzdateiAn(pfad, gebuehren);
}

transfer::Meldestand Geladen(const Testordner& ordner, char sprache) {
  return transfer::LadeMeldestand(ordner.Pfad(), sprache);
}

std::string Zeilen(const std::vector<std::string>& zeilen) {
  std::string text;
  for (const auto& z : zeilen) text += Win1252(z) + "\r\n";
  return text;
}
