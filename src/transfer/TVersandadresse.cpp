#include "transfer/TVersandadresse.h"

#include <QClipboard>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QDir>
#include <QEventLoop>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QShowEvent>
#include <QTextEdit>
#include <QTimer>
#include <QUrl>

#include "basis/Win1252.h"
#include "druck/QtText.h"
#include "meet/Anwendung.h"
#include "shell/Bild.h"
#include "shell/Hilfe.h"
#include "shell/Scalierung.h"
#include "shell/Steuerelemente.h"
#include "transfer/Transfer.h"

using namespace basis;

namespace transfer {

namespace {

struct Sprachtexte {
  const char *Titel, *TeMail, *TDiskette, *Warten, *SchaltereMail, *Anweisung, *ErinnerungVorn, *ErinnerungHinten,
      *Meldeliste, *Hilfe, *OhneMailprogramm, *KopierenVorn, *KopierenHinten;
};

const Sprachtexte TexteD{"Versandadresse", "via eMail an:", "per Diskette an:", " Bitte warten ! ", "jetzt eMail senden",
                         "Bitte senden Sie die Datei", "Bitte vergessen Sie nicht, die Meldedatei",
                         "an die eMail anzuhängen !", "oder die Meldeliste im Format %1:", "Hilfe",
                         "Auf diesem Rechner ist kein eMail-Programm eingerichtet.", "Soll die Adresse",
                         "in die Zwischenablage kopiert werden ?"};
const Sprachtexte TexteE{"Shipping-Adress", "via eMail to:", "per diskette to:", " Please wait ! ", "send eMail now",
                         "Please send the file", "Please don't forget to attach the file", "to your eMail !",
                         "or the entry list in format %1:", "Help", "No eMail program is set up on this computer.",
                         "Copy the address", "to the clipboard ?"};
const Sprachtexte TexteF{"adresse d'expédition", "par eMail:", "par disquette:", " Attendez, s.v.p. ! ",
                         "Envoyéz le mél maintenant", "Envoyez le fichier s.v.p.", "N'oubliez pas d'attacher le fichier",
                         "à votre mél, s.v.p. !", "ou la liste d'inscription au format %1 :", "Appui",
                         "Aucun programme de mél n'est installé sur cet ordinateur.", "Copier l'adresse",
                         "dans le presse-papiers ?"};

const Sprachtexte& Texte() { return NachSprache(meet::Anwendung().Sprache, TexteD, TexteE, TexteF); }

// The archive's path as the system names it (its bytes are not Windows-1252), with the
// system's folder separators.
QString AlsPfad(const std::filesystem::path& pfad) { return QDir::toNativeSeparators(druck::PfadAlsQString(pfad)); }

// A zero-width space after every folder separator lets the centred memo break a long path
// between folder names without changing what it shows.
QString MitUmbruchstellen(QString pfad) {
  return pfad.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
}

// Everything but letters, digits, "-._~" and "@" goes into the link percent-encoded: a
// comma, semicolon, "?", "&" or blank of the stored address can neither end it nor add
// another recipient, so the link names exactly this one address.
QUrl MailLink(const QString& adresse) {
  return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(adresse, "@") + "?subject=Meldungen", QUrl::StrictMode);
}

// Palette colours rather than style sheets, which would keep the widgets from following the scaled font.
void SetzeFarben(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, Qt::GlobalColor>> farben) {
  QPalette p = w->palette();
  for (const auto& [rolle, farbe] : farben) p.setColor(rolle, farbe);
  w->setPalette(p);
}

void SetzeZeilen(QTextEdit* memo, const std::vector<std::string>& zeilen) {
  QStringList text;
  for (const auto& z : zeilen) text << druck::AlsQString(z);
  memo->setPlainText(text.join('\n'));
}

}  // namespace

