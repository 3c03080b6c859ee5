#pragma once
// The road a club official walks through the real program: choose a language, enter the
// club, swimmers, relay teams and officials, transfer and ship. The end-to-end test and
// the screenshot tool both drive the main screen with it; each open dialog can be shown
// to a callback (a picture, a check) before it is left.

#include <QObject>
#include <QString>
#include <QStringList>
#include <QTimer>
#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "basis/Sprache.h"

class QWidget;
namespace shell {
class THauptbildschirm;
}  // namespace shell

// Steps that wait for their moment (a modal dialog, a visible control) and then act. An
// action runs from the event loop, so the modal dialog it opens blocks only itself while
// the next steps keep watching.
class Fahrplan : public QObject {
 public:
  using Bedingung = std::function<bool()>;
  using Aktion = std::function<void()>;

  void Schritt(const QString& name, Bedingung wann, Aktion was);
  // A step in the modal dialog of that object name.
  void ImDialog(const QString& dialog, const QString& name, std::function<void(QWidget*)> was);
  // Answers the message dialog with a button (Schalter1 .. Schalter3); the text is noted.
  void Hinweis(const QString& schalter);

  // Runs until every step is done. A step that has not come after grenzeMs ends the
  // process with its name and the failed checks (the modal dialogs cannot be unwound).
  void Fahre(int grenzeMs);

  QStringList Fehler;    // failed checks and a step that never came
  QStringList Hinweise;  // the texts of the answered messages
  void Pruefe(bool gut, const QString& was);

 private:
  struct Eintrag {
    QString name;
    Bedingung wann;
    Aktion was;
  };
  void Takt();

  std::deque<Eintrag> schritte_;
  QTimer takt_;
  bool angestossen_ = false;  // an action is posted and has not started yet
};

struct Start {
  std::string WkNr;    // the event number as the row lists it
  std::string Ziffern; // the entry time as typed: digits only
};

struct Schwimmer {
  std::string Familienname, Vorname, Namenzusatz, Jahrgang, WkPass;
  bool weiblich = false;
  std::vector<Start> Starts;
};

struct Mannschaft {
  int Nummer = 1;
  std::string Altersklasse;
  int Geschlecht = 0;  // position in the list: male, female, mixed
  std::vector<Start> Starts;
};

struct Offizieller {
  std::string Name;
  int Gruppe = 0;                 // position in the list of groups
  std::vector<int> Abschnitte;    // rows of the sections list to tick
};

struct Vereinsangaben {
  std::string Vereinsname, ID, Partner, Strasse, PLZ, Ort, Telefon, eMail;
};

// Everything entered on the road; texts are UTF-8.
struct Rundgangdaten {
  basis::Sprache Sprache = basis::Sprache::Englisch;
  Vereinsangaben Verein;
  std::vector<Schwimmer> Einzel;
  std::vector<Mannschaft> Staffeln;
  std::vector<Offizieller> Kampfrichter;
  std::string Bemerkung;
  int Kopien = 2;
};

// The dialog (or main screen) at a moment worth showing: "hauptbildschirm-start",
// "verein", "hauptbildschirm", "einzelmeldung", "staffelmeldung", "kampfrichter",
// "transfer", "versand".
using Ansicht = std::function<void(const QString& name, QWidget* fenster)>;

// The road of the demo meet: one club, two swimmers (the second with a name addition),
// one relay team, one official; times typed without or with hours as the meet wants.
Rundgangdaten Beispielrundgang(basis::Sprache sprache, bool mitStunden);

// Plans the whole road on the shown main screen, up to Exit. The waits of the title and
// shipping are set short.
void PlaneRundgang(Fahrplan& plan, shell::THauptbildschirm& haupt, const Rundgangdaten& daten, const Ansicht& ansicht);
