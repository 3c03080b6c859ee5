/*
 * Drives the dialog for officials through its widgets and compares what it shows with the records
 * in Kari.Dat. Before each test, init builds a fresh folder with three sections and two officials;
 * Oeffne opens the dialog, Waehle, Klicke and Tippe operate it, and Datei reads the file back from
 * disk. Expected answers are queued in an Antwortgeber before the action that raises the message,
 * because a modal box can hold that action until it is answered. The last two tests leave the
 * dialog aside and exercise the list box and its tab stops alone.
 */
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <memory>

#include "Dialoghilfe.h"
#include "Steuerelement.h"
#include "Testordner.h"
#include "basis/Datensatzdatei.h"
#include "dialoge/TKampfrichterDlg.h"
#include "dialoge/TTabListBox.h"
#include "meet/Meldeordner.h"
#include "officials/Kampfrichter.h"
#include "steuerelemente/Scalierung.h"

using namespace basis;
using namespace meet;
using namespace officials;
using namespace dialoge;

namespace {

// Five events spread over three sections, so sections 1 and 2 occur twice and the dialog must
// still list three. The day follows from the section: section 3 gives 13.05.2001.
Musterveranstaltung DreiAbschnitte() {
  std::vector<Musterwettkampf> wettkaempfe;
  for (int a : {1, 1, 2, 2, 3})
    wettkaempfe.push_back({.TitelD = "50 m Brust", .Abschnitt = a, .Datum = "1" + std::to_string(a) + ".05.2001"});
  return KleineVeranstaltungMit(wettkaempfe);
}

}  // namespace

class KampfrichterDlgTest : public QObject {
  Q_OBJECT

  std::unique_ptr<Testordner> ordner;
  // Declared after the folder so that it is destroyed first; cleanup keeps the same order, closing
  // the dialog before its files go away.
  std::unique_ptr<TKampfrichterDlg> dlg;

  template <class W>
  W* Element(const char* name) {
    return Steuerelement<W>(dlg.get(), name);
  }
  QComboBox* Namen() { return Element<QComboBox>("ComboKampfrichter"); }
  TTabListBox* Liste() { return Element<TTabListBox>("Einsaetze"); }
  QLineEdit* Name() { return Element<QLineEdit>("EditName"); }

  void Oeffne(Sprache sprache) {
    dlg = std::make_unique<TKampfrichterDlg>(ordner->Meldeordner(), sprache, Testhinweise(),
                                             Testhilfe(ordner->Meldeordner(), sprache));
    dlg->Scalieren();
    dlg->show();
    QCoreApplication::processEvents();
  }
  // setCurrentIndex alone does not emit activated, which Qt reserves for a choice by the user, so
  // the signal is sent by hand. The dialog has to see both to react as it would to a real
  // selection.
  void Waehle(const QString& text) {
    const int i = Namen()->findText(text);
    QVERIFY(i >= 0);
    Namen()->setCurrentIndex(i);
    emit Namen()->activated(i);
  }
  // The item's rectangle is in viewport coordinates, so the click goes to the viewport and not to
  // the list widget around it.
  void Klicke(int zeile) {
    QTest::mouseClick(Liste()->viewport(), Qt::LeftButton, {}, Liste()->visualItemRect(Liste()->item(zeile)).center());
  }
  void Tippe(const QString& text) {
    Name()->selectAll();
    QTest::keyClicks(Name(), text);
  }
  QStringList Eintraege() {
    QStringList s;
    for (int i = 0; i < Namen()->count(); ++i) s << Namen()->itemText(i);
    return s;
  }
  std::vector<KampfrichterDatensatz> Datei() { return LiesAlleSaetze<KampfrichterDatensatz>(ordner->Datei("Kari.Dat")); }

 private slots:
  void init() {
    ordner = std::make_unique<Testordner>(DreiAbschnitte());
    steuerelemente::SetzeSkalierung({640, 640});
    // Record 0 is a filler, so Meier is record 1 and Albers record 2; the tests below index the
    // file by these numbers. The list in braces holds the sections: Meier has 1, Albers has 2 and
    // 3.
    LegeSatzdateiAn(ordner->Datei("Kari.Dat"), std::vector{KampfrichterFueller(), KampfrichterSatz("Meier", 2, {1}),
                                                           KampfrichterSatz("Albers", 4, {2, 3})});
  }
  void cleanup() {
    dlg.reset();
    ordner.reset();
  }

