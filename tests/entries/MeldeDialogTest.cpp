/*
 * Drives the dialog for individual and relay entries through its real widgets, by keys, clicks and
 * choices, and compares what it shows and the bytes it leaves in the entries file. Before each
 * test init lays out a new folder with files holding only the template; a test may replace them,
 * but must do so before the dialog is shown, since it reads them then. Message boxes are answered
 * by an Antwortgeber, which has to exist before the action that asks, and whose Fertig and texts
 * are checked afterwards. Focus matters throughout, as fields take over their input when they are
 * left.
 */
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <memory>

#include "Dialoghilfe.h"
#include "Meldeveranstaltung.h"
#include "Satzbytes.h"
#include "Steuerelement.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "basis/Win1252.h"
#include "entries/Angabenfeld.h"
#include "entries/TMeldeDialog.h"
#include "meet/Anwendung.h"

using namespace basis;
using namespace meet;
using namespace entries;

namespace {

using namespace meldebytes;

// Fields not named take the defaults of the helper. Adler is male and entered for event 3, which
// is open to both sexes, so his entry is valid when loaded.
const std::string adler =
    SchwimmerBytes({.Familienname = "Adler", .Vorname = "Al", .Geschlecht = 'M', .Meldungen = {{3, " 1:00,00"}}});
// With no sex given the record is female, which event 1 requires.
const std::string zander = SchwimmerBytes(
    {.SatzNr = 2, .Familienname = "Zander", .Vorname = "Zoe", .Jahrgang = "1991", .Meldungen = {{1, " 1:10,00"}}});

}  // namespace

