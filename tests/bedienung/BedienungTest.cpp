// The dialogs as a user meets them: the real program on a real X display with a window
// manager, driven only by keys, clicks and the mouse wheel into whatever has the focus.
// What the program did is read from the files it writes and from its windows: titles,
// sizes, what the window manager allows, pictures of the screen.

#include <QCoreApplication>
#include <filesystem>
#include <fstream>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <utility>

#include "Beispiele.h"
#include "Fenstersystem.h"
#include "Testdrucksystem.h"
#include "Testordner.h"
#include "Beispiele.h"
#include "Ergebnislisten.h"
#include "ablage/Ergebnisimport.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Win1252.h"
#include "basis/Zeiten.h"
#include "club/MeldenderVerein.h"
#include "club/Verbaende.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Meldeordner.h"
#include "officials/Kampfrichter.h"
#include "ordnerbau/Meldeordneranlage.h"

using namespace basis;
using namespace club;
using namespace entries;
using namespace officials;
using namespace meet;

namespace fs = std::filesystem;

namespace {

// Design rectangles of the main screen (640 x 414, centred in the limiting dimension).
const QRect FahneDeutsch(554, 76, 62, 42);
const QRect SchalterVerein(16, 76, 72, 60), SchalterMeldungen(16, 142, 72, 60), SchalterStaffel(16, 208, 72, 60),
    SchalterKari(16, 274, 72, 60), SchalterTransfer(16, 340, 72, 60), SchalterErgebnisse(96, 76, 72, 60);

class Bedienung : public ::testing::Test {
 protected:
  Bedienung() : ordner_(Demoveranstaltung(false)) {
    for (const char* name : {"Trans-D.hlp", "Trans-E.hlp", "Trans-F.hlp"})
      fs::copy_file(fs::path(HILFE_QUELLE) / name, fs::path(ordner_.Pfad()) / name);
  }

  // The program up to the language choice: title screen, then the German flag.
  void Starte() {
    programm_ = std::make_unique<Programm>(schirm_, meet_);
    haupt_ = schirm_.WarteAufFenster("Orvalt-Transfer", 30000);
    // The title screen comes beside the main screen and goes when the start is done.
    if (!WarteBis([this] { return schirm_.Fensterzahl() == 2; }, 30000)) throw Abbruch("kein Titel");
    if (!WarteBis([this] { return schirm_.Fensterzahl() == 1; }, 30000)) throw Abbruch("der Titel bleibt stehen");
    schirm_.Klick(Hauptpunkt(FahneDeutsch));
  }

  // A club already entered, so that the main screen offers every task.
  void MitVerein() {
    Vereinseingaben e;
    e.Vereinsname = "SC Neptun";
    e.Partner = "Erika Muster";
    e.Strasse = "Hauptstr. 1";
    e.PLZ = "52146";
    e.Ort = "Aachen";
    e.Land = "Germany";
    e.Telefon = "+49 241 1";
    e.ID = "4711";
    e.Verbandsposition = PositionNordrheinWestfalen;
    e.Verbandseintrag = Verbandsliste(Sprache::Deutsch)[PositionNordrheinWestfalen];
    SpeichereMeldendenVerein(ordner_.Datei("M_Verein.dat"), VereinsdatensatzAus(e));
  }

  QPoint Hauptpunkt(const QRect& design) const {
    const QRect f = schirm_.Flaeche(haupt_);
    const bool hoehe = double(Bildschirm::Hoehe) / 414 < double(Bildschirm::Breite) / 640;
    const double faktor = hoehe ? f.height() / 414.0 : f.width() / 640.0;
    const QPoint versatz(std::max(0, (f.width() - int(640 * faktor)) / 2),
                         std::max(0, (f.height() - int(414 * faktor)) / 2));
    return f.topLeft() + versatz + QPoint(int(std::lround(design.center().x() * faktor)),
                                          int(std::lround(design.center().y() * faktor)));
  }

  // Opens a task of the main screen; the dialog, once it has the focus.
  Formular Oeffne(const QRect& schalter, const QString& titel, int designbreite) {
    schirm_.Klick(Hauptpunkt(schalter));
    return Aktiv(titel, designbreite);
  }

  Formular Aktiv(const QString& titel, int designbreite) {
    const QString id = schirm_.WarteAufFenster(titel);
    schirm_.WarteAktiv(id);
    return Formular(schirm_, id, designbreite);
  }

  // The window manager offers no maximizing, and asking for it changes nothing.
  void PruefeFesteGroesse(const QString& fenster, const char* was) {
    EXPECT_FALSE(schirm_.ErlaubteAktionen(fenster).contains("MAXIMIZE")) << was;
    const QRect vorher = schirm_.Flaeche(fenster);
    schirm_.Maximiere();
    EXPECT_FALSE(WarteBis([&] { return schirm_.Flaeche(fenster).size() != vorher.size(); }, 700))
        << was << " laesst sich maximieren";
  }

  // Answers the message of that title with Enter (or a click on its left button), once
  // the window zurueck has the focus again. The picture shows the message, the distance
  // of its text lines (the symbol left out) is measured on it.
  struct Gezeigt {
    QImage bild;
    int zeilenabstand;
  };
  Gezeigt Beantworte(const QString& titel, const QString& zurueck, bool klick = false) {
    const Formular meldung = Aktiv(titel, 404);
    const QImage bild = schirm_.Bild();
    if (klick) schirm_.Klick(meldung.Mitte(32, 157, 73, 33));
    else schirm_.Tasten({"Return"});
    if (!schirm_.WarteBisWeg(meldung.Id())) throw Abbruch("die Meldung bleibt stehen");
    schirm_.WarteAktiv(zurueck);
    return {bild, Zeilenabstand(bild, meldung.Rechteck(76, 12, 312, 132))};
  }

