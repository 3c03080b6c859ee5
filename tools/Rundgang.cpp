/*
 * Walks the entry program's dialogs by queueing named steps, each a condition and an action,
 * worked off in strict order. The Plane functions queue; Fahre runs the event loop, where a timer
 * keeps trying the front step through Takt. So the queued order has to match the order in which
 * the program opens its dialogs and messages. Actions hold copies of the data they type but
 * references to the plan and the main screen, which both have to outlive Fahre. Failed checks
 * gather in Fehler without stopping the road; running out of time ends the process.
 */
#include "Rundgang.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTextEdit>
#include <cstdio>
#include <cstdlib>

#include "Steuerelement.h"
#include "shell/Hauptbildschirm.h"
#include "transfer/TVersandadresse.h"

namespace {

// Serves as the dialog's object name and as the start of the step names Hinweis gives; Takt tells
// an expected message from a surprise by that prefix.
const QString Hinweisdialog = "HinweisTrans";

QString Modal() {
  QWidget* w = QApplication::activeModalWidget();
  return w ? w->objectName() : QString();
}

// Typed as a user types: key by key (umlauts too), into the focused field, all replaced.
void Tippe(QLineEdit* feld, const std::string& utf8) {
  feld->setFocus();
  feld->selectAll();
  // With no characters the loop below sends nothing and the old text would stay, so Backspace
  // deletes the selection.
  if (utf8.empty()) QTest::keyClick(feld, Qt::Key_Backspace);
  for (QChar z : QString::fromStdString(utf8)) {
    // The character travels as the event's text without a key code, so ü goes the same way as u;
    // the first one replaces the selection.
    QKeyEvent druck(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(z));
    QApplication::sendEvent(feld, &druck);
    QKeyEvent los(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(z));
    QApplication::sendEvent(feld, &los);
  }
}

// setCurrentIndex does not emit activated, which Qt keeps for a choice by the user, so it is
// emitted by hand. It goes out even when entry i was already the current one.
void Waehle(QComboBox* liste, int i) {
  liste->setCurrentIndex(i);
  emit liste->activated(i);
}

// The item whose text is that, apart from blanks (the event rows right-align their numbers).
bool WaehleText(QComboBox* liste, const std::string& utf8) {
  // The first match wins and the whole text has to agree: "1" finds " 1" but not "13". Without a
  // match the list keeps its choice.
  for (int i = 0; i < liste->count(); ++i)
    if (liste->itemText(i).trimmed() == QString::fromStdString(utf8).trimmed()) {
      Waehle(liste, i);
      return true;
    }
  return false;
}

void Klicke(QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }

// The entry rows of the entry dialog: event, then the time, left with Enter as users do.
void TrageStartsEin(Fahrplan& plan, QWidget* d, const std::vector<Start>& starts) {
  for (std::size_t i = 0; i < starts.size(); ++i) {
    // Row names count from 01 with two digits: i = 0 gives ComboWk01 and MaskEdit01.
    const int k = static_cast<int>(i) + 1;
    auto* wk = Steuerelement<QComboBox>(d, QString::asprintf("ComboWk%02d", k));
    plan.Pruefe(WaehleText(wk, starts[i].WkNr),
                QString("Wettkampf %1 fehlt in Zeile %2").arg(QString::fromStdString(starts[i].WkNr)).arg(k));
    auto* zeit = Steuerelement<QLineEdit>(d, QString::asprintf("MaskEdit%02d", k));
    Tippe(zeit, starts[i].Ziffern);
    QTest::keyClick(zeit, Qt::Key_Return);
  }
}

void PlaneVerein(Fahrplan& plan, const Vereinsangaben& v, const Ansicht& ansicht) {
  plan.ImDialog("meldenderVerein", "Verein eingeben", [&plan, v, ansicht](QWidget* d) {
    const std::pair<const char*, std::string> felder[] = {
        {"Vereinsname", v.Vereinsname}, {"EditID", v.ID},   {"Partner", v.Partner},
        {"Strasse", v.Strasse},         {"PLZ", v.PLZ},     {"Ort", v.Ort},
        {"Telefon", v.Telefon},         {"Fax", ""},        {"eMail", v.eMail},
    };
    for (const auto& [name, text] : felder) Tippe(Steuerelement<QLineEdit>(d, name), text);
    // click() does not move the focus, so the last field typed, eMail, is left here; what the
    // dialog does on leaving it has then happened before OK is looked at.
    Steuerelement(d, "Vereinsname")->setFocus();
    auto* ok = Steuerelement<QPushButton>(d, "SchalterOK");
    // click() does nothing on a disabled button. The dialog would stay open and a later step run
    // into the time limit, and this entry then tells why.
    plan.Pruefe(ok->isEnabled(), "OK des Vereinsdialogs bleibt gesperrt");
    ansicht("verein", d);
    ok->click();
  });
}

// Two swimmers give five steps: dialog, message, dialog, message, close. An empty list leaves just
// the closing step, as the dialog is open by then anyway.
void PlaneEinzel(Fahrplan& plan, const std::vector<Schwimmer>& liste, const Ansicht& ansicht) {
  for (std::size_t i = 0; i < liste.size(); ++i) {
    // The action runs long after this loop has ended, so it takes its own copy of the swimmer.
    plan.ImDialog("TMeldeDialog", "Schwimmer eingeben", [&plan, s = liste[i], erster = i == 0, ansicht](QWidget* d) {
      Waehle(Steuerelement<QComboBox>(d, "ComboAktiver"), 0);
      Tippe(Steuerelement<QLineEdit>(d, "Familienname"), s.Familienname);
      Tippe(Steuerelement<QLineEdit>(d, "Vorname"), s.Vorname);
      Tippe(Steuerelement<QLineEdit>(d, "Namenzusatz"), s.Namenzusatz);
      Waehle(Steuerelement<QComboBox>(d, "Geschlecht"), s.weiblich ? 1 : 0);
      Tippe(Steuerelement<QLineEdit>(d, "Jahrgang"), s.Jahrgang);
      Tippe(Steuerelement<QLineEdit>(d, "WkPass"), s.WkPass);
      TrageStartsEin(plan, d, s.Starts);
      if (erster) ansicht("einzelmeldung", d);
      Klicke(Steuerelement<QPushButton>(d, "SchalterOK"));
    });
    plan.Hinweis("Schalter1");  // record changed: save? Yes
  }
  // A step of its own, because the message has to be gone first: while it is open, Modal() names
  // the message and not TMeldeDialog.
  plan.ImDialog("TMeldeDialog", "Einzelmeldungen schliessen",
                [](QWidget* d) { Klicke(Steuerelement<QPushButton>(d, "SchalterEnde")); });
}

void PlaneStaffeln(Fahrplan& plan, const std::vector<Mannschaft>& liste, const Ansicht& ansicht) {
  for (std::size_t i = 0; i < liste.size(); ++i) {
    plan.ImDialog("TMeldeDialog", "Mannschaft eingeben", [&plan, m = liste[i], erste = i == 0, ansicht](QWidget* d) {
      Waehle(Steuerelement<QComboBox>(d, "ComboAktiver"), 0);
      Steuerelement<QSpinBox>(d, "StaffelNummer")->setValue(m.Nummer);
      // A missing age class or event is noted and the entry goes on with what the list shows.
      plan.Pruefe(WaehleText(Steuerelement<QComboBox>(d, "Altersklasse"), m.Altersklasse),
                  "Altersklasse fehlt: " + QString::fromStdString(m.Altersklasse));
      Waehle(Steuerelement<QComboBox>(d, "Geschlecht"), m.Geschlecht);
      TrageStartsEin(plan, d, m.Starts);
      if (erste) ansicht("staffelmeldung", d);
      Klicke(Steuerelement<QPushButton>(d, "SchalterOK"));
    });
    plan.Hinweis("Schalter1");
  }
  plan.ImDialog("TMeldeDialog", "Staffelmeldungen schliessen",
                [](QWidget* d) { Klicke(Steuerelement<QPushButton>(d, "SchalterEnde")); });
}

// No button is pressed between two officials: choosing entry 0 for the next one brings up the
// question about the last. That Waehle call waits inside the message until the following Hinweis
// step answers it, and the typing continues afterwards. Two officials thus queue dialog, dialog,
// message, close, message.
void PlaneKampfrichter(Fahrplan& plan, const std::vector<Offizieller>& liste, const Ansicht& ansicht) {
  for (std::size_t i = 0; i < liste.size(); ++i) {
    plan.ImDialog("KampfrichterDlg", "Kampfrichter eingeben", [o = liste[i], erster = i == 0, ansicht](QWidget* d) {
      Waehle(Steuerelement<QComboBox>(d, "ComboKampfrichter"), 0);  // after the first: save the last one? Yes
      Tippe(Steuerelement<QLineEdit>(d, "EditName"), o.Name);
      Waehle(Steuerelement<QComboBox>(d, "ComboGruppe"), o.Gruppe);
      auto* abschnitte = Steuerelement<QListWidget>(d, "Einsaetze");
      // Mouse events of a list arrive at its viewport, and visualItemRect counts in the same
      // coordinates. Rows start at 0 and have to exist and be scrolled into view.
      for (int zeile : o.Abschnitte)
        QTest::mouseClick(abschnitte->viewport(), Qt::LeftButton, {},
                          abschnitte->visualItemRect(abschnitte->item(zeile)).center());
      if (erster) ansicht("kampfrichter", d);
    });
    if (i > 0) plan.Hinweis("Schalter1");
  }
  plan.ImDialog("KampfrichterDlg", "Kampfrichter schliessen",
                [](QWidget* d) { Steuerelement<QPushButton>(d, "SchalterOK")->click(); });
  if (!liste.empty()) plan.Hinweis("Schalter1");
}

void PlaneTransfer(Fahrplan& plan, const Rundgangdaten& daten, const Ansicht& ansicht) {
  plan.ImDialog("TransferDialog", "Transfer", [daten, ansicht](QWidget* d) {
    auto* bemerkungen = Steuerelement<QPlainTextEdit>(d, "MemoBemerkungen");
    bemerkungen->setFocus();
    bemerkungen->selectAll();
    QTest::keyClicks(bemerkungen, QString::fromStdString(daten.Bemerkung));
    auto* kopien = Steuerelement<QSpinBox>(d, "Kopien");
    kopien->setFocus();
    kopien->selectAll();
    QTest::keyClicks(kopien, QString::number(daten.Kopien));
    // A click toggles, so this ticks the three boxes provided they start out empty.
    for (int n = 1; n <= 3; ++n) Klicke(Steuerelement<QCheckBox>(d, QString("CheckVersicherung%1").arg(n)));
    ansicht("transfer", d);
    Steuerelement<QPushButton>(d, "SchalterOK")->click();
  });
  // Not an ImDialog step, since the open dialog is not enough here: the step also waits until its
  // OK is enabled.
  plan.Schritt(
      "Versandadresse",
      [] {
        QWidget* d = QApplication::activeModalWidget();
        return d && d->objectName() == "Versandadresse" && d->findChild<QPushButton*>("SchalterOK")->isEnabled();
      },
      [ansicht] {
        QWidget* d = QApplication::activeModalWidget();
        ansicht("versand", d);
        Steuerelement<QPushButton>(d, "SchalterOK")->click();
      });
}

// A picture button of the main screen, once no dialog is open and the button is there.
void Hauptschalter(Fahrplan& plan, shell::THauptbildschirm& haupt, const QString& name, std::function<void()> vorher = {}) {
  plan.Schritt(
      name, [&haupt, name] { return Modal().isEmpty() && Steuerelement(&haupt, name)->isVisible(); },
      [&haupt, name, vorher] {
        // Runs at the moment of the click, not when the step is planned, so a picture taken here
        // shows the screen as the earlier steps left it.
        if (vorher) vorher();
        Klicke(Steuerelement(&haupt, name));
      });
}

}  // namespace

