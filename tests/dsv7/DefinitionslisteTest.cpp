/*
 * Checks how definition lists of formats 7 and 8 are read, and which slips are refused, noted or
 * accepted silently. LiesDefinitionsliste turns a text into a Definitionsliste whose Hinweise hold
 * the notes; a fault that stops the reading arrives as a Formatfehler. The texts come from the
 * standard's example or from Kurzliste, often with one piece exchanged by Ersetzt, so the lines
 * named in expected messages depend on the layout of those texts. The last tests drive the
 * Zerleger alone, through Elemente, and check IstUtf8.
 */
#include <gtest/gtest.h>

#include <functional>

#include "Beispiele.h"
#include "dsv7/Definitionsliste.h"
#include "dsv7/Fehlertexte.h"
#include "dsv7/Zerleger.h"

using namespace dsv7;

namespace {

// The message of the fault the list gives, or "" when it reads.
std::string Fehlermeldung(const std::string& liste, basis::Sprache sprache = basis::Sprache::Deutsch, int* zeile = nullptr) {
  // Only Formatfehler is caught here, so an exception of another type still fails the calling
  // test.
  try {
    LiesDefinitionsliste(liste, sprache);
  } catch (const Formatfehler& f) {
    // The caller's number is written on a fault only; a list that reads leaves it as it was.
    if (zeile) *zeile = f.Zeile();
    // The returned string copies the text before the exception object that owns it is gone.
    return f.what();
  }
  return "";
}

const std::string Wettkampf1 = "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n";

// The number of elements the tokenizer hands out, and its notes.
std::size_t Elemente(const std::string& liste, std::vector<std::string>* hinweise = nullptr) {
  // The tokenizer writes its notes into notiert, which therefore has to be declared first and
  // outlive it.
  Hinweisliste notiert(basis::Sprache::Deutsch);
  Zerleger zerleger(liste, notiert, basis::Sprache::Deutsch);
  Element e;
  std::size_t anzahl = 0;
  while (zerleger.Naechstes(e)) ++anzahl;
  // Fetched after the last element, when the notes are complete. The vector is assigned, not
  // appended to, so one passed in twice holds just the notes of the latest call.
  if (hinweise) *hinweise = notiert.Texte();
  return anzahl;
}

}  // namespace

TEST(Definitionsliste, DasBeispielDesStandards) {
  const Definitionsliste d = LiesDefinitionsliste(Definitionsbeispiel(), basis::Sprache::Deutsch);
  EXPECT_EQ(d.Veranstaltung.Bezeichnung, "EDV-Testwettkampf des SV NRW");
  EXPECT_EQ(d.Veranstaltung.Ort, "Duisburg");
  EXPECT_EQ(d.Veranstaltung.Bahnlaenge, "50");
  EXPECT_EQ(d.Meldeadresse.Name, "Biene, Petra");
  EXPECT_EQ(d.Meldeadresse.eMail, "PetraBiene@GibtsNicht.de");
  // ASSERT guards the indexing that follows: a failed EXPECT would go on and read past the end of
  // the vector.
  ASSERT_EQ(d.Abschnitte.size(), 2u);
  EXPECT_EQ(d.Abschnitte[1].Nummer, 2);
  EXPECT_EQ(d.Abschnitte[1].Datum, "10.03.2002");
  // Zeile is the line in the text, not a position in the vector: this section has index 1, Nummer
  // 2 and Zeile 12.
  EXPECT_EQ(d.Abschnitte[1].Zeile, 12);
  ASSERT_EQ(d.Wettkaempfe.size(), 6u);
  // The index is not the event number: event 4 has index 3 and event 101 has index 5.
  const Wettkampf& staffel = d.Wettkaempfe[3];
  EXPECT_EQ(staffel.Nummer, 4);
  EXPECT_EQ(staffel.Art, 'E');
  EXPECT_EQ(staffel.AnzahlStarter, 4);
  EXPECT_EQ(staffel.Technik, 'B');
  EXPECT_TRUE(staffel.Staffel());
  EXPECT_FALSE(staffel.Qualifikation);
  EXPECT_TRUE(d.Wettkaempfe[5].Qualifikation);  // 101, the final of event 1
  EXPECT_EQ(d.Wertungen.size(), 7u);
  EXPECT_EQ(d.Wertungen[1].Von, "1989");
  EXPECT_EQ(d.Wertungen[1].Bis, "");
  ASSERT_EQ(d.Meldegelder.size(), 4u);
  EXPECT_EQ(d.Meldegelder[3].Typ, "WKMELDEGELD");
  // Amounts are whole cents, so 600 stands for 6,00; Wettkampf ties this fee to event 3.
  EXPECT_EQ(d.Meldegelder[3].Cent, 600);
  EXPECT_EQ(d.Meldegelder[3].Wettkampf, 3);
}

