#include "shell/Hauptbildschirm.h"

#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QLabel>
#include <QLibraryInfo>
#include <QLocale>
#include <QScreen>
#include <QTextEdit>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <filesystem>

#include "ablage/Ergebnisimport.h"
#include "ablage/Vereinsspeicher.h"
#include "basis/Dateifehler.h"
#include "basis/Pfade.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "dialoge/TKampfrichterDlg.h"
#include "dialoge/TMeldeDialog.h"
#include "dialoge/TTransferDialog.h"
#include "dialoge/TVersandadresse.h"
#include "dialoge/TmeldenderVerein.h"
#include "fehlermeldung/Fehlermeldung.h"
#include "meet/Meldeordner.h"
#include "meet/Startpruefung.h"
#include "meet/Wettkampf.h"
#include "qttext/QtText.h"
#include "shell/Fehlerschutz.h"
#include "shell/HinweisTrans.h"
#include "shell/TitelAbout.h"
#include "meldestand/Exportnamen.h"
#include "steuerelemente/Bild.h"
#include "steuerelemente/Bildschalter.h"
#include "steuerelemente/Dauerdialog.h"
#include "steuerelemente/Hilfe.h"
#include "steuerelemente/Scalierung.h"
#include "steuerelemente/Steuerelemente.h"
#include "transfer/Arbeitsdateien.h"
#include "transfer/Transfer.h"

using namespace basis;
using namespace fehlermeldung;
using namespace steuerelemente;
using namespace transfer;