  void BeimOeffnen() {
    // The count of existing records is also the index of the next free one: with three records the
    // new ones go to 3 and 4.
    const std::size_t ende = SatzAnzahl<KampfrichterDatensatz>(ordner->Datei("Kari.Dat"));
    SchreibeSatz(ordner->Datei("Kari.Dat"), ende, KampfrichterSatz("Özdemir", 1, {1}));  // Ö, sorted with O
    SchreibeSatz(ordner->Datei("Kari.Dat"), ende + 1, KampfrichterSatz("albrecht", 1, {1}));
    Oeffne(Sprache::Deutsch);
    QCOMPARE(dlg->windowTitle(), " Kampfrichter ");
    // File order is Meier, Albers, Özdemir, albrecht. The box sorts without regard to case, which
    // puts albrecht between Albers and Meier, and keeps the entry for a new name on top.
    QCOMPARE(Eintraege(), QStringList({" ### neuer Name ###", "Albers", "albrecht", "Meier", QString::fromUtf8("Özdemir")}));
    QCOMPARE(Namen()->currentIndex(), -1);
    QCOMPARE(Liste()->count(), 3);
    QCOMPARE(Liste()->item(2)->text(), "Abschnitt 3\tam   13.05.2001");
    QCOMPARE(Liste()->Tabvalues(), "66");
    QVERIFY(!Element<QWidget>("GruppeAngaben")->isVisible());
    QVERIFY(!Element<QWidget>("PanelHinweis")->isVisible());
  }

  void NeuerKampfrichterWirdBeimWechselGespeichert() {
    Oeffne(Sprache::Deutsch);
    Waehle(" ### neuer Name ###");
    QCOMPARE(Name()->text(), "neuer Name");
    QCOMPARE(Name()->selectedText(), "neuer Name");  // typing replaces the placeholder
    QVERIFY(!Element<QPushButton>("SchalterLoeschen")->isEnabled());
    QVERIFY(Element<QWidget>("PanelHinweis")->isVisible());
    Tippe("Zander");
    // The group is stored as the index plus one: index 2 must arrive in the file as group 3.
    Element<QComboBox>("ComboGruppe")->setCurrentIndex(2);
    emit Element<QComboBox>("ComboGruppe")->activated(2);
    Klicke(2);
    QCOMPARE(Element<QLabel>("AbschnittLabel")->text(), QString::fromUtf8("1 von 3\nAbschnitt(en) ausgewählt"));

    Antwortgeber antworten({ErgebnisJa});
    // Moving to another name is what triggers the question about saving. Yes appends Zander as
    // record 3, behind the filler and the two existing records, and the dialog then goes on to
    // Meier.
    Waehle("Meier");
    QVERIFY(antworten.Fertig());
    QCOMPARE(antworten.texte, QStringList(QString::fromUtf8("Datensatz wurde geändert.\n\nDatensatz speichern ?")));
    const auto saetze = Datei();
    QCOMPARE(saetze.size(), 4u);
    QCOMPARE(saetze[3].Name, "Zander");
    QCOMPARE(saetze[3].Gruppe, 3);
    QCOMPARE(saetze[3].Einsaetze[3], 1);
    QCOMPARE(Eintraege(), QStringList({" ### neuer Name ###", "Albers", "Meier", "Zander"}));
    QCOMPARE(Namen()->currentText(), "Meier");
    QCOMPARE(Name()->text(), "Meier");
    QCOMPARE(Liste()->selectedItems(), QList<QListWidgetItem*>{Liste()->item(0)});
    QVERIFY(Element<QPushButton>("SchalterLoeschen")->isEnabled());
  }

  void PlatzhalternameWirdAuchAufEnglischVerweigert() {
    Oeffne(Sprache::Englisch);
    Waehle("Meier");
    Tippe("neuer Name");
    // Yes asks for saving, OK dismisses the refusal. The selection then falls back to Meier
    // instead of moving on to Albers, the rejected text stays in the field for correction, and the
    // file keeps the old name.
    Antwortgeber antworten({ErgebnisJa, ErgebnisOK});
    Waehle("Albers");
    QVERIFY(antworten.Fertig());
    QCOMPARE(antworten.texte.value(1), "Saving not possible !\n\n( wrong name )");
    QCOMPARE(Namen()->currentText(), "Meier");
    QCOMPARE(Name()->text(), "neuer Name");
    QCOMPARE(Datei()[1].Name, "Meier");
  }

  void SchliessenSpeichertAnOrtUndStelle() {
    Oeffne(Sprache::Deutsch);
    Waehle("Albers");
    Klicke(0);
    Antwortgeber antworten({ErgebnisJa});
    Element<QPushButton>("SchalterOK")->click();
    QVERIFY(antworten.Fertig());
    QVERIFY(!dlg->isVisible());
    QCOMPARE(dlg->result(), int(QDialog::Accepted));
    const auto saetze = Datei();
    QCOMPARE(saetze.size(), 3u);
    QCOMPARE(saetze[2].Name, "Albers");
    // Albers started with sections 2 and 3 and the click added 1, so three flags of 1 add up to 3.
    // The unchanged record count shows that the record was overwritten and not appended.
    QCOMPARE(saetze[2].Einsaetze[1] + saetze[2].Einsaetze[2] + saetze[2].Einsaetze[3], 3);
  }

