#pragma once
// The entry dialog without its widgets, for swimmers and relay teams alike: the entry
// open in the dialog (its working record and its 20 rows), the events offered to it, the
// name list, and saving, deleting and the sorted rewrite. The meet's events and fees and
// the entry file are read once when the dialog opens; the records and the name list are
// kept in step with every record the dialog writes. The dialog shows what the model holds
// and hands back what the user typed and chose. All texts Windows-1252.

#include <array>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "basis/Hinweis.h"
#include "entries/Eignung.h"
#include "entries/Meldedatensaetze.h"
#include "entries/Namenliste.h"
#include "entries/Pflichtzeiten.h"
#include "entries/Schwimmergedaechtnis.h"
#include "meet/Meldegeld.h"
#include "meet/Meldeordner.h"
#include "meet/Wettkampf.h"

namespace entries {

enum class Meldeart { Einzel, Staffel };

// What the person-data fields hold; each kind uses its own.
struct Personenangaben {
  // swimmers
  std::string Familienname, Vorname, Namenzusatz, Jahrgang, WkPass;
  // relay teams
  int StaffelNummer = 1;
  int Altersklasse = -1;  // position in Altersklassen(), -1 none
  // both: position in Geschlechter(), -1 none
  int Geschlecht = -1;
  friend bool operator==(const Personenangaben&, const Personenangaben&) = default;
};

// Widths of the swimmer's fields as typed, and the team numbers.
inline constexpr std::size_t NamenzusatzBreite = 10;
inline constexpr int KleinsteStaffelNummer = 1, GroessteStaffelNummer = 99;
// The earliest year of birth; the latest is the current year.
inline constexpr int ErsterJahrgang = 1900;

// The first four characters of the year of birth as typed are a number from 1900 to the
// current year.
bool JahrgangZulaessig(const std::string& jahrgang, int aktuellesJahr);

// What entry row k shows.
struct Zeilenstand {
  int Auswahl = 0;           // position in Angebot(); 0 is "   0", no event
  std::string Zeit;          // the slot's time, display form
  // The three description lines, "" without an event; where the meet sets a qualifying
  // time for the swimmer or team, the first one names it and says when it is missed.
  std::string Beschreibung;
  bool Verfehlt = false;  // the entry time misses the qualifying time: slower, or none
  std::string Bestzeit;  // where a proposed time comes from, or the best time that does not count; "" none
  friend bool operator==(const Zeilenstand&, const Zeilenstand&) = default;
};
// The row's description as the dialog shows it, with the best time's words in the column:
// on the first line, or where that one names the qualifying time, on the second in place
// of the years the event admits (it is offered to swimmers of those years only), so that
// each line keeps to the width of the row.
std::string Zeilenangaben(const Zeilenstand& zeile);

class Meldeerfassung {
 public:
  // Reads the meet's events and fees and the entry file of the kind from the meet folder.
  // Questions and messages go through hinweis in the language; the year check uses the
  // current year given. What the club's store remembers of the swimmers, where it is handed
  // in: the name list offers the others, saving remembers them, choosing an event proposes
  // the best time.
  static std::unique_ptr<Meldeerfassung> Oeffne(const meet::Meldeordner& ordner, Meldeart art, basis::Sprache sprache,
                                                int aktuellesJahr, basis::Hinweisfunktion hinweis,
                                                std::unique_ptr<Schwimmergedaechtnis> gedaechtnis = nullptr);
  virtual ~Meldeerfassung() = default;