namespace shell {

namespace {

const struct {
  // one in each language, beside its flag
  Dreisprachig Aufforderung{"Bitte klicken Sie auf die deutsche Fahne.", "Please click on the Union Jack.",
                            "Cliquez sur la tricolore, s.v.p."};
  Dreisprachig Verein{" meldender Verein ", " Entering Club ", " association inscriptant "};
  Dreisprachig Einzelmeldungen{" Eingabe von Einzel-Meldungen ", " Entering for individual events ",
                               " Annonces particulières "};
  Dreisprachig Staffelmeldungen{" Eingabe von Staffel-Meldungen ", " Entering for relay-events ",
                                " Annonces des relais "};
  Dreisprachig Kampfrichter{" Kampfrichter ", " Officials ", " Arbitres "};
  Dreisprachig Ergebnisse{"Ergebnisse", "Results", "Résultats"};
  Dreisprachig Ergebnislisten{"Ergebnislisten (*.DSV7 *.DSV8 *.dsv7 *.dsv8 *.DSV7z *.DSV8z *.txt);;Alle Dateien (*)",
                              "Result lists (*.DSV7 *.DSV8 *.dsv7 *.dsv8 *.DSV7z *.DSV8z *.txt);;All files (*)",
                              "Listes de résultats (*.DSV7 *.DSV8 *.dsv7 *.dsv8 *.DSV7z *.DSV8z *.txt);;Tous les fichiers (*)"};
  Dreisprachig Transfer{" Meldedatei erstellen ", " Creating Entering-File ",
                        " construire le fichier des inscriptions "};
  Dreisprachig VereinZuerst{"Bitte geben Sie zuerst Ihren Verein ein", "Please enter your club first",
                            "Entrez d'abord votre association, s.v.p."};
} Texte;

const QColor Blau(0, 0, 255);
const QColor Marine(0, 0, 128);
const QColor Gelb(255, 255, 0);
const QColor Rot(208, 0, 0);
constexpr int Flaechenbreite = 632;
constexpr int Flaechenhoehe = 418;

// The logo: the bars of the frame, of "O" and "T" and of the steps below, on the
// 632 x 418 design surface. Where bars meet, the vertical ones form the outer edges and
// the horizontal ones reach into them, so that rounding each bar on its own leaves no
// notch at a corner.
constexpr QRect Logobalken[17] = {
    {209, 230, 214, 6}, {209, 394, 214, 6}, {206, 230, 6, 170}, {420, 230, 6, 170},
    {240, 250, 52, 12}, {240, 318, 52, 12}, {236, 250, 12, 80}, {284, 250, 12, 80},
    {320, 250, 76, 12}, {352, 250, 12, 80},
    {226, 340, 180, 4}, {236, 347, 160, 4}, {246, 354, 140, 4}, {256, 361, 120, 4},
    {266, 368, 100, 4}, {276, 375, 80, 4},  {286, 382, 60, 4},
};

// The list of installed families is asked first; failing that, QFontInfo tells which family Qt
// really uses for Arial. Any substitute other than the two named gives false, and with it the
// message in FormActivate.
bool ArialVorhanden() {
  if (QFontDatabase::families().contains("Arial", Qt::CaseInsensitive)) return true;
  // fontconfig maps Arial to a metric-compatible face where Arial itself is missing
  const QString ersatz = QFontInfo(QFont("Arial")).family();
  return ersatz.compare("Liberation Sans", Qt::CaseInsensitive) == 0 || ersatz.compare("Arimo", Qt::CaseInsensitive) == 0;
}

}  // namespace

THauptbildschirm::THauptbildschirm(QWidget* parent) : QWidget(parent) {
  setObjectName("Hauptbildschirm");
  setWindowTitle("Orvalt-Transfer");
  setFont(QFont("Arial", 8, QFont::Bold));
  setAutoFillBackground(true);
  QPalette farben = palette();
  farben.setColor(QPalette::Window, Blau);
  setPalette(farben);
  LegeSteuerelementeAn();

  // The dialogs of the whole run, in the order the program creates them. They work in the
  // meet folder that start-up opens. The shipping dialog follows the transfer.
  info_ = new TAboutBoxTrans(Hilfe(), this);
  hinweisdialog_ = std::make_unique<THinweisTrans>();
  // The club's store, a help to every dialog that remembers; its fault is said once.
  speicher_ = std::make_unique<ablage::Vereinsspeicher>(ablage::Ablagepfad(), [this](const ablage::Ablagestoerung& s) {
    Hinweise()({.Text = Fehlermeldung(s, sprache_, ordner_.Ordner()), .Symbol = Hinweissymbol::Warnung, .Sprache = sprache_});
  });
  versand_ = new dialoge::TVersandadresse(Hinweise(), Hilfe(), this);
  transfer_ = new dialoge::TTransferDialog(ordner_, Hinweise(), Hilfe(), this);
  connect(transfer_, &dialoge::TTransferDialog::Uebertragen, versand_, &dialoge::TVersandadresse::ZeigeNachTransfer);
  verein_ = new dialoge::TmeldenderVerein(ordner_, Hinweise(), Hilfe(), speicher_.get(), this);
  // One entry dialog per kind, opened again and again: it keeps its widgets and window.
  for (const bool staffel : {false, true}) {
    meldedialoge_[staffel] = new dialoge::TMeldeDialog(ordner_, Hinweise(), Hilfe(), speicher_.get(), this);
    meldedialoge_[staffel]->SetzeModus(staffel ? entries::Meldeart::Staffel : entries::Meldeart::Einzel);
  }
  titel_ = new TTitelbildschirm(this);
  if (auto* programm = qobject_cast<TProgramm*>(QCoreApplication::instance()))
    programm->SetzeFehlertext([this](const std::exception& fehler) { return Fehlermeldung(fehler, sprache_, ordner_.Ordner()); });
}

THauptbildschirm::~THauptbildschirm() {
  if (auto* programm = qobject_cast<TProgramm*>(QCoreApplication::instance())) programm->SetzeFehlertext({});
}

Hinweisfunktion THauptbildschirm::Hinweise() { return hinweisdialog_->Funktion(); }

Hilfefunktion THauptbildschirm::Hilfe() {
  return [this](const std::string& thema) { ZeigeHilfe(ordner_, sprache_, thema); };
}

TBildschalter* THauptbildschirm::Schalter(const char* name, const char* datei, QRect ort) {
  auto* s = new TBildschalter(QString("Panel") + name, QString("Image") + name, datei, this);
  s->setGeometry(ort);
  // Leaves 4 pixels on each side, so a 72 x 60 button holds a 64 x 52 picture. That is room for
  // the bevel of 2 and the shift of 2 on a press.
  s->Image()->setGeometry(4, 4, ort.width() - 8, ort.height() - 8);
  s->hide();
  return s;
}

void THauptbildschirm::LegeSteuerelementeAn() {
  for (int i = 0; i < 17; ++i) {
    auto* balken = new QFrame(this);
    balken->setObjectName(QString("Panel%1").arg(i + 1));
    balken->setGeometry(Logobalken[i]);
    balken->setAutoFillBackground(true);
    QPalette p = balken->palette();
    p.setColor(QPalette::Window, Marine);
    balken->setPalette(p);
    balken->hide();
    logo_.push_back(balken);
  }

  anzeige_ = new QTextEdit(this);
  anzeige_->setObjectName("AnzeigeVeranstaltung");
  anzeige_->setGeometry(16, 6, 600, 57);
  anzeige_->setReadOnly(true);
  anzeige_->setFrameShape(QFrame::NoFrame);
  anzeige_->setLineWrapMode(QTextEdit::NoWrap);
  anzeige_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  anzeige_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  anzeige_->setFocusPolicy(Qt::NoFocus);
  anzeige_->setTextInteractionFlags(Qt::NoTextInteraction);
  anzeige_->viewport()->setAutoFillBackground(false);
  anzeige_->setFont(QFont("Arial", 10, QFont::Bold));
  QPalette gelb = anzeige_->palette();
  gelb.setColor(QPalette::Text, Gelb);
  gelb.setColor(QPalette::WindowText, Gelb);
  anzeige_->setPalette(gelb);
  anzeige_->hide();
  // The entry deadline under the meet, where the meet has one; marked red near and after it.
  meldeschluss_ = new QLabel(this);
  meldeschluss_->setObjectName("LabelMeldeschluss");
  meldeschluss_->setGeometry(96, 63, 440, 13);
  meldeschluss_->setAlignment(Qt::AlignCenter);
  meldeschluss_->hide();
  // Looked at again each minute, so that a screen left open shows the time left and the
  // deadline passing.
  auto* fristuhr = new QTimer(this);
  fristuhr->setObjectName("Fristuhr");
  fristuhr->setInterval(60 * 1000);
  connect(fristuhr, &QTimer::timeout, this, [this] {
    if (meldeschluss_->isVisible()) ZeigeMeldeschluss();
  });
  fristuhr->start();

  const char* fahnennamen[3][3] = {
      {"PanelDeutsch", "Deutsch", "deutschland"},
      {"PanelEnglisch", "Englisch", "england"},
      {"PanelFranzoesisch", "Franzoesisch", "frankreich"},
  };
  const char* labelnamen[3] = {"LabelDeutsch", "LabelEnglisch", "LabelFranzoesisch"};
  const char* aufforderung[3] = {Texte.Aufforderung.Deutsch, Texte.Aufforderung.Englisch,
                                 Texte.Aufforderung.Franzoesisch};
  for (int i = 0; i < 3; ++i) {
    fahnen_[i] = new TFahne(fahnennamen[i][0], fahnennamen[i][1], fahnennamen[i][2], this);
    fahnen_[i]->setGeometry(554, 76 + 52 * i, 62, 42);
    fahnen_[i]->hide();
    auto* l = new QLabel(qttext::AusUtf8(aufforderung[i]), this);
    l->setObjectName(labelnamen[i]);
    l->setGeometry(318, 78 + 52 * i, 228, 38);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setWordWrap(true);
    l->setPalette(gelb);
    l->hide();
    aufforderungen_[i] = l;
  }
  connect(fahnen_[0], &TFahne::Geklickt, this, &THauptbildschirm::DeutschClick);
  connect(fahnen_[1], &TFahne::Geklickt, this, &THauptbildschirm::EnglischClick);
  connect(fahnen_[2], &TFahne::Geklickt, this, &THauptbildschirm::FranzoesischClick);

  verein_s_ = Schalter("Verein", "verein", {16, 76, 72, 60});
  meldungen_s_ = Schalter("Meldungen", "meldungen", {16, 142, 72, 60});
  staffel_s_ = Schalter("Staffel", "staffel", {16, 208, 72, 60});
  kari_s_ = Schalter("Kari", "kari", {16, 274, 72, 60});
  ergebnisse_s_ = Schalter("Ergebnisse", "ergebnisse", {96, 76, 72, 60});
  transfer_s_ = Schalter("Transfer", "transfer", {16, 340, 72, 60});
  info_s_ = Schalter("Info", "info", {554, 258, 62, 62});
  exit_s_ = Schalter("Exit", "exit", {554, 332, 62, 68});
  exit_s_->NurBildReagiert();

  connect(verein_s_, &TBildschalter::Losgelassen, this, [this] {
    FuehreAus(*verein_);
    SetzeSchalter();
  });
  connect(meldungen_s_, &TBildschalter::Losgelassen, this, [this] { Meldungen(false); });
  connect(staffel_s_, &TBildschalter::Losgelassen, this, [this] { Meldungen(true); });
  connect(kari_s_, &TBildschalter::Losgelassen, this, &THauptbildschirm::Kampfrichter);
  connect(ergebnisse_s_, &TBildschalter::Losgelassen, this, &THauptbildschirm::Ergebnisse);
  connect(transfer_s_, &TBildschalter::Losgelassen, this, [this] { FuehreAus(*transfer_); });
  connect(info_s_, &TBildschalter::Losgelassen, this, [this] { FuehreAus(*info_); });
  connect(exit_s_, &TBildschalter::Losgelassen, this, &QWidget::close);
}

void THauptbildschirm::showEvent(QShowEvent* ereignis) {
  QWidget::showEvent(ereignis);
  // A window can be shown more than once, but start-up must run a single time.
  if (aktiviert_) return;
  aktiviert_ = true;
  // Runs from the event loop once this event is done, not inside the showing itself.
  QTimer::singleShot(0, this, &THauptbildschirm::FormActivate);
}

void THauptbildschirm::Startmeldung(const std::string& text, bool fatal) {
  if (fatal) QApplication::beep();
  // no language chosen yet: the start-up messages speak English
  hinweisdialog_->Zeige({.Text = text, .Symbol = Hinweissymbol::Fehler, .Sprache = basis::Sprache::Englisch});
}

bool THauptbildschirm::PruefeVerteilung(const std::filesystem::path& verzeichnis) {
  const std::string text = qttext::AlsWin1252(qttext::PfadAlsQString(verzeichnis));
  const std::string programm =
      PfadAlsUtf8(qttext::QStringAlsPfad(QFileInfo(QCoreApplication::applicationFilePath()).fileName()));
  // Before the files: in a folder the system cannot take they would seem missing.
  if (meet::PfadZuLang(verzeichnis)) {
    Startmeldung(meet::PfadZuLangText(text), true);
    return false;
  }
  // Before anyone types: a folder that cannot be worked in ends the program here.
  try {
    const std::string fehlende = meet::FehlendeDateien(verzeichnis, programm);
    if (!fehlende.empty()) {
      Startmeldung(meet::FehlendeDateienText(text, fehlende), true);
      return false;
    }
    meet::PruefeMeldeordner(verzeichnis);
    sperre_ = BelegeMeldeordner(verzeichnis);
  } catch (const Dateifehler& fehler) {
    Startmeldung(Fehlermeldung(fehler, basis::Sprache::Englisch, verzeichnis), true);
    return false;
  }
  return true;
}

void THauptbildschirm::FormActivate() {
  const QRect schirm = screen()->geometry();
  const meet::Skalierungspaar paar = meet::BerechneSkalierung(schirm.width(), schirm.height(), width(), height());
  SetzeSkalierung(paar);

  hinweisdialog_->Scalieren();
  ScaliereSchrift(this);
  QFont schrift = hinweisdialog_->font();
  schrift.setPointSize(font().pointSize());
  hinweisdialog_->setFont(schrift);
  QApplication::processEvents();

  std::error_code egal;  // an unreadable working directory shows up as missing files
  const std::filesystem::path verzeichnis = std::filesystem::current_path(egal);
  if (!PruefeVerteilung(verzeichnis)) {
    close();
    return;
  }
  if (!ArialVorhanden()) Startmeldung(meet::ArialFehltText(), false);

  titel_->SetzeTitel("Orvalt-Transfer");
  titel_->ZeigeMittig();
  QElapsedTimer uhr;
  uhr.start();
  QApplication::processEvents();
  QApplication::setOverrideCursor(Qt::WaitCursor);
  startLaeuft_ = true;
  const std::filesystem::path ordner = meet::ProgrammordnerAus(verzeichnis);
  try {
    ScaliereSteuerelemente(this);
    ZentriereFlaeche();
    for (QFrame* balken : logo_) balken->show();
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    ordner_ = meet::Meldeordner::Oeffne(ordner);
    regeln_ = regeln::LadeRegeln(ordner_, basis::Sprache::Englisch);
    info_->SetzeRegeln(regeln_);
    ZeigeVeranstaltung();
    ScaliereAlleFormulare();
    WaermeDialogeVor();
    // the title stays at least this long; no window messages are serviced meanwhile
    while (uhr.elapsed() < Titelwartezeit) QThread::msleep(10);
  } catch (const std::exception& fehler) {
    // Without its meet the program has nothing to work on: it says why and ends, rather
    // than leave a screen without flags and Exit.
    BeendeStart();
    Startmeldung(Fehlermeldung(fehler, basis::Sprache::Englisch, ordner), true);
    close();
    return;
  }
  BeendeStart();
  exit_s_->show();
  for (int i = 0; i < 3; ++i) {
    fahnen_[i]->show();
    aufforderungen_[i]->show();
  }
}

// The scaled design surface fills the limiting dimension; in the other one it is
// centred rather than left at the top or left edge.
void THauptbildschirm::ZentriereFlaeche() {
  // With a scale of 3/2 the surface measures 948 x 627; in a window of 1000 x 800 the margins are
  // 26 and 86. If the surface is larger than the window the margin is 0, so nothing moves off the
  // left or top edge.
  const QPoint versatz(std::max(0, (width() - Skaliert(Flaechenbreite)) / 2),
                       std::max(0, (height() - Skaliert(Flaechenhoehe)) / 2));
  // Only direct children are moved, as theirs move along with them. The dialogs are children too,
  // but windows of their own, and keep their place.
  for (QWidget* w : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
    if (!w->isWindow()) w->move(w->pos() + versatz);
}

// The title screen and the busy pointer go also when start-up fails half-way.
void THauptbildschirm::BeendeStart() {
  // The flag pairs one restoreOverrideCursor() with the one setOverrideCursor(), however often
  // this is called.
  if (!startLaeuft_) return;
  startLaeuft_ = false;
  titel_->close();
  QApplication::restoreOverrideCursor();
}

void THauptbildschirm::ZeigeVeranstaltung() {
  const std::string bereich = meet::Datumsbereich(meet::Wettkampfliste::Lies(ordner_.Datei(meet::Dateiname::Wettkaempfe)));
  const meet::VeranstaltungsDatensatz& v = ordner_.Veranstaltung();
  anzeige_->setPlainText(qttext::AlsQString(v.Bezeichnung) + "\n" + qttext::AlsQString(bereich) + "\n" +
                         qttext::AlsQString(v.Veranstaltungsort));
  anzeige_->selectAll();
  anzeige_->setAlignment(Qt::AlignHCenter);
  anzeige_->moveCursor(QTextCursor::Start);
}

// Looked at each time the buttons are, against the clock of that moment.
void THauptbildschirm::ZeigeMeldeschluss() {
  if (!regeln_ || !regeln_->Meldeschluss || !BekannteSprache(sprache_)) return meldeschluss_->hide();
  const regeln::Zeitpunkt jetzt = Uhr();
  const bool markiert = regeln::LageDerFrist(*regeln_->Meldeschluss, jetzt) != regeln::Fristlage::Offen;
  meldeschluss_->setText(qttext::AusUtf8(regeln::Meldeschlusstext(*regeln_->Meldeschluss, jetzt, sprache_)));
  QPalette farben = palette();
  farben.setColor(QPalette::WindowText, markiert ? Qt::white : Gelb);
  farben.setColor(QPalette::Window, Rot);
  meldeschluss_->setPalette(farben);
  meldeschluss_->setAutoFillBackground(markiert);
  meldeschluss_->show();
}

void THauptbildschirm::ScaliereAlleFormulare() {
  info_->Scalieren();
  verein_->Scalieren();
  transfer_->Scalieren();
  versand_->Scalieren();
  for (dialoge::TMeldeDialog* dialog : meldedialoge_) dialog->Scalieren();
}

// The kept dialogs open as quickly the first time as later: what a first opening pays is
// paid here, while the title shows.
void THauptbildschirm::WaermeDialogeVor() {
  for (Dauerdialog* dialog : std::initializer_list<Dauerdialog*>{info_, hinweisdialog_.get(), versand_, transfer_, verein_,
                                                                 meldedialoge_[0], meldedialoge_[1]})
    dialog->Vorwaermen();
}

void THauptbildschirm::Waehle(basis::Sprache sprache, TFahne* fahne) {
  for (TFahne* f : fahnen_) f->SetzeGesenkt(f == fahne);
  sprache_ = sprache;
  Sprachenwahl();
}

void THauptbildschirm::DeutschClick() { Waehle(basis::Sprache::Deutsch, fahnen_[0]); }
void THauptbildschirm::EnglischClick() { Waehle(basis::Sprache::Englisch, fahnen_[1]); }
void THauptbildschirm::FranzoesischClick() { Waehle(basis::Sprache::Franzoesisch, fahnen_[2]); }

// Qt's own dialogs (the printer set-up) speak the chosen language too, from Qt's own
// translations; without them they stay English.
void THauptbildschirm::LadeQtTexte() {
  QCoreApplication::removeTranslator(&qtTexte_);
  if (sprache_ != basis::Sprache::Deutsch && sprache_ != basis::Sprache::Franzoesisch) return;
  if (qtTexte_.load(sprache_ == basis::Sprache::Deutsch ? "qtbase_de" : "qtbase_fr", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(&qtTexte_);
}

void THauptbildschirm::Sprachenwahl() {
  QApplication::processEvents();
  LadeQtTexte();
  for (QLabel* l : aufforderungen_) l->hide();
  const basis::Sprache s = sprache_;
  const auto t = [s](const Dreisprachig& text) { return qttext::AusUtf8(text.In(s)); };
  verein_s_->Image()->setToolTip(t(Texte.Verein));
  meldungen_s_->Image()->setToolTip(t(Texte.Einzelmeldungen));
  staffel_s_->Image()->setToolTip(t(Texte.Staffelmeldungen));
  kari_s_->Image()->setToolTip(t(Texte.Kampfrichter));
  ergebnisse_s_->Image()->setToolTip(t(Texte.Ergebnisse));
  ergebnisse_s_->Image()->setAccessibleName(t(Texte.Ergebnisse));
  transfer_s_->Image()->setToolTip(t(Texte.Transfer));
  verein_->SetzeSprache(s);
  info_->SetzeSprache(s);
  transfer_->SetzeSprache(s);
  versand_->SetzeSprache(s);
  for (dialoge::TMeldeDialog* dialog : meldedialoge_) dialog->SetzeSprache(s);
  SetzeSchalter();
  if (meldungen_s_->isHidden()) {
    Hinweise()({.Text = Win1252(Texte.VereinZuerst.In(s)), .Symbol = Hinweissymbol::Auskunft, .Sprache = s});
    FuehreAus(*verein_);
    SetzeSchalter();
  }
  MeldeUnfertigenTransfer();
}

// Once a start, in the language just chosen: Export may hold files of two transfers.
void THauptbildschirm::MeldeUnfertigenTransfer() {
  if (unfertigGemeldet_ || !meldestand::TransferUnfertig(ordner_.Ordner())) return;
  unfertigGemeldet_ = true;
  Hinweise()({.Text = UnfertigText(sprache_), .Symbol = Hinweissymbol::Warnung, .Sprache = sprache_});
}

void THauptbildschirm::SetzeSchalter() {
  anzeige_->show();
  ZeigeMeldeschluss();
  info_s_->show();
  verein_s_->show();
  LegeArbeitsdateienAn(ordner_, transfer_->Bemerkungszeilen());
  const Schaltersicht sicht = SichtbareSchalter(ordner_);
  meldungen_s_->setVisible(sicht.Meldungen);
  staffel_s_->setVisible(sicht.Meldungen);
  kari_s_->setVisible(sicht.Meldungen);
  ergebnisse_s_->setVisible(sicht.Meldungen);  // the results of the club entered
  transfer_s_->setVisible(sicht.Transfer);
}

void THauptbildschirm::Meldungen(bool staffel) {
  FuehreAus(*meldedialoge_[staffel]);
  SetzeSchalter();
}

void THauptbildschirm::Kampfrichter() {
  dialoge::TKampfrichterDlg dialog(ordner_, sprache_, Hinweise(), Hilfe(), speicher_.get(), this);
  dialog.Scalieren();
  FuehreAus(dialog);
}

// Result lists into the club's store for the club of the meet folder; the lists are read
// whole before anything is taken, and what was taken is said.
void THauptbildschirm::Ergebnisse() {
  const QStringList dateien = QFileDialog::getOpenFileNames(this, qttext::AusUtf8(Texte.Ergebnisse.In(sprache_)),
                                                            qttext::PfadAlsQString(ordner_.Ordner().parent_path()),
                                                            qttext::AusUtf8(Texte.Ergebnislisten.In(sprache_)));
  activateWindow();
  if (dateien.isEmpty()) return;
  std::vector<std::filesystem::path> pfade;
  for (const QString& datei : dateien) pfade.push_back(qttext::QStringAlsPfad(datei));
  std::vector<ablage::GeleseneListe> listen;
  {
    Sanduhr sanduhr;
    listen = ablage::LiesErgebnislisten(pfade, sprache_);
  }
  const std::optional<std::int64_t> verein = ablage::VereinDesOrdners(*speicher_, ordner_);
  if (!verein) return;  // the store's fault was said
  std::optional<ablage::Listenimport> import;
  {
    Sanduhr sanduhr;
    import = speicher_->Mit([&](ablage::Ablage& a) { return ablage::ImportiereListen(a, *verein, listen); });
  }
  if (import)
    Hinweise()({.Text = Win1252(ablage::Berichtstext(import->Bericht, sprache_)), .Symbol = Hinweissymbol::Auskunft,
                .Sprache = sprache_});
}

// The main screen asks for the focus back when a dialog ends: the window manager does not
// always give it back by itself.
void THauptbildschirm::FuehreAus(QDialog& dialog) {
  // exec() returns only when the dialog has ended, so the code after FuehreAus() works with the
  // finished input.
  dialog.exec();
  activateWindow();
}

}  // namespace shell