  void VerweigertesSchliessenLaesstDenDialogOffen() {
    Oeffne(Sprache::Deutsch);
    Waehle("Meier");
    Klicke(0);  // no section left
    Antwortgeber antworten({ErgebnisJa, ErgebnisOK});
    Element<QPushButton>("SchalterOK")->click();
    QVERIFY(antworten.Fertig());
    QVERIFY(dlg->isVisible());
    QVERIFY(antworten.texte.value(1).contains("mindestens 1 Abschnitt"));

    // Answering No drops the change, so the missing section no longer stands in the way of closing
    // and the file keeps Meier's section 1.
    Antwortgeber nein({ErgebnisNein});
    Element<QPushButton>("SchalterOK")->click();
    QVERIFY(!dlg->isVisible());
    QCOMPARE(Datei()[1].Einsaetze[1], 1);
  }

  void UnzulaessigeZeichenImNamen() {
    Oeffne(Sprache::Deutsch);
    Waehle("Meier");
    // Puts the cursor behind the name without selecting it, so an accepted character is appended:
    // the final s turns Meier into Meiers.
    Name()->end(false);
    for (const QString& zeichen : {QString(";"), QString::fromUtf8("Ł")}) {
      Antwortgeber antworten({ErgebnisOK});
      QKeyEvent taste(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, zeichen);
      QApplication::sendEvent(Name(), &taste);
      // The message may appear only after sendEvent has returned, so the check keeps the event
      // loop running until the answer has been used.
      QTRY_VERIFY(antworten.Fertig());
      QCOMPARE(Name()->text(), "Meier");
      QVERIFY(antworten.texte.value(0).contains(zeichen == ";" ? "\";\"" : "Zeichensatzes"));
    }
    QTest::keyClicks(Name(), "s");
    QCOMPARE(Name()->text(), "Meiers");
  }

  void LoeschenKehrtZumPlatzhalterZurueck() {
    Oeffne(Sprache::Deutsch);
    Waehle("Albers");
    Antwortgeber antworten({ErgebnisJa});
    Element<QPushButton>("SchalterLoeschen")->click();
    QVERIFY(antworten.Fertig());
    QCOMPARE(Eintraege(), QStringList({" ### neuer Name ###", "Meier"}));
    // With the record gone the dialog moves to the entry for a new name, ready for input, and the
    // file shrinks from three records to two.
    QCOMPARE(Namen()->currentIndex(), 0);
    QCOMPARE(Name()->text(), "neuer Name");
    QCOMPARE(Datei().size(), 2u);
  }

  void Tabvalues() {
    TTabListBox liste;
    liste.setProperty("Tabvalues", "1,34");
    QCOMPARE(liste.Tabstopps(), (std::vector<int>{1, 34}));

    // the list's own message box, not a message of the program
    QString gezeigt;
    // Has to be registered before SetzeTabvalues, whose message box would otherwise wait for a
    // click that never comes.
    AmNaechstenDialog([&](QWidget* d) {
      auto* box = qobject_cast<QMessageBox*>(d);
      QVERIFY(box);
      gezeigt = box->windowTitle() + "|" + box->text();
      box->button(QMessageBox::Ok)->click();
    });
    liste.SetzeTabvalues("1,x");
    QCOMPARE(gezeigt, "Achtung|Fehler in TabValues\r\nEingabebeispiel: 1,34,40,60");
    // The faulty text is kept as entered, but no stop is taken from it, not even the valid 1.
    QCOMPARE(liste.Tabvalues(), "1,x");
    QVERIFY(liste.Tabstopps().empty());
  }

  // Where the text after the tab begins, for two tab stops: the distance is the difference
  // of the stops in dialog units.
  void TabsWerdenAnDenStoppsGezeichnet() {
    TTabListBox liste;
    liste.resize(300, 60);
    liste.addItem("A\tB");
    // The list is never shown, so the layout is forced here; visualItemRect depends on it.
    liste.doItemsLayout();
    auto beginnVonB = [&](const QString& tabvalues) {
      liste.SetzeTabvalues(tabvalues);
      const QImage bild = liste.viewport()->grab().toImage();
      const QRect zeile = liste.visualItemRect(liste.item(0));
      // The background colour is sampled near the right edge, clear of the text. The scan then
      // runs left from there: the first column with a differing pixel belongs to B, and the next
      // plain column ends it, so x + 1 is the left edge of B.
      const QRgb grund = bild.pixel(bild.width() - 2, zeile.center().y());
      int x = bild.width() - 3;
      for (bool inB = false; x > 0; --x) {
        bool dunkel = false;
        for (int y = zeile.top(); y <= zeile.bottom(); ++y) dunkel |= bild.pixel(x, y) != grund;
        if (dunkel) inB = true;
        else if (inB) break;
      }
      return x + 1;
    };
    const int bei40 = beginnVonB("40");
    const int bei80 = beginnVonB("80");
    // Rules out a tab that is ignored, which would draw B right behind A. The second check allows
    // 1.5 pixels for rounding in the 40 units between the stops.
    QVERIFY(bei40 > liste.InPixeln(20));
    QVERIFY(qAbs(bei80 - bei40 - liste.InPixeln(40)) <= 1.5);
  }
};

QTEST_MAIN(KampfrichterDlgTest)
#include "KampfrichterDlgTest.moc"
