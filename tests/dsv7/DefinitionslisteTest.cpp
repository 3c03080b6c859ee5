#include <gtest/gtest.h>

#include <functional>

#include "Beispiele.h"
#include "dsv7/Definitionsliste.h"
#include "dsv7/Fehlertexte.h"
#include "dsv7/Zerleger.h"

using namespace dsv7;

namespace {

// The message of the fault the list gives, or "" when it reads.
std::string Fehlermeldung(const std::string& liste, char sprache = 'D', int* zeile = nullptr) {
  try {
    LiesDefinitionsliste(liste, sprache);
  } catch (const Formatfehler& f) {
    if (zeile) *zeile = f.Zeile();
    return f.what();
  }
  return "";
}

const std::string Wettkampf1 = "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n";

}  // namespace

TEST(Definitionsliste, DasBeispielDesStandards) {
  const Definitionsliste d = LiesDefinitionsliste(Definitionsbeispiel(), 'D');
  EXPECT_EQ(d.Veranstaltung.Bezeichnung, "EDV-Testwettkampf des SV NRW");
  EXPECT_EQ(d.Veranstaltung.Ort, "Duisburg");
  EXPECT_EQ(d.Veranstaltung.Bahnlaenge, "50");
  EXPECT_EQ(d.Meldeadresse.Name, "Biene, Petra");
  EXPECT_EQ(d.Meldeadresse.eMail, "PetraBiene@GibtsNicht.de");
  ASSERT_EQ(d.Abschnitte.size(), 2u);
  EXPECT_EQ(d.Abschnitte[1].Nummer, 2);
  EXPECT_EQ(d.Abschnitte[1].Datum, "10.03.2002");
  EXPECT_EQ(d.Abschnitte[1].Zeile, 12);
  ASSERT_EQ(d.Wettkaempfe.size(), 6u);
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
  EXPECT_EQ(d.Meldegelder[3].Cent, 600);
  EXPECT_EQ(d.Meldegelder[3].Wettkampf, 3);
}

// Format 8 as its notes describe it: every new element and value, in the example's lines.
TEST(Definitionsliste, DasBeispielImFormat8) {
  EXPECT_EQ(LiesDefinitionsliste(Definitionsbeispiel(), 'D').Version, 7);
  EXPECT_FALSE(LiesDefinitionsliste(Definitionsbeispiel(), 'D').Lastschrift);
  const Definitionsliste d = LiesDefinitionsliste(Format8Beispiel(), 'D');
  EXPECT_EQ(d.Version, 8);
  EXPECT_TRUE(d.Lastschrift);
  ASSERT_EQ(d.Wettkaempfe.size(), 9u);
  EXPECT_EQ(d.Wettkaempfe[6].Ausuebung, "KB");
  EXPECT_EQ(d.Wettkaempfe[7].Ausuebung, "KR");
  EXPECT_EQ(d.Wettkaempfe[7].Technik, 'S');
  EXPECT_EQ(d.Wettkaempfe[8].Geschlecht, 'D');
  ASSERT_EQ(d.Wertungen.size(), 9u);
  EXPECT_EQ(d.Wertungen[7].Wettkampf, 101);
  EXPECT_EQ(d.Wertungen[7].Art, 'F');
  EXPECT_EQ(d.Wertungen[8].Geschlecht, 'D');
  EXPECT_EQ(d.Wertungen[0].Geschlecht, 0);
  ASSERT_EQ(d.Meldegelder.size(), 6u);
  EXPECT_EQ(d.Meldegelder[4].Typ, "TEILNEHMERMELDEGELD");
  EXPECT_EQ(d.Meldegelder[4].Cent, 150);
  EXPECT_EQ(d.Meldegelder[5].Typ, "ABSCHNITTSPAUSCHALE");
  EXPECT_EQ(d.Meldegelder[5].Cent, 300);
}

