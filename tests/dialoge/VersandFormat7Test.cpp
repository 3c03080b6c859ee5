/*
 * Checks which text the shipping window shows for the archive and the entry list. One test fills
 * the window directly, once per language. The other starts at the transfer dialog's OK button on a
 * freshly made folder: its signal Uebertragen leads to the shipping window, where an observer
 * reads the text and confirms.
 */
#include <QCheckBox>
#include <QDesktopServices>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include "Beispiele.h"
#include "Dialoghilfe.h"
#include "Meldeszenario.h"
#include "basis/Datei.h"
#include "dialoge/TTransferDialog.h"
#include "dialoge/TVersandadresse.h"
#include "meet/Meldeordner.h"
#include "ordnerbau/Meldeordneranlage.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace meet;
using namespace dialoge;

// The shipping dialog names the club's entry list and its format beside the archive.
class VersandFormat7Test : public QObject {
  Q_OBJECT

 private slots:
  void NenntDieListeInDerSpracheDesNutzers() {
    const struct {
      Sprache sprache;
      QString anweisung, format7;
    } faelle[] = {{Sprache::Deutsch, "Bitte senden Sie die Datei", "oder die Meldeliste im Format 8:"},
                  {Sprache::Englisch, "Please send the file", "or the entry list in format 8:"},
                  {Sprache::Franzoesisch, "Envoyez le fichier s.v.p.", "ou la liste d'inscription au format 8 :"}};
    for (const auto& f : faelle) {
      Testordner ordner(KleineVeranstaltung());
      TVersandadresse versand(Testhinweise(), Testhilfe(ordner.Meldeordner()));
      versand.SetzeSprache(f.sprache);
      // The two paths are only text here; the test creates no such files. The archive is expected
      // with its full path, the list with its file name alone, and the last argument, 8, as the
      // number in "Format 8".
      versand.Fuelle(club::VereinsDatensatz{}, "/tmp/Meldung/Export/a.Zip",
                     "/tmp/Meldung/Export/2001-05-13-Musterst-SVBeispiel09-Me.DSV8", 8);
      // Zero-width spaces are removed first, since they are invisible but would make the
      // comparison fail.
      QCOMPARE(versand.findChild<QTextEdit*>("MemoTitel")->toPlainText().remove(QChar(0x200B)),
               f.anweisung + "\n/tmp/Meldung/Export/a.Zip\n" + f.format7 + "\n2001-05-13-Musterst-SVBeispiel09-Me.DSV8");
    }
  }

  // The whole OK of the transfer dialog on a folder made from the standard's example.
  void DerTransferGibtSieDemVersandfensterWeiter() {
    Testordner basis;
    const std::string quelle = basis.Datei("liste.DSV7"), ordner = basis.Datei("Duisburg");
    ErsetzeDatei(quelle, Definitionsbeispiel());
    ordnerbau::LegeMeldeordnerAn(quelle, ordner, Sprache::Deutsch, {});
    const Meldeordner meldeordner = Meldeordner::Oeffne(ordner);
    Meldeszenario s;
    s.kampfrichter.clear();
    s.staffel.clear();
    SchreibeMeldungen(ordner, s);
    ErsetzeDatei(ordner + "/Bemerk.Dat", "\r\n");
    TVersandadresse versand(Testhinweise(), Testhilfe(meldeordner));
    versand.SetzeSprache(Sprache::Deutsch);
    versand.WartezeitMs = 200;
    TTransferDialog dialog(meldeordner, Testhinweise(), Testhilfe(meldeordner));
    // Must be connected before OK is clicked, or the window never opens and titel stays empty.
    QObject::connect(&dialog, &TTransferDialog::Uebertragen, &versand, &TVersandadresse::ZeigeNachTransfer);
    // before the example's deadline; its swimmer misses the example's qualifying time of event 1
    dialog.Uhr = [] { return std::chrono::local_days(std::chrono::year(2002) / 2 / 1); };
    Antwortgeber pflichtzeit({ErgebnisJa});
    QString titel;
    Modalbeobachter beobachter([&](QWidget* modal) {
      if (modal != &versand) return;
      auto* ok = versand.findChild<QPushButton*>("SchalterOK");
      // A click on a disabled button does nothing, so text and click wait until OK is enabled.
      if (!ok->isEnabled()) return;
      titel = versand.findChild<QTextEdit*>("MemoTitel")->toPlainText();
      ok->click();
    });
    dialog.SetzeSprache(Sprache::Deutsch);
    dialog.show();
    for (int n = 1; n <= 3; ++n) dialog.findChild<QCheckBox*>(QString("CheckVersicherung%1").arg(n))->click();
    dialog.findChild<QPushButton*>("SchalterOK")->click();
    QVERIFY(pflichtzeit.Fertig());
    // The entry of 1:05,30 is 65.30 seconds, 10.30 slower than the qualifying 55.00, hence the
    // question answered with yes above.
    QVERIFY(pflichtzeit.texte.at(0).contains("Muster, Lisa, Wk 1: 1:05,30 (Pflichtzeit 0:55,00)"));
    // Only the end is compared, so the archive's line is not checked here.
    QVERIFY(titel.endsWith("oder die Meldeliste im Format 7:\n2002-03-10-Duisburg-SVBeispiel09-Me.DSV7"));
    QVERIFY(DateiExistiert(ordner + "/Export/2002-03-10-Duisburg-SVBeispiel09-Me.DSV7"));
  }
};

// Widgets need the QApplication that this main creates.
QTEST_MAIN(VersandFormat7Test)
#include "VersandFormat7Test.moc"
