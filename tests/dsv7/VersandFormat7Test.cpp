/*
 * Checks that the shipping dialog names the entry list and its format below the archive. One test
 * fills TVersandadresse directly and compares its text in three languages; the other clicks
 * through TTransferDialog and looks at the shipping window that this opens. Both set the language
 * in the shared Anwendung() before the dialogs are built.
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
#include "dsv7/Meldeordner.h"
#include "meet/Anwendung.h"
#include "transfer/TTransferDialog.h"
#include "transfer/TVersandadresse.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace meet;
using namespace transfer;

// The shipping dialog names the club's entry list and its format beside the archive.
class VersandFormat7Test : public QObject {
  Q_OBJECT

 private slots:
  void NenntDieListeInDerSpracheDesNutzers() {
    const struct {
      char sprache;
      QString anweisung, format7;
    } faelle[] = {{'D', "Bitte senden Sie die Datei", "oder die Meldeliste im Format 8:"},
                  {'E', "Please send the file", "or the entry list in format 8:"},
                  {'F', "Envoyez le fichier s.v.p.", "ou la liste d'inscription au format 8 :"}};
    for (const auto& f : faelle) {
      Testordner ordner(KleineVeranstaltung());
      Anwendung().Sprache = f.sprache;
      TVersandadresse versand(Testhinweise());
      versand.Fuelle(club::VereinsDatensatz{}, "/tmp/Meldung/Export/a.Zip",
                     "/tmp/Meldung/Export/2001-05-13-Musterst-SVBeispiel09-Me.DSV8", 8);
      // The zero width spaces are taken out because they are invisible but would spoil the
      // comparison. The list was passed with its full path, yet only its file name is expected.
      QCOMPARE(versand.findChild<QTextEdit*>("MemoTitel")->toPlainText().remove(QChar(0x200B)),
               f.anweisung + "\n/tmp/Meldung/Export/a.Zip\n" + f.format7 + "\n2001-05-13-Musterst-SVBeispiel09-Me.DSV8");
    }
  }

  // The whole OK of the transfer dialog on a folder made from the standard's example.
  void DerTransferGibtSieDemVersandfensterWeiter() {
    Testordner basis;
    const std::string quelle = basis.Datei("liste.DSV7"), ordner = basis.Datei("Duisburg");
    ErsetzeDatei(quelle, Definitionsbeispiel());
    dsv7::LegeMeldeordnerAn(quelle, ordner, 'D', {});
    Anwendung().Programmordner = ordner;
    Anwendung().Veranstaltung = LiesVeranstaltung(ordner + "/Veranst.Tit");
    Anwendung().Sprache = 'D';
    Meldeszenario s;
    s.kampfrichter.clear();
    s.staffel.clear();
    SchreibeMeldungen(ordner, s);
    ErsetzeDatei(ordner + "/Bemerk.Dat", "\r\n");
    TVersandadresse versand(Testhinweise());
    versand.WartezeitMs = 200;
    TTransferDialog dialog(versand, Testhinweise());
    // Has no answers to give; its texts must still be empty at the end, which shows that no
    // question came up on the way.
    Antwortgeber keine({});
    QString titel;
    // Needed because the click on OK below does not return while the shipping window is open. It
    // passes over other windows and waits until that window's OK is enabled, then keeps the text
    // before closing it.
    Modalbeobachter beobachter([&](QWidget* modal) {
      if (modal != &versand) return;
      auto* ok = versand.findChild<QPushButton*>("SchalterOK");
      if (!ok->isEnabled()) return;
      titel = versand.findChild<QTextEdit*>("MemoTitel")->toPlainText();
      ok->click();
    });
    dialog.SetzeSprache();
    dialog.show();
    for (int n = 1; n <= 3; ++n) dialog.findChild<QCheckBox*>(QString("CheckVersicherung%1").arg(n))->click();
    dialog.findChild<QPushButton*>("SchalterOK")->click();
    QCOMPARE(keine.texte, QStringList());
    QVERIFY(titel.endsWith("oder die Meldeliste im Format 7:\n2002-03-10-Duisburg-SVBeispiel09-Me.DSV7"));
    // The date comes from the imported meet, the club from the scenario's default.
    QVERIFY(DateiExistiert(ordner + "/Export/2002-03-10-Duisburg-SVBeispiel09-Me.DSV7"));
  }
};

QTEST_MAIN(VersandFormat7Test)
#include "VersandFormat7Test.moc"