  // ---- the kind
  static std::string Titel(Meldeart art, basis::Sprache sprache);  // the dialog's caption
  // The items of the sex list: male and female; mixed for teams, divers for swimmers where
  // the meet admits divers swimmers.
  std::vector<std::string> Geschlechter() const;
  // The age classes of the relay events, each once, in the order first found (teams).
  const std::vector<std::string>& Altersklassen() const { return altersklassen_; }
  virtual int Zeilengrenze() const = 0;  // the rows shown; 0 all 20
  virtual const char* Hilfethema() const = 0;
  // In which window and on which course a qualifying time counts, where the meet says so
  // ("Nachweis ab 01.01.2026, 50-m-Bahn"); "" otherwise.
  const std::string& Nachweistext() const { return liste_.Nachweis; }
  // The person data are complete, so that the entry rows are shown: a swimmer's surname,
  // first name and year of birth, trimmed, are not empty and hold no "?", and a sex is
  // chosen; a team has an age class and a sex.
  virtual bool Vollstaendig(const Personenangaben& angaben) const = 0;

  // ---- the name list
  const Namenliste& Namen() const { return *namen_; }

  // ---- the open entry
  bool Offen() const { return aktuell_ >= 0; }
  int Satznummer() const { return aktuell_; }  // of the open entry: 0 a new one
  // Leaving the open entry: a complete one is saved as the user answers. Ergebnis as
  // saving gives it (ErgebnisJa saved or unchanged, ErgebnisNein not saved, ErgebnisAbbruch
  // stay); ErgebnisNein with nothing open or an incomplete entry. Namen: how the name
  // list followed what was written. The entry stays open.
  struct Verlassen {
    int Ergebnis = basis::ErgebnisNein;
    Namenliste::Aenderung Namen;
  };
  Verlassen Verlasse(const Personenangaben& angaben);
  // Opens the record of the number (0: a new one from the template): its person data for
  // the fields, a sex always chosen. Its rows are built by the next Aktualisiere.
  Personenangaben Lade(int satzNr);
  // Opens a new entry with the person data of a remembered swimmer; nothing is written
  // until it is saved, when his item leaves the remembered ones.
  Personenangaben LadeGemerkten(std::int64_t nummer);
  // Hides the remembered swimmer of the item (no longer in the club): his item goes; how
  // the list followed, nothing for any other item.
  std::optional<Namenliste::Aenderung> VerbergeGemerkten(std::size_t position);
  // No entry open any more (after OK and deleting).
  void Schliesse() { aktuell_ = -1; }
  // Asks the delete question and on Yes deletes the open entry (then nothing is open);
  // how the name list followed, nothing when the user said No.
  std::optional<Namenliste::Aenderung> Loesche();
  // As the dialog closes: leaving the open entry as Verlasse does, and the sorted rewrite
  // of the entry file; an entry saved goes into the sorted file, one write for both.
  // Nothing saved and the file in sorted form already: nothing is written.
  // ErgebnisAbbruch: nothing written, the entry stays open. Otherwise the model is done:
  // its records are no longer in step with the file.
  int Beende(const Personenangaben& angaben);

  // ---- person data
  // Builds the offer and the rows: for an entry just opened (complete or not), then when
  // the person data are complete and those that decide the offer (sex, year of birth, age
  // class) are not the ones the rows were built for; true when it built them.
  bool Aktualisiere(const Personenangaben& angaben);
  // The year of birth checked on leaving its field; the message when it is refused.
  bool PruefeJahrgang(const std::string& jahrgang) const;
  // After leaving the first name: the first name cut where it does not fit beside the
  // addition into the 25 characters of the record, and said so.
  Personenangaben VornameVerlassen(Personenangaben angaben) const;
  // After leaving the name addition: trimmed, then as after leaving the first name.
  Personenangaben NamenzusatzVerlassen(Personenangaben angaben) const;

  // ---- the rows
  const std::vector<std::string>& Angebot() const { return angebot_; }
  const Zeilenstand& Zeile(int k) const { return zeilen_[static_cast<std::size_t>(k - 1)]; }
  // Two slots carry the same event (the red note).
  bool DoppelteMeldung() const;
  // An event chosen in row k (its position in Angebot()); 0 empties the slot. Where the store
  // knows a best time of the swimmer that counts for the meet, it becomes the entry time,
  // unless the row holds a time the user gave (typed, or saved before); one of another
  // course or outside the proof window is only named.
  void WaehleWettkampf(int k, int auswahl);
  // A valid time (display form) left in row k's time field; the row's mark of a missed
  // qualifying time follows it.
  void SetzeZeit(int k, const std::string& anzeige);