TVersandadresse::TVersandadresse(Hinweisfunktion hinweis, QWidget* parent)
    : Dauerdialog(parent), hinweis_(std::move(hinweis)) {
  setObjectName("Versandadresse");
  setFont(QFont("Arial", 8, QFont::Bold));
  resize(427, 345);

  MemoTitel = Memo("MemoTitel", 16, 8, 396, 61);
  MemoTitel->setFrameShape(QFrame::NoFrame);
  MemoTitel->document()->setDefaultTextOption(QTextOption(Qt::AlignHCenter));
  SetzeFarben(MemoTitel, {{QPalette::Base, Qt::red}, {QPalette::Text, Qt::yellow}});
  TeMail = Beschriftung("TeMail", 16, 80);
  eMail = Memo("eMail", 136, 80, 273, 32);

  RahmeneMail = new QFrame(this);
  RahmeneMail->setObjectName("RahmeneMail");
  RahmeneMail->setGeometry(136, 114, 157, 36);
  RahmeneMail->setFrameStyle(QFrame::Box | QFrame::Plain);
  RahmeneMail->setLineWidth(2);
  SetzeFarben(RahmeneMail, {{QPalette::WindowText, Qt::blue}});
  SchaltereMail = new QPushButton(RahmeneMail);
  SchaltereMail->setObjectName("SchaltereMail");
  SchaltereMail->setGeometry(7, 6, 145, 25);
  SchaltereMail->setAutoDefault(false);
  connect(SchaltereMail, &QPushButton::clicked, this, &TVersandadresse::SchaltereMailClick);

  TDiskette = Beschriftung("TDiskette", 16, 156);
  Diskette = Memo("Diskette", 136, 156, 273, 130);

  Warten1 = Beschriftung("Warten1", 72, 312);
  Warten2 = Beschriftung("Warten2", 264, 312);
  for (QLabel* warten : {Warten1, Warten2}) {
    warten->setFont(QFont("Arial", 10, QFont::Bold));
    SetzeFarben(warten, {{QPalette::WindowText, Qt::red}});
    warten->hide();
  }
  // Right-aligned: its right edge stays beside the OK button whatever the language.
  Warten1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  SchalterOK = new QPushButton("OK", this);
  SchalterOK->setObjectName("SchalterOK");
  SchalterOK->setGeometry(177, 304, 73, 33);
  SchalterOK->setIcon(shell::Bildsymbol("knopf-ok", 16));
  SchalterOK->setDefault(true);
  connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);

  SchalterHilfe = new QPushButton(this);
  SchalterHilfe->setObjectName("SchalterHilfe");
  SchalterHilfe->setGeometry(339, 304, 73, 33);
  SchalterHilfe->setAutoDefault(false);
  shell::VerbindeHilfe(SchalterHilfe, [] { return "Versandadresse"; });

  SetzeSprache();
}

QTextEdit* TVersandadresse::Memo(const char* name, int x, int y, int breite, int hoehe) {
  auto* memo = shell::Neu<QTextEdit>(this, name, x, y, breite, hoehe);
  memo->setReadOnly(true);
  memo->setFocusPolicy(Qt::NoFocus);  // never shows a selection
  memo->setFrameShape(QFrame::Box);
  return memo;
}

QLabel* TVersandadresse::Beschriftung(const char* name, int x, int y) {
  return shell::Neu<QLabel>(this, name, x, y);
}

void TVersandadresse::Scalieren() { shell::Scalieren(this); }

void TVersandadresse::SetzeSprache() {
  const Sprachtexte& t = Texte();
  setWindowTitle(druck::AusUtf8(t.Titel));
  TeMail->setText(druck::AusUtf8(t.TeMail));
  TDiskette->setText(druck::AusUtf8(t.TDiskette));
  SchaltereMail->setText(druck::AusUtf8(t.SchaltereMail));
  SchalterHilfe->setText(druck::AusUtf8(t.Hilfe));
  Warten2->setText(druck::AusUtf8(t.Warten));
  Warten1->setText(druck::AusUtf8(t.Warten));
  for (QLabel* l : {TeMail, TDiskette, Warten2}) l->adjustSize();
  // Warten1 keeps its right edge just left of the OK button.
  const int rechts = SchalterOK->x() - shell::Skaliert(5);
  Warten1->adjustSize();
  Warten1->move(rechts - Warten1->width(), Warten1->y());
}