void Fahrplan::Schritt(const QString& name, Bedingung wann, Aktion was) {
  schritte_.push_back({name, std::move(wann), std::move(was)});
}

void Fahrplan::ImDialog(const QString& dialog, const QString& name, std::function<void(QWidget*)> was) {
  // Leaving a field counts only in the active window, as the dialog is for the user.
  Schritt(
      name,
      [dialog] {
        if (Modal() != dialog) return false;
        QWidget* d = QApplication::activeModalWidget();
        // Activation is a request the window system may grant later. The step then simply stays in
        // front and is tried again at the next tick.
        if (!d->isActiveWindow()) d->activateWindow();
        return d->isActiveWindow();
      },
      [was] { was(QApplication::activeModalWidget()); });
}

void Fahrplan::Hinweis(const QString& schalter) {
  Schritt(
      Hinweisdialog + " " + schalter, [] { return Modal() == Hinweisdialog; },
      [this, schalter] {
        QWidget* d = QApplication::activeModalWidget();
        // The text is read before the click, as the dialog may be gone after it.
        Hinweise << Steuerelement<QTextEdit>(d, "Textfeld")->toPlainText().trimmed();
        Steuerelement<QPushButton>(d, schalter)->click();
      });
}

void Fahrplan::Pruefe(bool gut, const QString& was) {
  if (!gut) Fehler << was;
}

