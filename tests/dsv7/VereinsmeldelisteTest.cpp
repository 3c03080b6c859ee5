/*
 * Checks the entry list a club sends to an organizer, from the stored folder to the finished text.
 * A typical test fills a Meldeszenario and makes a meet folder, either by importing a definition
 * list or from the scenario's own event records. SchreibeMeldungen then writes the entries there,
 * LadeMeldestand reads them back, and SchreibeVereinsmeldeliste turns them into a file name and a
 * text. That text is compared with exact lines and mostly also run through
 * PruefeVereinsmeldeliste, which the first test checks against altered copies of the example. The
 * folder must exist before entries are written into it, and an imported folder is also entered in
 * the shared meet::Anwendung().
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <map>

#include "Beispiele.h"
#include "Linuxprogramme.h"
#include "Meldelistenpruefung.h"
#include "Meldeszenario.h"
#include "basis/Datei.h"
#include "basis/Win1252.h"
#include "dsv7/Definitionsdatei.h"
#include "dsv7/Meldeordner.h"
#include "dsv7/Vereinsmeldeliste.h"
#include "meet/Anwendung.h"
#include "transfer/Transfer.h"

using namespace dsv7;
using namespace club;

namespace {

// A meet folder made from a definition list by the import, as the program folder.
class Importordner {
 public:
  // The order matters: the list must be on disk before LegeMeldeordnerAn can import it, and
  // Veranst.Tit is read from the folder the import made. The last two lines change the shared
  // meet::Anwendung(), so a second Importordner replaces the meet of the first, and nothing here
  // sets the old one back.
  explicit Importordner(const std::string& liste) {
    const std::string quelle = basis_.Datei("liste.DSV7");
    basis::ErsetzeDatei(quelle, liste);
    LegeMeldeordnerAn(quelle, Pfad(), 'D', {});
    meet::Anwendung().Programmordner = Pfad();
    meet::Anwendung().Veranstaltung = meet::LiesVeranstaltung(Datei("Veranst.Tit"));
  }
  std::string Pfad() const { return basis_.Datei("Meldeordner"); }
  std::string Datei(const std::string& name) const { return Pfad() + "/" + name; }
  // The event record of a number in the folder's WkTitel.Dat.
  std::int16_t WkNum(const std::string& nummer) const {
    // Entries refer to an event by the number of its record, not by the number printed in the
    // list, so tests translate "4" or "101" here first. The event file is read anew on each call,
    // so the answer follows the folder as it is now.
    return static_cast<std::int16_t>(meet::Wettkampfliste::Lies(Datei("WkTitel.Dat")).SucheWkNrNum(nummer));
  }

 private:
  // Holds both the source list and the Meldeordner made from it, side by side. Pfad() and Datei()
  // are derived from it, so a path taken from them refers to this object's folder.
  Testordner basis_;
};

// The club of the standard's entry list example, as the club dialog stores it.
VereinsDatensatz HansaAdorf() {
  // The federation written to the list is one above the number after the '#': "#16" here comes out
  // as 17 in the VEREIN line. Postcode 12345 and club number 1234 of the expected lines are not
  // set here; they come from the defaults of VereinsSatz.
  return VereinsSatz({.Vereinsname = "SV Hansa Adorf",
                      .Verband = "#16",  // Nordrhein-Westfalen, federation 17
                      .Partner = "Mücke, Heinz",
                      .Strasse = "Kastenstr.69",
                      .Ort = "Adorf",
                      .Telefon = "09999/11111",
                      .Fax = "Kein Fax",
                      .eMail = "HeinzMuecke@GibtsNicht.de"});
}

// The entries of the standard's example, as far as the program holds them.
void MeldeWieImBeispiel(const Importordner& o) {
  Meldeszenario s;
  s.verein = HansaAdorf();
  // The second argument decides the group in the list: 1 is written as WKR, 3 as AUS. The numbers
  // in braces are the sections, and each becomes a KARIABSCHNITT line of its own, so these two
  // officials give four.
  s.kampfrichter = {KampfrichterSatz("Mücke, Gerda", 1, {1, 2}), KampfrichterSatz("Mücke, Heinz", 3, {1, 2})};
  const auto wk = [&](const char* nr) { return o.WkNum(nr); };
  // The order of the records sets the numbers in the list, 1 for Keller up to 6 for Schlimm. The
  // four swimmers without Meldungen still get a PNMELDUNG line, only no STARTPN. Where Jahrgang or
  // Geschlecht is left out, the expected lines show the defaults of SchwimmerSatz, 1990 and W.
  s.einzel = {
      SchwimmerSatz({.Familienname = "Keller",
                     .Vorname = "Simone",
                     .WkPass = "123456",
                     .Meldungen = {{wk("1"), " 1:01,02"}, {wk("3"), " 2:38,10"}}}),
      SchwimmerSatz({.Familienname = "Schumann",
                     .Vorname = "Sandra",
                     .WkPass = "123457",
                     .Meldungen = {{wk("1"), " 1:03,30"}, {wk("3"), " 2:42,52"}}}),
      SchwimmerSatz(
          {.Familienname = "Lustig", .Vorname = "Peter", .WkPass = "123450", .Jahrgang = "1989", .Geschlecht = 'M'}),
      SchwimmerSatz(
          {.Familienname = "Reimer", .Vorname = "Ralf", .WkPass = "123451", .Jahrgang = "1989", .Geschlecht = 'M'}),
      SchwimmerSatz({.Familienname = "Buchen", .Vorname = "Thomas", .WkPass = "123452", .Geschlecht = 'M'}),
      SchwimmerSatz(
          {.Familienname = "Schlimm", .Vorname = "Ralf", .WkPass = "123453", .Jahrgang = "1989", .Geschlecht = 'M'})};
  // The class "OFFENE WERTUNG" has no years of its own and is expected as JG;0;9999, open to all.
  s.staffel = {
      StaffelSatz({.Altersklasse = "OFFENE WERTUNG", .Geschlecht = 'M', .Meldungen = {{wk("4"), " 4:30,04"}}})};
  SchreibeMeldungen(o.Pfad(), s);
}

// Joins the messages to one text, so that an empty string means no fault was found, and a failed
// comparison prints the whole list of faults at once instead of only its length.
std::string Fehlerliste(const std::vector<std::string>& fehler) {
  std::string text;
  for (const std::string& f : fehler) text += f + "\n";
  return text;
}

}  // namespace

TEST(Vereinsmeldeliste, DiePruefungBestaetigtDasBeispielUndFindetSeineFehler) {
  EXPECT_EQ(Fehlerliste(PruefeVereinsmeldeliste(Meldelistenbeispiel())), "");
  const std::string umbrochen = Ersetzt(Meldelistenbeispiel(), "Kein Fax;HeinzMuecke", "Kein Fax;\r\nHeinzMuecke");
  EXPECT_EQ(Fehlerliste(PruefeVereinsmeldeliste(umbrochen)), "Zeile 13: ANSPRECHPARTNER mit 7 Attributen\nZeile 14: kein Element\n");
  // Only the last separator before the comment changes, from ';' to ':'. The checker then no
  // longer takes the line for an element at all, rather than reporting a wrong count.
  const std::string doppelpunkt = Ersetzt(Meldelistenbeispiel(), "KARIABSCHNITT:2;1;; (*", "KARIABSCHNITT:2;1;: (*");
  EXPECT_EQ(Fehlerliste(PruefeVereinsmeldeliste(doppelpunkt)), "Zeile 18: kein Element\n");
  // Format 8 as its example shows it: VEREIN, KARIMELDUNG and TRAINER with one attribute more.
  std::string format8 = Ersetzt(Meldelistenbeispiel(), "FORMAT:Vereinsmeldeliste;7;", "FORMAT:Vereinsmeldeliste;8;");
  // Only the format number was raised, so the lines still have the attributes of format 7. The
  // messages give the count found, not the one needed: VEREIN has 4 where format 8 wants 5,
  // KARIMELDUNG 3 of 4, TRAINER 2 of 3.
  EXPECT_EQ(Fehlerliste(PruefeVereinsmeldeliste(format8)),
            "Zeile 12: VEREIN mit 4 Attributen\nZeile 14: KARIMELDUNG mit 3 Attributen\n"
            "Zeile 17: KARIMELDUNG mit 3 Attributen\nZeile 20: TRAINER mit 2 Attributen\n");
  // The search text runs over the line break because "GER;" alone also stands in the contact's
  // line; with ANSPRECHPARTNER behind it, it can only be the end of the VEREIN line. The N added
  // is the answer on direct debit.
  format8 = Ersetzt(format8, "GER;\r\nANSPRECHPARTNER", "GER;N;\r\nANSPRECHPARTNER");
  format8 = Ersetzt(Ersetzt(format8, "Gerda;WKR;", "Gerda;WKR;W;"), "Heinz;AUS;", "Heinz;AUS;M;");
  format8 = Ersetzt(format8, "Meyer,Paul;", "Meyer,Paul;M;");
  EXPECT_EQ(Fehlerliste(PruefeVereinsmeldeliste(format8)), "");
  // Both changes keep the number of attributes right, so the two messages come from the check of
  // the values: "Ja" is not accepted for the debit, nor F for the sex of an official.
  format8 = Ersetzt(Ersetzt(format8, "GER;N;", "GER;Ja;"), "Gerda;WKR;W;", "Gerda;WKR;F;");
  EXPECT_EQ(Fehlerliste(PruefeVereinsmeldeliste(format8)),
            "Zeile 12: Lastschrift Ja\nZeile 14: KARIMELDUNG mit unbekanntem Geschlecht\n");
}

TEST(Vereinsmeldeliste, FuerDenVereinDesBeispielsInDessenVeranstaltung) {
  const Importordner ordner(Definitionsbeispiel());
  MeldeWieImBeispiel(ordner);
  // The entries are read back from the files, not taken from the scenario, so storing and loading
  // are tested along with the writing. The 7 is the format of the list.
  const Meldeliste liste = SchreibeVereinsmeldeliste(transfer::LadeMeldestand(ordner.Pfad(), 'D'), 7);
  // The date is that of the last section, 10.03.2002, turned round to year, month, day. The club
  // loses its blanks, and the ending carries the format number.
  EXPECT_EQ(liste.Dateiname, "2002-03-10-Duisburg-SVHansaAdorf-Me.DSV7");
  EXPECT_EQ(Fehlerliste(PruefeVereinsmeldeliste(liste.Inhalt)), "");
  // The meet, the club and its officials as the example gives them (the example's
  // official 2 also names a wish, which the program does not know).
  const std::vector<std::string> gleich{"FORMAT", "VERANSTALTUNG", "ABSCHNITT", "WETTKAMPF", "VEREIN", "ANSPRECHPARTNER",
                                        "KARIMELDUNG"};
  // Both texts go through the same filter, so the lines must agree in wording, number and order.
  // KARIABSCHNITT is left out of the filter because of that wish.
  EXPECT_EQ(ZeilenMit(liste.Inhalt, gleich), ZeilenMit(Meldelistenbeispiel(), gleich));
  // Swimmers and relay teams share one run of numbers: after the swimmers 1 to 6 the team gets 7,
  // and its STARTST line refers to 7, while the 1 in STMELDUNG is the team's own number. Stored
  // times gain the hours, " 4:30,04" becoming 00:04:30,04.
  EXPECT_EQ(liste.Inhalt,
            CrLfZeilen({"FORMAT:Vereinsmeldeliste;7;",
                    "ERZEUGER:Orvalt-Transfer;3.1.01;kontakt@orvalt-transfer.example;",
                    "VERANSTALTUNG:EDV-Testwettkampf des SV NRW;Duisburg;50;HANDZEIT;",
                    "ABSCHNITT:1;09.03.2002;16:00;;",
                    "ABSCHNITT:2;10.03.2002;16:00;;",
                    "WETTKAMPF:1;V;1;;100;F;GL;W;;;",
                    "WETTKAMPF:2;V;1;;50;R;GL;M;;;",
                    "WETTKAMPF:3;E;2;;200;S;GL;W;;;",
                    "WETTKAMPF:4;E;2;4;100;B;GL;M;;;",
                    "WETTKAMPF:5;E;1;;100;F;GL;W;;;",
                    "WETTKAMPF:101;F;1;;100;F;GL;W;1;V;",
                    "VEREIN:SV Hansa Adorf;1234;17;GER;",
                    "ANSPRECHPARTNER:Mücke, Heinz;Kastenstr.69;12345;Adorf;GER;09999/11111;Kein Fax;HeinzMuecke@GibtsNicht.de;",
                    "KARIMELDUNG:1;Mücke, Gerda;WKR;",
                    "KARIABSCHNITT:1;1;;",
                    "KARIABSCHNITT:1;2;;",
                    "KARIMELDUNG:2;Mücke, Heinz;AUS;",
                    "KARIABSCHNITT:2;1;;",
                    "KARIABSCHNITT:2;2;;",
                    "PNMELDUNG:Keller, Simone;123456;1;W;1990;;;;;;",
                    "STARTPN:1;1;00:01:01,02;",
                    "STARTPN:1;3;00:02:38,10;",
                    "PNMELDUNG:Schumann, Sandra;123457;2;W;1990;;;;;;",
                    "STARTPN:2;1;00:01:03,30;",
                    "STARTPN:2;3;00:02:42,52;",
                    "PNMELDUNG:Lustig, Peter;123450;3;M;1989;;;;;;",
                    "PNMELDUNG:Reimer, Ralf;123451;4;M;1989;;;;;;",
                    "PNMELDUNG:Buchen, Thomas;123452;5;M;1990;;;;;;",
                    "PNMELDUNG:Schlimm, Ralf;123453;6;M;1989;;;;;;",
                    "STMELDUNG:1;7;JG;0;9999;;",
                    "STARTST:7;4;00:04:30,04;",
                    "DATEIENDE"}));
}

// A folder made from a format-8 list: the entry list read back line by line, in format 8.
TEST(Vereinsmeldeliste, Format8FuerEinenVereinImOrdnerEinerListeImFormat8) {
  const Importordner ordner(Format8Beispiel());
  Meldeszenario s;
  s.verein = HansaAdorf();
  s.kampfrichter = {KampfrichterSatz("Mücke, Gerda", 1, {1, 2}), KampfrichterSatz("Mücke, Heinz", 3, {1, 2})};
  // "67:43,26" is more than an hour in a meet that stores no hours: 67 minutes are 60 and 7, so
  // 01:07:43,26 is expected. Kim's starts name event 8 before event 6 to show that the list keeps
  // the order of entry and does not sort.
  s.einzel = {SchwimmerSatz({.Familienname = "Keller",
                             .Vorname = "Simone",
                             .WkPass = "123456",
                             .Meldungen = {{ordner.WkNum("1"), " 1:01,02"}, {ordner.WkNum("3"), "67:43,26"}}}),
              SchwimmerSatz({.Familienname = "Sommer",
                             .Vorname = "Kim",
                             .WkPass = "123458",
                             .Jahrgang = "1991",
                             .Geschlecht = 'D',
                             .Meldungen = {{ordner.WkNum("8"), " 1:20,00"}, {ordner.WkNum("6"), " 0:20,00"}}})};
  s.staffel = {
      StaffelSatz({.Altersklasse = "OFFENE WERTUNG", .Geschlecht = 'M', .Meldungen = {{ordner.WkNum("4"), " 4:30,04"}}})};
  SchreibeMeldungen(ordner.Pfad(), s);
  transfer::Meldestand stand = transfer::LadeMeldestand(ordner.Pfad(), 'D');
  // Stops the test when the imported definition does not ask about direct debit, since the J and N
  // expected in the VEREIN lines below depend on that.
  ASSERT_TRUE(stand.Definition->Lastschrift);
  stand.Lastschrift = true;  // the club's answer in the transfer dialog
  // Meldelistenformat is handed 7 but must answer 8 for this folder, as the ending .DSV8 and the
  // FORMAT line show: the format of the definition list goes before the one passed in.
  const Meldeliste liste = SchreibeVereinsmeldeliste(stand, Meldelistenformat(stand, 7));
  EXPECT_EQ(liste.Dateiname, "2002-03-10-Duisburg-SVHansaAdorf-Me.DSV8");
  EXPECT_EQ(Fehlerliste(PruefeVereinsmeldeliste(liste.Inhalt)), "");
  // Counts the lines by element name. Comparing whole maps also fails on a name nobody expected,
  // which the filtered comparisons further down would pass over. The 4 of KARIABSCHNITT are two
  // officials with two sections each.
  std::map<std::string, int> anzahl;
  for (const Listenzeile& z : LiesZeilen(liste.Inhalt)) ++anzahl[z.name];
  EXPECT_EQ(anzahl, (std::map<std::string, int>{{"FORMAT", 1}, {"ERZEUGER", 1}, {"VERANSTALTUNG", 1}, {"ABSCHNITT", 2},
                                                {"WETTKAMPF", 9}, {"VEREIN", 1}, {"ANSPRECHPARTNER", 1},
                                                {"KARIMELDUNG", 2}, {"KARIABSCHNITT", 4}, {"PNMELDUNG", 2},
                                                {"STARTPN", 4}, {"STMELDUNG", 1}, {"STARTST", 1}, {"DATEIENDE", 1}}));
  // The events of the format-7 example, then the kicks and the event for divers swimmers.
  std::vector<std::string> wettkaempfe = ZeilenMit(Meldelistenbeispiel(), {"WETTKAMPF"});
  wettkaempfe.insert(wettkaempfe.end(),
                     {"WETTKAMPF:6;E;2;;25;S;KB;X;;;", "WETTKAMPF:7;E;2;;25;S;KR;X;;;", "WETTKAMPF:8;E;2;;100;F;GL;D;;;"});
  EXPECT_EQ(ZeilenMit(liste.Inhalt, {"WETTKAMPF"}), wettkaempfe);
  // The officials' lines end in an empty attribute, since no sex was given for them; the check
  // above accepts that in format 8. With two swimmers the relay team gets number 3 here.
  EXPECT_EQ(ZeilenMit(liste.Inhalt, {"FORMAT", "VEREIN", "KARIMELDUNG", "PNMELDUNG", "STARTPN", "STMELDUNG", "STARTST"}),
            (std::vector<std::string>{"FORMAT:Vereinsmeldeliste;8;",
                                      "VEREIN:SV Hansa Adorf;1234;17;GER;J;",
                                      "KARIMELDUNG:1;Mücke, Gerda;WKR;;",
                                      "KARIMELDUNG:2;Mücke, Heinz;AUS;;",
                                      "PNMELDUNG:Keller, Simone;123456;1;W;1990;;;;;;",
                                      "STARTPN:1;1;00:01:01,02;",
                                      "STARTPN:1;3;01:07:43,26;",
                                      "PNMELDUNG:Sommer, Kim;123458;2;D;1991;;;;;;",
                                      "STARTPN:2;8;00:01:20,00;",
                                      "STARTPN:2;6;00:00:20,00;",
                                      "STMELDUNG:1;3;JG;0;9999;;",
                                      "STARTST:3;4;00:04:30,04;"}));
  // The loaded state is changed in memory and written again without reading the folder, so the
  // only difference between the two texts that is asked for is the last attribute of VEREIN, J
  // before and N now.
  stand.Lastschrift = false;
  EXPECT_EQ(ZeilenMit(SchreibeVereinsmeldeliste(stand, 8).Inhalt, {"VEREIN"}),
            std::vector<std::string>{"VEREIN:SV Hansa Adorf;1234;17;GER;N;"});
}

// The folder holds no definition list, so sections and events are put together from the event
// records. What these do not give gets a fixed value in the expected text: the pool is X and the
// sections begin at 00:00. The entries go through the same steps as with a definition.
TEST(Vereinsmeldeliste, OhneDefinitionAusDenWettkampfsaetzen) {
  Meldeszenario s;
  // The folder is made from the meet in the scenario, so a test that changes s.veranstaltung must
  // do it before this point.
  Testordner ordner(s.veranstaltung);
  SchreibeMeldungen(ordner, s);
  const Meldeliste liste = SchreibeVereinsmeldeliste(transfer::LadeMeldestand(ordner.Pfad(), 'D'), 7);
  EXPECT_EQ(liste.Dateiname, "2001-05-13-Musterst-SVBeispiel09-Me.DSV7");
  EXPECT_EQ(Fehlerliste(PruefeVereinsmeldeliste(liste.Inhalt)), "");
  EXPECT_EQ(liste.Inhalt, CrLfZeilen({"FORMAT:Vereinsmeldeliste;7;",
                                      "ERZEUGER:Orvalt-Transfer;3.1.01;kontakt@orvalt-transfer.example;",
                                      "VERANSTALTUNG:Bezirksmeisterschaften 2001;Musterstadt;X;AUTOMATISCH;",
                                      "ABSCHNITT:1;12.05.2001;00:00;;",
                                      "ABSCHNITT:2;13.05.2001;00:00;;",
                                      "WETTKAMPF:1;E;1;;100;F;GL;W;;;",
                                      "WETTKAMPF:2;E;2;;200;B;GL;M;;;",
                                      "WETTKAMPF:3;E;2;4;50;L;GL;X;;;",
                                      "VEREIN:SV Beispiel 09;1234;6;GER;",
                                      "ANSPRECHPARTNER:Erika Muster;Hauptstr. 1;12345;Musterstadt;GER;+49 123 456789;;;",
                                      "KARIMELDUNG:1;Muster, Hans;WKR;",
                                      "KARIABSCHNITT:1;1;;",
                                      "KARIABSCHNITT:1;2;;",
                                      "PNMELDUNG:Muster, Lisa;123456;1;W;1990;;;;;;",
                                      "STARTPN:1;1;00:01:05,30;",
                                      "STMELDUNG:1;2;JG;0;9999;;",
                                      "STARTST:2;3;00:02:10,00;",
                                      "DATEIENDE"}));
}

TEST(Vereinsmeldeliste, WettkampfsaetzeDieDasFormatNichtFasst) {
  // The case of the kind letter tells relays from single events: 'x' with "200 m Lagen" fails
  // because a relay needs a count such as 4x50, and 'X' with "4x50 m Lagen" fails because a single
  // event must not have one. A title without a distance is no fault and gives 0. Kicks need both
  // format 8 and butterfly. The date needs two digits for the month, so "12.5.2001" is refused.
  const struct {
    const char* fall;
    std::string nr, titel;
    char art;
    int abschnitt;
    std::string datum, wettkampf;  // the event line, or "" when it cannot be written
    int format = 7;
  } faelle[] = {
      {"ohne Strecke", "12", "Freistil-Sprint", 'W', 3, "13.05.2001", "WETTKAMPF:12;E;3;;0;F;GL;W;;;"},
      {"Beine", "13", "25 m Freistil Beine", 'X', 3, "13.05.2001", "WETTKAMPF:13;E;3;;25;F;BE;X;;;"},
      {"Kicks in Format 8", "14", "25 m Schmetterling Kicks rücklings", 'X', 3, "13.05.2001",
       "WETTKAMPF:14;E;3;;25;S;KR;X;;;", 8},
      {"Kicks in Format 7", "14", "25 m Schmetterling Kicks Bauchlage", 'X', 3, "13.05.2001", ""},
      {"Kicks ohne Schmetterling", "14", "25 m Freistil Kicks Bauchlage", 'X', 3, "13.05.2001", "", 8},
      {"Nummer mit Buchstabe", "12a", "100 m Freistil", 'W', 1, "12.05.2001", ""},
      {"Staffel ohne Anzahl", "3", "200 m Lagen", 'x', 1, "12.05.2001", ""},
      {"Einzel mit Anzahl", "3", "4x50 m Lagen", 'X', 1, "12.05.2001", ""},
      {"Abschnitt 0", "3", "100 m Brust", 'M', 0, "12.05.2001", ""},
      {"kein Datum", "3", "100 m Brust", 'M', 1, "12.5.2001", ""},
      {"unbekannte Art", "3", "100 m Brust", 'Q', 1, "12.05.2001", ""},
  };
  for (const auto& f : faelle) {
    Meldeszenario s;
    Musterwettkampf w;
    w.WkNr = f.nr;
    w.TitelD = f.titel;
    w.WkArt = f.art;
    w.Abschnitt = f.abschnitt;
    w.Datum = f.datum;
    // The new event is added behind those the scenario already has, which is why back() below
    // finds its line. In the cases numbered "3" the message must quote the new title, so a
    // complaint about another event would not match.
    s.veranstaltung.Wettkaempfe.push_back(w);
    Testordner ordner(s.veranstaltung);
    SchreibeMeldungen(ordner, s);
    // The state is loaded in English here because the message is compared word for word in
    // English. If nothing is thrown, ADD_FAILURE reports the case and the loop goes on with the
    // next.
    if (f.wettkampf.empty()) {
      try {
        SchreibeVereinsmeldeliste(transfer::LadeMeldestand(ordner.Pfad(), 'E'), f.format);
        ADD_FAILURE() << f.fall;
      } catch (const NichtDarstellbar& e) {
        EXPECT_EQ(std::string(e.what()), "The entry list in format " + std::to_string(f.format) +
                                             " cannot be written: the event " + f.nr + " (" + f.titel +
                                             ") does not give distance, stroke, kind or section as the format needs them.")
            << f.fall;
      }
    } else {
      const std::string inhalt = SchreibeVereinsmeldeliste(transfer::LadeMeldestand(ordner.Pfad(), 'D'), f.format).Inhalt;
      EXPECT_EQ(ZeilenMit(inhalt, {"WETTKAMPF"}).back(), f.wettkampf) << f.fall;
      // The cases that can be written all use section 3, which must turn up as the last section
      // with the date of the added event.
      EXPECT_EQ(ZeilenMit(inhalt, {"ABSCHNITT"}).back(), "ABSCHNITT:3;13.05.2001;00:00;;") << f.fall;
    }
  }
}

TEST(Vereinsmeldeliste, VereinSchwimmerUndZeiten) {
  // Each case changes the standard scenario in one point and names only the lines that this point
  // affects. The function is run before the folder is made, so it may change the meet as well as
  // the entries.
  const struct {
    const char* fall;
    std::function<void(Meldeszenario&)> aendere;
    std::vector<std::string> zeilen;  // the lines of VEREIN, ANSPRECHPARTNER, PNMELDUNG and STARTPN
  } faelle[] = {
      {"Nation",
       [](Meldeszenario& s) { s.verein.Verband = "AUT", s.verein.ID = "0000"; },
       {"VEREIN:SV Beispiel 09;0;0;AUT;",
        "ANSPRECHPARTNER:Erika Muster;Hauptstr. 1;12345;Musterstadt;AUT;+49 123 456789;;;"}},
      {"Auswahlmannschaft",
       [](Meldeszenario& s) { s.verein.Verband = "#98", s.verein.ID = "9999"; },
       {"VEREIN:SV Beispiel 09;9999;99;GER;"}},
      {"Fax und E-Mail",
       [](Meldeszenario& s) { s.verein.Fax = "+49 123 456788", s.verein.eMail = "melden@beispiel.example"; },
       {"ANSPRECHPARTNER:Erika Muster;Hauptstr. 1;12345;Musterstadt;GER;+49 123 456789;+49 123 456788;"
        "melden@beispiel.example;"}},
      {"Namenszusatz und kurze ID",
       [](Meldeszenario& s) {
         // The part before the '#' is a name affix and moves behind the first name: "von#Anna"
         // becomes "Muster, Anna von". The ID has five digits instead of six and is written as 0.
         s.einzel = {SchwimmerSatz({.Vorname = "von#Anna", .WkPass = "12345", .Jahrgang = "1991"})};
       },
       {"PNMELDUNG:Muster, Anna von;0;1;W;1991;;;;;;"}},
      {"ID mit Buchstaben",
       [](Meldeszenario& s) {
         // Length alone is not enough for an ID: "A12345" has six characters, but the letter makes
         // it 0 as well.
         s.einzel = {SchwimmerSatz({.Vorname = "Paul", .WkPass = "A12345", .Jahrgang = "1988", .Geschlecht = 'M'})};
       },
       {"PNMELDUNG:Muster, Paul;0;1;M;1988;;;;;;"}},
      {"Semikolon und Zeilenumbruch aus einer beschädigten Datei",
       [](Meldeszenario& s) {
         // A semicolon would end the attribute and a line break the line, so each such character
         // becomes a blank. CR and LF count singly, which gives the two blanks in "Pa  ul".
         s.einzel = {
             SchwimmerSatz({.Familienname = "Mus;ter", .Vorname = "Pa\r\nul", .Jahrgang = "1988", .Geschlecht = 'M'})};
       },
       {"PNMELDUNG:Mus ter, Pa  ul;0;1;M;1988;;;;;;"}},
      {"Zeiten mit Stunden",
       [](Meldeszenario& s) {
         // With hours, the first character holds them as a letter counted from '@': '@' is 0 and
         // 'A' is 1. "A0123,45" is thus 1 hour, 01 minutes and 23,45 seconds, written 01:01:23,45.
         // A time that cannot be read becomes 00:00:00,00, but its start stays in the list.
         s.veranstaltung.ZeitMitStunden = true;
         s.einzel = {
             SchwimmerSatz({.WkPass = "123456", .Meldungen = {{1, "A0123,45"}, {1, "@5901,23"}, {1, "kaputt"}}})};
       },
       {"PNMELDUNG:Muster, Lisa;123456;1;W;1990;;;;;;", "STARTPN:1;1;01:01:23,45;", "STARTPN:1;1;00:59:01,23;",
        "STARTPN:1;1;00:00:00,00;"}},
      {"gelöschte Schwimmer",
       [](Meldeszenario& s) { s.einzel.insert(s.einzel.begin(), entries::EinzelVorlage()); },
       {"PNMELDUNG:Muster, Lisa;123456;1;W;1990;;;;;;", "STARTPN:1;1;00:01:05,30;"}},
  };
  for (const auto& f : faelle) {
    Meldeszenario s;
    f.aendere(s);
    Testordner ordner(s.veranstaltung);
    SchreibeMeldungen(ordner, s);
    const std::string inhalt = SchreibeVereinsmeldeliste(transfer::LadeMeldestand(ordner.Pfad(), 'D'), 7).Inhalt;
    const std::vector<std::string> zeilen = ZeilenMit(inhalt, {"VEREIN", "ANSPRECHPARTNER", "PNMELDUNG", "STARTPN"});
    // Asks only whether the line is there; further lines or another order do not fail. The
    // template record put in front of Lisa still shows up, since she must keep number 1 and would
    // get 2 if it were counted.
    for (const std::string& z : f.zeilen) EXPECT_NE(std::find(zeilen.begin(), zeilen.end(), z), zeilen.end()) << f.fall << ": " << z;
    EXPECT_EQ(Fehlerliste(PruefeVereinsmeldeliste(inhalt)), "") << f.fall;
  }
}

// A meet without hours stores an hour and more with the minutes above 59; the list never
// does.
TEST(Vereinsmeldeliste, ZeitenVonEinerStundeUndMehr) {
  // Without hours the minutes may run to 99, so "99:59,99" is 1 hour and 39 minutes, and
  // "60:00,00" is the first value that carries over. With hours, 'J' is the tenth letter after '@'
  // and gives 10:15:00,00.
  const struct {
    bool mitStunden;
    const char *gespeichert, *geschrieben;
  } faelle[] = {
      {false, " 1:05,30", "00:01:05,30"}, {false, "59:59,99", "00:59:59,99"}, {false, "60:00,00", "01:00:00,00"},
      {false, "67:43,26", "01:07:43,26"}, {false, "99:59,99", "01:39:59,99"}, {false, "kaputt", "00:00:00,00"},
      {true, "A0743,26", "01:07:43,26"},  {true, "@5959,99", "00:59:59,99"},  {true, "J1500,00", "10:15:00,00"},
  };
  // How times are stored is a setting of the whole meet, so the table is split into two meets
  // instead of being mixed in one.
  for (bool mitStunden : {false, true}) {
    Meldeszenario s;
    s.veranstaltung.ZeitMitStunden = mitStunden;
    Startliste starts;
    std::vector<std::string> erwartet;
    for (const auto& f : faelle)
      if (f.mitStunden == mitStunden) {
        // All times go to event 1 of one swimmer. Repeated starts in an event are neither merged
        // nor dropped, so the lines come out in the order of the table.
        starts.push_back({1, f.gespeichert});
        erwartet.push_back(std::string("STARTPN:1;1;") + f.geschrieben + ";");
      }
    s.einzel = {SchwimmerSatz({.WkPass = "123456", .Meldungen = starts})};
    Testordner ordner(s.veranstaltung);
    SchreibeMeldungen(ordner, s);
    const std::string inhalt = SchreibeVereinsmeldeliste(transfer::LadeMeldestand(ordner.Pfad(), 'D'), 7).Inhalt;
    EXPECT_EQ(ZeilenMit(inhalt, {"STARTPN"}), erwartet) << mitStunden;
  }
}

TEST(Vereinsmeldeliste, StaffelnMitDerWertungIhrerAltersklasse) {
  // "Jugend B" is used twice on purpose, for 2008 to 2009 in event 1 and for 2006 to 2007 in event
  // 2. The name of the class alone therefore does not tell which years a team belongs to.
  const std::string liste =
      Kurzliste("WETTKAMPF:1;E;1;4;50;F;GL;X;SW;;;\nWETTKAMPF:2;E;1;4;50;B;GL;X;SW;;;\n"
                "WERTUNG:1;E;1;JG;0;9999;;Offen;\nWERTUNG:1;E;2;JG;2008;2009;;Jugend B;\n"
                "WERTUNG:2;E;3;JG;2006;2007;X;Jugend B;\nWERTUNG:2;E;4;AK;100+;;;Masters 100+;\n"
                "WETTKAMPF:3;E;1;4;50;R;GL;X;SW;;;\nWERTUNG:3;E;5;JG;2010;2012;;Jahrgänge 2010 bis 2012;\n"
                "WERTUNG:3;E;6;JG;2010;2015;;Jahrgänge 2010 bis 2015;\n");
  const Importordner ordner(liste);
  Meldeszenario s;
  s.verein = HansaAdorf();
  s.kampfrichter.clear();
  // With no swimmers left, the numbers of the teams in the list start at 1.
  s.einzel.clear();
  // The event entered decides between classes of the same name: team 1 swims event 2 and gets
  // 2006;2007, team 2 swims event 1 and gets 2008;2009. Team 3 names no event, but "Masters 100+"
  // occurs only once and is found by name. An unknown class falls back to JG;0;9999.
  s.staffel = {
      StaffelSatz({.Altersklasse = "Jugend B", .Meldungen = {{ordner.WkNum("2"), " 2:30,00"}}}),
      StaffelSatz({.StaffelNummer = 2, .Altersklasse = "Jugend B", .Meldungen = {{ordner.WkNum("1"), " 2:10,00"}}}),
      StaffelSatz({.StaffelNummer = 3, .Altersklasse = "Masters 100+"}),
      StaffelSatz({.StaffelNummer = 4, .Altersklasse = "unbekannt"}),
      // The names cut to 20 characters would both be "Jahrgänge 2010 bis 2".
      StaffelSatz({.StaffelNummer = 5, .Altersklasse = "Jg. 2010-2015", .Meldungen = {{ordner.WkNum("3"), " 2:40,00"}}}),
      StaffelSatz({.StaffelNummer = 6, .Altersklasse = "Jg. 2010-2012", .Meldungen = {{ordner.WkNum("3"), " 2:50,00"}}})};
  SchreibeMeldungen(ordner.Pfad(), s);
  const std::string inhalt = SchreibeVereinsmeldeliste(transfer::LadeMeldestand(ordner.Pfad(), 'D'), 7).Inhalt;
  EXPECT_EQ(ZeilenMit(inhalt, {"STMELDUNG"}),
            (std::vector<std::string>{"STMELDUNG:1;1;JG;2006;2007;;", "STMELDUNG:2;2;JG;2008;2009;;",
                                      "STMELDUNG:3;3;AK;100+;;;", "STMELDUNG:4;4;JG;0;9999;;",
                                      "STMELDUNG:5;5;JG;2010;2015;;", "STMELDUNG:6;6;JG;2010;2012;;"}));
  EXPECT_EQ(Fehlerliste(PruefeVereinsmeldeliste(inhalt)), "");
}

TEST(Vereinsmeldeliste, Dateiname) {
  // Umlauts and ß are spelled out before the cut, so "Bad Kötzting" gives BadKoetz with 8
  // characters, and the club is cut after 16, as in SGMuensterSued19. Other accented letters and
  // signs are dropped, so "../../etc" leaves no path behind. The date is split at its dots and
  // turned round, each part keeping only its digits.
  const struct {
    const char *datum, *ort, *verein, *name;
  } faelle[] = {
      {"10.03.2002", "Duisburg", "SV Hansa Adorf", "2002-03-10-Duisburg-SVHansaAdorf-Me.DSV7"},
      {"16.12.2001", "Münster", "SG Münster-Süd 1911 e.V.", "2001-12-16-Muenster-SGMuensterSued19-Me.DSV7"},
      {"16.12.2001", "Frankfurt am Main", "Eintracht", "2001-12-16-Frankfur-Eintracht-Me.DSV7"},
      {"01.01.2024", "Wuppertal-Süd", "TSV Straß/Wörth", "2024-01-01-Wupperta-TSVStrassWoerth-Me.DSV7"},
      {"01.01.2024", "Bad Kötzting", "../../etc", "2024-01-01-BadKoetz-etc-Me.DSV7"},
      {"01.01.2024", "Genève", "Club Nautique", "2024-01-01-Genve-ClubNautique-Me.DSV7"},
      {"1:.0/.20|*", "Aux.", "Con", "20-0-1-Aux-Con-Me.DSV7"},  // a damaged event record's date
  };
  for (const auto& f : faelle)
    EXPECT_EQ(Meldelistenname(f.datum, basis::Win1252(f.ort), basis::Win1252(f.verein), 7), f.name) << f.ort;
}

TEST(Vereinsmeldeliste, ImTransferInsArchivUndLoseInExport) {
  BRAUCHT_LINUXPROGRAMM("unzip");
  const Importordner ordner(Definitionsbeispiel());
  MeldeWieImBeispiel(ordner);
  // The third argument chooses the format of the entry list: 0 goes by the folder's definition
  // list, while 7 further down asks for that format outright.
  const transfer::Transferergebnis ergebnis =
      transfer::FuehreTransferDurch(transfer::LadeMeldestand(ordner.Pfad(), 'D'), 0, 0, OhneDruck);
  const std::string archiv = ergebnis.Archiv.string();
  const std::string lose = ordner.Datei("Export/2002-03-10-Duisburg-SVHansaAdorf-Me.DSV7");
  EXPECT_EQ(ergebnis.Meldeliste, lose);
  // Made by calling the writer directly on the same folder, so the test shows that the transfer
  // passes the text on unchanged, not that the text itself is right.
  const std::string erwartet = SchreibeVereinsmeldeliste(transfer::LadeMeldestand(ordner.Pfad(), 'D'), 7).Inhalt;
  EXPECT_EQ(Inhalt(lose), erwartet);
  // With -Z1 unzip prints just the names, one to a line and in the order of the archive, so the
  // comparison also fixes the entry list as the last entry. If popen fails, the text stays empty
  // and the comparison fails.
  std::FILE* liste = popen(("unzip -Z1 '" + archiv + "'").c_str(), "r");
  std::string eintraege;
  char puffer[256];
  while (liste && std::fgets(puffer, sizeof puffer, liste)) eintraege += puffer;
  if (liste) pclose(liste);
  EXPECT_EQ(eintraege,
            "020310-Duisburg-Me-SVHansaAdorf.DSV\nMeldebogen_-_SVHansaAdorf.rtf\n"
            "Liste_der_Meldungen_-_SVHansaAdorf(001).rtf\n2002-03-10-Duisburg-SVHansaAdorf-Me.DSV7\n");
  // With -p unzip writes the bytes of the entry as they are, so the packed list can be compared
  // with its CR LF. Lines longer than the buffer arrive in pieces and are joined again by the
  // loop.
  std::FILE* eintrag = popen(("unzip -p '" + archiv + "' 2002-03-10-Duisburg-SVHansaAdorf-Me.DSV7").c_str(), "r");
  std::string gepackt;
  while (eintrag && std::fgets(puffer, sizeof puffer, eintrag)) gepackt += puffer;
  if (eintrag) pclose(eintrag);
  EXPECT_EQ(gepackt, erwartet);
  // Without a definition list in the folder the transfer writes none, unless asked to.
  basis::Loesche(ordner.Datei(Definitionsdateiname(7)));
  // The loose list of the first transfer has to go too, or the check that no file was written
  // would find the old one.
  basis::Loesche(lose);
  EXPECT_EQ(transfer::FuehreTransferDurch(transfer::LadeMeldestand(ordner.Pfad(), 'D'), 0, 0, OhneDruck).Meldeliste, "");
  EXPECT_FALSE(basis::DateiExistiert(lose));
  EXPECT_EQ(transfer::FuehreTransferDurch(transfer::LadeMeldestand(ordner.Pfad(), 'D'), 0, 7, OhneDruck).Meldeliste, lose);
  // Proves the source of the data: in the definition list event 1 is a heat, WETTKAMPF:1;V;, while
  // the event records give it as E.
  EXPECT_NE(Inhalt(lose).find("WETTKAMPF:1;E;"), std::string::npos);  // derived from the event records now
}
