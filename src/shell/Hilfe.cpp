#include "shell/Hilfe.h"

#include <QApplication>
#include <QPointer>
#include <QScreen>
#include <QStyle>
#include <QTextBrowser>

#include "shell/Anwendung.h"
#include "shell/Datei.h"
#include "shell/QtText.h"

namespace {
// One help window for the whole run. It is made a child of the open modal dialog, if
// any, because a modal dialog blocks every window that is not its own.
QPointer<QTextBrowser> fenster;
std::string geladen;  // path of the help file shown

std::string Hilfedatei() {
  const char sprache = Anwendung().Sprache ? Anwendung().Sprache : 'E';
  return Pfad(std::string("Trans-") + sprache + ".hlp");
}

QTextBrowser& Hilfefenster() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!fenster) {
    fenster = new QTextBrowser(modal);
    fenster->setObjectName("Hilfe");
    fenster->setOpenExternalLinks(true);
    const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
    fenster->setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter,
                                             QSize(schirm.width() / 2, schirm.height() * 2 / 3), schirm));
    geladen.clear();
  }
  if (fenster->parentWidget() != modal) fenster->setParent(modal);
  fenster->setWindowFlags(Qt::Window);
  // closing the main screen ends the program even while help is open
  fenster->setAttribute(Qt::WA_QuitOnClose, false);
  return *fenster;
}

void Lade(QTextBrowser& browser, const std::string& datei) {
  if (datei == geladen) return;
  geladen = datei;
  if (!DateiExistiert(datei)) {
    browser.setPlainText(AlsQString(datei) + ": ?");
    return;
  }
  const std::string inhalt = LiesGanzeDatei(datei, Lage::Beliebig);  // the launcher links them in
  browser.setHtml(QString::fromUtf8(inhalt.data(), static_cast<qsizetype>(inhalt.size())));
}
}  // namespace

void ZeigeHilfe(const std::string& thema) {
  QTextBrowser& browser = Hilfefenster();
  Lade(browser, Hilfedatei());
  browser.setWindowTitle(AlsQString(NachSprache<std::string>(Anwendung().Sprache, "Hilfe", "Help", "Appui")));
  browser.show();
  browser.raise();
  browser.activateWindow();
  browser.scrollToAnchor(QString::fromStdString(thema));
}

Hilfefunktion HilfeDialog() { return ZeigeHilfe; }
