#include "steuerelemente/Hilfe.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QScreen>
#include <QShortcut>
#include <QStyle>
#include <QTextBrowser>

#include "basis/Datei.h"
#include "basis/Texte.h"
#include "qttext/QtText.h"
#include "steuerelemente/Scalierung.h"

using namespace basis;

namespace steuerelemente {

namespace {

const struct { Dreisprachig Titel{"Hilfe", "Help", "Appui"}; } Texte;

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

std::string Hilfedatei(const meet::Meldeordner& ordner, Sprache sprache) {
  return ordner.Datei(std::string("Trans-") + (BekannteSprache(sprache) ? Buchstabe(sprache) : 'E') + ".hlp");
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
    browser.setPlainText(qttext::PfadAlsQString(datei) + ": ?");
    return;
  }
  const std::string inhalt = LiesGanzeDatei(datei, Lage::Beliebig);  // the launcher links them in
  browser.setHtml(qttext::AusUtf8(inhalt));
}

}  // namespace

void ZeigeHilfe(const meet::Meldeordner& ordner, Sprache sprache, const std::string& thema) {
  Hilfefenster& browser = Fenster();
  browser.setFont(QFont("Arial", std::max(1, Skaliert(Schriftgroesse))));
  Lade(browser, Hilfedatei(ordner, sprache));
  browser.setWindowTitle(qttext::AusUtf8(Texte.Titel.In(sprache)));
  browser.show();
  browser.raise();
  browser.activateWindow();
  browser.scrollToAnchor(qttext::AusUtf8(thema));
}

void VerbindeHilfe(QAbstractButton* schalter, Hilfefunktion hilfe, std::function<std::string()> thema) {
  schalter->setFocusPolicy(Qt::TabFocus);
  const auto zeige = [hilfe = std::move(hilfe), thema = std::move(thema)] { hilfe(thema()); };
  QObject::connect(schalter, &QAbstractButton::clicked, schalter, zeige);
  // a shortcut of the button's window, active while the button is visible and enabled
  auto* taste = new QShortcut(QKeySequence::HelpContents, schalter, zeige, Qt::WindowShortcut);
  taste->setAutoRepeat(false);
}

}  // namespace steuerelemente