// The helpers all work on the current dlg and ordner, so a test has to open a dialog before it
// asks for a widget.
class MeldeDialogTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Testordner> ordner;
  // Works on files in the folder above and therefore has to be destroyed before it.
  std::unique_ptr<TMeldeDialog> dlg;

  template <class W>
  W* E(const QString& name) {
    // Looks the widget up by its object name at each call, so nothing is held over when dlg is
    // replaced.
    return Steuerelement<W>(dlg.get(), name);
  }
  // Rows count from 1 and the names have two digits: row 1 is "ComboWk01", row 20 "ComboWk20".
  QComboBox* Wk(int k) { return E<QComboBox>(QString::asprintf("ComboWk%02d", k)); }
  QLineEdit* Zeit(int k) { return E<QLineEdit>(QString::asprintf("MaskEdit%02d", k)); }
  QString Memo(int k) { return E<Angabenfeld>(QString::asprintf("Memo%02d", k))->Text(); }
  // Needs the dialog itself to be shown, as isVisible is false for children of a hidden window.
  // For rows the tests also use isVisibleTo, which asks relative to the dialog.
  bool Sichtbar(const char* name) { return E<QWidget>(name)->isVisible(); }

  // With contents it replaces the file in the test folder, without them it returns the present
  // bytes.
  void Datei(const char* name, const std::string& inhalt) { ErsetzeDatei(ordner->Datei(name), inhalt); }
  std::string Datei(const char* name) { return Inhalt(ordner->Datei(name)); }

  // The mode is set before show, because it decides which entries file and which fields the dialog
  // uses. A failing QVERIFY leaves only this helper, not the test that called it.
  void Oeffne(TMeldeDialog::Modus modus) {
    // Some tests below switch the language to 'E', so it is set again here before the captions are
    // made.
    Anwendung().Sprache = 'D';
    dlg = std::make_unique<TMeldeDialog>(Testhinweise());
    dlg->Scalieren();
    dlg->SetzeModus(modus);
    dlg->show();
    dlg->activateWindow();
    // Focus events reach the fields only in an active window; without the wait the typing tests
    // would depend on timing.
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
  }
  // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the signal
  // is sent by hand to make the dialog react.
  void Waehle(QComboBox* liste, int i) {
    liste->setCurrentIndex(i);
    emit liste->activated(i);
  }
  // The text has to match in full, including the blanks in front of an event number.
  void Waehle(QComboBox* liste, const QString& text) {
    const int i = liste->findText(text);
    QVERIFY2(i >= 0, qPrintable(text));
    Waehle(liste, i);
  }
  // Takes the first item with this beginning. Names in the list start with a blank, so the
  // beginning passed must have it too.
  void WaehleNamen(const QString& anfang) {
    QComboBox* namen = E<QComboBox>("ComboAktiver");
    for (int i = 0; i < namen->count(); ++i)
      if (namen->itemText(i).startsWith(anfang)) return Waehle(namen, i);
    QFAIL(qPrintable(anfang));
  }
  // Types into a field that has the focus and leaves it for the next one.
  void Tippe(QLineEdit* feld, const QString& text, QWidget* weiter) {
    // Selecting the old text lets the keys replace it. Moving the focus on at the end is what
    // makes the dialog check and take over the input.
    feld->setFocus();
    feld->selectAll();
    QTest::keyClicks(feld, text);
    weiter->setFocus();
  }
  // Takes bare digits: "10530" becomes " 1:05,30". Return leaves the field and moves on to the
  // event box of the next row.
  void TippeZeit(int k, const QString& ziffern) {
    // The focus comes first because it turns the time into its editing form; only then is there
    // the right text to select.
    Zeit(k)->setFocus();
    Zeit(k)->selectAll();
    QTest::keyClicks(Zeit(k), ziffern);
    QTest::keyClick(Zeit(k), Qt::Key_Return);
  }
  QStringList Eintraege(QComboBox* liste) {
    QStringList s;
    for (int i = 0; i < liste->count(); ++i) s << liste->itemText(i);
    return s;
  }

 private slots:
  // Each file starts with the template as record 0, so the first real entry is record 1.
  void init() {
    ordner = std::make_unique<Testordner>(Testmeet());
    Datei("EMeldung.Dat", EinzelVorlageBytes());
    Datei("SMeldung.Dat", StaffelVorlageBytes());
  }
  // The dialog goes first, while the folder it works on still exists.
  void cleanup() {
    dlg.reset();
    ordner.reset();
  }

  // Enters a new swimmer from start to finish: the rows appear step by step, the times change
  // between their two forms, and saving writes one sorted record.
  void NeuerSchwimmerMitDreiStarts() {
    Oeffne(TMeldeDialog::Modus::Einzel);
    QCOMPARE(Eintraege(E<QComboBox>("ComboAktiver")), QStringList{" ### neuer Name ###"});
    QVERIFY(!Sichtbar("Familienname"));
    Waehle(E<QComboBox>("ComboAktiver"), 0);
    QCOMPARE(E<QLineEdit>("Familienname")->text(), QString("???"));
    QCOMPARE(E<QLineEdit>("Familienname")->selectedText(), QString("???"));  // typing replaces it
    QCOMPARE(E<QLineEdit>("Vorname")->text(), QString("???"));
    QVERIFY(!Sichtbar("ScrollBox1"));
    QVERIFY(!Sichtbar("SchalterOK"));

    // The rows stay hidden until surname, first name and year are all given, since the year is
    // needed to tell which events are open.
    Tippe(E<QLineEdit>("Familienname"), "Neumann", E<QLineEdit>("Vorname"));
    Tippe(E<QLineEdit>("Vorname"), "Nina", E<QLineEdit>("Jahrgang"));
    QVERIFY(!Sichtbar("ScrollBox1"));
    Tippe(E<QLineEdit>("Jahrgang"), "2001", E<QLineEdit>("WkPass"));
    QVERIFY(Sichtbar("ScrollBox1"));
    QCOMPARE(Eintraege(Wk(1)), (QStringList{"   0", "   3"}));  // still male
    // Being female adds events 1 and 6. Event 6 is for 2000 and younger, which 2001 meets.
    Waehle(E<QComboBox>("Geschlecht"), 1);
    QCOMPARE(Eintraege(Wk(1)), (QStringList{"   0", "   1", "   3", "   6"}));
    QVERIFY(!Wk(5)->isVisibleTo(dlg.get()));  // Meldezahl 4

    Waehle(Wk(1), "   6");
    QCOMPARE(Memo(1), U("200 m Freistil\nweiblich\t\t2000 und jünger\n13.05.2001, 2\t12,50 Euro"));
    QCOMPARE(Zeit(1)->text(), QString(" 0:00,00"));
    // Gaining the focus strips the separators and sets an input mask; leaving the field puts them
    // back and removes the mask.
    Zeit(1)->setFocus();
    QCOMPARE(Zeit(1)->text(), QString("00000"));
    QVERIFY(!Zeit(1)->inputMask().isEmpty());
    Zeit(1)->selectAll();
    // Read from the right, the digits are 30 hundredths, 05 seconds and 1 minute; the missing tens
    // of minutes become a blank.
    QTest::keyClicks(Zeit(1), "10530");
    QTest::keyClick(Zeit(1), Qt::Key_Return);
    QVERIFY(Wk(2)->hasFocus());
    QCOMPARE(Zeit(1)->text(), QString(" 1:05,30"));
    QVERIFY(Zeit(1)->inputMask().isEmpty());

    Waehle(Wk(2), "   1");
    // clicked behind the last place, the field still takes the digits from its start
    QTest::mouseClick(Zeit(2), Qt::LeftButton, {}, QPoint(Zeit(2)->width() - 3, Zeit(2)->height() / 2));
    // Runs the event loop once more, so that anything the click has queued is done before the keys
    // arrive.
    QTest::qWait(20);
    QTest::keyClicks(Zeit(2), "05930");
    QTest::keyClick(Zeit(2), Qt::Key_Return);
    Waehle(Wk(3), "   3");
    QCOMPARE(Memo(3), U("50 m Rücken\nmixed\t\talle Jahrgänge\n12.05.2001, 1\t4,50 Euro"));
    // Six digits fill the tens of minutes as well and give "11:23,45".
    TippeZeit(3, "112345");
    QVERIFY(!Sichtbar("Hinweis"));
    // Event 6 is already in row 1, so the warning about double entries comes up. It goes again
    // once this row is set back to "   0".
    Waehle(Wk(4), "   6");
    QVERIFY(Sichtbar("Hinweis"));
    TippeZeit(4, "20000");
    QVERIFY(Wk(1)->hasFocus());  // row 5 is hidden: back to row 1
    Waehle(Wk(4), "   0");
    QVERIFY(!Sichtbar("Hinweis"));
    QVERIFY(!Zeit(4)->isVisible());
    Waehle(Wk(4), "   6");  // the time typed before is gone with the event
    QCOMPARE(Zeit(4)->text(), QString(" 0:00,00"));
    Waehle(Wk(4), "   0");

    // The answer must be ready before the click, as the question is put while click is still
    // running.
    Antwortgeber antwort({ErgebnisJa});
    E<QPushButton>("SchalterOK")->click();
    QVERIFY(antwort.Fertig());
    QCOMPARE(antwort.texte, QStringList{U("Datensatz wurde geändert.\n\nDatensatz speichern ?")});
    // The rows held events 6, 1 and 3, yet the record has them in the order 1, 3, 6, and the
    // cleared fourth row leaves no trace.
    QCOMPARE(Datei("EMeldung.Dat"),
             EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Neumann",
                                                    .Vorname = "Nina",
                                                    .Jahrgang = "2001",
                                                    .Meldungen = {{1, " 0:59,30"}, {3, "11:23,45"}, {6, " 1:05,30"}}}));
    // After saving the dialog is empty again with nothing chosen, and the new name is already in
    // the list.
    QVERIFY(!Sichtbar("Familienname"));
    QCOMPARE(E<QComboBox>("ComboAktiver")->currentIndex(), -1);
    QCOMPARE(Eintraege(E<QComboBox>("ComboAktiver")).value(1), QString(" Neumann, Nina"));
  }

  void GeschlechtswechselStreichtWMeldungen() {
    // The name addition is stored in front of the first name, parted by "#", and is shown in a
    // field of its own. Event 99 does not exist in this meet.
    Datei("EMeldung.Dat",
          EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Neumann",
                                                 .Vorname = "von#Nina",
                                                 .Jahrgang = "2001",
                                                 .Meldungen = {{1, " 0:59,30"},
                                                               {3, "11:23,45"},
                                                               {6, " 1:05,30"},
                                                               {99, " 1:00,00"}}}));  // beyond the last event
    Oeffne(TMeldeDialog::Modus::Einzel);
    {
      // Loading drops the entry for event 99 with one message; the three valid ones keep rows 1 to
      // 3.
      Antwortgeber antwort({ErgebnisOK});
      WaehleNamen(" Neumann, von#Nina");
      QVERIFY(antwort.Fertig());
    }
    QCOMPARE(Wk(4)->currentText(), QString("   0"));
    QCOMPARE(E<QLineEdit>("Namenzusatz")->text(), QString("von"));
    QCOMPARE(E<QLineEdit>("Vorname")->text(), QString("Nina"));
    QCOMPARE(Wk(1)->currentText(), QString("   1"));
    QCOMPARE(Wk(3)->currentText(), QString("   6"));
    {
      // Events 1 and 6 are closed to men, so the change brings one message for each of them.
      Antwortgeber antwort({ErgebnisOK, ErgebnisOK});
      Waehle(E<QComboBox>("Geschlecht"), 0);
      QVERIFY(antwort.Fertig());
      QCOMPARE(antwort.texte, (QStringList{U("Eine fehlerhafte Meldung wird gelöscht."),
                                          U("Eine fehlerhafte Meldung wird gelöscht.")}));
    }
    // The struck rows become empty in place; event 3 stays in row 2 and does not move up on the
    // screen.
    QCOMPARE(Wk(1)->currentText(), QString("   0"));
    QCOMPARE(Wk(2)->currentText(), QString("   3"));
    QCOMPARE(Wk(3)->currentText(), QString("   0"));
    // Passing the surname again rebuilds the rows without telling the same twice.
    Tippe(E<QLineEdit>("Familienname"), "Neumann", E<QLineEdit>("Vorname"));
    // Only the question about saving is expected now. A repeated message about a struck entry
    // would use up this answer and show up as a failure.
    Antwortgeber antwort({ErgebnisJa});
    E<QPushButton>("SchalterEnde")->click();
    QVERIFY(antwort.Fertig());
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    // On saving, the remaining entry moves to the first slot, and the first name is joined with
    // its addition again.
    QCOMPARE(Datei("EMeldung.Dat"), EinzelVorlageBytes() + SchwimmerBytes({.Familienname = "Neumann",
                                                                           .Vorname = "von#Nina",
                                                                           .Jahrgang = "2001",
                                                                           .Geschlecht = 'M',
                                                                           .Meldungen = {{3, "11:23,45"}}}));
  }

  void StaffelMitAltersklasse() {
    Oeffne(TMeldeDialog::Modus::Staffel);
    QCOMPARE(dlg->windowTitle(), QString("Eingabe von Staffel-Meldungen"));
    // The classes come from the relay events of the meet, and "mixed" is offered as a third sex.
    QCOMPARE(Eintraege(E<QComboBox>("Altersklasse")), (QStringList{"offen", "Jugend", "Masters"}));
    QCOMPARE(Eintraege(E<QComboBox>("Geschlecht")), (QStringList{U(" männlich"), " weiblich", " mixed"}));
    Waehle(E<QComboBox>("ComboAktiver"), 0);
    QVERIFY(Sichtbar("StaffelNummer"));
    QVERIFY(!Sichtbar("Familienname"));
    QVERIFY(!Sichtbar("ScrollBox1"));  // "????" is no age class of the meet
    Waehle(E<QComboBox>("Altersklasse"), "Jugend");
    QVERIFY(Sichtbar("ScrollBox1"));
    QCOMPARE(Eintraege(Wk(1)), QStringList{"   0"});  // a male Jugend team has no event here
    // Event 4 is for mixed teams, so it appears only after this choice.
    Waehle(E<QComboBox>("Geschlecht"), 2);
    QCOMPARE(Eintraege(Wk(1)), (QStringList{"   0", "   4"}));
    QVERIFY(Wk(20)->isVisibleTo(dlg.get()));  // relay entries always have 20 rows
    Waehle(Wk(1), "   4");
    QCOMPARE(Memo(1), QString("4x50 m Lagen\nmixed\n13.05.2001, 2\t7,50 Euro"));
    TippeZeit(1, "20000");
    // The last row is compared with the first too, so a double entry is noticed across the whole
    // range of rows.
    Waehle(Wk(20), "   4");
    QVERIFY(Sichtbar("Hinweis"));
    TippeZeit(20, "30000");
    QVERIFY(Wk(1)->hasFocus());  // from row 20 to row 1
    Waehle(Wk(20), "   0");
    // The team number takes the place of a name: together with class and sex it makes up the text
    // in the name list.
    E<QSpinBox>("StaffelNummer")->setValue(2);
    Antwortgeber antwort({ErgebnisJa});
    E<QPushButton>("SchalterOK")->click();
    QVERIFY(antwort.Fertig());
    QCOMPARE(Eintraege(E<QComboBox>("ComboAktiver")).value(1), QString(" Mannschaft 2, Jugend, mixed"));
    QCOMPARE(Datei("SMeldung.Dat"),
             StaffelVorlageBytes() +
                 StaffelBytes({.StaffelNummer = 2, .Altersklasse = "Jugend", .Meldungen = {{4, " 2:00,00"}}}));
  }

  // Goes through the three answers to the question about saving when another name is chosen with
  // changes pending: Cancel stays, No drops the changes, Yes writes them.
  void AbbruchNeinJa() {
    Datei("EMeldung.Dat", EinzelVorlageBytes() + adler + zander);
    const std::string vorher = Datei("EMeldung.Dat");
    Oeffne(TMeldeDialog::Modus::Einzel);
    WaehleNamen(" Adler");
    TippeZeit(1, "11000");
    {
      // By the time of the question the box already shows Zander, so Cancel has to set it back to
      // Adler as well as keep the fields.
      Antwortgeber antwort({ErgebnisAbbruch});
      WaehleNamen(" Zander");
      QVERIFY(antwort.Fertig());
    }
    QCOMPARE(E<QLineEdit>("Familienname")->text(), QString("Adler"));
    QVERIFY(E<QComboBox>("ComboAktiver")->currentText().startsWith(" Adler"));
    QCOMPARE(Datei("EMeldung.Dat"), vorher);
    {
      // No goes on to Zander and leaves the file as it was.
      Antwortgeber antwort({ErgebnisNein});
      WaehleNamen(" Zander");
      QVERIFY(antwort.Fertig());
    }
    QCOMPARE(E<QLineEdit>("Familienname")->text(), QString("Zander"));
    QCOMPARE(Datei("EMeldung.Dat"), vorher);
    Tippe(E<QLineEdit>("WkPass"), "X1", E<QLineEdit>("Familienname"));
    {
      // Yes saves Zander, the entry being left, before Adler is loaded.
      Antwortgeber antwort({ErgebnisJa});
      WaehleNamen(" Adler");
      QVERIFY(antwort.Fertig());
    }
    QCOMPARE(Zeit(1)->text(), QString(" 1:00,00"));  // No had discarded the new time
    // Only Zander's record has changed; Adler's bytes are the same as at the start.
    QCOMPARE(Datei("EMeldung.Dat"), EinzelVorlageBytes() + adler +
                                        SchwimmerBytes({.SatzNr = 2,
                                                        .Familienname = "Zander",
                                                        .Vorname = "Zoe",
                                                        .WkPass = "X1",
                                                        .Jahrgang = "1991",
                                                        .Meldungen = {{1, " 1:10,00"}}}));
    // Leaving an unchanged entry asks nothing.
    Antwortgeber keine({});
    WaehleNamen(" Zander");
    QVERIFY(keine.texte.isEmpty());
  }

  void LoeschenUndSortiertSchliessen() {
    const std::string meier =
        SchwimmerBytes({.SatzNr = 3, .Familienname = "Meier", .Vorname = "Mia", .Jahrgang = "1992"});
    // The names are deliberately out of order in the file, so that the sorting on closing can be
    // seen.
    Datei("EMeldung.Dat", EinzelVorlageBytes() + zander + adler + meier);
    Oeffne(TMeldeDialog::Modus::Einzel);
    WaehleNamen(" Adler");
    {
      Antwortgeber antwort({ErgebnisJa});
      // Escape in a field asks whether to delete the entry; it does not close the dialog.
      QTest::keyClick(E<QLineEdit>("Familienname"), Qt::Key_Escape);
      QVERIFY(antwort.Fertig());
      QCOMPARE(antwort.texte, QStringList{U("Soll dieser Name mit allen Meldungen gelöscht werden ?")});
    }
    QCOMPARE(Eintraege(E<QComboBox>("ComboAktiver")).size(), 3);
    QVERIFY(!Eintraege(E<QComboBox>("ComboAktiver")).join("").contains("Adler"));
    // While the dialog is open a deleted record is only overwritten with a blank one, so the
    // records behind it keep their places.
    QCOMPARE(Datei("EMeldung.Dat"), EinzelVorlageBytes() + zander + SchwimmerBytes(GeloeschterSchwimmer) + meier);
    Antwortgeber keine({});
    E<QPushButton>("SchalterEnde")->click();
    QVERIFY(!dlg->isVisible());
    QVERIFY(keine.texte.isEmpty());
    std::string meier1 = meier, zander2 = zander;
    // Closing drops the deleted record, sorts by name and numbers anew. The record number is the
    // 16-bit value at offset 0, so Meier changes from 3 to 1.
    Int16(meier1, 0, 1);
    Int16(zander2, 0, 2);
    QCOMPARE(Datei("EMeldung.Dat"), EinzelVorlageBytes() + meier1 + zander2);
    // The temporary file must not stay behind in the folder.
    QVERIFY(!DateiExistiert(ordner->Datei("EMeldung.tmp")));
  }

  void FalscheEingabenWerdenAbgewiesen() {
    Datei("EMeldung.Dat", EinzelVorlageBytes() + adler);
    Oeffne(TMeldeDialog::Modus::Einzel);
    WaehleNamen(" Adler");
    {
      // "16030" reads as 1:60,30, and 60 seconds are no valid time. The check runs when the focus
      // moves to the next row.
      Antwortgeber antwort({ErgebnisOK});
      Zeit(1)->setFocus();
      Zeit(1)->selectAll();
      QTest::keyClicks(Zeit(1), "16030");
      Wk(2)->setFocus();
      QVERIFY(antwort.Fertig());
      QCOMPARE(antwort.texte, QStringList{"Syntax-Error !\n\n\" 1:60,30\""});
    }
    // The help window is in front; back in the dialog the field is edited again.
    QTRY_COMPARE(dlg->focusWidget(), Zeit(1));
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    QVERIFY(Zeit(1)->hasFocus());
    // The refused digits are kept in the editing form, so the user can correct them.
    QCOMPARE(Zeit(1)->text(), QString("16030"));
    // Too few digits are no time either.
    {
      Antwortgeber antwort({ErgebnisOK});
      Zeit(1)->selectAll();
      QTest::keyClicks(Zeit(1), "105");
      Wk(2)->setFocus();
      QVERIFY(antwort.Fertig());
    }
    QTRY_COMPARE(dlg->focusWidget(), Zeit(1));
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    QCOMPARE(Zeit(1)->text(), QString("105"));
    TippeZeit(1, "10530");  // corrected, the field can be left
    QCOMPARE(Zeit(1)->text(), QString(" 1:05,30"));
    {
      Antwortgeber antwort({ErgebnisOK});
      // The year lies just below the lower limit. The text is compared only up to the upper limit,
      // whose value is left open here.
      Tippe(E<QLineEdit>("Jahrgang"), "1899", E<QLineEdit>("WkPass"));
      QVERIFY(antwort.Fertig());
      QVERIFY(antwort.texte.value(0).startsWith("Der Jahrgang muss zwischen 1900 und "));
    }
    QTRY_COMPARE(dlg->focusWidget(), E<QLineEdit>("Jahrgang"));
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    // With a valid year the next focus changes bring no further message about this field.
    Tippe(E<QLineEdit>("Jahrgang"), "1990", E<QLineEdit>("WkPass"));
    {
      Antwortgeber antwort({ErgebnisOK});
      // The semicolon is taken out and reported, while the other letters stay and give "Adler".
      Tippe(E<QLineEdit>("Familienname"), "Ad;ler", E<QLineEdit>("Vorname"));
      QTRY_VERIFY(antwort.Fertig());
      QVERIFY(antwort.texte.value(0).contains("nicht erlaubt"));
    }
    QCOMPARE(E<QLineEdit>("Familienname")->text(), QString("Adler"));
    {
      Antwortgeber antwort({ErgebnisOK});
      E<QLineEdit>("WkPass")->setFocus();
      // The character between A and B does not exist in Windows-1252 and is removed. Pasted text
      // has to be filtered like typed text.
      E<QLineEdit>("WkPass")->insert(QString::fromUtf8("A\u0141B"));  // as pasted
      QTRY_VERIFY(antwort.Fertig());
    }
    QCOMPARE(E<QLineEdit>("WkPass")->text(), QString("AB"));
  }

  void ZeitenMitStunden() {
    // Replaces the folder made by init with a meet that counts hours, so the entries file has to
    // be laid down again.
    ordner = std::make_unique<Testordner>(Testmeet(true));
    LegeSatzdateiAn(ordner->Datei("EMeldung.Dat"), std::vector{EinzelVorlage()});
    Oeffne(TMeldeDialog::Modus::Einzel);
    Waehle(E<QComboBox>("ComboAktiver"), 0);
    Tippe(E<QLineEdit>("Familienname"), "Lang", E<QLineEdit>("Vorname"));
    Tippe(E<QLineEdit>("Vorname"), "Lea", E<QLineEdit>("Jahrgang"));
    Tippe(E<QLineEdit>("Jahrgang"), "1999", E<QLineEdit>("WkPass"));
    Waehle(Wk(1), "   3");
    QCOMPARE(Zeit(1)->text(), QString(" 0:00:00,00"));
    Zeit(1)->setFocus();
    QCOMPARE(Zeit(1)->text(), QString("0000000"));
    Zeit(1)->selectAll();
    // Seven digits now: 0 hours, 01 minute, 05 seconds, 30 hundredths.
    QTest::keyClicks(Zeit(1), "0010530");
    QTest::keyClick(Zeit(1), Qt::Key_Return);
    QCOMPARE(Zeit(1)->text(), QString(" 0:01:05,30"));
    Antwortgeber antwort({ErgebnisJa});
    E<QPushButton>("SchalterOK")->click();
    QVERIFY(antwort.Fertig());
    const EinzelDatensatz satz = LiesSatz<EinzelDatensatz>(ordner->Datei("EMeldung.Dat"), 1);
    QCOMPARE(satz.Meldungen[0].WkNum, std::int16_t(3));
    // The record holds this time in eight characters, as many as " 1:05,30" has, and not in the
    // longer form shown on the screen. An unused slot has its zero time in the same form.
    QCOMPARE(satz.Meldungen[0].Meldezeit, std::string("@0105,30"));
    QCOMPARE(satz.Meldungen[1].Meldezeit, std::string("@0000,00"));
  }

  // The name list shows the names alone, its record numbers kept aside; saved and deleted
  // entries move only their own item, and the popup's lines keep one height.
  void NamenlisteFolgtDemGespeicherten() {
    Datei("EMeldung.Dat", EinzelVorlageBytes() + adler + zander);
    Oeffne(TMeldeDialog::Modus::Einzel);
    QComboBox* namen = E<QComboBox>("ComboAktiver");
    QCOMPARE(Eintraege(namen), (QStringList{" ### neuer Name ###", " Adler, Al", " Zander, Zoe"}));
    namen->showPopup();
    // Measures the line of Adler at index 1, behind the item for a new name, to compare it after
    // the list has changed.
    const int zeile = namen->view()->visualRect(namen->model()->index(1, 0)).height();
    QVERIFY(zeile >= namen->fontMetrics().height());
    namen->hidePopup();
    WaehleNamen(" Zander");
    Tippe(E<QLineEdit>("Familienname"), "Bauer", E<QLineEdit>("Vorname"));
    {
      Antwortgeber antwort({ErgebnisJa});
      // Saving renames the item of Zander while Adler is being chosen; the choice must still hit
      // Adler afterwards.
      WaehleNamen(" Adler");
      QVERIFY(antwort.Fertig());
    }
    QCOMPARE(Eintraege(namen), (QStringList{" ### neuer Name ###", " Adler, Al", " Bauer, Zoe"}));
    QCOMPARE(namen->currentText(), QString(" Adler, Al"));
    QCOMPARE(E<QLineEdit>("Familienname")->text(), QString("Adler"));
    {
      Antwortgeber antwort({ErgebnisJa});
      QTest::keyClick(E<QLineEdit>("Familienname"), Qt::Key_Escape);
      QVERIFY(antwort.Fertig());
    }
    QCOMPARE(Eintraege(namen), (QStringList{" ### neuer Name ###", " Bauer, Zoe"}));
    namen->showPopup();
    QCOMPARE(namen->view()->visualRect(namen->model()->index(1, 0)).height(), zeile);
    namen->hidePopup();
  }

  // The dialog is kept and opened again: it starts afresh, with the file as it is now,
  // nothing chosen, the screen cleared, the captions in the language of the moment and
  // no time field left in its editing form.
  void WiederGeoeffnetVonVorn() {
    Datei("EMeldung.Dat", EinzelVorlageBytes() + adler);
    Oeffne(TMeldeDialog::Modus::Einzel);
    WaehleNamen(" Adler");
    // The dialog is closed while this field is in its editing form. Its value is unchanged, so no
    // question about saving comes up.
    Zeit(1)->setFocus();
    QVERIFY(!Zeit(1)->inputMask().isEmpty());
    dlg->close();
    QVERIFY(!dlg->isVisible());

    // File and language change while the dialog is hidden; both must be read again at the next
    // show, not only in the constructor.
    Datei("EMeldung.Dat", EinzelVorlageBytes() + adler + zander);
    Anwendung().Sprache = 'E';
    dlg->show();
    dlg->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dlg.get()));
    QComboBox* namen = E<QComboBox>("ComboAktiver");
    QCOMPARE(Eintraege(namen), (QStringList{" ### new name ###", " Adler, Al", " Zander, Zoe"}));
    QCOMPARE(namen->currentIndex(), -1);
    QCOMPARE(dlg->focusWidget(), namen);
    QVERIFY(!Sichtbar("Familienname"));
    QVERIFY(!Sichtbar("ScrollBox1"));
    QCOMPARE(dlg->windowTitle(), QString("Entering for individual events"));
    QCOMPARE(E<QPushButton>("SchalterLoeschen")->text(), QString("Delete"));
    WaehleNamen(" Zander");
    QCOMPARE(E<QLineEdit>("Familienname")->text(), QString("Zander"));
    // Row 1 was left with a mask before closing; it must show Zander's time in the normal form.
    QVERIFY(Zeit(1)->inputMask().isEmpty());
    QCOMPARE(Zeit(1)->text(), QString(" 1:10,00"));
  }

  // An entries file that cannot be read is reported by the caller; no dialog is left open.
  void UnlesbareDateiLaesstKeinenDialog() {
    // Oeffne cannot be used here, as it waits for a window that never becomes active.
    std::filesystem::remove(ordner->Datei("EMeldung.Dat"));
    dlg = std::make_unique<TMeldeDialog>(Testhinweise());
    dlg->Scalieren();
    dlg->SetzeModus(TMeldeDialog::Modus::Einzel);
    QVERIFY(FehlerBeimOeffnen(dlg.get()).contains("EMeldung.Dat"));
    QVERIFY(!dlg->isVisible());
  }

  // Sets up the dialog itself because Oeffne would switch the language back to German. Texts are
  // read without any typing, so there is no wait for an active window.
  void SpracheEnglisch() {
    Anwendung().Sprache = 'E';
    dlg = std::make_unique<TMeldeDialog>(Testhinweise());
    dlg->Scalieren();
    dlg->SetzeModus(TMeldeDialog::Modus::Einzel);
    dlg->show();
    QCOMPARE(dlg->windowTitle(), QString("Entering for individual events"));
    QCOMPARE(E<QComboBox>("ComboAktiver")->itemText(0), QString(" ### new name ###"));
    QCOMPARE(E<QPushButton>("SchalterLoeschen")->text(), QString("Delete"));
    QCOMPARE(E<QTextEdit>("Hinweis1")->toPlainText(), QString("\nThere are more entries for the same event!"));
  }

 private:
  // Keeps the expected texts with umlauts short; the literals are UTF-8.
  static QString U(const char* utf8) { return QString::fromUtf8(utf8); }
};

// Creates the QApplication and runs the private slots as tests, with init and cleanup around each.
// The moc output is included below because the class with Q_OBJECT is defined in a source file.
QTEST_MAIN(MeldeDialogTest)
#include "MeldeDialogTest.moc"
