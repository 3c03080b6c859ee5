/*
 * Builds the start-up title window and the Info dialog, both laid out by hand at fixed
 * coordinates. Widgets get their object names on creation. Texts that depend on the language are
 * left empty in the dialog's constructor and filled by SetzeSprache, which can run again later on
 * the same widgets. The platform name and version come from shared helpers, so both windows show
 * the same values.
 */
#include "shell/TitelAbout.h"

#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QSysInfo>
#include <QTabWidget>
#include <QTextEdit>

#include "druck/QtText.h"
#include "meet/Anwendung.h"
#include "shell/Bild.h"
#include "shell/Hilfe.h"
#include "shell/Scalierung.h"
#include "shell/Startpruefung.h"

using namespace basis;

namespace shell {

namespace {
QLabel* Beschriftung(const QString& name, const QString& text, QRect ort, QWidget* eltern) {
  auto* l = new QLabel(text, eltern);
  l->setObjectName(name);
  l->setGeometry(ort);
  return l;
}

QString Version() { return druck::AusUtf8(Versionstext(Programmversion)); }

// The system the program was built for and runs on.
QString Plattform() {
#if defined(Q_OS_WIN)
  return "Windows";
#elif defined(Q_OS_MACOS)
  return "macOS";
#elif defined(Q_OS_LINUX)
  return "Linux";
#else
  // Elsewhere the name is asked of the running system, while the branches above are fixed when the
  // program is built.
  return QSysInfo::kernelType();
#endif
}

const char* const Webseite = "https://www.orvalt-transfer.example";
const char* const EMail = "info@orvalt-transfer.example";
}  // namespace

TTitelbildschirm::TTitelbildschirm(QWidget* parent) : QWidget(parent) {
  setObjectName("Titelbildschirm");
  // Clicks pass through to whatever lies beneath, and showing the window does not take the
  // keyboard focus from another one.
  setWindowFlags(Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint |
                 Qt::WindowTransparentForInput | Qt::WindowDoesNotAcceptFocus);
  setFixedSize(440, 320);
  setAutoFillBackground(true);
  QPalette farben = palette();
  farben.setColor(QPalette::Window, QColor(0, 0, 128));
  farben.setColor(QPalette::WindowText, QColor(255, 255, 0));
  // The memo paints with Base and Text, the labels with Window and WindowText. Giving both pairs
  // the same colours lets the memo merge into the window.
  farben.setColor(QPalette::Base, QColor(0, 0, 128));
  farben.setColor(QPalette::Text, QColor(255, 255, 0));
  setPalette(farben);
  setFont(QFont("Arial", 10, QFont::Bold));

  auto* bild = new Bild("titel", this);
  bild->setObjectName("Image1");
  bild->setGeometry(20, 16, 400, 180);
  titel_ = new QTextEdit(this);
  titel_->setObjectName("Memo1");
  titel_->setGeometry(20, 202, 400, 64);
  titel_->setReadOnly(true);
  titel_->setFrameShape(QFrame::NoFrame);
  titel_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  titel_->setFont(QFont("Arial", 16, QFont::Bold));
  // Puts the platform line in place before the real first line is known.
  SetzeTitel("");
  auto* version = Beschriftung("Version", "( Version " + Version() + " )", QRect(20, 268, 400, 18), this);
  version->setAlignment(Qt::AlignCenter);
  auto* hersteller =
      Beschriftung("Hersteller", druck::AusUtf8("© Orvalt-Software, Musterstadt"), QRect(20, 290, 400, 18), this);
  hersteller->setAlignment(Qt::AlignCenter);
}

void TTitelbildschirm::SetzeTitel(const QString& zeile) {
  titel_->setPlainText(zeile + "\n" + druck::AusUtf8("für ") + Plattform());
  // setAlignment works on the paragraphs of the selection, so everything is selected to centre
  // both lines. Moving the cursor to the start afterwards drops the selection, which would
  // otherwise stay visible.
  titel_->selectAll();
  titel_->setAlignment(Qt::AlignHCenter);
  titel_->moveCursor(QTextCursor::Start);
}

void TTitelbildschirm::ZeigeMittig() {
  const QRect schirm = QGuiApplication::primaryScreen()->geometry();
  // Both centres include their origin, so this also holds for a primary screen that does not start
  // at 0, 0. On a 1920 x 1080 screen the centre 959, 539 minus 219, 159 puts the window at 740,
  // 380.
  move(schirm.center() - rect().center());
  show();
  raise();
}

TAboutBoxTrans::TAboutBoxTrans(QWidget* parent) : Dauerdialog(parent) {
  setObjectName("AboutBoxTrans");
  setWindowTitle("Info");
  setFont(QFont("Arial", 8));
  resize(340, 250);

  seiten_ = new QTabWidget(this);
  seiten_->setObjectName("PageControl1");
  seiten_->setGeometry(8, 8, 324, 196);
  // The pages are created without a parent; addTab hands them to the tab widget, which then owns
  // them.
  auto* info = new QWidget;
  info->setObjectName("TabInfo");
  auto* dank = new QWidget;
  dank->setObjectName("TabDank");
  // The order fixes the indexes: SetzeSprache names tab 1 and showEvent returns to tab 0, so a tab
  // inserted before these needs changes there too.
  seiten_->addTab(info, "Info");
  seiten_->addTab(dank, "");

  auto* bild = new Bild("infobild", info);
  bild->setObjectName("ProgramIcon");
  bild->setGeometry(10, 10, 110, 47);
  produkt_ = Beschriftung("ProductName", "", QRect(130, 8, 180, 34), info);
  produkt_->setWordWrap(true);
  produkt_->setFont(QFont("Arial", 9, QFont::Bold));
  Beschriftung("Version", "Version " + Version(), QRect(130, 44, 180, 16), info);
  Beschriftung("Hersteller", "Orvalt-Software", QRect(10, 72, 300, 16), info);
  Beschriftung("Anschrift", druck::AusUtf8("Am Beckenrand 7, 12345 Musterstadt"), QRect(10, 90, 300, 16), info);
  // arg replaces both places of %1, so the address serves as link target and as visible text.
  auto* web = Beschriftung("LabelWeb", QString("<a href=\"%1\">%1</a>").arg(Webseite), QRect(10, 112, 300, 16), info);
  auto* post = Beschriftung("LabelEMail", QString("<a href=\"mailto:%1\">%1</a>").arg(EMail),
                            QRect(10, 130, 300, 16), info);
  for (QLabel* l : {web, post}) {
    l->setTextFormat(Qt::RichText);
    // Qt opens the link itself in the system's browser or mail program, so no slot is connected.
    l->setOpenExternalLinks(true);
  }

  dankUeberschrift_ = Beschriftung("LabelDank", "", QRect(8, 6, 300, 16), dank);
  auto* liste = new QListWidget(dank);
  liste->setObjectName("ListeDank");
  liste->setGeometry(8, 26, 302, 136);
  // The list is only for reading: its rows cannot be selected, and the Tab key passes it by.
  liste->setSelectionMode(QAbstractItemView::NoSelection);
  liste->setFocusPolicy(Qt::NoFocus);
  liste->addItems({druck::AusUtf8("SV Musterstadt 1911 e.V."), druck::AusUtf8("Schwimmclub Beispielheim"),
                   druck::AusUtf8("Kampfrichterobmann des Bezirks"), druck::AusUtf8("alle Testerinnen und Tester")});

  ok_ = new QPushButton("OK", this);
  ok_->setObjectName("SchalterOK");
  ok_->setGeometry(88, 212, 75, 28);
  ok_->setDefault(true);
  connect(ok_, &QPushButton::clicked, this, &QDialog::accept);
  hilfe_ = new QPushButton(this);
  hilfe_->setObjectName("SchalterHilfe");
  hilfe_->setGeometry(177, 212, 75, 28);
  // An auto-default button would become the default while it has the focus; without that, Enter
  // keeps meaning OK.
  hilfe_->setAutoDefault(false);
  VerbindeHilfe(hilfe_, [] { return "Uebersicht"; });
  // Must come last, as it writes to the tabs, both labels and the help button created above.
  SetzeSprache();
}

// The qualified name is needed because this method hides the free function of the same name.
void TAboutBoxTrans::Scalieren() { shell::Scalieren(this); }

void TAboutBoxTrans::SetzeSprache() {
  const char s = meet::Anwendung().Sprache;
  // Any other language code leaves the texts as they stand.
  if (s != 'D' && s != 'E' && s != 'F') return;
  auto text = [s](const char* d, const char* e, const char* f) {
    return druck::AusUtf8(NachSprache<const char*>(s, d, e, f));
  };
  seiten_->setTabText(1, text("Dank", "Thanks", "merci"));
  // The platform is filled in after the language is chosen, so each translation can place %1 where
  // its grammar wants it.
  produkt_->setText(text("Orvalt-Transfer für %1", "Orvalt-Transfer for %1", "Orvalt-Transfer pour %1").arg(Plattform()));
  dankUeberschrift_->setText(text("Mit Rat und Tat halfen bei der Entwicklung:",
                                  "In word and deed helped during development:",
                                  "Pour le développement ont pris fait et cause:"));
  hilfe_->setText(text("Hilfe", "Help", "Appui"));
}

// The dialog can be shown repeatedly, so each showing starts again on the first tab with the focus
// on OK, whatever was open before.
void TAboutBoxTrans::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  seiten_->setCurrentIndex(0);
  ok_->setFocus();
}

}  // namespace shell
