/*
 * Imports definition lists into new meet folders and checks what is on disk afterwards. Import
 * provides a temporary folder with one list and a target name; Namen shows what a run left, in the
 * target as well as beside it. The tests cover a complete folder, refusals, a table of tolerated
 * and faulty lists, and reading the result back. The last test shares the state of
 * Fehlerinjektion: it counts the file operations of an undisturbed import, then makes each fail in
 * turn and kills a child process before each, so the counting run must come first.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#endif

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <sstream>

#include "Beispiele.h"
#include "Fehlerinjektion.h"
#include "Kindprozess.h"
#include "Meldeszenario.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "dsv7/Definitionsdatei.h"
#include "dsv7/Fehlertexte.h"
#include "meet/Meldeordner.h"
#include "meldestand/Meldestand.h"
#include "ordnerbau/Meldeordneranlage.h"

using namespace dsv7;
using namespace ordnerbau;
namespace fs = std::filesystem;

namespace {


// The names in the folder, sorted.
std::vector<std::string> Namen(const std::string& ordner) {
  // The order in which a directory is walked is unspecified, so the names are sorted before they
  // are compared. They sort by bytes: the lock's dot comes before the letters, and "M_" before
  // "Me".
  std::vector<std::string> namen;
  for (const auto& e : fs::directory_iterator(ordner)) namen.push_back(e.path().filename().string());
  std::sort(namen.begin(), namen.end());
  return namen;
}

// In a process of its own: the import from the list to the folder (the argument's lines),
// with the help file of the third line, killed before file call n (its first line).
const bool ImportAngemeldet = MeldeKindschrittAn("Import", [](const std::string& argument) {
  std::istringstream zeilen(argument);
  long n = 0;
  std::string quelle, ziel, hilfe;
  zeilen >> n;
  // Reading the number stops before its line break. Without skipping that character the first
  // getline would return an empty source, and each path would slip by one.
  zeilen.ignore();
  // Whole lines are read, not words, so that a path may contain blanks.
  std::getline(zeilen, quelle);
  std::getline(zeilen, ziel);
  std::getline(zeilen, hilfe);
  // Armed after the argument is taken apart and right before the import, so that n counts as in
  // the parent's undisturbed run. With n beyond the last operation the import runs to its end and
  // the step returns 0.
  Fehlerinjektion::Toete(n);
  LegeMeldeordnerAn(quelle, ziel, basis::Sprache::Deutsch, {{"Trans-D.hlp", hilfe}});
  return 0;
});

// The pattern once for each of the numbers 1 to n, each "%" as the number.
std::string Wiederholt(const std::string& muster, int n) {
  std::string text;
  for (int i = 1; i <= n; ++i) {
    // The pattern must contain a "%". Without one, stelle would be npos, stelle + 1 would wrap to
    // 0, and the pattern would appear on both sides of the number.
    const std::size_t stelle = muster.find('%');
    text += muster.substr(0, stelle) + std::to_string(i) + muster.substr(stelle + 1);
  }
  return text;
}

// basis has to stay the first member, because the initialisers of quelle and ziel call it. The
// list is written on construction; ziel is just a name, and nothing exists there until a test or
// the import creates it.
struct Import {
  Testordner basis;
  std::string quelle = basis.Datei("2002-03-10-Duisburg-Wk.DSV7"), ziel = basis.Datei("Duisburg");
  explicit Import(const std::string& liste = Definitionsbeispiel()) { basis::ErsetzeDatei(quelle, liste); }
};

}  // namespace

TEST(Meldeordner, EinVollstaendigerOrdnerMitVerweisen) {
  Import i;
  const std::string programm = i.basis.Datei("Transfer-Programm");
  // The link's target is an ordinary small file; its two bytes are enough to recognise it when it
  // is read through the link below.
  basis::ErsetzeDatei(programm, "#!");
  const auto hinweise = LegeMeldeordnerAn(i.quelle, i.ziel, basis::Sprache::Deutsch, {{"Transfer", programm}}).Hinweise;
  EXPECT_TRUE(hinweise.empty());
  // the lock the import held while it built the folder stays for the program's instances
  EXPECT_EQ(Namen(i.ziel), (std::vector<std::string>{".Transfer-Sperre", "M_Verein.dat", "MeldGeld.Dat", "Transfer",
                                                      "Veranst.Tit", "Wettkampfdefinitionsliste.DSV7", "WkTitel.Dat"}));
  // The list is kept byte for byte, but under a fixed name in place of the one it was imported
  // from.
  EXPECT_EQ(Inhalt(i.ziel + "/Wettkampfdefinitionsliste.DSV7"), Definitionsbeispiel());
#ifndef _WIN32  // on Windows the same file's second name, where a link is not allowed
  EXPECT_EQ(fs::read_symlink(i.ziel + "/Transfer"), programm);
#endif
  // Reading the content checks the link on all systems, while the target path can be compared just
  // where it is a symbolic link.
  EXPECT_EQ(basis::LiesGanzeDatei(i.ziel + "/Transfer", basis::Lage::Beliebig), "#!");
  // Both files hold seven records: 7 * 774 = 5418 bytes here and 7 * 6 = 42 in the next.
  EXPECT_EQ(fs::file_size(i.ziel + "/WkTitel.Dat"), 7u * 774);
  EXPECT_EQ(fs::file_size(i.ziel + "/MeldGeld.Dat"), 7u * 6);
  EXPECT_EQ(fs::file_size(i.ziel + "/M_Verein.dat"), 380u);
  EXPECT_EQ(fs::file_size(i.ziel + "/Veranst.Tit"), 562u);
}

TEST(Meldeordner, NichtsGeschriebenBeiFehlerhafterListeOderBestehendemOrdner) {
  {
    // The scoring now names event 9, which the list does not define. The source folder must hold
    // the list alone afterwards, so a partly built folder under another name would show as well.
    Import i(Ersetzt(Definitionsbeispiel(), "WERTUNG:5;E;7;", "WERTUNG:9;E;7;"));
    EXPECT_THROW(LegeMeldeordnerAn(i.quelle, i.ziel, basis::Sprache::Deutsch, {}), Formatfehler);
    EXPECT_EQ(Namen(i.basis.Pfad()), std::vector<std::string>{"2002-03-10-Duisburg-Wk.DSV7"});
  }
  // The target is taken once by an empty folder and once by a file. Both are refused with the same
  // message, and neither may be replaced or filled.
  for (const bool datei : {false, true}) {
    Import i;
    if (datei) basis::ErsetzeDatei(i.ziel, "meins");
    else basis::LegeOrdnerAn(i.ziel);
    try {
      LegeMeldeordnerAn(i.quelle, i.ziel, basis::Sprache::Englisch, {});
      // Reached when the import did not throw; without this line a silent overwrite could pass the
      // try block unnoticed.
      ADD_FAILURE();
    } catch (const std::runtime_error& e) {
      EXPECT_EQ(std::string(e.what()), "The folder " + i.ziel + " exists already; it is not overwritten.");
    }
    // Two names are the list and whatever stood at the target before; a third would be something
    // the refused import left.
    EXPECT_EQ(Namen(i.basis.Pfad()).size(), 2u);
    if (datei) EXPECT_EQ(Inhalt(i.ziel), "meins");
    else EXPECT_TRUE(fs::is_empty(i.ziel));
  }
}

// What the meaning makes plain is read, with a note naming its line; what it does not is
// refused with the line at fault, and nothing is written.
TEST(Meldeordner, ToleranzUndStrengeMitZeile) {
  const std::string Wettkampf1 = "WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n";
  // The same slip can fall on either side. A surplus value is passed over in BANKVERBINDUNG but
  // refused in WETTKAMPF. Format 8 features in a format 7 list are passed over for the direct
  // debit and the account holder, but refused where they change an event or a fee. A wrong kind of
  // event is mended if one event has that number (1 V is read as 1 E) and refused if several have
  // it (1 F with 1 E and 1 V present).
  const struct {
    // True expects a folder and exactly one note, false a Formatfehler and no folder.
    bool gelesen;
    const char* fall;
    // Where a byte is given as a hex escape and a letter from a to f follows, the literal is
    // split, as in "R\xFC" "cken": the escape would otherwise take in the c as a further digit.
    std::string liste;
    // Compared for the refused rows; the others carry their line in the text. What is missing from
    // the whole list is reported at DATEIENDE: Kurzliste("") has four lines before it, hence 5. A
    // list cut off before DATEIENDE is reported at its last line, and a duplicate at the second
    // occurrence, with the first named in the text.
    int zeile;
    std::string text;  // the note or the message
  } faelle[] = {
      // read, with a note
      {true, "Byte-Order-Mark", "\xEF\xBB\xBF" + MitCrLf(Kurzliste(Wettkampf1)), 1,
       "Zeile 1: Die Datei beginnt mit einer Byte-Order-Mark, die das Format nicht vorsieht; sie wird überlesen."},
      {true, "letztes Semikolon fehlt",
       Kurzliste("WETTKAMPF:1;V;1;;100;F;GL;W;SW;;;\nWETTKAMPF:101;F;1;;100;F;GL;W;SW;1;V\n"), 6,
       "Zeile 6: Nach dem letzten Attribut fehlt das Semikolon; es wird gelesen, als stünde es da."},
      {true, "Qualifikationsattribute ausgelassen", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;\n"), 5,
       "Zeile 5: Das Element WETTKAMPF endet nach 9 seiner 11 Attribute; die fehlenden gelten als leer."},
      {true, "überzählige leere Attribute", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;;;\n"), 5,
       "Zeile 5: Das Element WETTKAMPF hat nach seinen 11 Attributen noch leere; sie werden überlesen."},
      {true, "überzähliger Wert in einem Element, das der Ordner nicht braucht",
       Kurzliste("BANKVERBINDUNG:Bank;DE02100100100006820101;;SV Adorf;Konto 2;\n" + Wettkampf1, 8), 5,
       "Zeile 5: Das Element BANKVERBINDUNG hat mehr als 4 Attribute; das Programm überliest die übrigen."},
      {true, "Kontoinhaber fehlt im Format 8", Kurzliste("BANKVERBINDUNG:Bank;DE02100100100006820101;;;\n" + Wettkampf1, 8),
       5, "Zeile 5: Im Element BANKVERBINDUNG fehlt der Kontoinhaber, den das Format 8 verlangt; die Bankverbindung wird "
       "ohne ihn genannt."},
      {true, "LASTSCHRIFT im Format 7", Kurzliste("LASTSCHRIFT:J;\n" + Wettkampf1), 5,
       "Zeile 5: LASTSCHRIFT gibt es erst im Format 8; in dieser Liste des Formats 7 wird es überlesen."},
      {true, "Kontoinhaber im Format 7", Kurzliste("BANKVERBINDUNG:Bank;DE02100100100006820101;;SV Adorf;\n" + Wettkampf1), 5,
       "Zeile 5: BANKVERBINDUNG/Kontoinhaber gibt es erst im Format 8; in dieser Liste des Formats 7 wird es überlesen."},
      {true, "unbekanntes Element", Kurzliste(Wettkampf1 + "WETTKAMPFX:1;\n"), 6,
       "Zeile 6: Ein Element WETTKAMPFX kennt die Wettkampfdefinitionsliste nicht; es wird überlesen."},
      {true, "Leerzeilen nach DATEIENDE", MitCrLf(Kurzliste(Wettkampf1)) + "\r\n\r\n", 7,
       "Zeile 7: Nach DATEIENDE steht noch etwas; es wird überlesen."},
      {true, "Text nach DATEIENDE", Kurzliste(Wettkampf1) + Wettkampf1, 7,
       "Zeile 7: Nach DATEIENDE steht noch etwas; es wird überlesen."},
      {true, "Wertung mit falscher Art", Kurzliste(Wettkampf1 + "WERTUNG:1;V;1;JG;0;9999;;OFFEN;\n"), 6,
       "Zeile 6: WERTUNG nennt den Wettkampf 1 V, den die Liste nicht festlegt; gelesen wird 1 E, der einzige Wettkampf "
       "mit dieser Nummer."},
      {true, "Finale ohne Qualifikationswettkampf", Kurzliste("WETTKAMPF:1;F;1;;100;F;GL;W;SW;;;\n"), 5,
       "Zeile 5: Der Wettkampf 1 F ist ein Finale oder Zwischenlauf ohne Qualifikationswettkampf; er nimmt keine "
       "Meldungen an."},
      {true, "Qualifikationswettkampf fehlt", Kurzliste("WETTKAMPF:101;F;1;;100;F;GL;W;SW;1;V;\n"), 5,
       "Zeile 5: Der Wettkampf 101 F nennt den Qualifikationswettkampf 1 V, den die Liste nicht festlegt; er nimmt keine "
       "Meldungen an."},
      {true, "Qualifikationswettkampf mit falscher Art",
       Kurzliste(Wettkampf1 + "WETTKAMPF:101;F;1;;100;F;GL;W;SW;1;V;\n"), 6,
       "Zeile 6: WETTKAMPF nennt den Wettkampf 1 V, den die Liste nicht festlegt; gelesen wird 1 E, der einzige "
       "Wettkampf mit dieser Nummer."},
      {true, "derselbe Hinweis auf vielen Zeilen", Kurzliste(Wiederholt("WETTKAMPF:%;E;1;;100;F;GL;W;SW;\n", 8)), 5,
       "Zeilen 5, 6, 7, 8, 9 und 3 weitere: Das Element WETTKAMPF endet nach 9 seiner 11 Attribute; die fehlenden "
       "gelten als leer."},
      // refused, with the line at fault
      {false, "leer", "", 1, "Zeile 1: Die Datei enthält kein Element."},
      {false, "nur Leerzeilen", "\xEF\xBB\xBF\r\n\r\n(* nichts *)\r\n", 3, "Zeile 3: Die Datei enthält kein Element."},
      {false, "FORMAT nicht zuerst", "VERANSTALTUNG:a;b;25;HANDZEIT;\n", 1,
       "Zeile 1: Das erste Element muss FORMAT sein, nicht VERANSTALTUNG."},
      {false, "abgeschnitten", Ersetzt(Kurzliste(Wettkampf1), "DATEIENDE\n", ""), 5,
       "Zeile 5: Die Datei endet ohne DATEIENDE; sie ist wohl unvollständig."},
      {false, "umbrochene Zeile", Kurzliste(Wettkampf1 + "PetraBiene@GibtsNicht.de;\n"), 6,
       "Zeile 6: Die Zeile beginnt nicht mit einem Elementnamen und Doppelpunkt (etwa WETTKAMPF:)."},
      {false, "Doppelpunkt statt Semikolon", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;:\n"), 5,
       "Zeile 5: WETTKAMPF/Qualifikationswettkampfart hat den unbekannten Wert ':' (möglich: V, Z, F, E)."},
      {false, "offener Kommentar", Kurzliste("(* Wettkämpfe\n" + Wettkampf1), 5,
       "Zeile 5: Ein Kommentar (* wird in der Zeile nicht mit *) geschlossen."},
      {false, "Windows-1252 statt UTF-8", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;; (* R\xFC" "cken *)\n"), 5,
       "Zeile 5: Der Text ist kein gültiges UTF-8; Listen der Formate 7 und 8 sind in UTF-8 geschrieben."},
      {false, "andere Liste", Ersetzt(Kurzliste(Wettkampf1), "Wettkampfdefinitionsliste", "Vereinsmeldeliste"), 1,
       "Zeile 1: Dies ist keine Wettkampfdefinitionsliste, sondern eine Liste der Art Vereinsmeldeliste."},
      {false, "Format 6", Kurzliste(Wettkampf1, 6), 1,
       "Zeile 1: Die Liste ist im Format 6 geschrieben; gelesen werden die Formate 7 und 8."},
      {false, "Format 9", Kurzliste(Wettkampf1, 9), 1,
       "Zeile 1: Die Liste ist im Format 9 geschrieben; gelesen werden die Formate 7 und 8."},
      {false, "Kicks im Format 7", Kurzliste("WETTKAMPF:1;E;1;;25;S;KB;W;KG;;;\n"), 5,
       "Zeile 5: WETTKAMPF/Ausübung 'KB' gibt es erst im Format 8, die Liste ist nach FORMAT aber im Format 7 "
       "geschrieben."},
      {false, "Wettkampf divers im Format 7", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;d;SW;;;\n"), 5,
       "Zeile 5: WETTKAMPF/Geschlecht 'd' gibt es erst im Format 8, die Liste ist nach FORMAT aber im Format 7 "
       "geschrieben."},
      {false, "Teilnehmermeldegeld im Format 7", Kurzliste(Wettkampf1 + "MELDEGELD:Teilnehmermeldegeld;1,50;;\n"), 6,
       "Zeile 6: MELDEGELD/Meldegeld Typ 'Teilnehmermeldegeld' gibt es erst im Format 8, die Liste ist nach FORMAT "
       "aber im Format 7 geschrieben."},
      {false, "Kicks mit anderer Technik", Kurzliste("WETTKAMPF:1;E;1;;25;F;KR;W;KG;;;\n", 8), 5,
       "Zeile 5: WETTKAMPF/Ausübung KR (Kicks) gibt es nur mit der Technik S, nicht mit 'F'."},
      {false, "Lastschrift weder J noch N", Kurzliste("LASTSCHRIFT:ja;\n" + Wettkampf1, 8), 5,
       "Zeile 5: LASTSCHRIFT/Hinweis Lastschrift hat den unbekannten Wert 'ja' (möglich: J, N)."},
      {false, "Geschlecht einer Wertung", Kurzliste(Wettkampf1 + "WERTUNG:1;E;1;JG;0;9999;Q;OFFEN;\n", 8), 6,
       "Zeile 6: WERTUNG/Geschlecht hat den unbekannten Wert 'Q' (möglich: M, W, X, D)."},
      {false, "Pflichtattribut fehlt", Kurzliste("WETTKAMPF:1;E;1;;;F;GL;W;SW;;;\n"), 5,
       "Zeile 5: Im Element WETTKAMPF fehlt das Pflichtattribut Einzelstrecke (5. Attribut)."},
      {false, "keine Zahl", Kurzliste("WETTKAMPF:1;E;1;;100m;F;GL;W;SW;;;\n"), 5,
       "Zeile 5: WETTKAMPF/Einzelstrecke ist keine Zahl: '100m'."},
      {false, "negative Zahl", Kurzliste("WETTKAMPF:-1;E;1;;100;F;GL;W;SW;;;\n"), 5,
       "Zeile 5: WETTKAMPF/Wettkampfnr. ist keine Zahl: '-1'."},
      {false, "Zahl zu groß", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\nABSCHNITT:300;10.03.2002;;;10:00;;\n"), 6,
       "Zeile 6: ABSCHNITT/Abschnittsnr. liegt nicht zwischen 1 und 255: '300'."},
      {false, "kein Datum", Ersetzt(Kurzliste(Wettkampf1), "09.03.2002", "30.02.2002"), 4,
       "Zeile 4: ABSCHNITT/Abschnittsdatum ist kein Datum der Form TT.MM.JJJJ: '30.02.2002'."},
      {false, "keine Uhrzeit", Ersetzt(Kurzliste(Wettkampf1), "10:00", "10.00"), 4,
       "Zeile 4: ABSCHNITT/Anfangszeit ist keine Uhrzeit der Form HH:MM: '10.00'."},
      {false, "kein Betrag", Kurzliste(Wettkampf1 + "MELDEGELD:EINZELMELDEGELD;zwei Euro;;\n"), 6,
       "Zeile 6: MELDEGELD/Betrag ist kein Betrag wie 5,50: 'zwei Euro'."},
      {false, "unbekannte Technik", Kurzliste("WETTKAMPF:1;E;1;;100;K;GL;W;SW;;;\n"), 5,
       "Zeile 5: WETTKAMPF/Technik hat den unbekannten Wert 'K' (möglich: F, R, B, S, L, X)."},
      {false, "unbekannter Meldegeldtyp", Kurzliste(Wettkampf1 + "MELDEGELD:NACHMELDEGELD;2,00;;\n"), 6,
       "Zeile 6: MELDEGELD/Meldegeld Typ hat den unbekannten Wert 'NACHMELDEGELD' (möglich: MELDEGELDPAUSCHALE, "
       "EINZELMELDEGELD, STAFFELMELDEGELD, WKMELDEGELD, MANNSCHAFTMELDEGELD, TEILNEHMERMELDEGELD, "
       "ABSCHNITTSPAUSCHALE)."},
      {false, "unbekannter Abschnitt", Kurzliste(Wettkampf1 + "WETTKAMPF:2;E;3;;100;F;GL;M;SW;;;\n"), 6,
       "Zeile 6: Der Wettkampf nennt den Abschnitt 3, den die Liste nicht festlegt."},
      {false, "Abschnitt doppelt", Kurzliste("ABSCHNITT:1;10.03.2002;;;10:00;;\n" + Wettkampf1), 5,
       "Zeile 5: Der Abschnitt 1 ist schon in Zeile 4 festgelegt."},
      {false, "Wettkampf doppelt", Kurzliste(Wettkampf1 + Wettkampf1), 6, "Zeile 6: Der Wettkampf 1 E ist schon in Zeile 5 festgelegt."},
      {false, "Wertung ohne Wettkampf", Kurzliste(Wettkampf1 + "WERTUNG:2;E;1;JG;0;9999;;OFFEN;\n"), 6,
       "Zeile 6: WERTUNG nennt den Wettkampf 2 E, den die Liste nicht festlegt."},
      {false, "Wertung mehrdeutig", Kurzliste("WETTKAMPF:1;V;1;;100;F;GL;W;SW;;;\n" + Wettkampf1 + "WERTUNG:1;F;1;JG;0;9999;;OFFEN;\n"),
       7, "Zeile 7: WERTUNG nennt den Wettkampf 1 F, den die Liste nicht festlegt; die Nummer 1 tragen mehrere Wettkämpfe "
       "(1 E, 1 V)."},
      {false, "Jahrgang keine Zahl", Kurzliste(Wettkampf1 + "WERTUNG:1;E;1;JG;1990;199x;;OFFEN;\n"), 6,
       "Zeile 6: WERTUNG/Maximale JG/AK ist keine Zahl: '199x'."},
      {false, "Wettkampfmeldegeld ohne Wettkampf", Kurzliste(Wettkampf1 + "MELDEGELD:WKMELDEGELD;6,00;;\n"), 6,
       "Zeile 6: Im Element MELDEGELD fehlt das Pflichtattribut Wettkampfnr. (3. Attribut)."},
      {false, "Wettkampfmeldegeld für unbekannten Wettkampf", Kurzliste(Wettkampf1 + "MELDEGELD:WKMELDEGELD;6,00;2;\n"), 6,
       "Zeile 6: MELDEGELD nennt den Wettkampf 2, den die Liste nicht festlegt."},
      {false, "überzähliger Wert in einem genutzten Element", Kurzliste("WETTKAMPF:1;E;1;;100;F;GL;W;SW;;;X;\n"), 5,
       "Zeile 5: Das Element WETTKAMPF hat mehr als 11 Attribute."},
      {false, "langer Wert mit Steuerzeichen", Kurzliste("WETTKAMPF:1;E;1;;\x1B[2J" + std::string(100000, '9') + "x;F;GL;W;SW;;;\n"),
       5, "Zeile 5: WETTKAMPF/Einzelstrecke ist keine Zahl: '?[2J" + std::string(36, '9') + "...'."},
      {false, "Meldeadresse fehlt", Ersetzt(Kurzliste(Wettkampf1), "MELDEADRESSE:Meldestelle;;;;;;;melden@adorf.example;\n", ""),
       5, "Zeile 5: Bis DATEIENDE kommt kein Element MELDEADRESSE vor."},
      {false, "kein Wettkampf", Kurzliste(""), 5, "Zeile 5: Bis DATEIENDE kommt kein Element WETTKAMPF vor."},
      {false, "Veranstaltung doppelt", Kurzliste(Wettkampf1 + "VERANSTALTUNG:Kurztest;Adorf;25;AUTOMATISCH;\n"), 6,
       "Zeile 6: Das Element VERANSTALTUNG darf nur einmal vorkommen (schon in Zeile 2)."},
      {false, "E-Mail der Meldeadresse fehlt", Ersetzt(Kurzliste(Wettkampf1), "melden@adorf.example", ""), 3,
       "Zeile 3: Im Element MELDEADRESSE fehlt das Pflichtattribut E-Mail (8. Attribut)."},
  };
  for (const auto& f : faelle) {
    // Each row gets a temporary folder of its own, so a folder built for one row cannot make the
    // next import refuse its target.
    Import i(f.liste);
    try {
      const std::vector<std::string> hinweise = LegeMeldeordnerAn(i.quelle, i.ziel, basis::Sprache::Deutsch, {}).Hinweise;
      // Getting here means that nothing was thrown, which is right for the tolerated rows alone;
      // the catch block makes the opposite check.
      EXPECT_TRUE(f.gelesen) << f.fall;
      // The whole vector is compared, so a second, unexpected note fails the row just like a wrong
      // text.
      EXPECT_EQ(hinweise, std::vector<std::string>{f.text}) << f.fall;
      EXPECT_TRUE(fs::exists(i.ziel + "/WkTitel.Dat")) << f.fall;
    } catch (const Formatfehler& fehler) {
      EXPECT_FALSE(f.gelesen) << f.fall;
      EXPECT_EQ(fehler.what(), f.text) << f.fall;
      EXPECT_EQ(fehler.Zeile(), f.zeile) << f.fall;
      EXPECT_EQ(Namen(i.basis.Pfad()), std::vector<std::string>{"2002-03-10-Duisburg-Wk.DSV7"}) << f.fall;
    }
  }
}

// The transfer finds the kept list by the one rule whatever its version, with the fees the
// fee file cannot hold; a FIFO under its name is refused, never waited for.
TEST(Meldeordner, DieBehalteneListeFuerDenTransfer) {
  Import i(Format8Beispiel());
  LegeMeldeordnerAn(i.quelle, i.ziel, basis::Sprache::Deutsch, {});
  // The ending follows the version of the list: DSV8 here, DSV7 for the example in format 7.
  EXPECT_EQ(FindeDefinitionsdatei(i.ziel), fs::path(i.ziel) / "Wettkampfdefinitionsliste.DSV8");
  SchreibeMeldungen(i.ziel, Meldeszenario{});
  const meldestand::Meldestand stand = meldestand::LadeMeldestand(meet::Meldeordner::Oeffne(i.ziel), basis::Sprache::Deutsch);
  // An assertion that ends the test, because the lines below dereference Definition.
  ASSERT_TRUE(stand.Definition);
  EXPECT_EQ(stand.Definition->Version, 8);
  EXPECT_EQ(GebuehrenDer(*stand.Definition).Teilnehmer, 150);
  EXPECT_EQ(GebuehrenDer(*stand.Definition).Abschnitt, 300);
#ifndef _WIN32  // FIFOs of POSIX systems
  // The real list has to go first, so that the FIFO is what the search finds. Its name is in small
  // letters, which shows that the case of the name does not matter.
  basis::Loesche(i.ziel + "/Wettkampfdefinitionsliste.DSV8");
  ASSERT_EQ(::mkfifo((i.ziel + "/wettkampfdefinitionsliste.dsv7").c_str(), 0600), 0);
  try {
    // Opening a FIFO for reading normally blocks until someone writes to it. If the check of the
    // file type were lost, this call would hang instead of failing.
    meldestand::LadeMeldestand(meet::Meldeordner::Oeffne(i.ziel), basis::Sprache::Deutsch);
    ADD_FAILURE() << "gelesen";
  } catch (const basis::Dateifehler& e) {
    EXPECT_EQ(e.Datei(), i.ziel + "/wettkampfdefinitionsliste.dsv7");
    EXPECT_EQ(e.code(), basis::Dateiproblem::KeineNormaleDatei);
  }
#endif
}

// Every failing file operation is reported and leaves no half folder, but giving up the
// lock, which a failing close gives up as well; killed anywhere, the import leaves the
// folder whole or not at all, and the next import removes what the killed one left.
TEST(Meldeordner, JedeScheiterndeDateioperationLaesstKeinenHalbenOrdner) {
  // Kept in a folder of its own, so that the help file does not appear among the names beside the
  // list, which are compared after each run.
  const Testordner installiert;  // the help file the folder links to
  basis::ErsetzeDatei(installiert.Datei("Trans-D.hlp"), "<html>");
  const std::vector<Verweis> hilfe{{"Trans-D.hlp", installiert.Datei("Trans-D.hlp")}};
  Import i;
  // An undisturbed run that counts and logs. The loops below rely on the import making the same
  // calls in the same order each time, since they address an operation by its number alone.
  Fehlerinjektion::Zaehle();
  LegeMeldeordnerAn(i.quelle, i.ziel, basis::Sprache::Deutsch, hilfe);
  const long operationen = Fehlerinjektion::Operationen();
  long sperreZu = 0;
  for (long n = 1; n <= operationen; ++n) {
    // Operations count from 1, the log from 0. A later close of the lock file overwrites an
    // earlier one, so sperreZu ends as the number of the last.
    const Fehlerinjektion::Eintrag& e = Fehlerinjektion::Protokoll()[static_cast<std::size_t>(n - 1)];
    if (e.aufruf == Fehlerinjektion::Aufruf::Schliessen && e.pfad.ends_with(".Transfer-Sperre")) sperreZu = n;
  }
  // Without a logged close, sperreZu would stay 0 and match no operation, and the exception made
  // for it below would be meaningless.
  ASSERT_GT(sperreZu, 0);
  Fehlerinjektion::Aus();
  // Taken from the undisturbed run as the measure for every folder found later. The folder is then
  // removed, because an existing target would be refused.
  const std::vector<std::string> vollstaendig = Namen(i.ziel);
  fs::remove_all(i.ziel);
  long gemeldet = 0;
  for (long n = 1; n <= operationen; ++n) {
    // Operation n fails as if the disk were full. Only Dateifehler is caught below, so an
    // exception of another type ends the test as a failure.
    Fehlerinjektion::Scharf(n, ENOSPC);
    try {
      LegeMeldeordnerAn(i.quelle, i.ziel, basis::Sprache::Deutsch, hilfe);
    } catch (const basis::Dateifehler& e) {
      ++gemeldet;
      // the file the user knows: the list read, or the folder, never the name it is built under
      EXPECT_TRUE(e.Datei() == i.quelle || e.Datei() == i.ziel) << e.Datei();
    }
    Fehlerinjektion::Aus();
    // Only the flush after the rename into place fails on a folder that is already whole.
    if (fs::exists(i.ziel)) {
      // Two failures may leave the folder standing: that of the last operation, which is still
      // reported, and that of closing the lock, which is not. In both cases the folder must be
      // complete.
      EXPECT_TRUE(n == operationen || n == sperreZu) << n;
      EXPECT_EQ(Namen(i.ziel), vollstaendig);
      fs::remove_all(i.ziel);
    }
    // Checked after a whole folder has been removed, so anything besides the list is a remnant of
    // the build, such as a folder under its temporary name.
    EXPECT_EQ(Namen(i.basis.Pfad()), std::vector<std::string>{"2002-03-10-Duisburg-Wk.DSV7"}) << "Operation " << n;
  }
  // One less than the operations: the failing close of the lock is the one that raises no error.
  EXPECT_EQ(gemeldet, operationen - 1);
  // Killed before any of its operations, the import leaves the folder whole or not at all.
  long ganz = 0;
  // One round more than there are operations: in the last, nothing is left to be killed before, so
  // the child finishes its import.
  for (long n = 1; n <= operationen + 1; ++n) {
    // The parts follow the order in which the child step reads them. The last needs no line break,
    // since getline also stops at the end of the text.
    LaufeImKind("Import", std::to_string(n) + "\n" + i.quelle + "\n" + i.ziel + "\n" + hilfe[0].Ziel);
    if (fs::exists(i.ziel)) {
      ++ganz;
      EXPECT_EQ(Namen(i.ziel), vollstaendig) << "getötet vor Operation " << n;
    } else {
      // Run in this process on top of whatever the killed child left, with no clearing up in
      // between. It must neither stumble over the remnants nor leave them behind.
      LegeMeldeordnerAn(i.quelle, i.ziel, basis::Sprache::Deutsch, hilfe);
    }
    // Holds for both branches: a child killed after the folder was in place must not have left
    // anything beside it either.
    EXPECT_EQ(Namen(i.basis.Pfad()), (std::vector<std::string>{"2002-03-10-Duisburg-Wk.DSV7", "Duisburg"}))
        << "getötet vor Operation " << n;
    // Clears the target for the next round; otherwise an old folder would be taken for the next
    // child's work.
    fs::remove_all(i.ziel);
  }
  // For information: the split between whole and missing folders is printed, not checked, and the
  // two add up to operationen + 1.
  std::printf("Import: %ld Dateioperationen, %ld Fehler gemeldet; %ld Abbrüche: %ld ganz, %ld ohne Ordner\n",
              operationen, gemeldet, operationen + 1, ganz, operationen + 1 - ganz);
}
