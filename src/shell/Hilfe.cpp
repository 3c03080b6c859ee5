#include "shell/Hilfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>

#include "basis/Datei.h"
#include "druck/QtText.h"
#include "meet/Anwendung.h"
#include "shell/Scalierung.h"

using namespace basis;

namespace shell {

namespace {

// The design font of the dialogs' texts, scaled as theirs is.
constexpr int Schriftgroesse = 8;

// The focus goes back to the dialog (help is its child window). When help was opened
// from the keyboard the Help button holds the focus; then the field before it does.
void GibFokusZurueck(QWidget* dialog) {
  if (!dialog || !dialog->isVisible()) return;
  dialog->activateWindow();
  QWidget* fokus = dialog->focusWidget();
  if (!qobject_cast<QAbstractButton*>(fokus)) return;
  for (QWidget* w = fokus->previousInFocusChain(); w && w != fokus; w = w->previousInFocusChain()) {
    if (w->window() == dialog && w->isVisible() && w->isEnabled() && (w->focusPolicy() & Qt::TabFocus) &&
        !qobject_cast<QAbstractButton*>(w)) {
      w->setFocus(Qt::OtherFocusReason);
      return;
    }
  }
}

class Hilfefenster : public QTextBrowser {
 public:
  Hilfefenster() {
    setObjectName("Hilfe");
    setOpenExternalLinks(true);
  }

 protected:
  void keyPressEvent(QKeyEvent* ereignis) override {
    if (ereignis->key() == Qt::Key_Escape) close();
    else QTextBrowser::keyPressEvent(ereignis);
  }

  void hideEvent(QHideEvent* ereignis) override {
    QTextBrowser::hideEvent(ereignis);
    GibFokusZurueck(parentWidget());
  }
};

// One help window for the whole run. It is made a child of the open modal dialog, if
// any, because a modal dialog blocks every window that is not its own.
QPointer<Hilfefenster> fenster;
std::string geladen;  // path of the help file shown

std::string Hilfedatei() {
  const char sprache = meet::Anwendung().Sprache ? meet::Anwendung().Sprache : 'E';
  return meet::Pfad(std::string("Trans-") + sprache + ".hlp");
}

Hilfefenster& Fenster() {
  QWidget* modal = QApplication::activeModalWidget();
  if (!fenster) {
    fenster = new Hilfefenster;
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
    browser.setPlainText(druck::PfadAlsQString(datei) + ": ?");
    return;
  }
  const std::string inhalt = LiesGanzeDatei(datei, Lage::Beliebig);  // the launcher links them in
  browser.setHtml(druck::AusUtf8(inhalt));
}

}  // namespace

void ZeigeHilfe(const std::string& thema) {
  Hilfefenster& browser = Fenster();
  browser.setFont(QFont("Arial", std::max(1, Skaliert(Schriftgroesse))));
  Lade(browser, Hilfedatei());
  browser.setWindowTitle(druck::AlsQString(NachSprache<std::string>(meet::Anwendung().Sprache, "Hilfe", "Help", "Appui")));
  browser.show();
  browser.raise();
  browser.activateWindow();
  browser.scrollToAnchor(druck::AusUtf8(thema));
}

Hilfefunktion HilfeDialog() { return ZeigeHilfe; }

void VerbindeHilfe(QAbstractButton* schalter, std::function<std::string()> thema) {
  schalter->setFocusPolicy(Qt::TabFocus);
  const auto zeige = [thema = std::move(thema)] { ZeigeHilfe(thema()); };
  QObject::connect(schalter, &QAbstractButton::clicked, schalter, zeige);
  // a shortcut of the button's window, active while the button is visible and enabled
  auto* taste = new QShortcut(QKeySequence::HelpContents, schalter, zeige, Qt::WindowShortcut);
  taste->setAutoRepeat(false);
}

}  // namespace shell
