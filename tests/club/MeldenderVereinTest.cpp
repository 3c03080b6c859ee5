/*
 * Checks the rules for the reporting club without a window: which inputs block OK, how the
 * association decides the club number, when phone and fax are refused, and how the club is stored.
 * Most cases start from the complete inputs of Vollstaendig and spoil one thing. Hinweisskript
 * stands in for the message box and records what was shown. The last test follows the file byte by
 * byte, because record 0 must survive each save.
 */
#include <gtest/gtest.h>

#include "Hinweisskript.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Win1252.h"
#include "club/MeldenderVerein.h"
#include "club/Verbaende.h"
#include "meet/Meldeordner.h"

using namespace basis;
using namespace club;

namespace {

Vereinseingaben Vollstaendig() {
  Vereinseingaben e;
  e.Vereinsname = "SV Musterstadt";
  e.Partner = "Erika Muster";
  e.Strasse = "Hauptstr. 1";
  e.PLZ = "50667";
  e.Ort = "Musterstadt";
  e.Land = "Germany";
  e.Telefon = "+49 221 1234567";
  e.Fax = "???";
  e.eMail = "???";
  e.ID = "1234";
  e.Verbandsposition = PositionNordrheinWestfalen;
  e.Verbandseintrag = "DSV - Nordrhein-Westfalen";
  return e;
}

}  // namespace

TEST(MeldenderVerein, FehlendeAngabenSperrenOK) {
  using F = Vereinsfeld;
  // Lambdas without captures convert to plain function pointers, so each row can carry its own
  // change.
  struct Fall { const char* name; void (*aendern)(Vereinseingaben&); std::vector<Vereinsfeld> fehlend; };
  // A question mark blocks a required field even behind other text. The numbers 0000 and 9999 are
  // refused while the number field is open, but accepted with IDAktiv false, where the association
  // sets them. The last row changes the phone before the name, yet expects the name first.
  const Fall faelle[] = {
      {"vollstaendig", [](Vereinseingaben&) {}, {}},
      {"Fax und eMail leer", [](Vereinseingaben& e) { e.Fax = e.eMail = ""; }, {}},
      {"Fragezeichen hinter Text", [](Vereinseingaben& e) { e.Ort = "Musterstadt?"; }, {F::Ort}},
      {"Fragezeichen im Land", [](Vereinseingaben& e) { e.Land = "???"; }, {F::Land}},
      {"nur Blanks", [](Vereinseingaben& e) { e.Partner = "   "; }, {F::Partner}},
      {"Telefon leer", [](Vereinseingaben& e) { e.Telefon = ""; }, {F::Telefon}},
      {"ID mit Blank", [](Vereinseingaben& e) { e.ID = "12 4"; }, {F::ID}},
      {"ID kurz", [](Vereinseingaben& e) { e.ID = "123"; }, {F::ID}},
      {"ID 0000", [](Vereinseingaben& e) { e.ID = "0000"; }, {F::ID}},
      {"ID 9999", [](Vereinseingaben& e) { e.ID = "9999"; }, {F::ID}},
      {"ID 9999 gesperrt", [](Vereinseingaben& e) { e.ID = "9999"; e.IDAktiv = false; }, {}},
      {"ID ???? gesperrt", [](Vereinseingaben& e) { e.ID = "????"; e.IDAktiv = false; }, {}},
      {"Trenner", [](Vereinseingaben& e) { e.Verbandsposition = PositionTrenner; }, {F::Verband}},
      {"keine Auswahl", [](Vereinseingaben& e) { e.Verbandsposition = -1; }, {F::Verband}},
      {"mehrere, in der Reihenfolge des Dialogs",
       [](Vereinseingaben& e) { e.Telefon = e.Vereinsname = "???"; e.ID = "    "; }, {F::Vereinsname, F::ID, F::Telefon}},
  };
  for (const Fall& f : faelle) {
    // A fresh copy for each row, so no change leaks into the next.
    Vereinseingaben e = Vollstaendig();
    f.aendern(e);
    EXPECT_EQ(FehlendeAngaben(e), f.fehlend) << f.name;
    // OK must be allowed exactly when nothing is missing; the two functions may not drift apart.
    EXPECT_EQ(SchalterOKErlaubt(e), f.fehlend.empty()) << f.name;
  }
}