TEST(Definitionsliste, NeueWerteDesFormats8) {
  using Wert = std::function<std::string(const Definitionsliste&)>;
  const Wert version = [](const Definitionsliste& d) { return std::to_string(d.Version); };
  const Wert lastschrift = [](const Definitionsliste& d) { return d.Lastschrift ? "J" : "N"; };
  const Wert ausuebung = [](const Definitionsliste& d) { return d.Wettkaempfe.at(0).Ausuebung; };
  const Wert geschlecht = [](const Definitionsliste& d) { return std::string(1, d.Wettkaempfe.at(0).Geschlecht); };
  const Wert wertung = [](const Definitionsliste& d) { return std::string(1, d.Wertungen.at(0).Geschlecht); };
  const Wert meldegeld = [](const Definitionsliste& d) {
    return d.Meldegelder.at(0).Typ + " " + std::to_string(d.Meldegelder.at(0).Cent);
  };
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
    ASSERT_EQ(Fehlermeldung(liste), "") << f.fall;
    EXPECT_EQ(f.wert(LiesDefinitionsliste(liste, 'D')), f.erwartet) << f.fall;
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
      'D'));
  EXPECT_EQ(g.Pauschale, 1000);
  EXPECT_EQ(g.Teilnehmer, 150);
  EXPECT_EQ(g.Abschnitt, 300);
  EXPECT_EQ(g.Mannschaft, 5000);
  EXPECT_FALSE(g.Einzel);
  EXPECT_FALSE(g.Staffel);
  EXPECT_EQ(g.JeWettkampf, (std::map<int, long>{{2, 600}}));
  EXPECT_EQ(g.Uebergangen, (std::vector<int>{11, 12}));
}

TEST(Definitionsliste, DerFehlerImBeispielWirdMitSeinerZeileGemeldet) {
  const std::string wie_veroeffentlicht = Ersetzt(Definitionsbeispiel(), "WERTUNG:5;E;7;", "WERTUNG:5;F;7;");
  int zeile = 0;
  EXPECT_EQ(Fehlermeldung(wie_veroeffentlicht, 'D', &zeile),
            "Zeile 25: WERTUNG nennt den Wettkampf 5 F, den die Liste nicht festlegt.");
  EXPECT_EQ(zeile, 25);
  EXPECT_EQ(Fehlermeldung(wie_veroeffentlicht, 'E'), "Line 25: WERTUNG names the event 5 F, which the list does not define.");
  EXPECT_EQ(Fehlermeldung(wie_veroeffentlicht, 'F'),
            "Ligne 25 : WERTUNG indique l'épreuve 5 F, que la liste ne définit pas.");
}