 protected:
  Meldeerfassung(const meet::Meldeordner& ordner, Meldeart art, basis::Sprache sprache, int aktuellesJahr,
                 basis::Hinweisfunktion hinweis);

  // What the kind's record adds.
  virtual const Meldungsliste& Meldungen() const = 0;
  virtual Meldungsliste& Meldungen() = 0;
  virtual Meldender Person(const Personenangaben& angaben) const = 0;
  virtual Personenangaben LadeSatz(int satzNr) = 0;  // the working record and aktuell_
  virtual Verlassen Speichere(const Personenangaben& angaben) = 0;
  virtual int SpeichereSortiert(const Personenangaben& angaben) = 0;
  virtual Namenliste::Aenderung LoescheSatz() = 0;
  virtual void SortiereDatei() = 0;
  // The swimmer as the record would hold him, for the store; none for relay teams.
  virtual std::optional<EinzelDatensatz> Schwimmer(const Personenangaben& angaben) const = 0;

  // The slots as the rows show them, ordered: an entry no longer offered is left out.
  Meldungsliste MeldungenAusZeilen() const;

  struct Meldetexte {
    std::string Jahrgang, Fehlerhaft, Gekuerzt, Loeschen, Geaendert, GleicherName, Voll;
  };
  static Meldetexte TexteIn(basis::Sprache sprache, int aktuellesJahr);

  const Meldeart art_;
  const basis::Sprache sprache_;
  const bool mitStunden_;  // the meet's time form
  const int aktuellesJahr_;
  const basis::Hinweisfunktion hinweis_;
  const Meldetexte texte_;
  const meet::Wettkampfliste wettkaempfe_;
  const meet::Meldegeldliste gebuehren_;
  const std::vector<std::string> altersklassen_;
  // What the folder's definition list says beyond the records, where it keeps one.
  struct Listenregeln {
    Geschlechterzulassung Zulassung;
    entries::Pflichtzeiten Pflichtzeiten;
    std::string Nachweis;
  };
  static Listenregeln AusDerListe(const meet::Wettkampfliste& wettkaempfe, const meet::Meldeordner& ordner,
                                  basis::Sprache sprache);
  const Listenregeln liste_;
  const std::string geschlechter_;  // the letters of the sex list's positions
  std::unique_ptr<Namenliste> namen_;
  int aktuell_ = -1;  // the open record's number; -1 none, 0 a new one
  std::unique_ptr<Schwimmergedaechtnis> gedaechtnis_;
  std::vector<GemerkterSchwimmer> gemerkte_;  // as the store gave them at the opening
  std::int64_t vorlage_ = 0;  // the remembered swimmer the new entry was opened with
  // A saved swimmer is remembered, and the item of the one the entry was opened with goes:
  // its position, -1 for none.
  int Gespeichert(const EinzelDatensatz& satz);

 private:
  void Melde(const std::string& text, basis::Hinweissymbol symbol) const;  // with OK
  void BaueZeilen(const Meldender& person);
  void MarkiereMeldeWK(int k);
  void SetzeMeldeangaben(int k);
  std::optional<long> PflichtzeitFuer(int wkNum) const;
  void SetzeRecord(int k);
  int WkNumAus(int auswahl) const;

  std::optional<Meldender> gebaut_;  // the person data the rows were built for
  std::vector<std::string> angebot_;
  std::vector<int> angebotNr_;  // the event record of each item of angebot_
  std::array<Zeilenstand, AnzahlMeldungen> zeilen_{};
  std::set<std::pair<int, int>> gemeldeteFehler_;  // (row, WkNum) already reported as dropped
  void SchlageBestzeitVor(int k);
  Personenangaben angaben_;  // the person data the rows last saw
  std::array<bool, AnzahlMeldungen> vorgeschlagen_{};  // a row's time came from the store
};

}  // namespace entries