  // Help, opened as the user does it (a click on the Help button, F1): Esc closes it and
  // the dialog gets the focus back. With a message's line distance given, its text must be
  // about as large. The picture of the help window's text, as it showed.
  QImage PruefeHilfe(const Formular& dialog, const std::function<void()>& oeffne, int meldungsabstand = 0) {
    oeffne();
    const QString hilfe = schirm_.WarteAufFenster("Hilfe");
    schirm_.WarteAktiv(hilfe);
    const QRect flaeche = schirm_.Flaeche(hilfe);
    QImage bild;
    WarteBis([&] {  // painted once two pictures agree
      const QImage vorher = std::exchange(bild, schirm_.Bild().copy(flaeche));
      return bild == vorher;
    }, 3000);
    if (meldungsabstand > 0) {
      const QRect text = schirm_.Flaeche(hilfe).adjusted(8, 4, -40, -4);  // without the scroll bar
      int abstand = 0;
      WarteBis([&] { return (abstand = Zeilenabstand(schirm_.Bild(), text)) > 0; }, 5000);
      EXPECT_GE(abstand * 10, meldungsabstand * 9) << "Hilfetext kleiner als die Dialogtexte";
    }
    schirm_.Tasten({"Escape"});
    EXPECT_TRUE(schirm_.WarteBisWeg(hilfe, 3000)) << "Esc schliesst die Hilfe nicht";
    // Out of the way all the same, so that the checks after it still run.
    if (!schirm_.Fenster("Hilfe").isEmpty()) schirm_.Werkzeug("xdotool", {"windowunmap", hilfe});
    schirm_.WarteAktiv(dialog.Id());
    return bild;
  }

  // The time form of the meet.
  bool Stunden() const { return ordner_.Meldeordner().ZeitMitStunden(); }

  Bildschirm schirm_;
  Testordner ordner_;
  std::string meet_ = ordner_.Pfad();  // the folder the program starts in
  std::unique_ptr<Programm> programm_;
  QString haupt_;

