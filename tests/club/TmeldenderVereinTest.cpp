/*
 * Drives the real dialog for the reporting club through its widgets and compares what it shows,
 * which messages it raises and which bytes it stores. Each test gets a new meet folder and a
 * freshly opened dialog from init. Tests fill the fields with FuelleAus, choose with
 * WaehleVerband, press OK and read the file back through Satz1 and Feld. Where a message or the
 * nation prompt may come up, an Antworten object must already be alive to answer it.
 */
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <filesystem>
#include <functional>

#include "Dialoghilfe.h"
#include "Steuerelement.h"
#include "Testordner.h"
#include "basis/Datensatzdatei.h"
#include "basis/Win1252.h"
#include "club/TSchwimmverband.h"
#include "club/TmeldenderVerein.h"
#include "druck/QtText.h"
#include "meet/Anwendung.h"

using namespace basis;
using namespace meet;
using namespace club;
using namespace druck;

namespace {

// While it lives, notes every message and answers it OK, and answers the nation-code
// prompt (a dialog of its own) with the letters in `kuerzel`.
class Antworten {
 public:
  // Members are built in the order of their declaration, so beobachter_ comes last and goes first:
  // its callback never meets a member that is not yet, or no longer, there.
  Antworten() : beobachter_([this](QWidget* modal) { Beantworte(modal); }) {}

 private:
  Antwortgeber hinweise_{{}};

 public:
  // A reference into hinweise_, which must therefore be declared above it.
  QStringList& meldungen = hinweise_.texte;
  QString kuerzel;

 private:
  // Handles the nation prompt alone; other modal windows are left to hinweise_.
  void Beantworte(QWidget* modal) {
    auto* abfrage = qobject_cast<TSchwimmverband*>(modal);
    if (!abfrage) return;
    auto* feld = abfrage->findChild<QLineEdit*>("EditFina");
    // Key by key, so the field's own filter sees the letters as it would from a user.
    QTest::keyClicks(feld, kuerzel);
    abfrage->findChild<QPushButton*>("SchalterOK")->click();
    if (abfrage->isVisible()) abfrage->done(QDialog::Rejected);  // still refused: the test sees the result
  }
  Modalbeobachter beobachter_;
};

// Lets the event loop run for a moment, so that messages and focus changes the dialog has queued
// take place before the checks.
void Warte() { QTest::qWait(40); }

}  // namespace