void Fahrplan::Takt() {
  // Between posting an action and its start the screen still shows the old state. The next
  // swimmer's step would find TMeldeDialog open and fire too early, so nothing is tried until
  // then.
  if (angestossen_ || schritte_.empty()) return;
  const Eintrag& als = schritte_.front();
  // a message nobody expected is noted and closed, so the road can tell where it went wrong
  if (Modal() == Hinweisdialog && !als.name.startsWith(Hinweisdialog)) {
    QWidget* d = QApplication::activeModalWidget();
    const QString text = Steuerelement<QTextEdit>(d, "Textfeld")->toPlainText().trimmed();
    Fehler << "unerwartete Meldung vor \"" + als.name + "\": " + text;
    // The first visible button closes the message. The step stays in the queue and gets its turn
    // at a later tick.
    for (auto* s : d->findChildren<QPushButton*>())
      if (s->isVisible()) return s->click();
  }
  if (!als.wann()) return;
  Aktion was = std::move(schritte_.front().was);
  // Taken out before the action runs: if that opens a modal dialog, the ticks inside its loop have
  // to find the next step in front. The action was moved out first because pop_front destroys the
  // entry.
  schritte_.pop_front();
  angestossen_ = true;
  QTimer::singleShot(0, this, [this, was] {
    // Cleared before the call, not after it, since was() may not return until later steps have
    // closed the dialog it opened.
    angestossen_ = false;
    was();
  });
}