void TVersandadresse::Fuelle(const club::VereinsDatensatz& empfaenger, const std::filesystem::path& archivpfad,
                             const std::filesystem::path& meldelistenpfad, int meldelistenformat) {
  SetzeZeilen(eMail, {empfaenger.eMail});
  SetzeZeilen(Diskette, {empfaenger.Vereinsname, empfaenger.Partner, empfaenger.Strasse,
                         empfaenger.PLZ + " " + empfaenger.Ort, empfaenger.Land, "", "Tel.:\t" + empfaenger.Telefon,
                         "Fax:\t" + empfaenger.Fax});
  const QString pfad = AlsPfad(archivpfad);
  pfadtext_ = druck::AlsWin1252(pfad);
  QStringList zeilen{druck::AusUtf8(Texte().Anweisung), "", MitUmbruchstellen(pfad)};
  // The list lies beside the archive, so its name is enough; without the empty line all four lines fit.
  if (!meldelistenpfad.empty()) {
    zeilen.removeAt(1);
    zeilen << druck::AusUtf8(Texte().Meldeliste).arg(meldelistenformat) << AlsPfad(meldelistenpfad.filename());
  }
  if (BekannteSprache(meet::Anwendung().Sprache))
    MemoTitel->setPlainText(zeilen.join('\n'));
  else
    MemoTitel->clear();
}

void TVersandadresse::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  if (ereignis->spontaneous() || !NachTransfer) return;
  NachTransfer = false;
  wartet_ = true;
  SchalterOK->setEnabled(false);
  RahmeneMail->hide();
  SchalterHilfe->hide();  // the wait text to the right of OK stands where it is
  Warten1->show();
  Warten2->show();
  QTimer::singleShot(0, this, &TVersandadresse::Warte);
}

// The dialog keeps being moved and repainted while the user waits.
void TVersandadresse::Warte() {
  QEventLoop schleife;
  QTimer::singleShot(WartezeitMs, &schleife, &QEventLoop::quit);
  schleife.exec();
  wartet_ = false;
  SchalterOK->setEnabled(true);
  RahmeneMail->show();
  SchalterHilfe->show();
  Warten1->hide();
  Warten2->hide();
}

// Escape does not end the wait early.
void TVersandadresse::reject() {
  if (!wartet_) QDialog::reject();
}

void TVersandadresse::SchaltereMailClick() {
  if (BekannteSprache(meet::Anwendung().Sprache)) {
    const Sprachtexte& t = Texte();
    hinweis_({.Text = Win1252(t.ErinnerungVorn) + "\n\n" + pfadtext_ + "\n\n\n" + Win1252(t.ErinnerungHinten),
              .Symbol = Hinweissymbol::Warnung,
              .Sprache = meet::Anwendung().Sprache});
  }
  const QString adresse = eMail->toPlainText().remove('\n');
  if (!QDesktopServices::openUrl(MailLink(adresse))) BieteAdresseAn(adresse);
}

// Without a mail program nothing would open: the user is told and gets the address for
// the mail written elsewhere.
void TVersandadresse::BieteAdresseAn(const QString& adresse) {
  const Sprachtexte& t = Texte();
  const Hinweisergebnis antwort = hinweis_({.Text = Win1252(t.OhneMailprogramm) + "\n\n" + Win1252(t.KopierenVorn) + "\n" +
                                                    druck::AlsWin1252(adresse) + "\n" + Win1252(t.KopierenHinten),
                                            .Schalter = {SchalterartJa, SchalterartNein},
                                            .Symbol = Hinweissymbol::Frage,
                                            .Sprache = meet::Anwendung().Sprache});
  if (antwort == ErgebnisJa) QGuiApplication::clipboard()->setText(adresse);
}

}  // namespace transfer