TEST(Definitionsliste, SchreibweisenDieGelesenWerden) {
  const struct {
    const char* fall;
    std::string liste;
  } faelle[] = {
      {"mit Byte-Order-Mark und CR LF", "\xEF\xBB\xBF" + MitCrLf(Kurzliste(Wettkampf1))},
      {"nur LF", Kurzliste(Wettkampf1)},
      {"Namen klein", Ersetzt(Kurzliste("wettkampf:1;E;1;;100;F;GL;W;SW;;;\n"), "DATEIENDE", "dateiende")},
      {"Werte klein", Kurzliste("WETTKAMPF:1;e;1;;100;f;gl;w;SW;;;\nMELDEGELD:Meldegeldpauschale;5,50;;\n")},
      {"Kommentare und Leerzeilen", "(* vorweg *)\n" + Ersetzt(Kurzliste("\n  (* Wettkämpfe *)\n" + Wettkampf1),
                                                               "ABSCHNITT:1;", "ABSCHNITT: (* erster *) 1;")},
      {"Leerzeichen um Attribute", Kurzliste("WETTKAMPF: 1 ; E;1;; 100 ;F;GL;W;SW;;;   \n")},
      {"DATEIENDE mit Doppelpunkt", Ersetzt(Kurzliste(Wettkampf1), "DATEIENDE", "DATEIENDE:")},
      {"fehlende leere Attribute am Ende", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;\n")},
      {"überzählige leere Attribute", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;;;\n")},
      {"Elemente, die der Ordner nicht braucht, fehlen", Kurzliste(Wettkampf1)},
  };
  for (const auto& f : faelle) {
    EXPECT_EQ(Fehlermeldung(f.liste), "") << f.fall;
    EXPECT_EQ(LiesDefinitionsliste(f.liste, 'D').Wettkaempfe.at(0).Strecke, 100) << f.fall;
  }
}

TEST(Definitionsliste, FehlerhafteListenMitZeile) {
  const struct {
    const char* fall;
    std::string liste;
    int zeile;
    std::string meldung;
  } faelle[] = {
      {"leer", "", 1, "Zeile 1: Die Datei enthält kein Element."},
      {"nur Leerzeilen", "\xEF\xBB\xBF\r\n\r\n(* nichts *)\r\n", 3, "Zeile 3: Die Datei enthält kein Element."},
      {"FORMAT nicht zuerst", "VERANSTALTUNG:a;b;25;HANDZEIT;\n", 1,
       "Zeile 1: Das erste Element muss FORMAT sein, nicht VERANSTALTUNG."},
      {"abgeschnitten", Ersetzt(Kurzliste(Wettkampf1), "DATEIENDE\n", ""), 5,
       "Zeile 5: Die Datei endet ohne DATEIENDE; sie ist wohl unvollständig."},
      {"nach DATEIENDE", Kurzliste(Wettkampf1) + "\n" + Wettkampf1, 8, "Zeile 8: Nach DATEIENDE folgt noch das Element WETTKAMPF."},
      {"unbekanntes Element", Kurzliste(Wettkampf1 + "WETTKAMPFX:1;\n"), 6,
       "Zeile 6: Ein Element WETTKAMPFX gibt es in einer Wettkampfdefinitionsliste nicht."},
      {"umbrochene Zeile", Kurzliste(Wettkampf1 + "PetraBiene@GibtsNicht.de;\n"), 6,
       "Zeile 6: Die Zeile beginnt nicht mit einem Elementnamen und Doppelpunkt (etwa WETTKAMPF:)."},
      {"Doppelpunkt statt Semikolon", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;:\n"), 5,
       "Zeile 5: Nach dem letzten Semikolon steht noch Text; jedes Attribut endet mit einem Semikolon."},
      {"offener Kommentar", Kurzliste("(* Wettkämpfe\n" + Wettkampf1), 5,
       "Zeile 5: Ein Kommentar (* wird in der Zeile nicht mit *) geschlossen."},
      {"Windows-1252 statt UTF-8", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;; (* R\xFC" "cken *)\n"), 5,
       "Zeile 5: Der Text ist kein gültiges UTF-8; Listen im Format 7 sind in UTF-8 geschrieben."},
      {"andere Liste", Ersetzt(Kurzliste(Wettkampf1), "Wettkampfdefinitionsliste", "Vereinsmeldeliste"), 1,
       "Zeile 1: Dies ist keine Wettkampfdefinitionsliste, sondern eine Liste der Art Vereinsmeldeliste."},
      {"Format 6", Kurzliste(Wettkampf1, 6), 1,
       "Zeile 1: Die Liste ist im Format 6 geschrieben; gelesen werden die Formate 7 und 8."},
      {"Format 9", Kurzliste(Wettkampf1, 9), 1,
       "Zeile 1: Die Liste ist im Format 9 geschrieben; gelesen werden die Formate 7 und 8."},
      {"LASTSCHRIFT im Format 7", Kurzliste("LASTSCHRIFT:J;\n" + Wettkampf1), 5,
       "Zeile 5: LASTSCHRIFT gibt es erst im Format 8, die Liste ist nach FORMAT aber im Format 7 geschrieben."},
      {"Kontoinhaber im Format 7", Kurzliste("BANKVERBINDUNG:Bank;DE02100100100006820101;;SV Adorf;\n" + Wettkampf1), 5,
       "Zeile 5: BANKVERBINDUNG/Kontoinhaber gibt es erst im Format 8, die Liste ist nach FORMAT aber im Format 7 "
       "geschrieben."},
      {"Kicks im Format 7", Kurzliste("WETTKAMPF:1;E;1;;25;S;KB;W;KG;;;\n"), 5,
       "Zeile 5: WETTKAMPF/Ausübung 'KB' gibt es erst im Format 8, die Liste ist nach FORMAT aber im Format 7 "
       "geschrieben."},
      {"Wettkampf divers im Format 7", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;d;SW;;;\n"), 5,
       "Zeile 5: WETTKAMPF/Geschlecht 'd' gibt es erst im Format 8, die Liste ist nach FORMAT aber im Format 7 "
       "geschrieben."},
      {"Teilnehmermeldegeld im Format 7", Kurzliste(Wettkampf1 + "MELDEGELD:Teilnehmermeldegeld;1,50;;\n"), 6,
       "Zeile 6: MELDEGELD/Meldegeld Typ 'Teilnehmermeldegeld' gibt es erst im Format 8, die Liste ist nach FORMAT "
       "aber im Format 7 geschrieben."},
      {"Kicks mit anderer Technik", Kurzliste("WETTKAMPF:1;E;1;;25;F;KR;W;KG;;;\n", 8), 5,
       "Zeile 5: WETTKAMPF/Ausübung KR (Kicks) gibt es nur mit der Technik S, nicht mit 'F'."},
      {"Lastschrift weder J noch N", Kurzliste("LASTSCHRIFT:ja;\n" + Wettkampf1, 8), 5,
       "Zeile 5: LASTSCHRIFT/Hinweis Lastschrift hat den unbekannten Wert 'ja' (möglich: J, N)."},
      {"Geschlecht einer Wertung", Kurzliste(Wettkampf1 + "WERTUNG:1;E;1;JG;0;9999;Q;OFFEN;\n", 8), 6,
       "Zeile 6: WERTUNG/Geschlecht hat den unbekannten Wert 'Q' (möglich: M, W, X, D)."},
      {"Pflichtattribut fehlt", Kurzliste("WETTKAMPF:1;E;1;;;F;GL;W;SW;;;\n"), 5,
       "Zeile 5: Im Element WETTKAMPF fehlt das Pflichtattribut Einzelstrecke (5. Attribut)."},
      {"keine Zahl", Kurzliste("WETTKAMPF:1;E;1;;100m;F;GL;W;SW;;;\n"), 5,
       "Zeile 5: WETTKAMPF/Einzelstrecke ist keine Zahl: '100m'."},
      {"negative Zahl", Kurzliste("WETTKAMPF:-1;E;1;;100;F;GL;W;SW;;;\n"), 5,
       "Zeile 5: WETTKAMPF/Wettkampfnr. ist keine Zahl: '-1'."},
      {"Zahl zu groß", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\nABSCHNITT:300;10.03.2002;;;10:00;;\n"), 6,
       "Zeile 6: ABSCHNITT/Abschnittsnr. liegt nicht zwischen 1 und 255: '300'."},
      {"kein Datum", Ersetzt(Kurzliste(Wettkampf1), "09.03.2002", "30.02.2002"), 4,
       "Zeile 4: ABSCHNITT/Abschnittsdatum ist kein Datum der Form TT.MM.JJJJ: '30.02.2002'."},
      {"keine Uhrzeit", Ersetzt(Kurzliste(Wettkampf1), "10:00", "10.00"), 4,
       "Zeile 4: ABSCHNITT/Anfangszeit ist keine Uhrzeit der Form HH:MM: '10.00'."},
      {"kein Betrag", Kurzliste(Wettkampf1 + "MELDEGELD:EINZELMELDEGELD;zwei Euro;;\n"), 6,
       "Zeile 6: MELDEGELD/Betrag ist kein Betrag wie 5,50: 'zwei Euro'."},
      {"unbekannte Technik", Kurzliste("WETTKAMPF:1;E;1;;100;K;GL;W;SW;;;\n"), 5,
       "Zeile 5: WETTKAMPF/Technik hat den unbekannten Wert 'K' (möglich: F, R, B, S, L, X)."},
      {"unbekannter Meldegeldtyp", Kurzliste(Wettkampf1 + "MELDEGELD:NACHMELDEGELD;2,00;;\n"), 6,
       "Zeile 6: MELDEGELD/Meldegeld Typ hat den unbekannten Wert 'NACHMELDEGELD' (möglich: MELDEGELDPAUSCHALE, "
       "EINZELMELDEGELD, STAFFELMELDEGELD, WKMELDEGELD, MANNSCHAFTMELDEGELD, TEILNEHMERMELDEGELD, "
       "ABSCHNITTSPAUSCHALE)."},
      {"unbekannter Abschnitt", Kurzliste(Wettkampf1 + "WETTKAMPF:2;E;3;;100;F;GL;M;SW;;;\n"), 6,
       "Zeile 6: Der Wettkampf nennt den Abschnitt 3, den die Liste nicht festlegt."},
      {"Abschnitt doppelt", Kurzliste("ABSCHNITT:1;10.03.2002;;;10:00;;\n" + Wettkampf1), 5,
       "Zeile 5: Der Abschnitt 1 ist schon in Zeile 4 festgelegt."},
      {"Wettkampf doppelt", Kurzliste(Wettkampf1 + Wettkampf1), 6, "Zeile 6: Der Wettkampf 1 E ist schon in Zeile 5 festgelegt."},
      {"Wertung ohne Wettkampf", Kurzliste(Wettkampf1 + "WERTUNG:1;V;1;JG;0;9999;;OFFEN;\n"), 6,
       "Zeile 6: WERTUNG nennt den Wettkampf 1 V, den die Liste nicht festlegt."},
      {"Jahrgang keine Zahl", Kurzliste(Wettkampf1 + "WERTUNG:1;E;1;JG;1990;199x;;OFFEN;\n"), 6,
       "Zeile 6: WERTUNG/Maximale JG/AK ist keine Zahl: '199x'."},
      {"Wettkampfmeldegeld ohne Wettkampf", Kurzliste(Wettkampf1 + "MELDEGELD:WKMELDEGELD;6,00;;\n"), 6,
       "Zeile 6: Im Element MELDEGELD fehlt das Pflichtattribut Wettkampfnr. (3. Attribut)."},
      {"Wettkampfmeldegeld für unbekannten Wettkampf", Kurzliste(Wettkampf1 + "MELDEGELD:WKMELDEGELD;6,00;2;\n"), 6,
       "Zeile 6: MELDEGELD nennt den Wettkampf 2, den die Liste nicht festlegt."},
      {"zu viele Attribute", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;X;\n"), 5,
       "Zeile 5: Das Element WETTKAMPF hat mehr als 11 Attribute."},
      {"Meldeadresse fehlt", Ersetzt(Kurzliste(Wettkampf1), "MELDEADRESSE:Meldestelle;;;;;;;melden@adorf.example;\n", ""),
       5, "Zeile 5: Bis DATEIENDE kommt kein Element MELDEADRESSE vor."},
      {"kein Wettkampf", Kurzliste(""), 5, "Zeile 5: Bis DATEIENDE kommt kein Element WETTKAMPF vor."},
      {"Veranstaltung doppelt", Kurzliste(Wettkampf1 + "VERANSTALTUNG:Kurztest;Adorf;25;AUTOMATISCH;\n"), 6,
       "Zeile 6: Das Element VERANSTALTUNG darf nur einmal vorkommen (schon in Zeile 2)."},
      {"E-Mail der Meldeadresse fehlt", Ersetzt(Kurzliste(Wettkampf1), "melden@adorf.example", ""), 3,
       "Zeile 3: Im Element MELDEADRESSE fehlt das Pflichtattribut E-Mail (8. Attribut)."},
  };
  for (const auto& f : faelle) {
    int zeile = 0;
    EXPECT_EQ(Fehlermeldung(f.liste, 'D', &zeile), f.meldung) << f.fall;
    EXPECT_EQ(zeile, f.zeile) << f.fall;
  }
}

TEST(Definitionsliste, MeldungenInDerSpracheDesNutzers) {
  const std::string liste = Kurzliste("WETTKAMPF:1;E;1;;100m;F;GL;W;SW;;;\n");
  EXPECT_EQ(Fehlermeldung(liste, 'E'), "Line 5: WETTKAMPF/Einzelstrecke is not a number: '100m'.");
  EXPECT_EQ(Fehlermeldung(liste, 'F'), "Ligne 5 : WETTKAMPF/Einzelstrecke n'est pas un nombre : '100m'.");
  const std::string abgeschnitten = Ersetzt(Kurzliste(Wettkampf1), "DATEIENDE\n", "");
  EXPECT_EQ(Fehlermeldung(abgeschnitten, 'E'), "Line 5: the file ends without DATEIENDE; it is probably incomplete.");
  EXPECT_EQ(Fehlermeldung(abgeschnitten, 'F'),
            "Ligne 5 : le fichier se termine sans DATEIENDE ; il est probablement incomplet.");
}

TEST(Zerleger, UnvollstaendigeUtf8FolgenAmZeilenende) {
  for (const std::string kaputt : {"\xC3", "\xE2\x82", "\xF0\x9F\x98", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80"})
    EXPECT_FALSE(IstUtf8("ABC" + kaputt)) << kaputt.size();
  EXPECT_TRUE(IstUtf8("M\xC3\xBC" "cke \xE2\x82\xAC \xF0\x9F\x98\x80"));
}

TEST(Zerleger, DasMeldelistenbeispielWieVeroeffentlichtZeigtSeineFehler) {
  // The tokenizer reads any list of the format; the slips of the published entry list
  // example are faults of its lines.
  const std::string umbrochen = Ersetzt(Meldelistenbeispiel(), "Kein Fax;HeinzMuecke",
                                        "Kein Fax;\r\nHeinzMuecke");
  try {
    Zerlege(umbrochen, 'D');
    ADD_FAILURE() << "gelesen";
  } catch (const Formatfehler& f) {
    EXPECT_EQ(f.Zeile(), 14);
  }
  const std::string doppelpunkt = Ersetzt(Meldelistenbeispiel(), "KARIABSCHNITT:2;1;; (*", "KARIABSCHNITT:2;1;: (*");
  try {
    Zerlege(doppelpunkt, 'D');
    ADD_FAILURE() << "gelesen";
  } catch (const Formatfehler& f) {
    EXPECT_EQ(f.Zeile(), 18);
  }
  EXPECT_EQ(Zerlege(Meldelistenbeispiel(), 'D').size(), 37u);
}