// Format 8 as its notes describe it: every new element and value, in the example's lines.
TEST(Definitionsliste, DasBeispielImFormat8) {
  // One reader serves both formats and takes the version from the text. A list of format 7 leaves
  // Lastschrift false.
  EXPECT_EQ(LiesDefinitionsliste(Definitionsbeispiel(), basis::Sprache::Deutsch).Version, 7);
  EXPECT_FALSE(LiesDefinitionsliste(Definitionsbeispiel(), basis::Sprache::Deutsch).Lastschrift);
  const Definitionsliste d = LiesDefinitionsliste(Format8Beispiel(), basis::Sprache::Deutsch);
  EXPECT_EQ(d.Version, 8);
  EXPECT_TRUE(d.Lastschrift);
  ASSERT_EQ(d.Wettkaempfe.size(), 9u);
  EXPECT_EQ(d.Wettkaempfe[6].Ausuebung, "KB");
  EXPECT_EQ(d.Wettkaempfe[7].Ausuebung, "KR");
  EXPECT_EQ(d.Wettkaempfe[7].Technik, 'S');
  EXPECT_EQ(d.Wettkaempfe[8].Geschlecht, 'D');
  ASSERT_EQ(d.Wertungen.size(), 9u);
  // An event is known by its number together with its kind, so the rating has to keep both 101 and
  // F.
  EXPECT_EQ(d.Wertungen[7].Wettkampf, 101);
  EXPECT_EQ(d.Wertungen[7].Art, 'F');
  EXPECT_EQ(d.Wertungen[8].Geschlecht, 'D');
  // This 0 is the character of value zero, not the digit '0'; it marks a rating without a sex.
  EXPECT_EQ(d.Wertungen[0].Geschlecht, 0);
  ASSERT_EQ(d.Meldegelder.size(), 6u);
  EXPECT_EQ(d.Meldegelder[4].Typ, "TEILNEHMERMELDEGELD");
  EXPECT_EQ(d.Meldegelder[4].Cent, 150);
  EXPECT_EQ(d.Meldegelder[5].Typ, "ABSCHNITTSPAUSCHALE");
  EXPECT_EQ(d.Meldegelder[5].Cent, 300);
}

