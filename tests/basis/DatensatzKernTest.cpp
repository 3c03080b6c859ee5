// The record layouts against hand-made bytes: offsets and widths pinned.

#include <gtest/gtest.h>

#include "Testordner.h"
#include "basis/Felder.h"
#include "club/Verein.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Meldegeld.h"
#include "meet/Meldeordner.h"
#include "meet/Veranstaltung.h"
#include "meet/Wettkampf.h"
#include "officials/Kampfrichter.h"

using namespace basis;
using namespace meet;
using namespace club;
using namespace entries;
using namespace officials;

namespace {

// Puts a length-prefixed text at ofs.
void Text(Bytefolge& b, std::size_t ofs, const std::string& s) {
  // One byte holds the length, so s may have 255 characters at most. Bytes behind the text keep
  // what they held, which is why the tests that compare whole records start from a zeroed buffer.
  b[ofs] = static_cast<std::uint8_t>(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) b[ofs + 1 + i] = static_cast<std::uint8_t>(s[i]);
}

TEST(Datensaetze, VeranstaltungAusBytes) {
  Bytefolge b(562, 0xEE);  // unused bytes hold anything
  Text(b, 0, "Bezirksmeisterschaften 2001");
  Text(b, 71, "Musterstadt");
  // Byte 560 stays 0xEE, so reading two bytes here would give 0xEE05 and not 5.
  b[559] = 5;
  b[561] = 1;
  const auto v = Entpacke<VeranstaltungsDatensatz>(b);
  EXPECT_EQ(v.Bezeichnung, "Bezirksmeisterschaften 2001");
  EXPECT_EQ(v.Veranstaltungsort, "Musterstadt");
  EXPECT_EQ(v.Meldezahl, 5);
  EXPECT_TRUE(v.ZeitMitStunden);
  b[561] = 7;  // any non-zero byte is true
  EXPECT_TRUE(Entpacke<VeranstaltungsDatensatz>(b).ZeitMitStunden);
}

TEST(Datensaetze, WettkampfAusBytes) {
  Bytefolge b(774, 0);
  Text(b, 2, "  12");
  b[7] = 1;
  Text(b, 8, "100 m Freistil");
  Text(b, 49, "100 m Freestyle");
  Text(b, 90, "100 m nage libre");
  b[131] = 3;
  Text(b, 132, "13.05.2001");
  b[143] = 'w';
  // 0xE4 is a single byte in Windows-1252, so the text fills exactly the four characters at 145 to
  // 148, and the next length byte follows at 149.
  Text(b, 144, "u.\xe4.");
  Text(b, 149, "1995");
  Text(b, 154, "offen");
  // Twenty slots of 31 bytes start at 154. The last one starts at 154 + 589 = 743 and ends with
  // the record at 774.
  Text(b, 154 + 31 * 19, "Masters");
  const auto w = Entpacke<WettkampfDatensatz>(b);
  EXPECT_EQ(w.WkNr, "  12");
  EXPECT_TRUE(w.Gesperrt);
  EXPECT_EQ(w.BezeichnungD, "100 m Freistil");
  EXPECT_EQ(w.BezeichnungE, "100 m Freestyle");
  EXPECT_EQ(w.BezeichnungF, "100 m nage libre");
  EXPECT_EQ(w.Abschnitt, 3);
  EXPECT_EQ(w.Datum, "13.05.2001");
  EXPECT_EQ(w.WkArt, 'w');
  EXPECT_EQ(w.JahrgangVon, "u.\xe4.");
  EXPECT_EQ(w.JahrgangBis, "1995");
  EXPECT_EQ(w.Altersklassen[0], "offen");
  EXPECT_EQ(w.Altersklassen[19], "Masters");
  // Equality also demands that Verpacke leaves zeros in the unused places behind short texts.
  EXPECT_EQ(Verpacke(w), b);
}

TEST(Datensaetze, LaengenbyteUeberDerFeldbreiteLiestNurDasFeld) {
  Bytefolge b(774, 'x');
  b[2] = 200;  // WkNr claims 200 characters; the field holds 4
  // The ten characters of the date end at byte 142; without a cap the read would run on into the
  // fields behind it. The other length bytes are 'x', which is 120, and so exceed their fields
  // too.
  b[132] = 255;
  const auto w = Entpacke<WettkampfDatensatz>(b);
  EXPECT_EQ(w.WkNr, "xxxx");
  EXPECT_EQ(w.Datum, "xxxxxxxxxx");
}

TEST(Datensaetze, VereinMitReserviertenBytes) {
  VereinsDatensatz v;
  // The two leading bytes must reach the packed record unchanged, ahead of the first text at
  // offset 2.
  v.Reserviert = {0x12, 0x34};
  v.Vereinsname = "SV Beispiel 09";
  v.Verband = "#05";
  v.Partner = "Erika Muster";
  v.Strasse = "Hauptstr. 1";
  v.PLZ = "12345";
  v.Ort = "Musterstadt";
  v.Land = "Germany";
  v.Telefon = "+49 123 456789";
  v.Fax = "???";
  v.eMail = "a@b.de";
  v.ID = "1234";
  Bytefolge b(380, 0);
  b[0] = 0x12;
  b[1] = 0x34;
  Text(b, 2, "SV Beispiel 09");
  Text(b, 43, "#05");
  Text(b, 47, "Erika Muster");
  Text(b, 88, "Hauptstr. 1");
  Text(b, 129, "12345");
  Text(b, 170, "Musterstadt");
  Text(b, 211, "Germany");
  Text(b, 252, "+49 123 456789");
  Text(b, 293, "???");
  Text(b, 334, "a@b.de");
  Text(b, 375, "1234");
  EXPECT_EQ(Verpacke(v), b);
  v.Vereinsname = std::string(41, 'A');  // cut to 40 when stored
  EXPECT_EQ(Entpacke<VereinsDatensatz>(Verpacke(v)).Vereinsname, std::string(40, 'A'));
}

TEST(Datensaetze, EinzelUndStaffelVorlageInBeidenZeitformen) {
  Bytefolge e(306, 0);
  Text(e, 2, "???");
  Text(e, 28, "???");
  Text(e, 80, "????");
  e[85] = 'M';
  // Each slot is 11 bytes: two for the number, left at zero, then a length byte and eight
  // characters. Slot 19 starts at 86 + 209 = 295 and ends with the record at 306.
  for (int k = 0; k < 20; ++k) Text(e, 86 + 11 * k + 2, " 0:00,00");
  EXPECT_EQ(Verpacke(EinzelVorlage(false)), e);

  Bytefolge s(245, 0);
  s[2] = 1;
  Text(s, 3, "????");
  s[24] = 'M';
  // The relay record has the same slots, only from 25 on: 25 + 220 = 245.
  for (int k = 0; k < 20; ++k) Text(s, 25 + 11 * k + 2, " 0:00,00");
  EXPECT_EQ(Verpacke(StaffelVorlage(false)), s);

  // Both zero times are eight characters long, so the new text covers the old one completely and
  // the rest of e can be used again.
  for (int k = 0; k < 20; ++k) Text(e, 86 + 11 * k + 2, "@0000,00");
  EXPECT_EQ(Verpacke(EinzelVorlage(true)), e);
}

TEST(Datensaetze, EinzelMitMeldungenUndGeloeschterSatz) {
  Bytefolge b(306, 0);
  b[0] = 0xFF;  // SatzNr -1
  b[1] = 0xFF;
  Text(b, 2, "M\xfcller");
  Text(b, 28, "von#Anna");
  Text(b, 54, "123456");
  Text(b, 80, "1990");
  b[85] = 'W';
  // The low byte comes first: 0x03 + 256 * 0x01 = 259. A number above 255 shows the byte order,
  // since swapped bytes would give 769.
  b[86 + 11 * 19] = 0x03;  // slot 20: WkNum 259
  b[86 + 11 * 19 + 1] = 0x01;
  Text(b, 86 + 11 * 19 + 2, " 1:05,30");
  const auto s = Entpacke<EinzelDatensatz>(b);
  EXPECT_EQ(s.SatzNr, -1);
  EXPECT_EQ(s.Familienname, "M\xfcller");
  EXPECT_EQ(s.Vorname, "von#Anna");
  EXPECT_EQ(s.WkPass, "123456");
  EXPECT_EQ(s.Jahrgang, "1990");
  EXPECT_EQ(s.Geschlecht, 'W');
  EXPECT_EQ(s.Meldungen[19].WkNum, 259);
  EXPECT_EQ(s.Meldungen[19].Meldezeit, " 1:05,30");
  EXPECT_EQ(Verpacke(s), b);
}

TEST(Datensaetze, KampfrichterUndFueller) {
  Bytefolge f(288, 0);
  // The filler's name is 30 real blanks with the length 30, not an empty text, and all bytes
  // behind it are zero.
  f[0] = 30;
  for (int i = 1; i <= 30; ++i) f[i] = ' ';
  EXPECT_EQ(Verpacke(KampfrichterFueller()), f);

  KampfrichterDatensatz k;
  k.Name = "Muster, Hans";
  k.Gruppe = 2;
  k.Einsaetze[1] = 1;
  k.Einsaetze[3] = 1;
  Bytefolge b(288, 0);
  Text(b, 0, "Muster, Hans");
  // The group is the byte right behind the 31 bytes of the name. Einsaetze takes one byte per
  // entry from 32 on, so the indexes 1 and 3 land at 33 and 35.
  b[31] = 2;
  b[33] = 1;
  b[35] = 1;
  EXPECT_EQ(Verpacke(k), b);
}

TEST(Datensaetze, FalscheGroesseIstEinFehler) {
  // One byte less than the record's 380 is enough for the exception.
  EXPECT_THROW(Entpacke<VereinsDatensatz>(Bytefolge(379, 0)), std::length_error);
}

}  // namespace
