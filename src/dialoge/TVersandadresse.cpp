/*
 * Tells the user after a transfer which file to send and where, by mail link or on disk, and how
 * to pay. ZeigeNachTransfer fills the memos, marks the next showing as one that waits and runs the
 * dialog modally; showEvent then locks OK and hides the e-mail button until Warte has let
 * WartezeitMs pass. The payment block changes the layout: ZeigeZahlung moves the buttons from the
 * places noted in untenOben_ and hoehe_, so repeated fillings do not add up. The language must be
 * set before filling, because the title memo is written in the language then current.
 */
#include "dialoge/TVersandadresse.h"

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

#include "basis/Sprache.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "meldestand/Formulartexte.h"
#include "qttext/QtText.h"
#include "steuerelemente/Bild.h"
#include "steuerelemente/Hilfe.h"
#include "steuerelemente/Scalierung.h"
#include "steuerelemente/Steuerelemente.h"

using namespace basis;

namespace dialoge {

namespace {

// Each entry holds German, English and French in this order, as UTF-8. Widgets get them through
// AusUtf8, messages through Win1252(), because hinweis_ takes Windows-1252.
const struct {
  Dreisprachig Titel{"Versandadresse", "Shipping-Adress", "adresse d'expédition"};
  Dreisprachig TeMail{"via eMail an:", "via eMail to:", "par eMail:"};
  Dreisprachig TDiskette{"per Diskette an:", "per diskette to:", "par disquette:"};
  Dreisprachig TZahlung{"Zahlung:", "Payment:", "paiement:"};
  Dreisprachig Warten{" Bitte warten ! ", " Please wait ! ", " Attendez, s.v.p. ! "};
  Dreisprachig SchaltereMail{"jetzt eMail senden", "send eMail now", "Envoyéz le mél maintenant"};
  Dreisprachig Anweisung{"Bitte senden Sie die Datei", "Please send the file", "Envoyez le fichier s.v.p."};
  Dreisprachig ErinnerungVorn{"Bitte vergessen Sie nicht, die Meldedatei", "Please don't forget to attach the file",
                              "N'oubliez pas d'attacher le fichier"};
  Dreisprachig ErinnerungHinten{"an die eMail anzuhängen !", "to your eMail !", "à votre mél, s.v.p. !"};
  Dreisprachig Meldeliste{"oder die Meldeliste im Format %1:", "or the entry list in format %1:",
                          "ou la liste d'inscription au format %1 :"};
  Dreisprachig Hilfe{"Hilfe", "Help", "Appui"};
  Dreisprachig OhneMailprogramm{"Auf diesem Rechner ist kein eMail-Programm eingerichtet.",
                                "No eMail program is set up on this computer.",
                                "Aucun programme de mél n'est installé sur cet ordinateur."};
  Dreisprachig KopierenVorn{"Soll die Adresse", "Copy the address", "Copier l'adresse"};
  Dreisprachig KopierenHinten{"in die Zwischenablage kopiert werden ?", "to the clipboard ?",
                              "dans le presse-papiers ?"};
} Texte;

// The archive's path as the system names it (its bytes are not Windows-1252), with the
// system's folder separators.
QString AlsPfad(const std::filesystem::path& pfad) { return QDir::toNativeSeparators(qttext::PfadAlsQString(pfad)); }

// A zero-width space after every folder separator lets the centred memo break a long path
// between folder names without changing what it shows.
QString MitUmbruchstellen(QString pfad) {
  // The result is for display: with the extra characters it no longer names the file, which is why
  // Fuelle takes pfadtext_ from the plain path.
  return pfad.replace(QDir::separator(), QString(QDir::separator()) + QChar(0x200B));
}

// Everything but letters, digits, "-._~" and "@" goes into the link percent-encoded: a
// comma, semicolon, "?", "&" or blank of the stored address can neither end it nor add
// another recipient, so the link names exactly this one address.
QUrl MailLink(const QString& adresse) {
  // The "@" is exempt from encoding and stays readable, while a local part such as a,b turns into
  // a%2Cb. The "?" that starts the subject is added after the encoding and so keeps its meaning.
  return QUrl::fromEncoded("mailto:" + QUrl::toPercentEncoding(adresse, "@") + "?subject=Meldungen", QUrl::StrictMode);
}

// Palette colours rather than style sheets, which would keep the widgets from following the scaled font.
void SetzeFarben(QWidget* w, std::initializer_list<std::pair<QPalette::ColorRole, Qt::GlobalColor>> farben) {
  QPalette p = w->palette();
  for (const auto& [rolle, farbe] : farben) p.setColor(rolle, farbe);
  w->setPalette(p);
}

// For text in the encoding of the club record. An empty string keeps its line, so the rows below
// it do not move up.
void SetzeZeilen(QTextEdit* memo, const std::vector<std::string>& zeilen) {
  QStringList text;
  for (const auto& z : zeilen) text << qttext::AlsQString(z);
  memo->setPlainText(text.join('\n'));
}

}  // namespace

TVersandadresse::TVersandadresse(Hinweisfunktion hinweis, Hilfefunktion hilfe, QWidget* parent)
    : Dauerdialog(parent), hinweis_(std::move(hinweis)) {
  setObjectName("Versandadresse");
  setFont(QFont("Arial", 8, QFont::Bold));
  resize(427, 345);

  MemoTitel = Memo("MemoTitel", 16, 8, 396, 61);
  MemoTitel->setFrameShape(QFrame::NoFrame);
  // Set on the document rather than on a paragraph, so the centring also holds for the text that
  // Fuelle puts in later.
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
  // Keeps Enter with OK, the default button, even after the e-mail button has been clicked and has
  // the focus.
  SchaltereMail->setAutoDefault(false);
  connect(SchaltereMail, &QPushButton::clicked, this, &TVersandadresse::SchaltereMailClick);

  TDiskette = Beschriftung("TDiskette", 16, 156);
  Diskette = Memo("Diskette", 136, 156, 273, 130);
  TZahlung = Beschriftung("TZahlung", 16, 294);
  Zahlung = Memo("Zahlung", 136, 294, 273, 92);
  // At design size this memo covers y 294 to 385 and would lie over the buttons at 304, so both
  // controls stay hidden until ZeigeZahlung has made room.
  TZahlung->hide();
  Zahlung->hide();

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
  SchalterOK->setIcon(steuerelemente::Bildsymbol("knopf-ok", 16));
  SchalterOK->setDefault(true);
  connect(SchalterOK, &QPushButton::clicked, this, &QDialog::accept);

  SchalterHilfe = new QPushButton(this);
  SchalterHilfe->setObjectName("SchalterHilfe");
  SchalterHilfe->setGeometry(339, 304, 73, 33);
  SchalterHilfe->setAutoDefault(false);
  steuerelemente::VerbindeHilfe(SchalterHilfe, std::move(hilfe), [] { return "Versandadresse"; });

  // Must come last: it writes to the labels and buttons created above and places Warten1 by the
  // position of SchalterOK.
  SetzeSprache(sprache_);
}

QTextEdit* TVersandadresse::Memo(const char* name, int x, int y, int breite, int hoehe) {
  auto* memo = steuerelemente::Neu<QTextEdit>(this, name, x, y, breite, hoehe);
  memo->setReadOnly(true);
  memo->setFocusPolicy(Qt::NoFocus);  // never shows a selection
  memo->setFrameShape(QFrame::Box);
  return memo;
}

// No size is given here; SetzeSprache fits each label to its text with adjustSize.
QLabel* TVersandadresse::Beschriftung(const char* name, int x, int y) {
  return steuerelemente::Neu<QLabel>(this, name, x, y);
}

// Notes the places ZeigeZahlung counts from. It has to run while the buttons stand at their
// unshifted places, or the shift would become part of the starting point.
void TVersandadresse::Scalieren() {
  steuerelemente::Scalieren(this);
  untenOben_ = SchalterOK->y();
  hoehe_ = height();
}

// The payment lines stand between the postal address and the buttons.
void TVersandadresse::ZeigeZahlung(bool zeigen) {
  // Without a preceding Scalieren the current layout serves as the starting point; a height of 0
  // marks it as not yet noted.
  if (hoehe_ == 0) {
    untenOben_ = SchalterOK->y();
    hoehe_ = height();
  }
  TZahlung->setVisible(zeigen);
  Zahlung->setVisible(zeigen);
  // The shift is measured from the noted place, not from the current one. At design size, with
  // Skaliert(10) as 10, the memo's bottom is 294 + 92 - 1 = 385, which gives 385 + 10 - 304 = 91.
  const int versatz = zeigen ? Zahlung->geometry().bottom() + steuerelemente::Skaliert(10) - untenOben_ : 0;
  // The step is what is still missing to the wanted place: 91 at the first showing, 304 + 91 - 395
  // = 0 when the lines are shown again, and -91 when they go.
  const int schritt = untenOben_ + versatz - SchalterOK->y();
  for (QWidget* w : std::initializer_list<QWidget*>{SchalterOK, SchalterHilfe, Warten1, Warten2}) w->move(w->pos() + QPoint(0, schritt));
  setFixedSize(width(), hoehe_ + versatz);
}

// Does not touch the title memo, which keeps the language it was filled in until the next Fuelle.
void TVersandadresse::SetzeSprache(Sprache sprache) {
  sprache_ = sprache;
  const auto t = [&](const Dreisprachig& text) { return text.In(sprache_); };
  setWindowTitle(qttext::AusUtf8(t(Texte.Titel)));
  TeMail->setText(qttext::AusUtf8(t(Texte.TeMail)));
  TDiskette->setText(qttext::AusUtf8(t(Texte.TDiskette)));
  TZahlung->setText(qttext::AusUtf8(t(Texte.TZahlung)));
  SchaltereMail->setText(qttext::AusUtf8(t(Texte.SchaltereMail)));
  SchalterHilfe->setText(qttext::AusUtf8(t(Texte.Hilfe)));
  Warten2->setText(qttext::AusUtf8(t(Texte.Warten)));
  Warten1->setText(qttext::AusUtf8(t(Texte.Warten)));
  for (QLabel* l : {TeMail, TDiskette, TZahlung, Warten2}) l->adjustSize();
  // Warten1 keeps its right edge just left of the OK button.
  const int rechts = SchalterOK->x() - steuerelemente::Skaliert(5);
  Warten1->adjustSize();
  // With OK at x 177 and a gap of 5 the right edge is 172, so a label 100 wide starts at 72. The y
  // is kept, as ZeigeZahlung may have moved the label.
  Warten1->move(rechts - Warten1->width(), Warten1->y());
}

void TVersandadresse::Fuelle(const club::VereinsDatensatz& empfaenger, const std::filesystem::path& archivpfad,
                             const std::filesystem::path& meldelistenpfad, int meldelistenformat,
                             const std::vector<std::string>& zahlung) {
  SetzeZeilen(eMail, {empfaenger.eMail});
  SetzeZeilen(Diskette, {empfaenger.Vereinsname, empfaenger.Partner, empfaenger.Strasse,
                         empfaenger.PLZ + " " + empfaenger.Ort, empfaenger.Land, "", "Tel.:\t" + empfaenger.Telefon,
                         "Fax:\t" + empfaenger.Fax});
  const QString pfad = AlsPfad(archivpfad);
  // Kept for the reminder in SchaltereMailClick, which shows the path without the invisible break
  // characters.
  pfadtext_ = qttext::AlsWin1252(pfad);
  QStringList zeilen{qttext::AusUtf8(Texte.Anweisung.In(sprache_)), "", MitUmbruchstellen(pfad)};
  // The list lies beside the archive, so its name is enough; without the empty line all four lines fit.
  if (!meldelistenpfad.empty()) {
    // Index 1 is the empty line between the instruction and the path; it must go before the two
    // list lines are appended.
    zeilen.removeAt(1);
    zeilen << qttext::AusUtf8(Texte.Meldeliste.In(sprache_)).arg(meldelistenformat)
           << AlsPfad(meldelistenpfad.filename());
  }
  if (BekannteSprache(sprache_))
    MemoTitel->setPlainText(zeilen.join('\n'));
  else
    MemoTitel->clear();
  QStringList zahlungszeilen;
  for (const std::string& zeile : zahlung) zahlungszeilen << qttext::AusUtf8(zeile);
  Zahlung->setPlainText(zahlungszeilen.join('\n'));
  // Also called without payment lines, so that a dialog filled earlier with some shrinks back.
  ZeigeZahlung(!zahlung.empty());
}

int TVersandadresse::ZeigeNachTransfer(const meldestand::Meldestand& stand, const transfer::Transferergebnis& ergebnis) {
  Fuelle(stand.Empfaenger, ergebnis.Archiv, ergebnis.Meldeliste, ergebnis.Meldelistenformat,
         meldestand::Zahlungszeilen(stand));
  // Set before exec(), because showEvent is delivered from within it and reads the flag.
  nachTransfer_ = true;
  return exec();
}

void TVersandadresse::showEvent(QShowEvent* ereignis) {
  QDialog::showEvent(ereignis);
  // Spontaneous events come from the window system, for instance when a minimised window returns,
  // and must not start the wait. The flag is used up by one showing.
  if (ereignis->spontaneous() || !nachTransfer_) return;
  nachTransfer_ = false;
  wartet_ = true;
  SchalterOK->setEnabled(false);
  // Hiding the frame hides the e-mail button inside it as well.
  RahmeneMail->hide();
  SchalterHilfe->hide();  // the wait text to the right of OK stands where it is
  Warten1->show();
  Warten2->show();
  // Deferred to the event loop, so that the showing is completed before Warte starts its own loop;
  // waiting right here would hold up the show event.
  QTimer::singleShot(0, this, &TVersandadresse::Warte);
}

// The dialog keeps being moved and repainted while the user waits.
void TVersandadresse::Warte() {
  QEventLoop schleife;
  // The timer ends this local loop alone, not the one exec() runs for the dialog.
  QTimer::singleShot(WartezeitMs, &schleife, &QEventLoop::quit);
  schleife.exec();
  // From here reject() works again; it has to be cleared together with enabling OK, or Escape
  // would stay blocked.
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
  if (BekannteSprache(sprache_)) {
    const auto t = [&](const Dreisprachig& text) { return text.In(sprache_); };
    // The reminder comes before the mail program opens, because the link carries an address and a
    // subject but no attachment. Without a known language it is left out and the mail is opened at
    // once.
    hinweis_(
        {.Text = Win1252(t(Texte.ErinnerungVorn)) + "\n\n" + pfadtext_ + "\n\n\n" + Win1252(t(Texte.ErinnerungHinten)),
         .Symbol = Hinweissymbol::Warnung,
         .Sprache = sprache_});
  }
  // Line breaks from the memo are no part of the address and would otherwise be encoded into the
  // link.
  const QString adresse = eMail->toPlainText().remove('\n');
  if (!QDesktopServices::openUrl(MailLink(adresse))) BieteAdresseAn(adresse);
}

// Without a mail program nothing would open: the user is told and gets the address for
// the mail written elsewhere.
void TVersandadresse::BieteAdresseAn(const QString& adresse) {
  const auto t = [&](const Dreisprachig& text) { return text.In(sprache_); };
  const Hinweisergebnis antwort =
      hinweis_({.Text = Win1252(t(Texte.OhneMailprogramm)) + "\n\n" + Win1252(t(Texte.KopierenVorn)) + "\n" +
                        qttext::AlsWin1252(adresse) + "\n" + Win1252(t(Texte.KopierenHinten)),
                .Schalter = {SchalterartJa, SchalterartNein},
                .Symbol = Hinweissymbol::Frage,
                .Sprache = sprache_});
  // The clipboard gets the address as it stands in the memo, not the Windows-1252 copy made for
  // the message.
  if (antwort == ErgebnisJa) QGuiApplication::clipboard()->setText(adresse);
}

}  // namespace dialoge