TEST(MeldenderVerein, NummernfeldNachVerband) {
  const struct {
    int position;
    Nummernfeld bisher, danach;
  } faelle[] = {
      {0, {"1234", true}, {"1234", true}},     {9, {"0000", false}, {"????", true}},
      {16, {"9999", false}, {"????", true}},   {18, {"1234", true}, {"9999", false}},
      {19, {"1234", true}, {"0000", false}},  // the separator too
      {20, {"1234", true}, {"0000", false}},   {69, {"9999", false}, {"0000", false}},
      {-1, {"12 4", true}, {"12 4", true}},
  };
  for (const auto& f : faelle) {
    const Nummernfeld n = NummernfeldFuer(f.position, f.bisher);
    EXPECT_EQ(n.text, f.danach.text) << f.position;
    EXPECT_EQ(n.offen, f.danach.offen) << f.position;
  }
}

// The function returns true for a refused number. Leading blanks are skipped, but 40 of them push
// the "+" out of the part that counts.
TEST(MeldenderVerein, TelefonInternational) {
  struct Fall { std::string nummer; bool abgelehnt; };
  const Fall faelle[] = {
      {"+49 221 1234567", false}, {"   +49 221", false}, {"0221 1234567", true}, {"", true}, {"   ", true},
      {std::string(40, ' ') + "+49", true},  // only the first 40 characters count
  };
  for (const Fall& f : faelle) {
    Hinweisskript a;
    EXPECT_EQ(TelefonInternational(f.nummer, Sprache::Englisch, a.Funktion()), f.abgelehnt) << f.nummer;
    // One message for a refusal and none for an accepted number.
    EXPECT_EQ(a.gefragt.size(), f.abgelehnt ? 1u : 0u);
  }
  Hinweisskript a;
  TelefonInternational("0221", Sprache::Deutsch, a.Funktion());
  ASSERT_EQ(a.gezeigt.size(), 1u);
  EXPECT_EQ(a.gezeigt[0].Symbol, Hinweissymbol::Fehler);
  EXPECT_EQ(a.gezeigt[0].Schalter, std::vector{SchalterartOK});
  EXPECT_EQ(a.gezeigt[0].Sprache, basis::Sprache::Deutsch);
  EXPECT_EQ(a.gefragt[0], Win1252("Bitte geben Sie die Rufnummer\nin internationaler Schreibweise an !\n\n"
                                "z.B.:    +49 221 1234567\n( +49 für Deutschland, 221 für Köln )"));
}

TEST(MeldenderVerein, Fax) {
  EXPECT_EQ(FaxVorgabe("  "), "???");
  EXPECT_EQ(FaxVorgabe("+49 1"), "+49 1");
  Hinweisskript a;
  EXPECT_FALSE(FaxAbgelehnt("???", Sprache::Deutsch, a.Funktion()));
  EXPECT_FALSE(FaxAbgelehnt("+49 221 2", Sprache::Deutsch, a.Funktion()));
  EXPECT_TRUE(FaxAbgelehnt("0221 2", Sprache::Deutsch, a.Funktion()));
  EXPECT_EQ(a.gefragt.size(), 1u);
}

TEST(MeldenderVerein, SetzeFINAKuerzel) {
  auto liste = Verbandsliste(Sprache::Englisch);
  // The list has 69 entries, 0 to 68. AUT is already among them; an unknown code is appended at
  // 69, and the next unknown one replaces it, so the list stops at 70.
  EXPECT_EQ(SetzeFINAKuerzel(liste, "AUT", Sprache::Englisch), 23);
  EXPECT_EQ(SetzeFINAKuerzel(liste, "XYZ", Sprache::Englisch), 69);
  EXPECT_EQ(liste.back(), "other   ( XYZ )");
  EXPECT_EQ(SetzeFINAKuerzel(liste, "QQQ", Sprache::Englisch), 69);
  EXPECT_EQ(liste.size(), 70u);
  EXPECT_EQ(liste.back(), "other   ( QQQ )");
  EXPECT_EQ(SetzeFINAKuerzel(liste, "QQQ", Sprache::Englisch), 69);  // found again, not added twice

  // The appended entry follows the language passed in, here checked for the two other wordings.
  auto d = Verbandsliste(Sprache::Deutsch);
  SetzeFINAKuerzel(d, "XYZ", Sprache::Deutsch);
  auto f = Verbandsliste(Sprache::Franzoesisch);
  SetzeFINAKuerzel(f, "XYZ", Sprache::Franzoesisch);
  EXPECT_EQ(d.back(), "andere   ( XYZ )");
  EXPECT_EQ(f.back(), "autre   ( XYZ )");
}