TEST(Definitionsliste, NeueWerteDesFormats8) {
  using Wert = std::function<std::string(const Definitionsliste&)>;
  // Each accessor returns its value as text, so that numbers, flags and single characters can
  // share one table and one comparison.
  const Wert version = [](const Definitionsliste& d) { return std::to_string(d.Version); };
  const Wert lastschrift = [](const Definitionsliste& d) { return d.Lastschrift ? "J" : "N"; };
  const Wert ausuebung = [](const Definitionsliste& d) { return d.Wettkaempfe.at(0).Ausuebung; };
  const Wert geschlecht = [](const Definitionsliste& d) { return std::string(1, d.Wettkaempfe.at(0).Geschlecht); };
  const Wert wertung = [](const Definitionsliste& d) { return std::string(1, d.Wertungen.at(0).Geschlecht); };
  // The amount is checked in cents behind the type: "1,50" gives 150 and "4" without decimals
  // gives 400. The type comes out in capitals, however the list writes it.
  const Wert meldegeld = [](const Definitionsliste& d) {
    return d.Meldegelder.at(0).Typ + " " + std::to_string(d.Meldegelder.at(0).Cent);
  };
  // Small letters count as capitals (j as J, kr as KR), and an empty or absent LASTSCHRIFT counts
  // as N. Ratings and required times take the sex D in a list of format 7 too. The required time
  // is checked through version alone, so its row shows just that such a list reads.
  const struct {
    const char* fall;
    std::string mitte;
    int version;
    Wert wert;
    std::string erwartet;
  } faelle[] = {
      {"Format 7", Wettkampf1, 7, version, "7"},
      {"Format 8", Wettkampf1, 8, version, "8"},
      {"Lastschrift J", "LASTSCHRIFT:J;\n" + Wettkampf1, 8, lastschrift, "J"},
      {"Lastschrift j", "LASTSCHRIFT:j;\n" + Wettkampf1, 8, lastschrift, "J"},
      {"Lastschrift N", "LASTSCHRIFT:N;\n" + Wettkampf1, 8, lastschrift, "N"},
      {"Lastschrift leer", "LASTSCHRIFT:;\n" + Wettkampf1, 8, lastschrift, "N"},
      {"ohne Lastschrift", Wettkampf1, 8, lastschrift, "N"},
      {"Bankverbindung mit Kontoinhaber und Lastschrift",
       "BANKVERBINDUNG:Bank;DE02100100100006820101;;SV Adorf;\nLASTSCHRIFT:J;\n" + Wettkampf1, 8, lastschrift, "J"},
      {"Kicks Bauchlage", "WETTKAMPF:1;E;1;;25;S;KB;W;KG;;;\n", 8, ausuebung, "KB"},
      {"Kicks Rückenlage klein", "WETTKAMPF:1;E;1;;25;s;kr;W;KG;;;\n", 8, ausuebung, "KR"},
      {"Wettkampf divers", "WETTKAMPF:1;E;1;;100;F;GL;D;SW;;;\n", 8, geschlecht, "D"},
      {"Wertung divers im Format 8", Wettkampf1 + "WERTUNG:1;E;1;JG;0;9999;D;OFFEN;\n", 8, wertung, "D"},
      {"Wertung divers im Format 7", Wettkampf1 + "WERTUNG:1;E;1;JG;0;9999;d;OFFEN;\n", 7, wertung, "D"},
      {"Pflichtzeit divers im Format 7", Wettkampf1 + "PFLICHTZEIT:1;E;JG;0;9999;00:01:30,00;D;\n", 7, version, "7"},
      {"Teilnehmermeldegeld", Wettkampf1 + "MELDEGELD:Teilnehmermeldegeld;1,50;;\n", 8, meldegeld,
       "TEILNEHMERMELDEGELD 150"},
      {"Abschnittspauschale mit Wettkampfnummer", Wettkampf1 + "MELDEGELD:ABSCHNITTSPAUSCHALE;4;1;\n", 8, meldegeld,
       "ABSCHNITTSPAUSCHALE 400"},
  };
  for (const auto& f : faelle) {
    const std::string liste = Kurzliste(f.mitte, f.version);
    // The list is read twice: first for its message, so that a fault is shown as text and ends the
    // test, then for the value.
    ASSERT_EQ(Fehlermeldung(liste), "") << f.fall;
    EXPECT_EQ(f.wert(LiesDefinitionsliste(liste, basis::Sprache::Deutsch)), f.erwartet) << f.fall;
  }
}

TEST(Definitionsliste, GebuehrenNachTyp) {
  const std::string wettkaempfe = Wettkampf1 + "WETTKAMPF:2;E;1;;50;F;GL;W;SW;;;\n";
  const Gebuehren g = GebuehrenDer(LiesDefinitionsliste(
      Kurzliste(wettkaempfe + "MELDEGELD:Meldegeldpauschale;10;;\nMELDEGELD:TEILNEHMERMELDEGELD;1,50;;\n"
                              "MELDEGELD:ABSCHNITTSPAUSCHALE;3;;\nMELDEGELD:WKMELDEGELD;6;2;\n"
                              "MELDEGELD:TEILNEHMERMELDEGELD;9;;\nMELDEGELD:WKMELDEGELD;7;2;\n"
                              "MELDEGELD:MANNSCHAFTMELDEGELD;50;;\n",
                8),
      basis::Sprache::Deutsch));
  EXPECT_EQ(g.Pauschale, 1000);
  EXPECT_EQ(g.Teilnehmer, 150);
  EXPECT_EQ(g.Abschnitt, 300);
  EXPECT_EQ(g.Mannschaft, 5000);
  EXPECT_FALSE(g.Einzel);
  EXPECT_FALSE(g.Staffel);
  // Keyed by event number: event 2 costs 600 cents, and event 1, which has no fee of its own, gets
  // no entry.
  EXPECT_EQ(g.JeWettkampf, (std::map<int, long>{{2, 600}}));
  EXPECT_EQ(g.Uebergangen, (std::vector<int>{11, 12}));
}