  // A picture of the screen as it is, for the developer: saved where BEDIENUNG_BILDER names
  // a folder.
  void Foto(const char* name) const {
    if (const QByteArray ordner = qgetenv("BEDIENUNG_BILDER"); !ordner.isEmpty())
      schirm_.Bild().save(QString::fromLocal8Bit(ordner) + "/" + name + ".png");
  }
};

// ---- club dialog ----

// Design rectangles of the club dialog (440 x 338).
QRect Vereinszeile(int zeile, int breite = 288) { return QRect(144, 12 + 26 * zeile, breite, 21); }

TEST_F(Bedienung, Verein) {
  Starte();
  // No club yet: the program asks for it, and then the club dialog opens by itself.
  Aktiv("Information", 404);
  schirm_.Tasten({"Return"});
  const Formular verein = Aktiv("meldender Verein", 440);
  const auto punkt = [&](const QRect& r) { return verein.Mitte(r.x(), r.y(), r.width(), r.height()); };
  const auto rechteck = [&](const QRect& r) { return verein.Rechteck(r.x(), r.y(), r.width(), r.height()); };
  PruefeFesteGroesse(verein.Id(), "Vereinsdialog");
  const QPoint ort = schirm_.Flaeche(verein.Id()).topLeft();

  // The name is selected on opening; Tab goes down the screen: federation, club number,
  // "anderer Verband", contact.
  schirm_.Tippe("SC Neptun");
  schirm_.Tasten({"Tab", "Tab"});
  schirm_.Tippe("4711");
  schirm_.Tasten({"Tab", "Tab"});
  schirm_.Tippe("Erika Muster");
  // The wheel over the federation and the country, neither focused, changes neither.
  schirm_.Rad(punkt(Vereinszeile(1)), 3);
  schirm_.Rad(punkt(Vereinszeile(7, 196)), 3);
  // A click into a "???" field selects it.
  schirm_.Klick(punkt(Vereinszeile(4)));
  schirm_.Tippe("Hauptstr. 1");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("52146");

  // Town and phone still hold "???": they are tinted.
  const auto markiert = [&](int zeile) { return Roetlich(schirm_.Bild(), rechteck(Vereinszeile(zeile, 96))); };
  EXPECT_TRUE(WarteBis([&] { return markiert(6) && markiert(8) && !markiert(0) && !markiert(5); }, 5000))
      << "die fehlenden Pflichtfelder sind nicht zu erkennen";
  schirm_.Klick(punkt(Vereinszeile(6)));
  schirm_.Tippe("Aachen");
  EXPECT_TRUE(WarteBis([&] { return !markiert(6) && markiert(8); }, 5000)) << "der Ort bleibt markiert";

  // A phone number without "+", OK clicked: the error comes once, then the number is
  // selected and typing replaces it.
  schirm_.Klick(punkt(Vereinszeile(8)));
  schirm_.Tippe("0241 123456");
  schirm_.Klick(verein.Mitte(144, 300, 88, 27));
  PruefeFesteGroesse(schirm_.WarteAufFenster("Fehler"), "Meldungsdialog");
  const int meldungsabstand = Beantworte("Fehler", verein.Id()).zeilenabstand;
  EXPECT_GT(meldungsabstand, 0);
  EXPECT_TRUE(schirm_.KeinFenster("Fehler", 1000)) << "die Telefonmeldung kommt zweimal";
  if (!schirm_.Fenster("Fehler").isEmpty()) Beantworte("Fehler", verein.Id());
  schirm_.Tippe("+49 241 123456");

  // Help by a click, then by the keyboard: Esc closes it and the typing goes on in the
  // e-mail field.
  schirm_.Klick(punkt(Vereinszeile(10)));
  schirm_.Tippe("meldung@neptun");
  PruefeHilfe(verein, [&] { schirm_.Klick(verein.Mitte(344, 300, 88, 27)); }, meldungsabstand);
  schirm_.Tippe(".d");
  schirm_.Tasten({"Tab", "Tab", "Tab", "space"});
  const QString hilfe = schirm_.WarteAufFenster("Hilfe");
  schirm_.WarteAktiv(hilfe);
  schirm_.Tasten({"Escape"});
  EXPECT_TRUE(schirm_.WarteBisWeg(hilfe, 3000)) << "Esc schliesst die Hilfe nicht";
  schirm_.WarteAktiv(verein.Id());
  schirm_.Tippe("e");

  // With the postcode emptied OK is grey: Enter keeps the dialog and what was typed, and
  // leads into the postcode.
  schirm_.Klick(punkt(Vereinszeile(5, 96)));
  schirm_.Tasten({"ctrl+a", "BackSpace"});
  schirm_.Klick(punkt(Vereinszeile(10)));
  schirm_.Tasten({"Return"});
  EXPECT_FALSE(schirm_.WarteBisWeg(verein.Id(), 800)) << "Enter bei grauem OK schliesst den Dialog";
  schirm_.Tippe("52146");

  // Enter with everything there presses OK.
  schirm_.Tasten({"Return"});
  ASSERT_TRUE(schirm_.WarteBisWeg(verein.Id())) << "OK speichert nicht";
  const auto saetze = LiesAlleSaetze<VereinsDatensatz>(ordner_.Datei("M_Verein.dat"));
  ASSERT_EQ(saetze.size(), 2u);
  const VereinsDatensatz& v = saetze[1];
  EXPECT_EQ(v.Vereinsname, "SC Neptun");
  std::vector<std::string> verbaende = Verbandsliste(Sprache::Deutsch);
  EXPECT_EQ(VerbandspositionFuer(verbaende, v.Verband, Sprache::Deutsch), PositionNordrheinWestfalen) << v.Verband;
  EXPECT_EQ(v.ID, "4711");
  EXPECT_EQ(v.Partner, "Erika Muster");
  EXPECT_EQ(v.Strasse, "Hauptstr. 1");
  EXPECT_EQ(v.PLZ, "52146");
  EXPECT_EQ(v.Ort, "Aachen");
  EXPECT_EQ(v.Land, "Germany");
  EXPECT_EQ(v.Telefon, "+49 241 123456");
  EXPECT_EQ(v.Fax, "???");
  EXPECT_EQ(v.eMail, "meldung@neptun.de");

  // Opened again, the dialog stands where it stood.
  const Formular wieder = Oeffne(SchalterVerein, "meldender Verein", 440);
  EXPECT_EQ(schirm_.Flaeche(wieder.Id()).topLeft(), ort);
}

// ---- entry dialog ----

// Design rectangles of the entry dialog (620 x 404): person data, buttons, and the
// event list of row k while the rows are not scrolled.
const QRect NamenListe(12, 24, 340, 21), GeschlechtListe(460, 72, 140, 21), Nummernfeld(16, 72, 50, 21),
    AltersklassenListe(194, 72, 250, 21), Rollbereich(8, 166, 604, 190), SchalterHilfe(316, 362, 73, 33),
    SchalterOK(464, 362, 73, 33), SchalterEnde(538, 362, 73, 33);
QRect Wettkampfliste(int k) { return QRect(38, 170 + 50 * (k - 1), 62, 21); }

QPoint Mitte(const Formular& f, const QRect& r) { return f.Mitte(r.x(), r.y(), r.width(), r.height()); }

TEST_F(Bedienung, Einzelmeldung) {
  MitVerein();
  Starte();
  const Formular d = Oeffne(SchalterMeldungen, "Eingabe von Einzel-Meldungen", 620);
  PruefeFesteGroesse(d.Id(), "Meldedialog");

  // A new swimmer from the keyboard: the name list has the focus, Tab follows the screen.
  schirm_.Tasten({"Down"});
  schirm_.Tippe("Meier");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("Jan-Hendrik Alexander");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("von der");
  schirm_.Tasten({"Tab"});
  // Addition and first name do not fit the 25 characters: the user is told on leaving.
  EXPECT_FALSE(schirm_.KeinFenster("Warnung", 5000)) << "der gekuerzte Vorname wird nicht gemeldet";
  if (!schirm_.Fenster("Warnung").isEmpty()) Beantworte("Warnung", d.Id());
  schirm_.Tippe("w");  // the sex by its first letter
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("2010");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("1234");
  const QImage perSchalter = PruefeHilfe(d, [&] { schirm_.Klick(Mitte(d, SchalterHilfe)); });
  // F1 in a field shows the same topic, and the typing goes on there
  EXPECT_TRUE(PruefeHilfe(d, [&] { schirm_.Tasten({"F1"}); }) == perSchalter) << "F1 zeigt ein anderes Thema";
  schirm_.Tippe("56");  // the ID field has the focus again
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("13");  // row 1: event 13 by its number
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("10530");
  schirm_.Tasten({"Tab"});

  // The wheel: row 2's list has the focus and follows it (event 1); over row 3's list
  // and over the sex, neither focused, it scrolls the rows and chooses nothing.
  schirm_.Rad(Mitte(d, Wettkampfliste(2)), 1);
  const QRect zeilen = d.Rechteck(Rollbereich.x(), Rollbereich.y(), Rollbereich.width(), Rollbereich.height());
  const QImage vorher = schirm_.Bild().copy(zeilen);
  schirm_.Rad(Mitte(d, Wettkampfliste(3)), 3);
  EXPECT_TRUE(WarteBis([&] { return schirm_.Bild().copy(zeilen) != vorher; }, 3000)) << "die Zeilen rollen nicht";
  schirm_.Rad(Mitte(d, GeschlechtListe), -2);
  schirm_.Klick(Mitte(d, SchalterOK));
  Beantworte("Frage", d.Id());

  // A second swimmer; choosing the new name again asks to save him, and then the surname
  // of the next one is selected, so typing replaces its "???".
  schirm_.Tasten({"Down"});
  schirm_.Tippe("Schulz");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("Paul");
  schirm_.Tasten({"Tab", "Tab", "Tab"});
  schirm_.Tippe("2009");
  schirm_.Tasten({"Tab", "Tab"});
  schirm_.Tippe("12");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("20000");
  schirm_.Klick(Mitte(d, NamenListe));
  schirm_.Tasten({"Return"});
  Beantworte("Frage", d.Id(), true);
  schirm_.Tippe("Weber");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("Eva");
  schirm_.Tasten({"Tab", "Tab"});
  schirm_.Tippe("w");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("2011");
  schirm_.Tasten({"Tab", "Tab"});
  schirm_.Tippe("1");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("10000");
  schirm_.Klick(Mitte(d, SchalterOK));
  Beantworte("Frage", d.Id());

  // The first letters of a surname find the swimmer; the wheel over the name list, no
  // longer focused, leaves him open.
  schirm_.Tippe("mei");
  const QRect familienname = d.Rechteck(16, 72, 170, 21);
  EXPECT_TRUE(WarteBis([&] { return ZeigtAuswahl(schirm_.Bild(), familienname); }, 5000))
      << "die Anfangsbuchstaben finden den Schwimmer nicht";
  schirm_.Rad(Mitte(d, NamenListe), 2);
  EXPECT_TRUE(schirm_.KeinFenster("Frage", 800)) << "das Rad wechselt den Namen";
  schirm_.Tippe("Meyer");
  schirm_.Klick(Mitte(d, SchalterOK));
  Beantworte("Frage", d.Id());
  schirm_.Klick(Mitte(d, SchalterEnde));
  ASSERT_TRUE(schirm_.WarteBisWeg(d.Id())) << "Ende schliesst den Dialog nicht";

  const auto saetze = LiesAlleSaetze<EinzelDatensatz>(ordner_.Datei("EMeldung.Dat"));
  ASSERT_EQ(saetze.size(), 4u);
  const struct {
    const char *name, *vorname, *jahrgang;
    char geschlecht;
    const char* wkpass;
    std::vector<Meldung> starts;
  } erwartet[] = {
      {"Meyer", "von der#Jan-Hendrik Alexa", "2010", 'W', "123456",
       {{1, NullzeitGespeichert(Stunden())}, {13, ZeitPacken(" 1:05,30", Stunden())}}},  // the file orders them by event
      {"Schulz", "Paul", "2009", 'M', "", {{12, ZeitPacken(" 2:00,00", Stunden())}}},
      {"Weber", "Eva", "2011", 'W', "", {{1, ZeitPacken(" 1:00,00", Stunden())}}},
  };
  for (std::size_t i = 0; i < std::size(erwartet); ++i) {
    const EinzelDatensatz& s = saetze[i + 1];
    const auto& e = erwartet[i];
    EXPECT_EQ(s.Familienname, e.name);
    EXPECT_EQ(s.Vorname, e.vorname) << e.name;
    EXPECT_EQ(s.Jahrgang, e.jahrgang) << e.name;
    EXPECT_EQ(s.Geschlecht, e.geschlecht) << e.name;
    EXPECT_EQ(s.WkPass, e.wkpass) << e.name;
    for (std::size_t k = 0; k < s.Meldungen.size(); ++k) {
      if (k < e.starts.size()) EXPECT_EQ(s.Meldungen[k], e.starts[k]) << e.name << " Start " << k + 1;
      else EXPECT_EQ(s.Meldungen[k].WkNum, 0) << e.name << " Start " << k + 1;
    }
  }
}

// Every swimmer opens at row 1, whatever the one before was scrolled to; a typed event
// number the row does not offer leaves the row as it was.
TEST_F(Bedienung, Zeilen) {
  MitVerein();
  const auto starts = [this](std::vector<int> wettkaempfe) {
    Startliste liste;
    for (int wk : wettkaempfe) liste.push_back({wk, ZeitPacken(" 1:05,30", Stunden())});
    return liste;
  };
  // six rows (the meet's limit), more than the box shows at once; the entries in the
  // order they are saved in, so that opening a swimmer changes nothing
  LegeSatzdateiAn(ordner_.Datei("EMeldung.Dat"),
                  std::vector<EinzelDatensatz>{
                      EinzelVorlage(Stunden()),
                      SchwimmerSatz({.SatzNr = 1, .Familienname = "Adler", .Meldungen = starts({1, 7, 11, 14, 16, 19})}),
                      SchwimmerSatz({.SatzNr = 2, .Familienname = "Berg", .Meldungen = starts({14, 16, 19, 23, 24})})});
  Starte();
  const Formular d = Oeffne(SchalterMeldungen, "Eingabe von Einzel-Meldungen", 620);
  const QRect zeilen = d.Rechteck(Rollbereich.x(), Rollbereich.y(), Rollbereich.width(), Rollbereich.height());
  const QRect familienname = d.Rechteck(16, 72, 170, 21);
  const QPoint abseits = Mitte(d, QRect(360, 8, 100, 14));  // no control: nothing lights up under the pointer
  // A name by its first letter from the name list; the rows as they settle.
  const auto oeffne = [&](const char* buchstabe) {
    schirm_.Tippe(buchstabe);
    if (!WarteBis([&] { return ZeigtAuswahl(schirm_.Bild(), familienname); }, 5000)) throw Abbruch("kein Name offen");
    schirm_.Werkzeug("xdotool", {"mousemove", QString::number(abseits.x()), QString::number(abseits.y())});
    QImage bild;
    WarteBis([&] { return std::exchange(bild, schirm_.Bild().copy(zeilen)) == bild; }, 3000);
    return bild;
  };

  const QImage bergOben = oeffne("b");
  schirm_.Tasten({"shift+Tab"});
  oeffne("a");
  const QImage adler = schirm_.Bild().copy(zeilen);
  schirm_.Rad(Mitte(d, Wettkampfliste(2)), 3);
  ASSERT_TRUE(WarteBis([&] { return schirm_.Bild().copy(zeilen) != adler; }, 3000)) << "die Zeilen rollen nicht";
  schirm_.Tasten({"shift+Tab"});
  EXPECT_TRUE(oeffne("b") == bergOben) << "Berg oeffnet nicht bei Zeile 1";

  // "12" is a men's event: typed into row 1 it beeps and keeps event 14 there (where "1"
  // alone would be event 1), so the swimmer is unchanged and OK asks nothing.
  schirm_.Tasten({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab"});
  schirm_.Tippe("12");
  schirm_.Tasten({"Tab"});
  schirm_.Klick(Mitte(d, SchalterOK));
  EXPECT_TRUE(schirm_.KeinFenster("Frage", 1500)) << "die fremde Nummer hat die Zeile geaendert";
  if (!schirm_.Fenster("Frage").isEmpty()) Beantworte("Frage", d.Id());
  schirm_.Klick(Mitte(d, SchalterEnde));
  ASSERT_TRUE(schirm_.WarteBisWeg(d.Id())) << "Ende schliesst den Dialog nicht";
  const auto saetze = LiesAlleSaetze<EinzelDatensatz>(ordner_.Datei("EMeldung.Dat"));
  ASSERT_EQ(saetze.size(), 3u);
  EXPECT_EQ(saetze[2].Familienname, "Berg");
  EXPECT_EQ(saetze[2].Meldungen[0].WkNum, 14);
}

// A meet made from a definition list with a qualifying time: row 1's time field turns red
// while its time is slower than the qualifying time, or none, and white once it reaches it.
TEST_F(Bedienung, Pflichtzeit) {
  const Testordner liste;
  ErsetzeDatei(liste.Datei("Wk.DSV8"), Kurzliste("NACHWEIS:01.01.2026;;25;\nWETTKAMPF:1;E;1;;100;F;GL;W;SW;;;\n"
                                                 "PFLICHTZEIT:1;E;JG;0;9999;00:01:05,00;W;\n",
                                                 8));
  ordnerbau::LegeMeldeordnerAn(liste.Datei("Wk.DSV8"), liste.Datei("Meet"), Sprache::Deutsch, {});
  // the meet files of the list in place of the demo meet's
  for (const char* name : {"Veranst.Tit", "WkTitel.Dat", "MeldGeld.Dat", "M_Verein.dat", "Wettkampfdefinitionsliste.DSV8"}) {
    fs::remove(FindeDatei(ordner_.Pfad(), name));
    fs::copy_file(liste.Datei(std::string("Meet/") + name), ordner_.Datei(name));
  }
  MitVerein();
  Starte();
  const Formular d = Oeffne(SchalterMeldungen, "Eingabe von Einzel-Meldungen", 620);
  // the empty right part of row 1's time field, where no digit is drawn
  const QRect zeitfeld = d.Rechteck(8 + 98 + 62, 166 + 4 + 4, 18, 12);
  const auto rot = [&](bool erwartet) {
    return WarteBis([&] { return Roetlich(schirm_.Bild(), zeitfeld) == erwartet; }, 3000);
  };
  schirm_.Tasten({"Down"});
  schirm_.Tippe("Meier");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("Anna");
  schirm_.Tasten({"Tab", "Tab"});
  schirm_.Tippe("w");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("2010");
  schirm_.Tasten({"Tab", "Tab"});
  schirm_.Tippe("1");
  schirm_.Tasten({"Tab", "Tab"});  // through the time field, leaving the zero time
  EXPECT_TRUE(rot(true)) << "ohne Meldezeit nicht markiert";
  schirm_.Tasten({"shift+Tab"});
  schirm_.Tippe("10501");
  schirm_.Tasten({"Tab"});
  EXPECT_TRUE(rot(true)) << "langsamer als die Pflichtzeit nicht markiert";
  schirm_.Tasten({"shift+Tab"});
  schirm_.Tippe("10500");
  schirm_.Tasten({"Tab"});
  EXPECT_TRUE(rot(false)) << "die erreichte Pflichtzeit bleibt markiert";
  schirm_.Klick(Mitte(d, SchalterOK));
  Beantworte("Frage", d.Id());
  schirm_.Klick(Mitte(d, SchalterEnde));
  ASSERT_TRUE(schirm_.WarteBisWeg(d.Id())) << "Ende schliesst den Dialog nicht";
  const auto saetze = LiesAlleSaetze<EinzelDatensatz>(ordner_.Datei("EMeldung.Dat"));
  ASSERT_EQ(saetze.size(), 2u);
  EXPECT_EQ(saetze[1].Meldungen[0], (Meldung{1, ZeitPacken(" 1:05,00", Stunden())}));
}

TEST_F(Bedienung, Staffelmeldung) {
  MitVerein();
  Starte();
  const Formular d = Oeffne(SchalterStaffel, "Eingabe von Staffel-Meldungen", 620);

  // Team number, age class and sex in the order of the screen, the lists by their first
  // letters, then row 1.
  schirm_.Tasten({"Down"});
  schirm_.Tippe("7");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("j");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("w");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("27");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("20000");
  // The wheel over team number and age class, neither focused, changes nothing.
  schirm_.Rad(Mitte(d, Nummernfeld), -3);
  schirm_.Rad(Mitte(d, AltersklassenListe), 2);
  // Before the name list comes End, with no stop in between.
  schirm_.Klick(Mitte(d, NamenListe));
  schirm_.Tasten({"Escape", "shift+Tab", "space"});
  Beantworte("Frage", haupt_);
  ASSERT_TRUE(schirm_.WarteBisWeg(d.Id())) << "Ende schliesst den Dialog nicht";

  const auto saetze = LiesAlleSaetze<StaffelDatensatz>(ordner_.Datei("SMeldung.Dat"));
  ASSERT_EQ(saetze.size(), 2u);
  const StaffelDatensatz& s = saetze[1];
  EXPECT_EQ(s.StaffelNummer, 7);
  EXPECT_EQ(s.Altersklasse, "Jugend A");
  EXPECT_EQ(s.Geschlecht, 'W');
  EXPECT_EQ(s.Meldungen[0], (Meldung{27, ZeitPacken(" 2:00,00", Stunden())}));
  EXPECT_EQ(s.Meldungen[1].WkNum, 0);
}

// ---- officials dialog ----

// Design rectangles of the officials dialog (460 x 334), in the dialog's coordinates.
const QRect KampfrichterListe(20, 26, 420, 22), GruppenListe(108, 114, 332, 22), SchalterKariEnde(292, 286, 76, 33);

TEST_F(Bedienung, Kampfrichter) {
  MitVerein();
  Starte();
  const Formular d = Oeffne(SchalterKari, " Kampfrichter ", 460);
  PruefeFesteGroesse(d.Id(), "Kampfrichterdialog");

  // Name, licence group, first section: Tab from field to field.
  schirm_.Tasten({"Down"});
  schirm_.Tippe("Hans Muster");
  schirm_.Tasten({"Tab", "Down", "Tab", "space"});
  schirm_.Rad(Mitte(d, GruppenListe), -2);  // not focused: the group stays

  // "new name" again: the save question, then "neuer Name" is selected for the next one.
  schirm_.Klick(Mitte(d, KampfrichterListe));
  schirm_.Tasten({"Return"});
  Beantworte("Frage", d.Id(), true);
  schirm_.Tippe("Anna Schmidt");
  schirm_.Tasten({"Tab", "Down", "Down", "Tab", "space", "Down", "space"});
  schirm_.Klick(Mitte(d, SchalterKariEnde));
  Beantworte("Frage", haupt_);
  ASSERT_TRUE(schirm_.WarteBisWeg(d.Id())) << "Ende schliesst den Dialog nicht";

  const auto saetze = LiesAlleSaetze<KampfrichterDatensatz>(ordner_.Datei("Kari.Dat"));
  ASSERT_EQ(saetze.size(), 3u);
  EXPECT_EQ(saetze[1].Name, "Hans Muster");
  EXPECT_EQ(saetze[1].Gruppe, 2);
  EXPECT_EQ(saetze[1].Einsaetze, KampfrichterSatz("", 0, {1}).Einsaetze);
  EXPECT_EQ(saetze[2].Name, "Anna Schmidt");
  EXPECT_EQ(saetze[2].Gruppe, 3);
  EXPECT_EQ(saetze[2].Einsaetze, KampfrichterSatz("", 0, {1, 2}).Einsaetze);
}

// ---- the club's store ----

// A meet made from the standard's definition list (50 m; events 1 and 5 are 100 m
// freestyle for women), a store that remembers a club, and a result list with two of its
// swimmers, one with a 50-m time in that discipline: the club dialog offers the club, the
// Results button takes the list, the entry dialog offers the swimmers and her time.
TEST_F(Bedienung, Ablage) {
  std::ofstream(ordner_.Datei("Wk.DSV7"), std::ios::binary) << Definitionsbeispiel();
  meet_ = ordner_.Datei("meet");
  ordnerbau::LegeMeldeordnerAn(ordner_.Datei("Wk.DSV7"), meet_, Sprache::Deutsch, {});
  for (const char* name : {"Trans-D.hlp", "Trans-E.hlp", "Trans-F.hlp"})
    fs::copy_file(fs::path(HILFE_QUELLE) / name, fs::path(meet_) / name, fs::copy_options::overwrite_existing);
  {
    ablage::Ablage ablage(fs::path(meet_) / "ablage" / ablage::Ablagedatei);  // where the program's test run looks
    const std::int64_t neptun = ablage.MerkeVerein({0, "#16", "4711", "SC Neptun", "Erika Muster", "Hauptstr. 1", "52146",
                                                    "Aachen", "Germany", "+49 241 1", "???", "???"});
    ablage.MerkeKampfrichter(neptun, {0, "Mücke, Gerda", 3});
    Musterergebnisliste liste;
    liste.Ergebnisse[0].Name = "Keller, Anna", liste.Ergebnisse[0].Jahrgang = 1990;
    liste.Ergebnisse.push_back(liste.Ergebnisse[0]);
    liste.Ergebnisse[1].Name = "Weber, Tina", liste.Ergebnisse[1].DsvId = "0";  // who has left the club
    for (Musterergebnis& e : liste.Ergebnisse) e.Verein = "SC Neptun", e.Vereinsnummer = 4711;
    std::ofstream(ordner_.Datei("2026-03-12-Leipzig-Pr.DSV8"), std::ios::binary) << Ergebnislistentext(liste);
  }
  Starte();

  // No club in this folder yet: the remembered one is offered above the fields, and has
  // the focus; Down chooses it, Enter confirms it.
  Aktiv("Information", 404);
  schirm_.Tasten({"Return"});
  const Formular verein = Aktiv("meldender Verein", 440);
  Foto("verein-gemerkt");
  schirm_.Tasten({"Down"});
  Foto("verein-gewaehlt");
  schirm_.Tasten({"Return"});
  ASSERT_TRUE(schirm_.WarteBisWeg(verein.Id())) << "der gemerkte Verein wird nicht übernommen";
  const auto vereine = LiesAlleSaetze<VereinsDatensatz>(fs::path(meet_) / "M_Verein.dat");
  ASSERT_EQ(vereine.size(), 2u);
  EXPECT_EQ(vereine[1].Vereinsname, "SC Neptun");
  EXPECT_EQ(vereine[1].ID, "4711");
  EXPECT_EQ(vereine[1].Telefon, "+49 241 1");

  // Results: the list chosen in the file dialog by its name, the report confirmed.
  schirm_.Klick(Hauptpunkt(SchalterErgebnisse));
  const QString waehler = schirm_.WarteAufFenster("Ergebnisse");
  schirm_.WarteAktiv(waehler);
  Foto("dateiwahl");
  schirm_.Tippe(QString::fromStdString(ordner_.Datei("2026-03-12-Leipzig-Pr.DSV8")));
  schirm_.Tasten({"Return"});
  Aktiv("Information", 404);
  Foto("ergebnisse");
  schirm_.Tasten({"Return"});

  // The swimmer from earlier meets, found by her first letters below the caption.
  const Formular d = Oeffne(SchalterMeldungen, "Eingabe von Einzel-Meldungen", 620);
  // ... where the one who left is hidden with the Delete key in the open list.
  schirm_.Klick(Mitte(d, NamenListe));
  WarteBis([] { return false; }, 500);
  Foto("namenliste");
  schirm_.Tasten({"End", "Delete"});
  Foto("verborgen");
  schirm_.Tasten({"Escape"});
  schirm_.Tippe("kel");
  const QRect familienname = d.Rechteck(16, 72, 170, 21);
  ASSERT_TRUE(WarteBis([&] { return ZeigtAuswahl(schirm_.Bild(), familienname); }, 5000))
      << "die gemerkte Schwimmerin öffnet nicht";
  // Row 1 takes event 1: her best time comes in; row 2 event 5, its time typed over, then
  // event 3: the typed time stays.
  schirm_.Tasten({"Tab", "Tab", "Tab", "Tab", "Tab", "Tab"});
  schirm_.Tippe("1");
  schirm_.Tasten({"Tab", "Tab"});
  schirm_.Tippe("5");
  schirm_.Tasten({"Tab"});
  schirm_.Tippe("10200");
  schirm_.Tasten({"shift+Tab"});
  schirm_.Tippe("3");
  schirm_.Tasten({"Tab"});
  Foto("bestzeit");
  schirm_.Klick(Mitte(d, SchalterOK));
  Beantworte("Frage", d.Id());
  schirm_.Klick(Mitte(d, SchalterEnde));
  ASSERT_TRUE(schirm_.WarteBisWeg(d.Id())) << "Ende schliesst den Dialog nicht";

  const auto saetze = LiesAlleSaetze<EinzelDatensatz>(fs::path(meet_) / "EMeldung.Dat");
  ASSERT_EQ(saetze.size(), 2u);
  EXPECT_EQ(saetze[1].Familienname, "Keller");
  EXPECT_EQ(saetze[1].Vorname, "Anna");
  EXPECT_EQ(saetze[1].Jahrgang, "1990");
  EXPECT_EQ(saetze[1].Geschlecht, 'W');
  EXPECT_EQ(saetze[1].WkPass, "123456");
  // records 1 and 5 hold events 1 and 3 (sections first, then the list's order)
  EXPECT_EQ(saetze[1].Meldungen[0], (Meldung{1, ZeitPacken(" 1:05,30", false)}));
  EXPECT_EQ(saetze[1].Meldungen[1], (Meldung{5, ZeitPacken(" 1:02,00", false)}));
  EXPECT_EQ(saetze[1].Meldungen[2].WkNum, 0);
  // The official from earlier meets: her licence group comes with her, the sections are
  // the meet's, none chosen; one clicked, End saves her.
  const Formular kari = Oeffne(SchalterKari, " Kampfrichter ", 460);
  schirm_.Klick(Mitte(kari, KampfrichterListe));
  WarteBis([] { return false; }, 500);
  Foto("kampfrichter-liste");
  schirm_.Tasten({"End", "Return"});
  schirm_.Tasten({"Tab", "Tab", "space"});
  Foto("kampfrichter-gemerkt");
  schirm_.Klick(Mitte(kari, SchalterKariEnde));
  Beantworte("Frage", haupt_);
  ASSERT_TRUE(schirm_.WarteBisWeg(kari.Id()));
  const auto kampfrichter = LiesAlleSaetze<KampfrichterDatensatz>(fs::path(meet_) / "Kari.Dat");
  ASSERT_EQ(kampfrichter.size(), 2u);
  EXPECT_EQ(kampfrichter[1].Name, Win1252("Mücke, Gerda"));
  EXPECT_EQ(kampfrichter[1].Gruppe, 3);
  EXPECT_EQ(kampfrichter[1].Einsaetze, KampfrichterSatz("", 0, {1}).Einsaetze);

  // the store keeps her once, and no longer offers the one hidden
  ablage::Ablage ablage(fs::path(meet_) / "ablage" / ablage::Ablagedatei);
  const std::vector<ablage::Schwimmer> gemerkt = ablage.SchwimmerDes(ablage.Vereine()[0].Nummer);
  ASSERT_EQ(gemerkt.size(), 1u);
  EXPECT_EQ(gemerkt[0].Familienname, "Keller");
}

// ---- transfer dialog ----

// Design rectangles of the transfer dialog (513 x 402), in the dialog's coordinates.
const QRect Bemerkungen(24, 144, 465, 77), Kopienfeld(336, 75, 49, 23), DruckerSchalter(424, 64, 60, 42);

TEST_F(Bedienung, Transfer) {
  Testdrucksystem drucksystem;  // its queue "Buero" is the default of the program started below
  drucksystem.Verwende();
  MitVerein();
  const EinzelDatensatz anna = SchwimmerSatz(
      {.Familienname = "Meier", .Vorname = "Anna", .Jahrgang = "2010", .Meldungen = {{1, ZeitPacken(" 1:05,30", Stunden())}}});
  LegeSatzdateiAn(ordner_.Datei("EMeldung.Dat"), std::vector<EinzelDatensatz>{EinzelVorlage(Stunden()), anna});
  Starte();
  const Formular d = Oeffne(SchalterTransfer, "Transfer", 513);
  PruefeFesteGroesse(d.Id(), "Transferdialog");

  // The printer set-up speaks German (Qt's "&Einstellungen >>" opens its options): Tab
  // from the printer to the copies, two of them, Enter.
  schirm_.Klick(Mitte(d, DruckerSchalter));
  const QString einrichtung = schirm_.WarteAufFenster("Druckereinrichtung");
  schirm_.WarteAktiv(einrichtung);
  const int hoehe = schirm_.Flaeche(einrichtung).height();
  schirm_.Tasten({"alt+e"});
  ASSERT_TRUE(WarteBis([&] { return schirm_.Flaeche(einrichtung).height() > hoehe; }, 5000))
      << "die Einstellungen gehen nicht auf";
  schirm_.Tasten({"Tab", "Tab", "ctrl+a"});
  schirm_.Tippe("2");
  schirm_.Tasten({"Return"});
  ASSERT_TRUE(schirm_.WarteBisWeg(einrichtung)) << "die Druckereinrichtung bleibt stehen";
  schirm_.WarteAktiv(d.Id());

  // Remarks, then Tab through the three declarations to OK; the wheel over the copies,
  // not focused, leaves two copies.
  schirm_.Klick(Mitte(d, Bemerkungen));
  schirm_.Tippe("Bitte Rechnung an Erika");
  schirm_.Rad(Mitte(d, Kopienfeld), -3);
  schirm_.Tasten({"Tab", "space", "Tab", "space", "Tab", "space", "Tab", "space"});
  schirm_.WarteAufFenster("Versandadresse", 30000);

  EXPECT_EQ(LiesGanzeDatei(ordner_.Datei("Bemerk.Dat")), "Bitte Rechnung an Erika\r\n");
  std::vector<std::string> titel;
  for (const auto& auftrag : drucksystem.WarteAuf(4)) titel.push_back(auftrag.Titel);
  EXPECT_EQ(titel, (std::vector<std::string>{"Meldebogen  (1/2)", "Meldeliste  (1/2)", "Meldebogen  (2/2)",
                                             "Meldeliste  (2/2)"}));
  EXPECT_FALSE(fs::exists(ordner_.Datei("Export/Meldebogen_1.pdf"))) << "gedruckt wird auf den Drucker";
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication programm(argc, argv);
  ::testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