void Fahrplan::Fahre(int grenzeMs) {
  QEventLoop schleife;
  connect(&takt_, &QTimer::timeout, &schleife, [this, &schleife] {
    Takt();
    // An empty queue is not enough, as the last action may be posted but not started; the loop
    // would end without it.
    if (schritte_.empty() && !angestossen_) schleife.quit();
  });
  QTimer grenze;
  grenze.setSingleShot(true);
  connect(&grenze, &QTimer::timeout, [this] {
    std::fprintf(stderr, "Rundgang: Schritt \"%s\" kam nicht (offen: %s)\n",
                 schritte_.empty() ? "" : qPrintable(schritte_.front().name), qPrintable(Modal()));
    for (const QString& f : Fehler) std::fprintf(stderr, "  %s\n", qPrintable(f));
    std::exit(1);
  });
  takt_.start(10);
  // Started once, so the limit covers the whole road and not a single step.
  grenze.start(grenzeMs);
  schleife.exec();
  takt_.stop();
}

// ansicht is called without a test, so an empty function would throw std::bad_function_call; pass
// one that does nothing if no pictures are wanted.
void PlaneRundgang(Fahrplan& plan, shell::THauptbildschirm& haupt, const Rundgangdaten& daten, const Ansicht& ansicht) {
  haupt.Titelwartezeit = 100;
  haupt.Versanddialog().WartezeitMs = 200;
  const QString fahne = daten.Sprache == 'D' ? "PanelDeutsch" : daten.Sprache == 'F' ? "PanelFranzoesisch"
                                                                                     : "PanelEnglisch";
  plan.Schritt(
      "Sprache", [&haupt, fahne] { return Modal().isEmpty() && Steuerelement(&haupt, fahne)->isVisible(); },
      [&haupt, fahne, ansicht] {
        ansicht("hauptbildschirm-start", &haupt);
        Klicke(Steuerelement(&haupt, fahne));
      });
  // no club yet: the program asks for it (OK, the one button) and opens the club dialog
  plan.Hinweis("Schalter2");
  PlaneVerein(plan, daten.Verein, ansicht);
  Hauptschalter(plan, haupt, "PanelMeldungen");
  PlaneEinzel(plan, daten.Einzel, ansicht);
  Hauptschalter(plan, haupt, "PanelStaffel");
  PlaneStaffeln(plan, daten.Staffeln, ansicht);
  Hauptschalter(plan, haupt, "PanelKari");
  PlaneKampfrichter(plan, daten.Kampfrichter, ansicht);
  // The picture waits until here so that it shows the main screen after all entries are made.
  Hauptschalter(plan, haupt, "PanelTransfer", [&haupt, ansicht] { ansicht("hauptbildschirm", &haupt); });
  PlaneTransfer(plan, daten, ansicht);
  Hauptschalter(plan, haupt, "PanelExit");
}