// The published example names event 5 as F where only 5 E exists: read as 5 E, with a note.
TEST(Definitionsliste, DasBeispielWieVeroeffentlichtMitHinweis) {
  // Puts the slip back that Definitionsbeispiel has mended. Looking up 5 F finds nothing, but the
  // number 5 occurs once, so the stored rating takes over the kind E of that event.
  const std::string wie_veroeffentlicht = Ersetzt(Definitionsbeispiel(), "WERTUNG:5;E;7;", "WERTUNG:5;F;7;");
  const Definitionsliste d = LiesDefinitionsliste(wie_veroeffentlicht, basis::Sprache::Deutsch);
  EXPECT_EQ(d.Wertungen.at(6).Art, 'E');
  EXPECT_EQ(d.Hinweise.Texte(), std::vector<std::string>{"Zeile 25: WERTUNG nennt den Wettkampf 5 F, den die Liste nicht "
                                                         "festlegt; gelesen wird 5 E, der einzige Wettkampf mit dieser "
                                                         "Nummer."});
  // The notes are worded while the list is read, and Texte takes no language, so each language
  // needs a reading of its own.
  EXPECT_EQ(LiesDefinitionsliste(wie_veroeffentlicht, basis::Sprache::Englisch).Hinweise.Texte(),
            std::vector<std::string>{"Line 25: WERTUNG names the event 5 F, which the list does not define; it is read "
                                     "as 5 E, the only event with this number."});
  EXPECT_EQ(LiesDefinitionsliste(wie_veroeffentlicht, basis::Sprache::Franzoesisch).Hinweise.Texte(),
            std::vector<std::string>{"Ligne 25 : WERTUNG indique l'épreuve 5 F, que la liste ne définit pas ; elle est "
                                     "lue comme 5 E, la seule épreuve de ce numéro."});
  // The cross-check: the mended list gives no note, so the one above comes from the exchanged
  // piece.
  EXPECT_EQ(LiesDefinitionsliste(Definitionsbeispiel(), basis::Sprache::Deutsch).Hinweise.Texte(), std::vector<std::string>{});
}