// Qt Test runs each private slot as a test, with init before and cleanup after every data row. A
// slot ending in _data supplies the rows for the test of the same name.
class TmeldenderVereinTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Testordner> ordner_;
  // Declared after the folder, so it is destroyed before it, also when cleanup does not run.
  std::unique_ptr<TmeldenderVerein> dialog_;

  // Finds a control of the dialog by object name; line edits are the most frequent, so they are
  // the default type.
  template <class T = QLineEdit>
  T* C(const char* name) {
    return Steuerelement<T>(dialog_.get(), name);
  }
  QComboBox* Verband() { return C<QComboBox>("Verband"); }
  QPushButton* OK() { return C<QPushButton>("SchalterOK"); }

  // Showing the dialog is what loads the club, hence the hide first: a dialog already visible
  // would not be shown anew. Tests that write the file themselves call this afterwards. A failing
  // QVERIFY marks the test as failed but returns from this helper alone.
  void Oeffne() {
    dialog_->hide();
    dialog_->show();
    dialog_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
  }
  void WaehleVerband(int position) {
    // Setting the index in code does not send activated, which Qt keeps for a choice by the user,
    // so the signal follows by hand.
    Verband()->setCurrentIndex(position);
    emit Verband()->activated(position);
  }
  void FuelleAus() {
    C("Vereinsname")->setText(AlsQString(Win1252("SV Würselen 08")));
    C("Partner")->setText("Erika Muster");
    C("Strasse")->setText("Hauptstr. 1");
    C("PLZ")->setText("52146");
    C("Ort")->setText("Musterstadt");
    C<QComboBox>("Land")->setEditText("Germany");
    C("Telefon")->setText("  +49 2405 12");
    C("Fax")->setText("");
    C("eMail")->setText("");
  }
  // Record 1 begins at 380, behind the organizer's record 0. A file too short gives an empty
  // string; the warning tells why the comparison then fails.
  std::string Satz1() {
    const std::string inhalt = Inhalt(ordner_->Datei("M_Verein.dat"));
    if (inhalt.size() != 760) qWarning("file size %zu", inhalt.size());
    return inhalt.size() >= 760 ? inhalt.substr(380, 380) : std::string();
  }
  // Cuts out the length byte with its text: 14 at the offset gives 15 bytes. The limit breite
  // keeps a wrong length from running into the next field, and the length byte stays in the
  // result, so the comparison notices it.
  static std::string Feld(const std::string& satz, std::size_t ofs, std::size_t breite) {
    return satz.substr(ofs, 1 + std::min<std::size_t>(static_cast<unsigned char>(satz[ofs]), breite));
  }

 private slots:
  void init() {
    // The language must be set before SetzeSprache reads it, and the folder must exist before the
    // dialog opens and looks for the club file.
    Anwendung().Sprache = 'D';
    ordner_ = std::make_unique<Testordner>(KleineVeranstaltung());
    dialog_ = std::make_unique<TmeldenderVerein>(Testhinweise());
    dialog_->SetzeSprache();
    Oeffne();
  }
  void cleanup() {
    // The dialog goes before the folder it works with.
    dialog_.reset();
    ordner_.reset();
  }

  void ErsteOeffnungZeigtVorgaben() {
    for (const char* name : {"Vereinsname", "Partner", "Strasse", "PLZ", "Ort", "Telefon", "Fax", "eMail"})
      QCOMPARE(C(name)->text(), QString("???"));
    QCOMPARE(C<QComboBox>("Land")->currentText(), QString("Germany"));
    QCOMPARE(Verband()->currentIndex(), 9);
    QCOMPARE(Verband()->currentText(), QString("DSV - Nordrhein-Westfalen"));
    // The 69 fixed entries, without one appended for a foreign code.
    QCOMPARE(Verband()->count(), 69);
    // displayText shows the input mask with its placeholders, so an empty number reads "____".
    QCOMPARE(C("EditID")->displayText(), QString("____"));
    QVERIFY(C("EditID")->isEnabled());
    QVERIFY(!OK()->isEnabled());
    QVERIFY(!C<QPushButton>("SchalterAbbruch")->isDefault());  // Enter never throws the input away
    QCOMPARE(QApplication::focusWidget(), C("Vereinsname"));
    // Red labels mark required fields; the fax may stay open, so its label is black.
    QCOMPARE(C<QLabel>("LabelVerein")->palette().color(QPalette::WindowText), QColor(Qt::red));
    QCOMPARE(C<QLabel>("LabelFax")->palette().color(QPalette::WindowText), QColor(Qt::black));
  }

  void OKFolgtDenPflichtfeldern_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("erlaubt");
    // An empty field name leaves the complete inputs untouched. The other rows change one field
    // each.
    QTest::newRow("vollstaendig") << "" << "" << true;
    QTest::newRow("Fragezeichen hinten") << "Ort" << "Musterstadt ?" << false;
    QTest::newRow("Partner leer") << "Partner" << "  " << false;
    QTest::newRow("ID 0000") << "EditID" << "0000" << false;
    QTest::newRow("ID 9999") << "EditID" << "9999" << false;
    QTest::newRow("ID unvollstaendig") << "EditID" << "123" << false;
    QTest::newRow("Fax leer") << "Fax" << "" << true;
  }
  void OKFolgtDenPflichtfeldern() {
    QFETCH(QString, feld);
    QFETCH(QString, text);
    QFETCH(bool, erlaubt);
    FuelleAus();
    C("EditID")->setText("1234");
    if (!feld.isEmpty()) C(feld.toLatin1())->setText(text);
    QCOMPARE(OK()->isEnabled(), erlaubt);
    // Enter must reach OK as soon as it is allowed, so the default button follows the enabled
    // state.
    QCOMPARE(OK()->isDefault(), erlaubt);
    QVERIFY(!C<QPushButton>("SchalterAbbruch")->isDefault());
    // Only the field that keeps OK disabled is tinted.
    const QColor grund = dialog_->palette().color(QPalette::Base);
    for (const char* name : {"Vereinsname", "EditID", "Partner", "Strasse", "PLZ", "Ort", "Telefon"})
      QCOMPARE(C(name)->palette().color(QPalette::Base) != grund, !erlaubt && feld == name);
  }

  // Stored bytes of record 1, offsets counted by hand from the record layout.
  void SpeichertSatz1_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QByteArray>("verband");
    QTest::addColumn<QByteArray>("id");
    // The literal is split after the escape, as the digits that follow would otherwise be read as
    // hex.
    QTest::newRow("Landesverband") << 9 << QByteArray("\x03#16") << QByteArray("\x04" "4711");
    QTest::newRow("Auswahlmannschaft") << 18 << QByteArray("\x03#98") << QByteArray("\x04" "9999");
    QTest::newRow("Nation") << 51 << QByteArray("\x03" "AUT") << QByteArray("\x04" "0000");  // Österreich
  }
  void SpeichertSatz1() {
    QFETCH(int, position);
    QFETCH(QByteArray, verband);
    QFETCH(QByteArray, id);
    FuelleAus();
    // Typed before the association is chosen: 4711 survives at position 9, while 18 and 51 replace
    // it with 9999 and 0000.
    C("EditID")->setText("4711");
    WaehleVerband(position);
    QVERIFY(OK()->isEnabled());
    OK()->click();
    QVERIFY(!dialog_->isVisible());
    QCOMPARE(dialog_->result(), int(QDialog::Accepted));
    const std::string s = Satz1();
    QCOMPARE(s.substr(0, 2), std::string(2, '\0'));
    // 14 characters, hence the length 0x0E; the ü takes one byte, 0xFC, in Windows-1252.
    QCOMPARE(Feld(s, 2, 40), std::string("\x0ESV W\xFCrselen 08"));
    QCOMPARE(Feld(s, 43, 3), verband.toStdString());
    // A text of 40 takes 41 bytes with its length, so the offsets go on from 47 in steps of 41 up
    // to 375. The number's five bytes there complete the 380.
    QCOMPARE(Feld(s, 47, 40), std::string("\x0C" "Erika Muster"));
    QCOMPARE(Feld(s, 88, 40), std::string("\x0BHauptstr. 1"));
    QCOMPARE(Feld(s, 129, 40), std::string("\x05" "52146"));
    QCOMPARE(Feld(s, 170, 40), std::string("\x0BMusterstadt"));
    QCOMPARE(Feld(s, 211, 40), std::string("\x07" "Germany"));
    // 11 characters: the two leading blanks are gone.
    QCOMPARE(Feld(s, 252, 40), std::string("\x0B+49 2405 12"));
    QCOMPARE(Feld(s, 293, 40), std::string("\x03???"));
    QCOMPARE(Feld(s, 334, 40), std::string("\x03???"));
    QCOMPARE(Feld(s, 375, 4), id.toStdString());
  }

  void ZweitesSpeichernUeberschreibtUndLiestZurueck() {
    FuelleAus();
    C("EditID")->setText("4711");
    WaehleVerband(10);
    OK()->click();
    // Opening again must bring back the values from the file, with the phone number in its trimmed
    // form.
    Oeffne();
    QCOMPARE(Verband()->currentIndex(), 10);
    QCOMPARE(C("EditID")->text(), QString("4711"));
    QCOMPARE(C("Vereinsname")->text(), AlsQString(Win1252("SV Würselen 08")));
    QCOMPARE(C("Telefon")->text(), QString("+49 2405 12"));
    C("Vereinsname")->setText(QString(41, 'N'));  // the field takes 40
    OK()->click();
    // 0x28 is 40, the full width of the field; the 41st letter is lost.
    QCOMPARE(Feld(Satz1(), 2, 40), "\x28" + std::string(40, 'N'));
  }

  // A club file that cannot be read leaves the dialog closed; the error goes to the caller.
  void UnlesbareDateiLaesstKeinenDialog() {
    // The opening itself is under test, so the dialog opened by init is closed first.
    dialog_->hide();
    std::filesystem::remove(ordner_->Datei("M_Verein.dat"));
    // A directory under the file's name cannot be read as a file, which forces the error whatever
    // rights the test runs with.
    std::filesystem::create_directory(ordner_->Datei("M_Verein.dat"));
    QVERIFY(FehlerBeimOeffnen(dialog_.get()).contains("M_Verein.dat"));
    QVERIFY(!dialog_->isVisible());
  }

  void AbbruchSpeichertNichts() {
    FuelleAus();
    C("EditID")->setText("4711");
    C<QPushButton>("SchalterAbbruch")->click();
    // Record 0 alone: no record 1 was appended.
    QCOMPARE(Inhalt(ordner_->Datei("M_Verein.dat")).size(), std::size_t(380));
  }

  void VerbandSetztVereinsnummer() {
    // Walks through locked and open associations in turn. The 1234 typed at the start does not
    // return once a locked choice has replaced it: position 3 opens an empty field, and so does 0
    // after the 9999 of position 18.
    C("EditID")->setText("1234");
    WaehleVerband(30);
    QCOMPARE(C("EditID")->text(), QString("0000"));
    QVERIFY(!C("EditID")->isEnabled());
    WaehleVerband(3);
    QCOMPARE(C("EditID")->displayText(), QString("____"));
    QVERIFY(C("EditID")->isEnabled());
    WaehleVerband(18);
    QCOMPARE(C("EditID")->text(), QString("9999"));
    QVERIFY(!C("EditID")->isEnabled());
    WaehleVerband(0);
    QCOMPARE(C("EditID")->displayText(), QString("____"));
  }

  void TrennerIstNichtWaehlbar() {
    FuelleAus();
    C("EditID")->setText("1234");
    // Must exist before the choice, because the message comes up as a result of it.
    Antworten antworten;
    WaehleVerband(19);
    Warte();
    QCOMPARE(antworten.meldungen, QStringList{AlsQString(Win1252("Dieser Wert kann nicht ausgewählt werden !"))});
    // The separator stays selected, so it is the disabled OK that keeps it from being stored.
    QCOMPARE(Verband()->currentIndex(), 19);
    QVERIFY(!OK()->isEnabled());
  }

  void AndererVerband_data() {
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("eintrag");
    QTest::addColumn<int>("meldungen");
    // A German code fits many state associations, so the first of them is selected and a message
    // asks for the right one. AUT names one entry, at 51 in the German list. An unknown code goes
    // to 69, just behind the fixed entries.
    QTest::newRow("ger") << "ger" << 0 << "DSV - Baden" << 1;
    QTest::newRow("DSV") << "DSV" << 0 << "DSV - Baden" << 1;
    QTest::newRow("aut") << "aut" << 51 << AlsQString(Win1252("Österreich   ( AUT )")) << 0;
    QTest::newRow("unbekannt") << "xyz" << 69 << "andere   ( XYZ )" << 0;
  }
  void AndererVerband() {
    QFETCH(QString, getippt);
    QFETCH(int, position);
    QFETCH(QString, eintrag);
    QFETCH(int, meldungen);
    Antworten antworten;
    // The letters must be set before the click, since the prompt is answered while it is up.
    antworten.kuerzel = getippt;
    C<QPushButton>("SchalterVerband")->click();
    Warte();
    QCOMPARE(Verband()->currentIndex(), position);
    QCOMPARE(Verband()->currentText(), eintrag);
    QCOMPARE(antworten.meldungen.size(), meldungen);
    if (meldungen)
      QCOMPARE(antworten.meldungen[0], AlsQString(Win1252("Bitte wählen Sie den betreffenden Landesschwimmverband aus !")));
  }

  void AbfrageSchliesstNurMitDreiBuchstaben() {
    TSchwimmverband abfrage;
    // Shown without running modally, so the test itself can type and click with no Antworten
    // object.
    abfrage.Scalieren();
    abfrage.show();
    auto* feld = abfrage.findChild<QLineEdit*>("EditFina");
    QTest::keyClicks(feld, "a1b");
    // The digit is dropped and the letters are turned into capitals, leaving two of the three
    // needed.
    QCOMPARE(abfrage.Kuerzel(), std::string("AB"));
    abfrage.findChild<QPushButton*>("SchalterOK")->click();
    // Neither OK nor closing the window gets past the prompt while a letter is missing.
    abfrage.close();
    QVERIFY(abfrage.isVisible());
    QTest::keyClicks(feld, "c");
    abfrage.findChild<QPushButton*>("SchalterOK")->click();
    QVERIFY(!abfrage.isVisible());
    QCOMPARE(abfrage.Kuerzel(), std::string("ABC"));
  }

  // The added item replaces an earlier one and is found again by its code after a restart.
  void FremderCodeWirdWiedergefunden() {
    Antworten antworten;
    antworten.kuerzel = "xyz";
    C<QPushButton>("SchalterVerband")->click();
    antworten.kuerzel = "qqq";
    C<QPushButton>("SchalterVerband")->click();
    Warte();
    // 70 and not 71: QQQ took the place of XYZ.
    QCOMPARE(Verband()->count(), 70);
    QCOMPARE(Verband()->currentText(), QString("andere   ( QQQ )"));
    QCOMPARE(C("EditID")->text(), QString("0000"));
    FuelleAus();
    // No number is typed here: the foreign association has locked 0000, which counts as valid.
    OK()->click();
    QCOMPARE(Feld(Satz1(), 43, 3), std::string("\x03QQQ"));

    // A new dialog stands for the restart; its list starts without the added entry. It opens in
    // English, so the entry can be found by its code but not by the German text.
    dialog_ = std::make_unique<TmeldenderVerein>(Testhinweise());
    Anwendung().Sprache = 'E';
    dialog_->SetzeSprache();
    Oeffne();
    QCOMPARE(Verband()->count(), 70);
    QCOMPARE(Verband()->currentIndex(), 69);
    QCOMPARE(Verband()->currentText(), QString("other   ( QQQ )"));
    QVERIFY(OK()->isEnabled());
  }

  void NationNachCodeInJederSprache_data() {
    QTest::addColumn<char>("sprache");
    QTest::addColumn<QString>("eintrag");
    QTest::newRow("D") << 'D' << AlsQString(Win1252("Österreich   ( AUT )"));
    QTest::newRow("E") << 'E' << "Austria   ( AUT )";
    QTest::newRow("F") << 'F' << "Autriche   ( AUT )";
  }
  void NationNachCodeInJederSprache() {
    QFETCH(char, sprache);
    QFETCH(QString, eintrag);
    VereinsDatensatz s;
    s.Vereinsname = "Wiener SC";
    s.Verband = "AUT";
    s.ID = "0000";
    // Writes record 1 directly, so the test does not depend on the dialog's own saving.
    SchreibeSatz(ordner_->Datei("M_Verein.dat"), 1, s);
    Anwendung().Sprache = sprache;
    dialog_->SetzeSprache();
    Oeffne();
    QCOMPARE(Verband()->currentText(), eintrag);
    // The code was found among the fixed entries, so nothing was appended.
    QCOMPARE(Verband()->count(), 69);
    QVERIFY(!C("EditID")->isEnabled());
  }

  void TelefonOhnePlusWirdAbgelehnt() {
    Antworten antworten;
    // The check runs when the field loses the focus, so the field must have it first.
    C("Telefon")->setFocus();
    C("Telefon")->setText("0221 1234567");
    C("Fax")->setFocus();
    Warte();
    // One message, although the refusal moves the focus back into the field.
    QCOMPARE(antworten.meldungen.size(), 1);
    QVERIFY(antworten.meldungen[0].startsWith("Bitte geben Sie die Rufnummer\nin internationaler Schreibweise an !"));
    QCOMPARE(dialog_->focusWidget(), C("Telefon"));  // the window's focus, active or not

    dialog_->activateWindow();  // a window manager does so when the message closes
    QVERIFY(QTest::qWaitForWindowActive(dialog_.get()));
    C("Telefon")->setText("+49 221 1234567");
    C("Fax")->setFocus();
    C("Fax")->setText("  ");
    C("eMail")->setFocus();
    Warte();
    QCOMPARE(antworten.meldungen.size(), 1);
    QCOMPARE(C("Fax")->text(), QString("???"));
    QCOMPARE(dialog_->focusWidget(), C("eMail"));
  }

  // Enter presses OK without leaving the phone field; the number is checked all the same.
  void OKPrueftTelefon() {
    Antworten antworten;
    // With complete inputs OK is enabled and the default button; otherwise Enter would not reach
    // it and the test would show nothing.
    FuelleAus();
    C("EditID")->setText("4711");
    C("Telefon")->setFocus();
    C("Telefon")->setText("0221 1234567");
    QTest::keyClick(C("Telefon"), Qt::Key_Return);
    Warte();
    QCOMPARE(antworten.meldungen.size(), 1);
    QVERIFY(dialog_->isVisible());
    // The refused number stopped the save as well as the closing.
    QCOMPARE(Inhalt(ordner_->Datei("M_Verein.dat")).size(), std::size_t(380));
  }

  // What the club file (Windows-1252) or the entry file (";" separates its fields)
  // cannot hold is refused where it is typed.
  void UngeeigneteZeichenWerdenAbgelehnt_data() {
    QTest::addColumn<QString>("feld");
    QTest::addColumn<QString>("getippt");
    QTest::addColumn<QString>("bleibt");
    QTest::addColumn<QString>("meldung");
    // The euro sign has a place in Windows-1252, so it stays. In the next row the Omega alone is
    // dropped, and the 1 typed after it still arrives.
    QTest::newRow("Euro passt") << "Vereinsname" << QString::fromUtf8("SV €") << QString::fromUtf8("SV €") << "";
    QTest::newRow("Omega") << "Vereinsname" << QString::fromUtf8("SV Ω1") << "SV 1"
                           << "Dieses Zeichen kann nicht gespeichert werden !\n\nErlaubt sind die Zeichen\ndes westeuropäischen Zeichensatzes.";
    QTest::newRow("Semikolon") << "Strasse" << "Weg; 1" << "Weg 1"
                               << "Das Zeichen \";\" ist hier nicht erlaubt,\nes trennt die Felder der Meldedatei !";
    QTest::newRow("Land") << "Land" << "A;B" << "AB"
                          << "Das Zeichen \";\" ist hier nicht erlaubt,\nes trennt die Felder der Meldedatei !";
  }
  void EinfuegenMitSemikolonWirdAbgelehnt() {
    Antworten antworten;
    C("Ort")->setText("Musterstadt");
    C("Ort")->setCursorPosition(6);
    // Position 6 lies between "Muster" and "stadt". From "x;y" the semicolon goes and "xy" stays,
    // with a single message for the whole insertion.
    C("Ort")->insert("x;y");  // as a paste does: the rest of it stays
    Warte();
    QCOMPARE(C("Ort")->text(), QString("Musterxystadt"));
    QCOMPARE(antworten.meldungen.size(), 1);
  }
  void UngeeigneteZeichenWerdenAbgelehnt() {
    QFETCH(QString, feld);
    QFETCH(QString, getippt);
    QFETCH(QString, bleibt);
    QFETCH(QString, meldung);
    Antworten antworten;
    // The country is an editable combo box, so its inner line edit takes the typing.
    QLineEdit* edit = feld == "Land" ? C<QComboBox>("Land")->lineEdit() : C(feld.toLatin1());
    edit->clear();
    edit->setFocus();
    Tippe(edit, getippt);
    Warte();
    QCOMPARE(edit->text(), bleibt);
    // An empty text in the row means that no message may come.
    QCOMPARE(antworten.meldungen, meldung.isEmpty() ? QStringList() : QStringList{meldung});
  }

  // Stored files keep what they hold: a ";" read from the file stays and does not block editing.
  // A click anywhere into the empty club number, then the digits: they fill it from its start.
  void KlickInsNummernfeld() {
    QLineEdit* id = C("EditID");
    // Clicks three pixels from the right edge, far behind the first place of the mask. Unless the
    // cursor goes to the start, the digits would not fill the four places.
    QTest::mouseClick(id, Qt::LeftButton, {}, QPoint(id->width() - 3, id->height() / 2));
    Warte();
    QTest::keyClicks(id, "1234");
    QCOMPARE(id->text(), QString("1234"));
  }

  void GespeichertesSemikolonBleibt() {
    VereinsDatensatz s;
    s.Vereinsname = "A;B";
    s.Verband = "#00";
    // The semicolon gets in through the file, past the check on typing.
    SchreibeSatz(ordner_->Datei("M_Verein.dat"), 1, s);
    Oeffne();
    Antworten antworten;
    QTest::keyClick(C("Vereinsname"), Qt::Key_End);
    // Editing behind the stored semicolon must neither remove it nor raise the message; just newly
    // entered ones are refused.
    QTest::keyClicks(C("Vereinsname"), "C");
    Warte();
    QCOMPARE(C("Vereinsname")->text(), QString("A;BC"));
    QVERIFY(antworten.meldungen.isEmpty());
  }

  void SpracheSetztTexteUndListe() {
    Anwendung().Sprache = 'F';
    dialog_->SetzeSprache();
    QCOMPARE(dialog_->windowTitle(), QString("association inscriptant"));
    QCOMPARE(C<QLabel>("LabelVerein")->text(), QString(" Nom de l'association"));
    QCOMPARE(C<QPushButton>("SchalterAbbruch")->text(), AlsQString(Win1252("Arrêter")));
    QCOMPARE(Verband()->itemText(47), QString("Lettonie  ( LAT )"));
    QCOMPARE(C<QComboBox>("Land")->count(), 55);
    // The French texts set above must remain, as the help button shows.
    Anwendung().Sprache = 0;
    dialog_->SetzeSprache();  // no language: nothing changes
    QCOMPARE(C<QPushButton>("SchalterHilfe")->text(), QString("Appui"));
  }
};

// Supplies main with the application object that widgets need. The moc file is included below
// because the class with Q_OBJECT is declared in this source file and not in a header.
QTEST_MAIN(TmeldenderVereinTest)
#include "TmeldenderVereinTest.moc"