Rundgangdaten Beispielrundgang(char sprache, bool mitStunden) {
  // digits as typed: with hours one more place in front
  auto zeit = [mitStunden](const char* ohne, const char* mit) { return std::string(mitStunden ? mit : ohne); };
  Rundgangdaten d;
  d.Sprache = sprache;
  d.Verein = {"SC Neptun Würselen 08", "4711", "Erika Muster", "Hauptstr. 1", "52146", "Würselen",
              "+49 2405 123456", "meldung@neptun-wuerselen.de"};
  // The two forms differ by more than leading zeros: "22000" pairs with "1022000" and "51234" with
  // "2051234", so the hours place is filled as well. The second swimmer's empty WkPass takes the
  // Backspace way through Tippe.
  d.Einzel = {
      {"Müller", "Anna", "", "2010", "123456", true,
       {{"1", zeit("10530", "0010530")}, {"13", zeit("03210", "0003210")}, {"14", zeit("22000", "1022000")}}},
      {"Schmidt", "Paul", "jun.", "2009", "", false,
       {{"2", zeit("05815", "0005815")}, {"12", zeit("51234", "2051234")}}},
  };
  d.Staffeln = {{1, "Jugend A", 1, {{"9", zeit("20000", "0020000")}, {"27", zeit("43000", "0043000")}}}};
  // Ticks the first and the third row of the sections list.
  d.Kampfrichter = {{"Muster, Hans", 1, {0, 2}}};
  d.Bemerkung = "Zwei Bahnen am Samstag, bitte.";
  d.Kopien = 2;
  return d;
}