// What the invitation sets and says, as the meet's rules read it.
TEST(Definitionsliste, RegelnDerAusschreibung) {
  // Version 8 is needed for the account holder at the end of BANKVERBINDUNG. Ersetzt then fills
  // the attributes of ABSCHNITT that Kurzliste leaves empty; it relies on that text being there
  // exactly once.
  const std::string liste = Ersetzt(
      Kurzliste("VERANSTALTUNGSORT:Hallenbad Adorf;Badstr. 1;12345;Adorf;GER;0123 4567;;bad@adorf.example;\n"
                "AUSSCHREIBUNGIMNETZ:https://adorf.example/ausschreibung;\n"
                "VERANSTALTER:Schwimmverband Adorf;\n"
                "AUSRICHTER:SV Adorf;Muster, Max;Weg 2;12345;Adorf;GER;0123;;max@adorf.example;\n"
                "MELDESCHLUSS:01.03.2027;18:00;\n"
                "BANKVERBINDUNG:Sparkasse Adorf;DE02100100100006820101;SPKADE2AXXX;SV Adorf e.V.;\n"
                "BESONDERES:Bitte Pflichtzeiten beachten;\n"
                "NACHWEIS:01.01.2026;30.06.2026;50;\n" +
                    Wettkampf1 + "PFLICHTZEIT:1;E;JG;2010;2012;00:01:05,00;W;\nPFLICHTZEIT:1;E;AK;20;;01:00:00,99;;\n",
                8),
      "ABSCHNITT:1;09.03.2002;;;10:00;;", "ABSCHNITT:1;09.03.2002;09:00;09:15;10:00;J;");
  const Definitionsliste d = LiesDefinitionsliste(liste, basis::Sprache::Deutsch);
  EXPECT_EQ(d.Hinweise.Texte(), std::vector<std::string>{});
  EXPECT_EQ(d.Veranstaltungsort->Name, "Hallenbad Adorf");
  EXPECT_EQ(d.Veranstaltungsort->eMail, "bad@adorf.example");
  EXPECT_EQ(d.Ausschreibung, "https://adorf.example/ausschreibung");
  EXPECT_EQ(d.Veranstalter, "Schwimmverband Adorf");
  EXPECT_EQ(d.Ausrichter->Verein, "SV Adorf");
  EXPECT_EQ(d.Ausrichter->Kontakt.Name, "Muster, Max");
  EXPECT_EQ(d.Ausrichter->Kontakt.eMail, "max@adorf.example");
  // The closing date and the proof period become calendar dates, whereas the Datum of a section
  // stays text as written in the list.
  EXPECT_EQ(d.Meldeschluss->Datum, std::chrono::year_month_day(std::chrono::year(2027), std::chrono::March, std::chrono::day(1)));
  // The time of day is held as minutes since midnight: 18:00 is 18 * 60 = 1080.
  EXPECT_EQ(d.Meldeschluss->Uhrzeit, std::chrono::minutes(18 * 60));
  EXPECT_EQ(d.Bankverbindung->Bank, "Sparkasse Adorf");
  EXPECT_EQ(d.Bankverbindung->IBAN, "DE02100100100006820101");
  EXPECT_EQ(d.Bankverbindung->BIC, "SPKADE2AXXX");
  EXPECT_EQ(d.Bankverbindung->Kontoinhaber, "SV Adorf e.V.");
  EXPECT_EQ(d.Besonderes, "Bitte Pflichtzeiten beachten");
  EXPECT_EQ(d.Nachweis->Von, std::chrono::year_month_day(std::chrono::year(2026), std::chrono::January, std::chrono::day(1)));
  EXPECT_EQ(d.Nachweis->Bis, std::chrono::year_month_day(std::chrono::year(2026), std::chrono::June, std::chrono::day(30)));
  EXPECT_EQ(d.Nachweis->Bahn, "50");
  const Abschnitt& a = d.Abschnitte.at(0);
  // Joined into one text, the three times also show when two of them have changed places.
  EXPECT_EQ(a.Einlass + " " + a.Kampfrichtersitzung + " " + a.Anfangszeit, "09:00 09:15 10:00");
  EXPECT_TRUE(a.Relativ);
  ASSERT_EQ(d.Pflichtzeiten.size(), 2u);
  EXPECT_EQ(d.Pflichtzeiten[0].Typ + d.Pflichtzeiten[0].Von + "-" + d.Pflichtzeiten[0].Bis, "JG2010-2012");
  // Hundredths of a second: 00:01:05,00 is 65 s, times 100 is 6500.
  EXPECT_EQ(d.Pflichtzeiten[0].Hundertstel, 6500);
  EXPECT_EQ(d.Pflichtzeiten[0].Geschlecht, 'W');
  // The hours count as well: 01:00:00,99 is 3600 s, times 100, plus 99.
  EXPECT_EQ(d.Pflichtzeiten[1].Hundertstel, 360099);
  EXPECT_EQ(d.Pflichtzeiten[1].Geschlecht, 0);
  // a list of format 7 has no account holder
  EXPECT_EQ(LiesDefinitionsliste(Definitionsbeispiel(), basis::Sprache::Deutsch).Bankverbindung, std::nullopt);
}