TEST(MeldenderVerein, VerbandspositionFuerGespeichertenCode) {
  auto liste = Verbandsliste(Sprache::Franzoesisch);
  // Stored codes lead back to positions; known ones must leave the list at its 69 entries.
  EXPECT_EQ(VerbandspositionFuer(liste, "#16", Sprache::Franzoesisch), 9);
  EXPECT_EQ(VerbandspositionFuer(liste, "#98", Sprache::Franzoesisch), 18);
  EXPECT_EQ(VerbandspositionFuer(liste, "AUT", Sprache::Franzoesisch), 23);
  EXPECT_EQ(liste.size(), 69u);
  // A "#" code the table lacks is kept as it stands when the club is stored again.
  const int position = VerbandspositionFuer(liste, "#42", Sprache::Franzoesisch);
  EXPECT_EQ(VerbandscodeAusPosition(position, liste[position]), "#42");
}

TEST(MeldenderVerein, DatensatzAusEingaben) {
  Vereinseingaben e = Vollstaendig();
  // Two blanks and 41 letters: blanks go first, then the cut to 40. In the other order 38 letters
  // would remain.
  e.Vereinsname = "  " + std::string(41, 'N');
  e.Telefon = "   +49 221 1";
  e.Fax = "  ";
  e.eMail = "";
  const VereinsDatensatz s = VereinsdatensatzAus(e);
  EXPECT_EQ(s.Vereinsname, std::string(40, 'N'));
  EXPECT_EQ(s.Telefon, "+49 221 1");
  EXPECT_EQ(s.Fax, "???");
  EXPECT_EQ(s.eMail, "???");
  EXPECT_EQ(s.Verband, "#16");
  EXPECT_EQ(s.ID, "1234");
}

// Record 0 as an organizer ships it: bytes the program must not touch.
TEST(MeldenderVerein, SpeichernHaengtAnUndUeberschreibtDanach) {
  Testordner ordner;
  const std::string pfad = ordner.Datei("M_Verein.dat");
  // Records are 380 bytes long, so this file ends where record 1, the club's own, would begin.
  std::string satz0(380, '\x5A');
  ErsetzeDatei(pfad, satz0);
  // With record 0 alone there is no reporting club yet, and its bytes are not mistaken for one.
  EXPECT_FALSE(LiesMeldendenVerein(pfad));

  VereinsDatensatz s = VereinsdatensatzAus(Vollstaendig());
  SpeichereMeldendenVerein(pfad, s);
  std::string inhalt = Inhalt(pfad);
  ASSERT_EQ(inhalt.size(), 760u);
  EXPECT_EQ(inhalt.substr(0, 380), satz0);
  // A new record starts with two reserved zero bytes.
  EXPECT_EQ(inhalt.substr(380, 2), std::string(2, '\0'));
  // Texts are stored as a length byte and then the characters, here at offset 43 of the record.
  EXPECT_EQ(inhalt.substr(380 + 43, 4), std::string("\x03#16"));
  // The literal is split because a hex escape would take the digits 1234 as part of itself.
  EXPECT_EQ(inhalt.substr(380 + 375, 5), std::string("\x04" "1234"));

  // Reserved bytes another program put there survive a rewrite in place.
  inhalt[380] = '\xAB';
  inhalt[381] = '\xCD';
  ErsetzeDatei(pfad, inhalt);
  s.Vereinsname = "SG Neu";
  SpeichereMeldendenVerein(pfad, s);
  inhalt = Inhalt(pfad);
  // Still two records: the second save replaced record 1 instead of appending another.
  ASSERT_EQ(inhalt.size(), 760u);
  EXPECT_EQ(inhalt.substr(380, 2), "\xAB\xCD");
  EXPECT_EQ(inhalt.substr(382, 7), std::string("\x06SG Neu"));
  EXPECT_EQ(LiesMeldendenVerein(pfad)->Vereinsname, "SG Neu");
}
