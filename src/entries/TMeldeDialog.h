/*
 * Declares a Qt dialog in which one set of controls and one array of rows serve both modes. The
 * working data are held twice, in einzel_ and staffel_, and modus_ decides which of the two
 * Meldungen() reaches. Changing modus_ therefore redirects later calls at once and leaves the
 * other record as it was. The row methods take the row's index as k, and zeilen_ holds the widgets
 * for it.
 */
#pragma once
// The entry dialog: swimmers with their individual entries or relay teams with their
// relay entries, 20 entry rows each, saved when the user leaves an entry and rewritten
// sorted when the dialog closes.

#include <QDialog>
#include <array>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "entries/Eignung.h"
#include "entries/Meldedatensaetze.h"
#include "entries/Speichern.h"
#include "meet/Meldegeld.h"
#include "meet/Wettkampf.h"

// Forward declarations are enough because the class holds these types by pointer; code that uses
// the members must include the Qt headers itself.
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QSpinBox;
class QStringListModel;
class QTextEdit;

class TMeldeDialog : public QDialog {
  Q_OBJECT
 public:
  explicit TMeldeDialog(QWidget* parent = nullptr);
  void Scalieren();
  enum class Modus { Einzel, Staffel };
  void SetzeModus(Modus modus);

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  // Sees the events of those objects on which the dialog was installed as a filter; returning true
  // keeps an event from its target.
  bool eventFilter(QObject* objekt, QEvent* event) override;
 public slots:
  // Qt calls this when Escape is pressed, so leaving by key passes through this class and not just
  // through QDialog.
  void reject() override;

 private:
  struct Zeile {
    QWidget* rahmen;
    QLabel* label;
    QComboBox* wk;
    QLineEdit* zeit;
    QPlainTextEdit* memo;
    QFrame* bevel;
  };
  struct Meldetexte {
    std::string Jahrgang, Fehlerhaft, Gekuerzt, Loeschen;
    Speicherfragen Fragen;
  };

  void BaueSteuerelemente();
  void BaueZeilen();
  void SetzeSprache();
  void SetzeTabulatoren();
  bool Staffel() const { return modus_ == Modus::Staffel; }
  // Hands out a reference into the record of the current mode. One kept across a change of modus_
  // still points into the former mode's record, so fetch it again afterwards.
  Meldungsliste& Meldungen() { return Staffel() ? staffel_.Meldungen : einzel_.Meldungen; }
  const Meldungsliste& Meldungen() const { return Staffel() ? staffel_.Meldungen : einzel_.Meldungen; }

  void FormActivate();
  void FuelleComboAktiver();
  void WaehleNamen(const std::string& eintrag);
  void ComboAktiverChange(int position);
  void LadePersonendaten(int nr);
  void LeereBildschirm();
  void ZeigePersonendaten(bool zeigen);
  void ZeigeEingabebereich(bool zeigen);
  bool Vollstaendig() const;
  void ZeigeScrollBox();
  void SetzeTabfolge();
  void VornameExit();
  void JahrgangExit();
  void NamenzusatzExit();
  void PruefeVornamenlaenge();
  void SchalterOKClick();
  void SchalterLoeschenClick();
  bool FormClose();
  void SchliesseNachFormClose();
  void ZurueckZurNamenwahl();

  // entry rows
  Meldender Person() const;
  void LiesVeranstaltungsdateien();
  void SetzeScrollBox();
  void SetzeMoeglicheWkNummern();
  void MarkiereMeldeWKs();
  void MarkiereMeldeWK(int k);
  void SetzeMeldeangaben(int k);
  void ErlaubeMeldezahl(int grenze);
  void PruefeDoppelteMeldung();
  void SetzeRecord(int k);
  void WkGewaehlt(int k);
  int GewaehlterWettkampf(int k) const;
  std::string Feldzeit(int k) const;
  void ZeigeZeile(int k);
  void ZeitfeldBetreten(int k);
  void ZeitfeldVerlassen(int k);
  void NaechsteZeile(int k);

  // working record
  void SetzeDatenRecordEinzel();
  void SetzeDatenRecordStaffel();
  void SetzeDatenRecord();
  Meldungsliste MeldungenAusZeilen() const;
  int DatensatzSpeichern();

  // ZeigeHinweis, after which the dialog takes the activation back: without a window
  // manager nobody else would, and the person data are checked as the focus leaves a field.
  const Hinweisfunktion hinweis_;
  Modus modus_ = Modus::Einzel;
  bool geoeffnet_ = false;
  int aktuell_ = -1;
  EinzelDatensatz einzel_;
  StaffelDatensatz staffel_;
  std::string offenerEintrag_;
  Meldetexte texte_;
  std::vector<std::string> namen_;
  std::vector<std::string> angebot_;
  Wettkampfliste wettkaempfe_;
  Meldegeldliste gebuehren_;
  // Being a set, it holds a pair once however often it is inserted, and the same WkNum in another
  // row counts as a separate report.
  std::set<std::pair<int, int>> gemeldeteFehler_;  // (row, WkNum) already reported as dropped

  // These pointers have no initial value here and must not be read before they are assigned,
  // whereas the pointers in zeilen_ start as null.
  QLabel *LabelNamenwahl, *Familientext, *VornameText, *NamenzusatzText, *JahrgangText, *WkPassText,
      *GeschlechtText, *StaffelNummerText, *AltersklasseText, *LabelWk, *LabelMeldezeit;
  QComboBox *ComboAktiver, *Geschlecht, *Altersklasse;
  QLineEdit *Familienname, *Vorname, *Namenzusatz, *Jahrgang, *WkPass;
  QSpinBox* StaffelNummer;
  QFrame *Bevel1, *Hinweis, *Bevel00;
  QTextEdit* Hinweis1;
  QScrollArea* ScrollBox1;
  QPushButton *SchalterEnde, *SchalterHilfe, *SchalterLoeschen, *SchalterOK;
  QStringListModel *namenModell_, *wkModell_;
  std::array<Zeile, AnzahlMeldungen> zeilen_{};
};
