/*
 * Drives the main screen without a display, from start to language choice, and checks which
 * panels, captions and dialogs appear. The screen takes its meet folder from the current
 * directory, so each test prepares the files and changes the directory before it creates
 * THauptbildschirm. Modal dialogs block the call that opens them; their handlers are therefore
 * registered beforehand with AmNaechstenDialog. Directory and club store are state of the whole
 * process, set up and put back around every test by init and cleanup.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextBrowser>
#include <QTextEdit>
#include <QTimer>
#include <memory>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>

#include "Beispiele.h"
#include "Dialoghilfe.h"
#include "Fehlerinjektion.h"
#include "Steuerelement.h"
#include "Testordner.h"
#include "basis/Datei.h"
#include "basis/Datensatzdatei.h"
#include "club/Verein.h"
#include "dialoge/TTransferDialog.h"
#include "dialoge/TVersandadresse.h"
#include "dialoge/TmeldenderVerein.h"
#include "entries/Meldedatensaetze.h"
#include "meet/Meldeordner.h"
#include "meet/Startpruefung.h"
#include "shell/Hauptbildschirm.h"
#include "shell/TitelAbout.h"
#include "steuerelemente/Scalierung.h"

using namespace basis;
using namespace meet;
using namespace club;
using namespace entries;
using namespace shell;

namespace {
// Only the presence of the file matters to these tests, so a single letter serves as content.
void Lege(const std::string& ordner, const std::string& name) { std::ofstream(ordner + "/" + name) << "x"; }
void Lege(const Testordner& ordner, const std::string& name) { Lege(ordner.Pfad(), name); }


// Asks for the widget's own hidden flag. Unlike isVisible this does not depend on whether its
// parents are shown.
bool Sichtbar(QWidget* form, const char* name) { return !Steuerelement(form, name)->isHidden(); }

// Every caption a dialog shows, to see whether a language switch reached it.
QStringList Beschriftungen(QWidget* dialog) {
  QStringList texte{dialog->windowTitle()};
  for (auto* b : dialog->findChildren<QAbstractButton*>()) texte << b->text();
  for (auto* l : dialog->findChildren<QLabel*>()) texte << l->text();
  return texte;
}

// Press and release go straight to the widget, so this also works on panels and images that are no
// buttons. The call returns only after the handlers have run, including dialogs they open modally.
void Klicke(QWidget* form, const char* name) {
  QWidget* w = Steuerelement(form, name);
  QTest::mousePress(w, Qt::LeftButton);
  QTest::mouseRelease(w, Qt::LeftButton);
}
}  // namespace

class HauptbildschirmTest : public QObject {
  Q_OBJECT
  QString altesVerzeichnis_;
  std::unique_ptr<Testordner> ablage_;

 private slots:
  // Qt Test calls init before and cleanup after each test function. The variable has to be set
  // before a test creates the main screen.
  void init() {
    altesVerzeichnis_ = QDir::currentPath();
    ablage_ = std::make_unique<Testordner>();  // the club's store of this test alone
    qputenv("ORVALT_DATEN", QByteArray::fromStdString(ablage_->Pfad()));
  }
  void cleanup() {
    // A failed check returns from its test at once, so the directory is restored here, where it
    // happens in either case.
    QDir::setCurrent(altesVerzeichnis_);
    ablage_.reset();
  }

  void StartUndSchalterImFrischenOrdner() {
    Testordner ordner(KleineVeranstaltung());
    // Supplies the program's own files; without them the start ends in an error, as
    // FehlendeDateienBeendenDasProgramm shows.
    Verteilung(ordner.Pfad());
    QDir::setCurrent(QString::fromStdString(ordner.Pfad()));
    THauptbildschirm h;
    h.Titelwartezeit = 0;
    h.resize(800, 570);
    h.show();
    // Waits with the event loop running until the exit panel appears, the sign that the start is
    // over.
    QTRY_VERIFY(Sichtbar(&h, "PanelExit"));

    for (const char* name : {"PanelDeutsch", "PanelEnglisch", "PanelFranzoesisch", "LabelDeutsch", "LabelEnglisch",
                             "LabelFranzoesisch", "Panel1", "Panel17"})
      QVERIFY2(Sichtbar(&h, name), name);
    for (const char* name : {"AnzeigeVeranstaltung", "PanelVerein", "PanelInfo", "PanelMeldungen", "PanelTransfer"})
      QVERIFY2(!Sichtbar(&h, name), name);
    QCOMPARE(Steuerelement<QTextEdit>(&h, "AnzeigeVeranstaltung")->toPlainText(),
             "Bezirksmeisterschaften 2001\n12.05.2001  -  13.05.2001\nMusterstadt");
    QCOMPARE(h.Meldeordner().Ordner(), ordner.Pfad());
    QCOMPARE(steuerelemente::Skalierung().Zaehler, 800);  // 800 x 600 offscreen: the width limits
    QCOMPARE(steuerelemente::Skalierung().Nenner, 640);

    // no club yet: the program asks for it and opens the club dialog at once
    QString meldung;
    bool vereinsdialog = false;
    // The second handler is registered inside the first, so it meets the dialog that follows the
    // message, not the message itself.
    AmNaechstenDialog([&](QWidget* d) {
      meldung = Steuerelement<QTextEdit>(d, "Textfeld")->toPlainText().trimmed();
      AmNaechstenDialog([&](QWidget* d) { vereinsdialog = d == &h.Vereinsdialog(); });
    });
    Klicke(&h, "Deutsch");
    QCOMPARE(meldung, "Bitte geben Sie zuerst Ihren Verein ein");
    QVERIFY(vereinsdialog);
    // Choosing the language has created the entry files, although no club was entered.
    for (const char* datei : {"EMeldung.Dat", "SMeldung.Dat", "Bemerk.Dat", "Kari.Dat"})
      QVERIFY2(DateiExistiert(ordner.Datei(datei)), datei);
    for (const char* name : {"AnzeigeVeranstaltung", "PanelVerein", "PanelInfo", "PanelExit"})
      QVERIFY2(Sichtbar(&h, name), name);
    for (const char* name : {"PanelMeldungen", "PanelStaffel", "PanelKari", "PanelTransfer", "LabelDeutsch",
                             "LabelMeldeschluss"})  // a folder made without a definition list has no deadline
      QVERIFY2(!Sichtbar(&h, name), name);
    QCOMPARE(Steuerelement(&h, "ImageVerein")->toolTip(), " meldender Verein ");
    // The flag of the chosen language is sunken, the others stay raised.
    QCOMPARE(Steuerelement<QFrame>(&h, "PanelDeutsch")->frameShadow(), QFrame::Sunken);
    QCOMPARE(Steuerelement<QFrame>(&h, "PanelEnglisch")->frameShadow(), QFrame::Raised);

    // the club record appears: the entry tasks, but no transfer yet, and no club dialog
    SchreibeSatz(ordner.Datei("M_Verein.dat"), 1, VereinsDatensatz{});
    Klicke(&h, "Englisch");
    for (const char* name : {"PanelMeldungen", "PanelStaffel", "PanelKari"}) QVERIFY2(Sichtbar(&h, name), name);
    QVERIFY(!Sichtbar(&h, "PanelTransfer"));
    QCOMPARE(Steuerelement(&h, "ImageTransfer")->toolTip(), " Creating Entering-File ");

    // One swimmer record is enough for the transfer panel. It is written behind the screen's back,
    // so SetzeSchalter has to be called to look at the folder again.
    EinzelDatensatz schwimmer = EinzelVorlage(false);
    schwimmer.SatzNr = 1;
    SchreibeSatz(ordner.Datei("EMeldung.Dat"), 1, schwimmer);
    h.SetzeSchalter();
    QVERIFY(Sichtbar(&h, "PanelTransfer"));

    // the Info button opens the Info dialog on its first tab, OK focused
    AmNaechstenDialog([&](QWidget* d) {
      QCOMPARE(d, static_cast<QWidget*>(&h.Infodialog()));
      QCOMPARE(Steuerelement<QTabWidget>(d, "PageControl1")->currentIndex(), 0);
      // The third tab shows the invitation and stays hidden in a folder without a definition list.
      QVERIFY(!Steuerelement<QTabWidget>(d, "PageControl1")->isTabVisible(2));
      QCOMPARE(d->focusWidget(), Steuerelement(d, "SchalterOK"));
      Steuerelement<QPushButton>(d, "SchalterOK")->click();
    });
    Klicke(&h, "ImageInfo");
  }

  // A folder made from a definition list: the deadline under the meet, red near and after
  // it by the clock handed in, and what the invitation says on a tab of the Info dialog.
  void MeldeschlussUndAusschreibung() {
    using namespace std::chrono;
    Testordner ordner(KleineVeranstaltung());
    // With a club record present, the language click does not stop at the club dialog.
    SchreibeSatz(ordner.Datei("M_Verein.dat"), 1, VereinsDatensatz{});
    ErsetzeDatei(ordner.Datei("Wettkampfdefinitionsliste.DSV7"), Definitionsbeispiel());
    Verteilung(ordner.Pfad());
    QDir::setCurrent(QString::fromStdString(ordner.Pfad()));
    THauptbildschirm h;
    h.Titelwartezeit = 0;
    regeln::Zeitpunkt jetzt = local_days(2002y / 2 / 1);
    // Captured by reference, so assigning to jetzt moves the screen's clock.
    h.Uhr = [&jetzt] { return jetzt; };
    h.show();
    QTRY_VERIFY(Sichtbar(&h, "PanelExit"));
    QVERIFY(!Sichtbar(&h, "LabelMeldeschluss"));  // before the language, as the meet itself
    h.DeutschClick();
    auto* label = Steuerelement<QLabel>(&h, "LabelMeldeschluss");
    // The deadline is 1 March 2002, 18:00. On 1 February it is 28 days off and not marked. From 27
    // February, midnight, it is 2 days and 18 hours, shown as 2 days. Midnight of 2 March is 6
    // hours past it.
    const struct {
      regeln::Zeitpunkt jetzt;
      QString text;
      bool markiert;
    } faelle[] = {
        {local_days(2002y / 2 / 1), "Meldeschluss: 01.03.2002, 18:00", false},
        {local_days(2002y / 2 / 27), "Meldeschluss: 01.03.2002, 18:00 – noch 2 Tage", true},
        {local_days(2002y / 3 / 2), "Meldeschluss: 01.03.2002, 18:00 – abgelaufen", true},
    };
    for (const auto& f : faelle) {
      jetzt = f.jetzt;
      h.SetzeSchalter();  // as after every dialog
      QVERIFY(Sichtbar(&h, "LabelMeldeschluss"));
      QCOMPARE(label->text(), f.text);
      // The coloured background is painted only while autoFillBackground is set, so this flag
      // stands for the marking; the text turns from yellow to white with it.
      QCOMPARE(label->autoFillBackground(), f.markiert);
      QCOMPARE(label->palette().color(QPalette::WindowText), f.markiert ? QColor(Qt::white) : QColor(255, 255, 0));
    }
    h.EnglischClick();
    QCOMPARE(label->text(), "Entry deadline: 01.03.2002, 18:00 – passed");
    // the screen left open follows the clock by itself
    Steuerelement<QTimer>(&h, "Fristuhr")->setInterval(1);
    // The clock moves back before the deadline and SetzeSchalter is not called, so only the timer
    // can bring the new text.
    jetzt = local_days(2002y / 2 / 27);
    QTRY_COMPARE(label->text(), "Entry deadline: 01.03.2002, 18:00 – 2 days left");

    auto* seiten = Steuerelement<QTabWidget>(&h.Infodialog(), "PageControl1");
    QVERIFY(seiten->isTabVisible(2));
    QCOMPARE(seiten->tabText(2), "Meet");
    auto* ausschreibung = Steuerelement<QTextBrowser>(&h.Infodialog(), "Ausschreibung");
    QVERIFY(ausschreibung->openExternalLinks());
    const QString text = ausschreibung->toPlainText();
    for (const char* teil : {"EDV-Testwettkampf des SV NRW", "Venue", "Schwimmstadion Duisburg-Wedau", "Organizer",
                             "Schwimmverband NRW", "Section 2", "10.03.2002: admission 15:00, officials' meeting 15:15, start 16:00"})
      QVERIFY2(text.contains(teil), teil);
    // The plain text shows no link targets, so the link is looked up in the HTML.
    QVERIFY(ausschreibung->toHtml().contains("href=\"http://www.GibtsNicht.de\""));
  }

  void SprachwechselBeschriftetStartdialogeUm() {
    Testordner ordner(KleineVeranstaltung());
    SchreibeSatz(ordner.Datei("M_Verein.dat"), 1, VereinsDatensatz{});
    Verteilung(ordner.Pfad());
    QDir::setCurrent(QString::fromStdString(ordner.Pfad()));
    THauptbildschirm h;
    h.Titelwartezeit = 0;
    h.show();
    QTRY_VERIFY(Sichtbar(&h, "PanelExit"));
    h.DeutschClick();
    QWidget* dialoge[] = {&h.Vereinsdialog(), &h.Infodialog(), &h.Transferdialog(), &h.Versanddialog()};
    QList<QStringList> deutsch;
    // Taken before the switch, from dialogs that were never opened; the screen has to caption them
    // all the same.
    for (QWidget* d : dialoge) deutsch << Beschriftungen(d);
    QCOMPARE(Steuerelement<QPushButton>(&h.Infodialog(), "SchalterHilfe")->text(), "Hilfe");
    QCOMPARE(Steuerelement<QLabel>(&h.Infodialog(), "ProductName")->text(), QString::fromUtf8("Orvalt-Transfer für Linux"));
    h.FranzoesischClick();
    // Compares whole lists, so one changed caption per dialog is enough. The fixed texts below
    // check single captions.
    for (int i = 0; i < 4; ++i) QVERIFY2(Beschriftungen(dialoge[i]) != deutsch[i], dialoge[i]->metaObject()->className());
    QCOMPARE(Steuerelement<QPushButton>(&h.Infodialog(), "SchalterHilfe")->text(), "Appui");
    QCOMPARE(Steuerelement<QTabWidget>(&h.Infodialog(), "PageControl1")->tabText(1), "merci");
    QCOMPARE(Steuerelement(&h, "ImageKari")->toolTip(), " Arbitres ");
  }

  // A long path (the program once took no more than 68 characters) with umlauts, 2 bytes
  // each: the folder is used whole.
  void OrdnerMitUmlautenGanz() {
    Testordner basis;
    std::string name;
    // 120 letters of 2 bytes make a name of 240 bytes, just under the 255 that common Linux file
    // systems allow for one name.
    for (std::size_t i = 0; i < 120; ++i) name += i % 2 ? "ü" : "ä";
    const std::string pfad = basis.Pfad() + "/" + name;
    QVERIFY(pfad.size() > 240);
    std::filesystem::create_directory(pfad);
    SchreibeVeranstaltungsdateien(pfad, KleineVeranstaltung());
    // The start looks for the running program under its own file name, which in a test is that of
    // the test binary.
    Lege(pfad, QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());
    for (const char* hilfe : {"Trans-D.hlp", "Trans-E.hlp", "Trans-F.hlp"}) Lege(pfad, hilfe);
    QDir::setCurrent(QString::fromStdString(pfad));
    THauptbildschirm h;
    h.Titelwartezeit = 0;
    h.show();
    QTRY_VERIFY(Sichtbar(&h, "PanelExit"));
    QCOMPARE(h.Meldeordner().Ordner(), pfad);
    QCOMPARE(Steuerelement<QTextEdit>(&h, "AnzeigeVeranstaltung")->toPlainText().split('\n')[0],
             "Bezirksmeisterschaften 2001");
  }

  // A folder so deep that the system could not take the program's files in it is said so
  // at once, not taken for a folder with files missing.
  void ZuTieferOrdnerWirdGesagt() {
    Testordner basis;
    QVERIFY(QDir::setCurrent(QString::fromStdString(basis.Pfad())));
    std::string tief = basis.Pfad();
    // Each round adds a slash and up to 200 letters: from 3900 bytes the last name gets 90 letters
    // and the path ends at 3991. That is still below the 4096 bytes Linux takes for a path, but
    // leaves little room for file names.
    while (tief.size() < 3990) {  // name by name, as no call takes the whole path at once
      const std::string name(std::min<std::size_t>(200, 3990 - tief.size()), 't');
      std::filesystem::create_directory(name);
      QVERIFY(QDir::setCurrent(QString::fromStdString(name)));
      tief += "/" + name;
    }
    THauptbildschirm h;
    h.Titelwartezeit = 0;
    QString text;
    AmNaechstenDialog([&](QWidget* d) {
      text = Steuerelement<QTextEdit>(d, "Textfeld")->toPlainText();
      Steuerelement<QPushButton>(d, "Schalter2")->click();
    });
    h.show();
    // The main window closing is how these tests recognise that the program has ended.
    QTRY_VERIFY(!h.isVisible());
    // Done before the check, since a failed check would leave the test while still in the deep
    // folder.
    QDir::setCurrent(QString::fromStdString(basis.Pfad()));
    QVERIFY2(text.trimmed().startsWith("Path of TRANSFER.EXE\nis too long !"), qPrintable(text.left(100)));
  }

  // A meet that cannot be read, or a folder that takes no new file, is said at once in
  // English and ends the program after OK; no screen is left without a way out.
  void UnbrauchbarerOrdnerBeendetDasProgramm() {
    // Each case spoils a folder that is otherwise complete: a title file shorter than its record,
    // a directory in place of a file, and a failure on creating the first new file, with reading
    // left intact.
    const struct {
      const char* fall;
      std::function<void(const Testordner&)> vorbereiten;
      QString anfang;
    } faelle[] = {
        {"Veranst.Tit zu kurz",
         [](const Testordner& o) { ErsetzeDatei(o.Datei("Veranst.Tit"), std::string(100, 'x')); },
         "The file \"Veranst.Tit\" cannot be read.\nIts last record is cut short."},
        {"WkTitel.Dat als Ordner",
         [](const Testordner& o) {
           // The file has to go first, as a directory cannot be created under a name already in
           // use.
           Loesche(o.Datei("WkTitel.Dat"));
           std::filesystem::create_directory(o.Datei("WkTitel.Dat"));
         },
         "The file \"WkTitel.Dat\" cannot be read.\nUnder this name there is no ordinary file"},
        {"Ordner schreibgeschützt",
         [](const Testordner&) { Fehlerinjektion::ScharfBei(Fehlerinjektion::Aufruf::Anlegen, 1, EROFS); },
         "Nothing can be saved in the folder \""},
    };
    for (const auto& f : faelle) {
      Testordner ordner(KleineVeranstaltung());
      Verteilung(ordner.Pfad());
      // Runs after Verteilung, so nothing overwrites the damage, and before the screen exists.
      f.vorbereiten(ordner);
      QDir::setCurrent(QString::fromStdString(ordner.Pfad()));
      THauptbildschirm h;
      h.Titelwartezeit = 0;
      QString text, titel;
      AmNaechstenDialog([&](QWidget* d) {
        text = Steuerelement<QTextEdit>(d, "Textfeld")->toPlainText();
        titel = d->windowTitle();
        Steuerelement<QPushButton>(d, "Schalter2")->click();
      });
      h.show();
      QTRY_VERIFY2(!h.isVisible(), f.fall);
      // Disarms the failure after every case, so that an unused one cannot strike in the next
      // folder.
      Fehlerinjektion::Aus();
      QVERIFY2(text.trimmed().startsWith(f.anfang), qPrintable(text));
      QCOMPARE(titel, "Error");
      QVERIFY2(!Steuerelement(&h, "Titelbildschirm")->isVisible(), f.fall);
    }
  }

  void FehlendeDateienBeendenDasProgramm() {
    Testordner ordner(KleineVeranstaltung());
    // Of the four program files only this one is present, so the message must name the other three
    // and not Trans-E.hlp.
    Lege(ordner, "Trans-E.hlp");
    QDir::setCurrent(QString::fromStdString(ordner.Pfad()));
    THauptbildschirm h;
    h.Titelwartezeit = 0;
    QString text, titel, schalter;
    AmNaechstenDialog([&](QWidget* d) {
      text = Steuerelement<QTextEdit>(d, "Textfeld")->toPlainText();
      titel = d->windowTitle();
      schalter = Steuerelement<QPushButton>(d, "Schalter2")->text();
      Steuerelement<QPushButton>(d, "Schalter2")->click();
    });
    h.show();
    QTRY_VERIFY(!h.isVisible());
    const QString programm = QFileInfo(QCoreApplication::applicationFilePath()).fileName();
    QCOMPARE(text, "\nDirectory of TRANSFER.EXE\nwas not found correctly !\n\n( " + QString::fromStdString(ordner.Pfad()) +
                       " )\n(  " + programm + "  Trans-D.hlp  Trans-F.hlp   )");
    QCOMPARE(titel, "Error");
    QCOMPARE(schalter, "OK");
    // The program ended before a language could be chosen, which is why the message comes in
    // English.
    QCOMPARE(h.Sprache(), basis::Sprache::Keine);
    QVERIFY(!Sichtbar(&h, "PanelExit"));
  }
};

QTEST_MAIN(HauptbildschirmTest)
#include "HauptbildschirmTest.moc"
