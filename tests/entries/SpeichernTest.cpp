/*
 * Edits a working copy of a record, saves or deletes it, and compares the outcome: the result
 * returned, the bytes of the file and the list in memory. Each test first writes the file from raw
 * record bytes and then reads the list from it, because the two must start out equal for the later
 * comparison to mean anything. Where a save asks questions, a scripted dialog gives prepared
 * answers in order and notes each question, so an extra, lacking or swapped question fails the
 * test.
 */
#include <gtest/gtest.h>

#include "Hinweisskript.h"
#include "Satzbytes.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Texte.h"
#include "entries/Speichern.h"

using namespace basis;
using namespace entries;

namespace {

// Short markers instead of real sentences: what the script notes in gefragt then tells directly
// which of the three questions came up.
const Speicherfragen fragen{"geaendert", "gleich", "voll"};

// Cuts record n out of the raw content, at 306 bytes a record: n = 2 takes bytes 612 to 917. The
// content must reach to the end of that record, as nothing here checks it.
EinzelDatensatz Lies(const std::string& inhalt, std::size_t n) {
  return Entpacke<EinzelDatensatz>(Bytefolge(inhalt.begin() + 306 * n, inhalt.begin() + 306 * (n + 1)));
}

// The records in memory as the file holds them (the bytes behind the texts aside).
template <class Satz>
std::string Felder(const std::vector<Satz>& saetze) {
  // Packing both sides again gives the unused bytes the same filling, so noise in the file cannot
  // make equal fields look different.
  std::string bytes;
  for (const Satz& s : saetze) {
    const Bytefolge b = Verpacke(s);
    bytes.append(b.begin(), b.end());
  }
  return bytes;
}
template <class Satz>
bool ImGleichschritt(const std::vector<Satz>& bestand, const std::string& pfad) {
  // Reads the file anew instead of trusting the list, so a save that changes only one of the two
  // is noticed.
  return Felder(bestand) == Felder(LiesAlleSaetze<Satz>(pfad));
}

const std::string anna =
    SchwimmerBytes({.Familienname = "Meier", .Vorname = "Anna", .WkPass = "P1", .Meldungen = {{1, " 1:05,30"}}});
const std::string bob =
    SchwimmerBytes({.SatzNr = 2, .Familienname = "Kurz", .Vorname = "Bob", .Jahrgang = "1988", .Geschlecht = 'M'});
const std::string geloescht = SchwimmerBytes(GeloeschterSchwimmer);

// One row of the decision table: the file before, the edit made to the copy, the answers to give,
// and what must come of it.
struct Fall {
  const char* name;
  std::string datei;
  std::size_t satz;                                  // record to edit; 0 = a new one from the template
  void (*aendere)(EinzelDatensatz&);
  // Used up from the front, one for each question, so their order must match gefragt.
  std::deque<Hinweisergebnis> antworten;
  int ergebnis;
  std::vector<std::string> gefragt;
  int geschriebenAn;                                 // position written, -1 none
};

void Nichts(EinzelDatensatz&) {}
void NeueZeit(EinzelDatensatz& s) { s.Meldungen[0].Meldezeit = " 1:04,00"; }
// Differs from the stored record only in outer blanks, which must not count as a change: the row
// using it expects no question and an untouched file.
void NurBlanks(EinzelDatensatz& s) { s.Familienname = "  Meier "; s.WkPass = " P1"; }
void Neu(EinzelDatensatz& s) {
  s.Familienname = "Neu";
  s.Vorname = "Nina";
  s.Jahrgang = "2001";
  s.Geschlecht = 'W';
}
void WieAnna(EinzelDatensatz& s) {
  s.Familienname = "Meier";
  s.Vorname = "Anna";
  s.Jahrgang = "1990";
  s.Geschlecht = 'W';
}
// The addition in front of the "#" is part of the first name, so this swimmer is not a namesake of
// Anna.
void AnnaMitZusatz(EinzelDatensatz& s) { WieAnna(s); s.Vorname = "von#Anna"; }

// A file whose records take every record number: the template and 32767 swimmers.
std::string VolleDatei(const std::string& vorlage, const std::string& letzter) {
  std::string datei = vorlage;
  // Fills positions 1 to 32766, and the last record takes 32767. Each of these records carries
  // SatzNr 2, so a free place cannot be judged by the stored number alone.
  for (std::size_t n = 1; n < HoechsteSatznummer; ++n) datei += bob;
  return datei + letzter;
}

TEST(Speichern, EntscheidungenBeimVerlassen) {
  const std::string vorlage = EinzelVorlageBytes();
  const std::vector<Fall> faelle = {
      {"unveraendert", vorlage + anna + bob, 1, Nichts, {}, ErgebnisJa, {}, -1},
      {"nur Blanks", vorlage + anna + bob, 1, NurBlanks, {}, ErgebnisJa, {}, -1},
      {"Nein verwirft", vorlage + anna + bob, 1, NeueZeit, {ErgebnisNein}, ErgebnisNein, {"geaendert"}, -1},
      {"Abbruch bleibt", vorlage + anna + bob, 1, NeueZeit, {ErgebnisAbbruch}, ErgebnisAbbruch, {"geaendert"}, -1},
      {"Ja schreibt an Ort", vorlage + anna + bob, 1, NeueZeit, {ErgebnisJa}, ErgebnisJa, {"geaendert"}, 1},
      {"neu angehaengt", vorlage + anna + bob, 0, Neu, {ErgebnisJa}, ErgebnisJa, {"geaendert"}, 3},
      {"neu in die Luecke", vorlage + anna + geloescht + bob + bob, 0, Neu, {ErgebnisJa}, ErgebnisJa, {"geaendert"}, 2},
      {"gleicher Name, Nein", vorlage + anna + bob, 0, WieAnna, {ErgebnisJa, ErgebnisNein}, ErgebnisNein,
       {"geaendert", "gleich"}, -1},
      {"gleicher Name, Ja", vorlage + anna + bob, 0, WieAnna, {ErgebnisJa, ErgebnisJa}, ErgebnisJa,
       {"geaendert", "gleich"}, 3},
      {"Zusatz macht den Namen verschieden", vorlage + anna, 0, AnnaMitZusatz, {ErgebnisJa}, ErgebnisJa,
       {"geaendert"}, 2},
      {"nicht mit sich selbst verglichen", vorlage + anna + bob, 1, NeueZeit, {ErgebnisJa}, ErgebnisJa,
       {"geaendert"}, 1},
      {"keine Nummer mehr frei", VolleDatei(vorlage, anna), 0, Neu, {ErgebnisJa, ErgebnisOK}, ErgebnisAbbruch,
       {"geaendert", "voll"}, -1},
      {"die letzte Nummer frei", VolleDatei(vorlage, geloescht), 0, Neu, {ErgebnisJa}, ErgebnisJa, {"geaendert"},
       static_cast<int>(HoechsteSatznummer)},
  };
  for (const Fall& f : faelle) {
    Testordner ordner(KleineVeranstaltung());
    const std::string pfad = ordner.Datei("EMeldung.Dat");
    ErsetzeDatei(pfad, f.datei);
    std::vector<EinzelDatensatz> bestand = LiesAlleSaetze<EinzelDatensatz>(pfad);
    // Satz 0 takes the template as the working copy, which is how a new entry begins; a higher one
    // takes the record stored there.
    EinzelDatensatz arbeit = Lies(f.datei, f.satz);
    f.aendere(arbeit);
    Hinweisskript skript{f.antworten};
    EXPECT_EQ(DatensatzSpeichernEinzel(pfad, arbeit, bestand, fragen, skript.Funktion()), f.ergebnis) << f.name;
    EXPECT_EQ(skript.gefragt, f.gefragt) << f.name;
    EXPECT_TRUE(ImGleichschritt(bestand, pfad)) << f.name;
    const std::string danach = Inhalt(pfad);
    // Without a write the file must stay the same byte for byte, and there is no saved record to
    // look at.
    if (f.geschriebenAn < 0) {
      EXPECT_EQ(danach, f.datei) << f.name;
      continue;
    }
    // The save also puts the position into the caller's copy, so that a new entry knows its record
    // from then on.
    EXPECT_EQ(arbeit.SatzNr, f.geschriebenAn) << f.name;
    const EinzelDatensatz gespeichert = Lies(danach, static_cast<std::size_t>(f.geschriebenAn));
    EXPECT_EQ(gespeichert.SatzNr, f.geschriebenAn) << f.name;
    EXPECT_EQ(gespeichert.Familienname, Trimme(arbeit.Familienname)) << f.name;
    EXPECT_EQ(gespeichert.Meldungen, arbeit.Meldungen) << f.name;
    // The file grows only when the record goes behind its end. Three records are 918 bytes; a new
    // one at position 3 makes 306 * 4 = 1224. Filling the gap at position 2 of five records leaves
    // 1530.
    EXPECT_EQ(danach.size(), std::max<std::size_t>(f.datei.size(), 306u * (f.geschriebenAn + 1))) << f.name;
  }
}

TEST(Speichern, StaffelGleicheMannschaftIstGleicherName) {
  Testordner ordner(KleineVeranstaltung());
  const std::string pfad = ordner.Datei("SMeldung.Dat");
  const std::string datei = StaffelVorlageBytes() + StaffelBytes({.Meldungen = {{3, " 2:00,00"}}});
  ErsetzeDatei(pfad, datei);
  std::vector<StaffelDatensatz> bestand = LiesAlleSaetze<StaffelDatensatz>(pfad);
  // A new team whose age class differs from the stored one by blanks only. It still counts as the
  // same team, so the second question comes and its No leaves the file as it was.
  StaffelDatensatz team = StaffelVorlage(false);
  team.Altersklasse = " offen ";
  team.Geschlecht = 'X';
  Hinweisskript skript{{ErgebnisJa, ErgebnisNein}};
  EXPECT_EQ(DatensatzSpeichernStaffel(pfad, team, bestand, fragen, skript.Funktion()), ErgebnisNein);
  EXPECT_EQ(skript.gefragt, (std::vector<std::string>{"geaendert", "gleich"}));
  EXPECT_EQ(Inhalt(pfad), datei);

  // Another team number is enough to make it a different team: only the first question remains,
  // and the record goes behind the one stored.
  team.StaffelNummer = 2;
  skript = Hinweisskript{{ErgebnisJa}};
  EXPECT_EQ(DatensatzSpeichernStaffel(pfad, team, bestand, fragen, skript.Funktion()), ErgebnisJa);
  EXPECT_EQ(team.SatzNr, 2);
  EXPECT_TRUE(ImGleichschritt(bestand, pfad));
  EXPECT_EQ(LiesSatz<StaffelDatensatz>(pfad, 2).Altersklasse, "offen");
}

TEST(Speichern, LoeschenSchreibtDieVorlageMitMinusEins) {
  Testordner ordner(KleineVeranstaltung());
  const std::string pfad = ordner.Datei("EMeldung.Dat");
  ErsetzeDatei(pfad, EinzelVorlageBytes() + anna + bob);
  std::vector<EinzelDatensatz> bestand = LiesAlleSaetze<EinzelDatensatz>(pfad);
  // The deleted record keeps its place, so bob stays at position 2 and no other record changes its
  // number.
  const EinzelDatensatz arbeit = LoescheEinzelmeldung(pfad, 1, bestand);
  EXPECT_EQ(arbeit.SatzNr, -1);
  EXPECT_EQ(Inhalt(pfad), EinzelVorlageBytes() + geloescht + bob);
  // An entry never saved is deleted at position 0; record 0 then reads as the template.
  LoescheEinzelmeldung(pfad, 0, bestand);
  // Position 0 is written like any other, so the template itself now carries -1, and the list in
  // memory must follow.
  EXPECT_EQ(Inhalt(pfad), geloescht + geloescht + bob);
  EXPECT_TRUE(ImGleichschritt(bestand, pfad));
}

}  // namespace