// A rule that is not sound is left out with a note; the meet folder is made all the same.
TEST(Definitionsliste, UnsichereRegelnBleibenAusserAcht) {
  using Leer = std::function<bool(const Definitionsliste&)>;
  // Each predicate tells whether the rule spoiled in its row has stayed out of the result.
  const Leer ohneSchluss = [](const Definitionsliste& d) { return !d.Meldeschluss; };
  const Leer ohneNachweis = [](const Definitionsliste& d) { return !d.Nachweis; };
  const Leer ohnePflichtzeit = [](const Definitionsliste& d) { return d.Pflichtzeiten.empty(); };
  const Leer ohneKonto = [](const Definitionsliste& d) { return !d.Bankverbindung; };
  // Here just the attribute is dropped. The section itself has to survive, or at(0) would throw.
  const Leer ohneEinlass = [](const Definitionsliste& d) { return d.Abschnitte.at(0).Einlass.empty(); };
  const struct {
    const char* fall;
    std::string liste;
    Leer leer;
    std::string hinweis;
  } faelle[] = {
      {"Meldeschluss ohne führende Null", Kurzliste("MELDESCHLUSS:1.3.2027;18:00;\n" + Wettkampf1), ohneSchluss,
       "Zeile 5: MELDESCHLUSS/Datum ist kein Datum der Form TT.MM.JJJJ: '1.3.2027'. Das Programm lässt MELDESCHLUSS "
       "außer Acht."},
      {"Meldeschluss ohne Uhrzeit", Kurzliste("MELDESCHLUSS:01.03.2027;;\n" + Wettkampf1), ohneSchluss,
       "Zeile 5: Im Element MELDESCHLUSS fehlt das Pflichtattribut Uhrzeit (2. Attribut). Das Programm lässt "
       "MELDESCHLUSS außer Acht."},
      {"Nachweis auf unbekannter Bahn", Kurzliste("NACHWEIS:01.01.2026;;100;\n" + Wettkampf1), ohneNachweis,
       "Zeile 5: NACHWEIS/Bahnlänge hat den unbekannten Wert '100' (möglich: 25, 50, FW, AL). Das Programm lässt "
       "NACHWEIS außer Acht."},
      {"Pflichtzeit ohne Stunden", Kurzliste(Wettkampf1 + "PFLICHTZEIT:1;E;JG;2010;;1:05,00;W;\n"), ohnePflichtzeit,
       "Zeile 6: PFLICHTZEIT/Pflichtzeit ist keine Zeit der Form HH:MM:SS,hh: '1:05,00'. Das Programm lässt "
       "PFLICHTZEIT außer Acht."},
      {"Pflichtzeit eines fehlenden Wettkampfs", Kurzliste(Wettkampf1 + "PFLICHTZEIT:9;E;JG;0;;00:01:05,00;;\n"),
       ohnePflichtzeit,
       "Zeile 6: PFLICHTZEIT nennt den Wettkampf 9 E, den die Liste nicht festlegt. Das Programm lässt PFLICHTZEIT "
       "außer Acht."},
      {"Bankverbindung ohne IBAN", Kurzliste("BANKVERBINDUNG:Sparkasse;;;SV Adorf;\n" + Wettkampf1, 8), ohneKonto,
       "Zeile 5: Im Element BANKVERBINDUNG fehlt das Pflichtattribut IBAN (2. Attribut). Das Programm lässt "
       "BANKVERBINDUNG außer Acht."},
      {"Einlass mit Punkt", Ersetzt(Kurzliste(Wettkampf1), "ABSCHNITT:1;09.03.2002;;", "ABSCHNITT:1;09.03.2002;9.00;"),
       ohneEinlass,
       "Zeile 4: ABSCHNITT/Einlass ist keine Uhrzeit der Form HH:MM: '9.00'. Das Programm lässt ABSCHNITT/Einlass "
       "außer Acht."},
  };
  for (const auto& f : faelle) {
    ASSERT_EQ(Fehlermeldung(f.liste), "") << f.fall;
    const Definitionsliste d = LiesDefinitionsliste(f.liste, basis::Sprache::Deutsch);
    EXPECT_TRUE(f.leer(d)) << f.fall;
    // The comparison is with the whole list of notes, so a spoiled rule must give exactly one and
    // no further ones in its wake.
    EXPECT_EQ(d.Hinweise.Texte(), std::vector<std::string>{f.hinweis}) << f.fall;
  }
}

// Forms that are accepted without any note: either line ending, element names and codes in small
// letters, blanks around attributes, and comments before the first element, on a line of their own
// or inside an element. A change that starts to note one of them fails here.
TEST(Definitionsliste, SchreibweisenDieGelesenWerden) {
  const struct {
    const char* fall;
    std::string liste;
  } faelle[] = {
      {"CR LF", MitCrLf(Kurzliste(Wettkampf1))},
      {"nur LF", Kurzliste(Wettkampf1)},
      {"Namen klein", Ersetzt(Kurzliste("wettkampf:1;E;1;;100;F;GL;W;SW;;;\n"), "DATEIENDE", "dateiende")},
      {"Werte klein", Kurzliste("WETTKAMPF:1;e;1;;100;f;gl;w;SW;;;\nMELDEGELD:Meldegeldpauschale;5,50;;\n")},
      {"Kommentare und Leerzeilen", "(* vorweg *)\n" + Ersetzt(Kurzliste("\n  (* Wettkämpfe *)\n" + Wettkampf1),
                                                               "ABSCHNITT:1;", "ABSCHNITT: (* erster *) 1;")},
      {"Leerzeichen um Attribute", Kurzliste("WETTKAMPF: 1 ; E;1;; 100 ;F;GL;W;SW;;;   \n")},
      {"DATEIENDE mit Doppelpunkt", Ersetzt(Kurzliste(Wettkampf1), "DATEIENDE", "DATEIENDE:")},
      {"Elemente, die der Ordner nicht braucht, fehlen", Kurzliste(Wettkampf1)},
  };
  for (const auto& f : faelle) {
    ASSERT_EQ(Fehlermeldung(f.liste), "") << f.fall;
    const Definitionsliste d = LiesDefinitionsliste(f.liste, basis::Sprache::Deutsch);
    // The distance shows that the event line itself was understood, for instance that " 100 " lost
    // its blanks.
    EXPECT_EQ(d.Wettkaempfe.at(0).Strecke, 100) << f.fall;
    EXPECT_EQ(d.Hinweise.Texte(), std::vector<std::string>{}) << f.fall;
  }
}

