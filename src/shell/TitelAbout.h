#pragma once
// The title screen of start-up and the Info dialog.

#include <QWidget>
#include <optional>

#include "basis/Hinweis.h"
#include "regeln/Regeln.h"
#include "steuerelemente/Dauerdialog.h"

class QLabel;
class QListWidget;
class QPushButton;
class QTabWidget;
class QTextBrowser;
class QTextEdit;

namespace shell {

// Borderless, on top, centred, takes no input; never scaled.
class TTitelbildschirm : public QWidget {
  Q_OBJECT
 public:
  explicit TTitelbildschirm(QWidget* parent = nullptr);
  // The first line of the title memo, set at start-up.
  void SetzeTitel(const QString& zeile);
  void ZeigeMittig();

 private:
  QTextEdit* titel_;
};

class TAboutBoxTrans : public steuerelemente::Dauerdialog {
  Q_OBJECT
 public:
  explicit TAboutBoxTrans(basis::Hilfefunktion hilfe, QWidget* parent = nullptr);
  void Scalieren();
  void SetzeSprache(basis::Sprache sprache);
  // The meet's rules, for the tab of what its invitation says; none: no such tab.
  void SetzeRegeln(std::optional<regeln::Regeln> regeln);

 protected:
  void showEvent(QShowEvent* ereignis) override;

 private:
  void ZeigeAusschreibung();

  basis::Sprache sprache_ = basis::Sprache::Keine;
  std::optional<regeln::Regeln> regeln_;
  QTabWidget* seiten_;
  QTextBrowser* ausschreibung_;
  QLabel* produkt_;
  QLabel* dankUeberschrift_;
  QPushButton* ok_;
  QPushButton* hilfe_;
};

}  // namespace shell
