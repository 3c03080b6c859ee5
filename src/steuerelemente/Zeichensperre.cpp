/*
 * Filters what the user enters into a line edit. Each edit is compared with the text kept from the
 * last change to find the inserted part; refused characters are cut from that part alone, the
 * field is rewritten and one message is queued. The kept text must still be the old one when the
 * edit is judged, so Pruefe hangs on textEdited and the update on textChanged.
 */
#include "steuerelemente/Zeichensperre.h"

#include <QApplication>
#include <QLineEdit>
#include <QTimer>

#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "qttext/QtText.h"

using namespace basis;

namespace steuerelemente {

namespace {

const struct {
  Dreisprachig Semikolon{"Das Zeichen \";\" ist hier nicht erlaubt,\nes trennt die Felder der Meldedatei !",
                         "The character \";\" is not allowed here,\nit separates the fields of the entry file !",
                         "Le caractère \";\" n'est pas permis ici,\nil sépare les champs du fichier d'inscription !"};
  Dreisprachig Zeichensatz{
      "Dieses Zeichen kann nicht gespeichert werden !\n\nErlaubt sind die Zeichen\ndes westeuropäischen Zeichensatzes.",
      "This character can't be stored !\n\nOnly the characters of the\nWestern European character set are allowed.",
      "Ce caractère ne peut pas être enregistré !\n\nSeuls sont permis les caractères\ndu jeu de caractères d'Europe "
      "occidentale."};
} Texte;

// The part of `neu` that an edit put in place of a part of `alt`: its start and length.
std::pair<qsizetype, qsizetype> Eingefuegt(const QString& alt, const QString& neu) {
  // From "Meier" to "Me;ier", 2 characters agree in front and 3 behind, so the result is start 2,
  // length 1.
  qsizetype vorn = 0;
  while (vorn < alt.size() && vorn < neu.size() && alt[vorn] == neu[vorn]) ++vorn;
  qsizetype hinten = 0;
  // The suffix may not overlap the prefix: from "aa" to "aaa" both would count 2 and the length
  // would become -1.
  while (hinten < alt.size() - vorn && hinten < neu.size() - vorn &&
         alt[alt.size() - 1 - hinten] == neu[neu.size() - 1 - hinten])
    ++hinten;
  return {vorn, neu.size() - vorn - hinten};
}

// Watches one field: textEdited comes only from the user, and before the textChanged
// that keeps the text the edit is judged against.
class Zeichensperre : public QObject {
 public:
  Zeichensperre(QLineEdit* feld, Feldinhalt inhalt, Hinweisfunktion hinweis, std::function<basis::Sprache()> sprache)
      : QObject(feld),
        feld_(feld),
        inhalt_(inhalt),
        hinweis_(std::move(hinweis)),
        sprache_(std::move(sprache)),
        bisher_(feld->text()) {
    connect(feld, &QLineEdit::textChanged, this, [this](const QString& text) { bisher_ = text; });
    connect(feld, &QLineEdit::textEdited, this, &Zeichensperre::Pruefe);
  }

 private:
  void Pruefe(const QString& text) {
    const auto [vorn, laenge] = Eingefuegt(bisher_, text);
    QString behalten;
    const char* grund = nullptr;
    for (QChar z : text.mid(vorn, laenge)) {
      // A semicolon overrides a character set reason found earlier, and the branch below keeps a
      // reason already set, so a paste with both faults reports the semicolon.
      if (inhalt_ == Feldinhalt::Meldedatei && z == ';')
        grund = Texte.Semikolon.In(sprache_());
      else if (!qttext::PasstIn1252(QString(z)))
        grund = grund ? grund : Texte.Zeichensatz.In(sprache_());
      else
        behalten += z;
    }
    if (!grund) return;
    // setText emits textChanged but not textEdited: the kept text follows the correction, and this
    // check is not entered again.
    feld_->setText(text.left(vorn) + behalten + text.mid(vorn + laenge));
    // setText leaves the cursor at the end; it belongs behind the last accepted character, at 2
    // for "Me;ier".
    feld_->setCursorPosition(static_cast<int>(vorn + behalten.size()));
    Melde(grund);
  }

  void Melde(const char* grund) {
    // Set until the message function returns, so further refusals meanwhile queue no second
    // message.
    if (meldungAnstehend_) return;
    meldungAnstehend_ = true;
    QApplication::beep();
    // With the field as context, the queued call is dropped if the field is destroyed first.
    QTimer::singleShot(0, feld_, [this, text = Win1252(grund)] {
      hinweis_({.Text = text, .Symbol = Hinweissymbol::Warnung, .Sprache = sprache_()});
      meldungAnstehend_ = false;
      if (!feld_->isVisible()) return;
      feld_->window()->activateWindow();  // no window manager hands it back everywhere
      feld_->setFocus();
    });
  }

  QLineEdit* feld_;
  Feldinhalt inhalt_;
  const Hinweisfunktion hinweis_;
  const std::function<basis::Sprache()> sprache_;
  QString bisher_;
  bool meldungAnstehend_ = false;
};

}  // namespace

void SperreUngeeigneteZeichen(QLineEdit* feld, Feldinhalt inhalt, Hinweisfunktion hinweis, std::function<basis::Sprache()> sprache) {
  new Zeichensperre(feld, inhalt, std::move(hinweis), std::move(sprache));
}

}  // namespace steuerelemente