TEST(Definitionsliste, MeldungenInDerSpracheDesNutzers) {
  // The whole attribute has to be a number: "100m" is a fault and is not cut down to 100.
  const std::string liste = Kurzliste("WETTKAMPF:1;E;1;;100m;F;GL;W;SW;;;\n");
  EXPECT_EQ(Fehlermeldung(liste, basis::Sprache::Englisch), "Line 5: WETTKAMPF/Einzelstrecke is not a number: '100m'.");
  EXPECT_EQ(Fehlermeldung(liste, basis::Sprache::Franzoesisch), "Ligne 5 : WETTKAMPF/Einzelstrecke n'est pas un nombre : '100m'.");
  const std::string abgeschnitten = Ersetzt(Kurzliste(Wettkampf1), "DATEIENDE\n", "");
  EXPECT_EQ(Fehlermeldung(abgeschnitten, basis::Sprache::Englisch), "Line 5: the file ends without DATEIENDE; it is probably incomplete.");
  EXPECT_EQ(Fehlermeldung(abgeschnitten, basis::Sprache::Franzoesisch),
            "Ligne 5 : le fichier se termine sans DATEIENDE ; il est probablement incomplet.");
}

// The first three pieces break off before their last byte, so the check must not look beyond the
// end of the text. The others have full length but are forbidden: C0 AF is an overlong slash, ED
// A0 80 the surrogate U+D800, and F4 90 80 80 is U+110000, one past the last code point.
TEST(Zerleger, UnvollstaendigeUtf8FolgenAmZeilenende) {
  for (const std::string kaputt : {"\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
    EXPECT_FALSE(IstUtf8("ABC" + kaputt)) << kaputt.size();
  // Characters of two, three and four bytes. The literal is split before "cke" because the c would
  // otherwise be taken as a further hex digit of the escape.
  EXPECT_TRUE(IstUtf8("M\xC3\xBC" "cke \xE2\x82\xAC \xF0\x9F\x98\x80"));
}

TEST(Zerleger, DasMeldelistenbeispielWieVeroeffentlicht) {
  // The tokenizer reads any list of the format. Of the slips of the published entry list
  // example, the line broken in two is a fault; the ":" in place of the last ";" is text
  // after the last semicolon, read as the last attribute with a note.
  const std::string umbrochen = Ersetzt(Meldelistenbeispiel(), "Kein Fax;HeinzMuecke",
                                        "Kein Fax;\r\nHeinzMuecke");
  // The fault is thrown in the middle of the reading, so reaching ADD_FAILURE means that the
  // broken line was accepted.
  try {
    Elemente(umbrochen);
    ADD_FAILURE() << "gelesen";
  } catch (const Formatfehler& f) {
    EXPECT_EQ(f.Zeile(), 14);
  }
  std::vector<std::string> hinweise;
  const std::string doppelpunkt = Ersetzt(Meldelistenbeispiel(), "KARIABSCHNITT:2;1;; (*", "KARIABSCHNITT:2;1;: (*");
  // The count equals that of the mended list below: the colon neither loses an element nor adds
  // one.
  EXPECT_EQ(Elemente(doppelpunkt, &hinweise), 37u);
  EXPECT_EQ(hinweise, std::vector<std::string>{
                          "Zeile 18: Nach dem letzten Attribut fehlt das Semikolon; es wird gelesen, als stünde es da."});
  EXPECT_EQ(Elemente(Meldelistenbeispiel(), &hinweise), 37u);
  EXPECT_EQ(hinweise, std::vector<std::string>{});
}
