/*
 * Runs one entry of a swimmer or relay team from loading to saving. Erfassung holds the records of
 * one kind and takes what differs between the kinds from Regeln; the base class does the rest
 * through virtual calls. Loading fills the working record, Aktualisiere turns its slots into rows
 * against the events offered to the person, and row edits go straight back into the slots. Saving
 * reads the rows, not the slots, so Aktualisiere has to run between Lade and Verlasse or Beende;
 * otherwise the rows are still those of the entry before.
 */
#include "entries/Meldeerfassung.h"

#include <algorithm>
#include <cstdio>
#include <type_traits>

#include "basis/Datensatzdatei.h"
#include "basis/Texte.h"
#include "basis/Win1252.h"
#include "basis/Zeiten.h"
#include "dsv7/Definitionsdatei.h"
#include "entries/Meldeangaben.h"
#include "entries/Slotordnung.h"
#include "entries/Sortierung.h"
#include "entries/Speichern.h"
#include "regeln/Pflichtzeit.h"

using namespace basis;

namespace entries {

namespace {

const struct {
  // The 1900 is part of the text in all three languages, while the check compares with
  // ErsterJahrgang; a change to one needs the other.
  Dreisprachig JahrgangVorn{"Der Jahrgang muss zwischen 1900 und ", "The year must be between 1900 and ",
                            "La génération annuelle doit être entre 1900 et "};
  Dreisprachig JahrgangHinten{" liegen.", ".", "."};
  Dreisprachig EinzelTitel{"Eingabe von Einzel-Meldungen", "Entering for individual events", "Annonces particulières"};
  Dreisprachig StaffelTitel{"Eingabe von Staffel-Meldungen", "Entering for relay-events", "Annonces des relais"};
  Dreisprachig Fehlerhaft{"Eine fehlerhafte Meldung wird gelöscht.", "A wrong entry will be deleted.",
                          "Une inscription fausse sera annuete."};
  Dreisprachig Geaendert{"Datensatz wurde geändert.\n\nDatensatz speichern ?", "Data has been chanched.\n\nSave data ?",
                         "Les dates ont été changées.\n\nEntreposer les dates ?"};
  Dreisprachig GleicherName{
      "Es existiert ein gleicher Name;\ndas kann zu Verwechslungen führen.\n\nDatensatz speichern ?",
      "There is an equal name;\nthat can force difficulties.\n\nSave data ?",
      "Il existe un même nom;\nça peut donner des confusions.\n\nEntreposer les dates ?"};
  Dreisprachig Voll{
      "Speichern nicht möglich !\n\n( Die Meldedatei hat schon 32767 Einträge, so viele, wie sie zählen kann. )",
      "Saving not possible !\n\n( The entry file already holds 32767 records, as many as it can count. )",
      "Pas possible de valider !\n\n( Le fichier des inscriptions contient déjà 32767 enregistrements, autant "
      "qu'il peut en compter. )"};
  Dreisprachig Gekuerzt{
      "Namenzusatz und Vorname sind zusammen zu lang.\nGespeichert wird als Vorname:\n\n",
      "Name prefix and first name are too long together.\nThe first name is stored as:\n\n",
      "Le supplément au nom et le prénom sont trop longs ensemble.\nLe prénom est entreposé comme:\n\n"};
  Dreisprachig Loeschen{"Soll dieser Name mit allen Meldungen gelöscht werden ?",
                        "Do you want to delete this name with all applications ?",
                        "Le nom doit être annulé aves toutes les annonces ?"};
  Dreisprachig Maennlich{" männlich", " male", " masculin"};
  Dreisprachig Weiblich{" weiblich", " female", " féminin"};
  Dreisprachig Divers{" divers", " diverse", " divers"};
  // where an entry time comes from: "Bestzeit 12.03.2026, Leipzig"
  Dreisprachig Bestzeit{"Bestzeit ", "best time ", "meilleur temps "};
  Dreisprachig ZaehltNicht{" zählt nicht", " does not count", " ne compte pas"};
} Texte;

// A text of the table as the records and messages hold it (Windows-1252).
std::string W(Sprache sprache, const Dreisprachig& text) { return Win1252(text.In(sprache)); }

// Blanks alone do not count, and a single "?" anywhere marks the whole field as still open: "19?8"
// is refused just like "".
bool Ausgefuellt(const std::string& text) {
  const std::string t = Trimme(text);
  return !t.empty() && t.find('?') == std::string::npos;
}

// The sex letter of a list position, for the letters a kind knows ("MW", "MWX").
int GeschlechtsPosition(char geschlecht, std::string_view buchstaben) {
  // In "MW" the letter W gives 1 and D gives -1, the same "none chosen" that Personenangaben uses.
  const auto position = buchstaben.find(geschlecht);
  return position == std::string_view::npos ? -1 : static_cast<int>(position);
}

// The stored form of a row's time text; a text that is no valid time keeps the slot's.
std::string Feldzeit(const std::string& anzeige, const std::string& bisher, bool mitStunden) {
  // The separators go first and ZeitFormatieren judges the bare digits; what gets packed is its
  // normalised text, not the text as typed.
  const FormatierteZeit zeit = ZeitFormatieren(ZeitOhneTrenner(anzeige, mitStunden), mitStunden);
  return zeit.gueltig ? Gekuerzt(ZeitPacken(zeit.text, mitStunden), MeldezeitBreite) : bisher;
}

// The items of the remembered swimmers: " Surname, first name (year)".
std::vector<Nameneintrag> Gemerkte(const std::vector<GemerkterSchwimmer>& schwimmer) {
  std::vector<Nameneintrag> eintraege;
  eintraege.reserve(schwimmer.size());
  for (const GemerkterSchwimmer& s : schwimmer)
    eintraege.push_back({" " + s.Familienname + ", " + VornameMitZusatz(s.Namenzusatz, s.Vorname) + " (" + s.Jahrgang + ")",
                         -1, s.Nummer});
  return eintraege;
}

// The display form of a swum time in the meet's time form; none where it does not fit
// (an hour or more in a meet whose times carry none).
std::optional<std::string> Anzeige(long hundertstel, bool mitStunden) {
  // An hour has 360000 hundredths and a minute 6000. 83456 gives 0 hours, 13 minutes and 5456 for
  // 54.56 seconds, so the digits are "135456", or "00135456" with hours.
  const long stunden = hundertstel / 360000, minuten = hundertstel / 6000 % 60;
  // Without this test an hour would drop out of the digits unnoticed: 360000 would come out as
  // zero minutes and seconds.
  if (!mitStunden && stunden > 0) return std::nullopt;
  char ziffern[16];
  if (mitStunden) std::snprintf(ziffern, sizeof ziffern, "%02ld%02ld%04ld", stunden % 100, minuten, hundertstel % 6000);
  else std::snprintf(ziffern, sizeof ziffern, "%02ld%04ld", minuten, hundertstel % 6000);
  const FormatierteZeit zeit = ZeitFormatieren(ziffern, mitStunden);
  return zeit.gueltig ? std::optional(zeit.text) : std::nullopt;
}

// ---- what differs between swimmers and relay teams: one set of rules per record

template <class Satz>
struct Regeln;

// A swimmer's stored first name also carries the name addition. Angaben splits the two for the
// fields and Uebernimm joins them again, so a change to one direction needs the other. The age
// classes are passed only to keep the signatures alike for the template.
template <>
struct Regeln<EinzelDatensatz> {
  static constexpr Meldeart Art = Meldeart::Einzel;
  static constexpr std::string_view Datei = meet::Dateiname::Einzelmeldungen;

  static Personenangaben Angaben(const EinzelDatensatz& s, const std::vector<std::string>&, std::string_view geschlechter) {
    Personenangaben a;
    a.Familienname = s.Familienname;
    a.Vorname = VornameAus(s.Vorname);
    a.Namenzusatz = NamenzusatzAus(s.Vorname);
    a.Jahrgang = s.Jahrgang;
    a.WkPass = s.WkPass;
    a.Geschlecht = GeschlechtsPosition(s.Geschlecht, geschlechter);
    return a;
  }
  static void Uebernimm(EinzelDatensatz& s, const Personenangaben& a, const std::vector<std::string>&,
                        std::string_view geschlechter) {
    s.Vorname = VornameMitZusatz(Trimme(a.Namenzusatz), a.Vorname);
    s.Familienname = Gekuerzt(a.Familienname, NamenBreite);
    s.Jahrgang = Gekuerzt(a.Jahrgang, JahrgangBreite);
    // A position outside the letters, -1 included, is stored as M, so the record gets a letter
    // even when no sex is chosen. With "MW", position 1 gives W.
    s.Geschlecht = a.Geschlecht >= 0 && static_cast<std::size_t>(a.Geschlecht) < geschlechter.size()
                       ? geschlechter[static_cast<std::size_t>(a.Geschlecht)]
                       : 'M';
    s.WkPass = Gekuerzt(a.WkPass, NamenBreite);
  }
  static bool Vollstaendig(const Personenangaben& a) {
    return a.Geschlecht >= 0 && Ausgefuellt(a.Familienname) && Ausgefuellt(a.Vorname) && Ausgefuellt(a.Jahrgang);
  }
  // Holds just what decides the offer. Aktualisiere compares these values, so a corrected name or
  // pass number does not rebuild the rows, while another sex or year does.
  static Meldender Person(const Personenangaben& a, const std::vector<std::string>&) {
    return {false, a.Geschlecht, a.Jahrgang, KeineAltersklasse};
  }
  static std::string Titel(Sprache s) { return W(s, Texte.EinzelTitel); }
  static int Zeilengrenze(const meet::Meldeordner& ordner) { return ordner.Veranstaltung().Meldezahl; }
  static const char* Hilfethema() { return "Einzelmeldungen"; }
  static int Speichere(const std::filesystem::path& p, EinzelDatensatz& s, std::vector<EinzelDatensatz>& b,
                       const Speicherfragen& f, const Hinweisfunktion& h, Ablage ablage) {
    return DatensatzSpeichernEinzel(p, s, b, f, h, ablage);
  }
  static EinzelDatensatz Loesche(const std::filesystem::path& p, int position, std::vector<EinzelDatensatz>& b) {
    return LoescheEinzelmeldung(p, position, b);
  }
};

// Teams store their age class as text while the dialog works with a position in the class list, so
// both directions need the same list that was built when the model opened.
template <>
struct Regeln<StaffelDatensatz> {
  static constexpr Meldeart Art = Meldeart::Staffel;
  static constexpr std::string_view Datei = meet::Dateiname::Staffelmeldungen;

  static Personenangaben Angaben(const StaffelDatensatz& s, const std::vector<std::string>& klassen,
                                 std::string_view geschlechter) {
    Personenangaben a;
    a.StaffelNummer = s.StaffelNummer;
    a.Altersklasse = Eintragsposition(klassen, s.Altersklasse);
    a.Geschlecht = GeschlechtsPosition(s.Geschlecht, geschlechter);
    return a;
  }
  static void Uebernimm(StaffelDatensatz& s, const Personenangaben& a, const std::vector<std::string>& klassen,
                        std::string_view geschlechter) {
    s.StaffelNummer = static_cast<std::uint8_t>(a.StaffelNummer);
    // Position -1 has no text to look up, so the record gets KeineAltersklasse instead.
    s.Altersklasse = a.Altersklasse < 0 ? KeineAltersklasse : Gekuerzt(Klasse(a, klassen), AltersklasseBreite);
    // With no sex chosen the record keeps the letter it had. A position from 0 up is used as an
    // index directly and must lie within the letters.
    if (a.Geschlecht >= 0) s.Geschlecht = geschlechter[static_cast<std::size_t>(a.Geschlecht)];
  }
  static bool Vollstaendig(const Personenangaben& a) { return a.Geschlecht >= 0 && a.Altersklasse >= 0; }
  static Meldender Person(const Personenangaben& a, const std::vector<std::string>& klassen) {
    return {true, a.Geschlecht, "", a.Altersklasse < 0 ? KeineAltersklasse : Klasse(a, klassen)};
  }
  static std::string Titel(Sprache s) { return W(s, Texte.StaffelTitel); }
  static int Zeilengrenze(const meet::Meldeordner&) { return 0; }
  static const char* Hilfethema() { return "Staffelmeldungen"; }
  static int Speichere(const std::filesystem::path& p, StaffelDatensatz& s, std::vector<StaffelDatensatz>& b,
                       const Speicherfragen& f, const Hinweisfunktion& h, Ablage ablage) {
    return DatensatzSpeichernStaffel(p, s, b, f, h, ablage);
  }
  static StaffelDatensatz Loesche(const std::filesystem::path& p, int position, std::vector<StaffelDatensatz>& b) {
    return LoescheStaffelmeldung(p, position, b);
  }

 private:
  // Needs a position of 0 or more; both callers test for -1 before they come here.
  static const std::string& Klasse(const Personenangaben& a, const std::vector<std::string>& klassen) {
    return klassen[static_cast<std::size_t>(a.Altersklasse)];
  }
};

// ---- the model of one kind

template <class Satz>
class Erfassung final : public Meldeerfassung {
  using R = Regeln<Satz>;

 public:
  Erfassung(const meet::Meldeordner& ordner, Sprache sprache, int aktuellesJahr, Hinweisfunktion hinweis,
            std::unique_ptr<Schwimmergedaechtnis> gedaechtnis)
      : Meldeerfassung(ordner, R::Art, sprache, aktuellesJahr, std::move(hinweis)),
        pfad_(ordner.Datei(R::Datei)),
        zeilengrenze_(R::Zeilengrenze(ordner)),
        bestand_(LiesAlleSaetze<Satz>(pfad_)) {
    // The name list is built from the records, so it comes after bestand_ has been read in the
    // initialiser list.
    namen_ = std::make_unique<Namenliste>(bestand_, sprache);
    gedaechtnis_ = std::move(gedaechtnis);
    if constexpr (std::is_same_v<Satz, EinzelDatensatz>) {
      // The store gets the records of the entry file to work out which swimmers to offer besides
      // them. The result is kept because LadeGemerkten later looks the swimmer up here by number.
      if (gedaechtnis_) gemerkte_ = gedaechtnis_->Weitere(bestand_);
      namen_->SetzeGemerkte(Gemerkte(gemerkte_), sprache);
    }
  }

  int Zeilengrenze() const override { return zeilengrenze_; }
  const char* Hilfethema() const override { return R::Hilfethema(); }
  bool Vollstaendig(const Personenangaben& angaben) const override { return R::Vollstaendig(angaben); }

 private:
  const Meldungsliste& Meldungen() const override { return arbeit_.Meldungen; }
  Meldungsliste& Meldungen() override { return arbeit_.Meldungen; }
  Meldender Person(const Personenangaben& angaben) const override { return R::Person(angaben, altersklassen_); }

  Personenangaben LadeSatz(int satzNr) override {
    arbeit_ = GespeicherterSatz(bestand_, satzNr, pfad_);
    // A negative number from the lookup becomes 0, a new entry. aktuell_ takes this value, and -1
    // there would mean that nothing is open.
    if (arbeit_.SatzNr < 0) arbeit_.SatzNr = 0;
    aktuell_ = arbeit_.SatzNr;
    return R::Angaben(arbeit_, altersklassen_, geschlechter_);
  }

  // Saves a copy and adopts it as the working record only after a Yes, so after No or Cancel the
  // record, its number and the name list are as before.
  Verlassen Speichere(const Personenangaben& angaben) override {
    Satz satz = Zuspeichern(angaben);
    Verlassen v;
    v.Ergebnis = R::Speichere(pfad_, satz, bestand_, Fragen(), hinweis_, Ablage::AmPlatz);
    // Yes also comes back for an unchanged entry. A record that still has no number of 1 or more
    // has no place in bestand_ to index below.
    if (v.Ergebnis != ErgebnisJa || satz.SatzNr < 1) return v;
    arbeit_ = satz;
    aktuell_ = satz.SatzNr;
    // The remembered item leaves the list before Aktualisiere brings the record's own item up to
    // date, so its position refers to the list as the dialog still shows it. The other way round,
    // a new item sorted in above it could shift that position.
    const int gemerkt = Merke(satz);
    const auto lage = static_cast<std::size_t>(satz.SatzNr);
    v.Namen = namen_->Aktualisiere(bestand_[lage], lage);
    if (gemerkt >= 0) v.Namen.entfernt = gemerkt;  // a new record, which had no item of its own
    return v;
  }

  int SpeichereSortiert(const Personenangaben& angaben) override {
    Satz satz = Zuspeichern(angaben);
    const int ergebnis = R::Speichere(pfad_, satz, bestand_, Fragen(), hinweis_, Ablage::Sortiert);
    // The store still learns of the swimmer, but the working record and the name list are not
    // carried along, because the model is finished after this save.
    if (ergebnis == ErgebnisJa) Merke(satz);
    return ergebnis;
  }

  int Merke(const Satz& satz) {
    // Gespeichert takes a swimmer's record, so the call may not even be compiled for teams; they
    // fall through to -1, no item removed.
    if constexpr (std::is_same_v<Satz, EinzelDatensatz>) return Gespeichert(satz);
    return -1;
  }

  std::optional<EinzelDatensatz> Schwimmer(const Personenangaben& angaben) const override {
    // The store sees the swimmer exactly as saving would write him, joined first name and cut
    // fields included, so a lookup and a later save work with the same data.
    if constexpr (std::is_same_v<Satz, EinzelDatensatz>) return Zuspeichern(angaben);
    return std::nullopt;
  }

  // The record to save is built aside: a Cancel leaves the working record as the rows show it.
  Satz Zuspeichern(const Personenangaben& angaben) const {
    // Starting from the working record keeps its number and whatever Uebernimm does not set. The
    // slots are then replaced as a whole by those of the rows.
    Satz satz = arbeit_;
    R::Uebernimm(satz, angaben, altersklassen_, geschlechter_);
    satz.Meldungen = MeldungenAusZeilen();
    return satz;
  }
  Speicherfragen Fragen() const { return {texte_.Geaendert, texte_.GleicherName, texte_.Voll, sprache_}; }

  Namenliste::Aenderung LoescheSatz() override {
    // The number is taken first because the next line overwrites arbeit_ with what the deletion
    // returns, while the name list has to be told the old place.
    const int position = arbeit_.SatzNr;
    arbeit_ = R::Loesche(pfad_, position, bestand_);
    return namen_->Aktualisiere(arbeit_, static_cast<std::size_t>(std::max(position, 0)));
  }

  void SortiereDatei() override { SortiereWennNoetig(pfad_, bestand_); }

  // Declared before bestand_ because members are initialised in this order and the records are
  // read from this path.
  const std::filesystem::path pfad_;  // the entry file of the kind
  const int zeilengrenze_;
  // The record number is the index, with no shift: Speichere takes bestand_[SatzNr] right after a
  // save. Saving and deleting get the vector by reference.
  std::vector<Satz> bestand_;
  // The open entry. Row edits change its slots at once through Meldungen(), while the person data
  // reach it only when a save succeeds.
  Satz arbeit_;
};

}  // namespace

bool JahrgangZulaessig(const std::string& jahrgang, int aktuellesJahr) {
  long jahr = 0;
  // Only the leading characters count: "2010x" is read as 2010 and passes, "99" is a number but
  // below 1900. Text that is no number fails before the range is looked at.
  return AlsGanzzahl(Kopie(jahrgang, 1, JahrgangBreite), jahr) && jahr >= ErsterJahrgang && jahr <= aktuellesJahr;
}

std::unique_ptr<Meldeerfassung> Meldeerfassung::Oeffne(const meet::Meldeordner& ordner, Meldeart art, Sprache sprache,
                                                      int aktuellesJahr, Hinweisfunktion hinweis,
                                                      std::unique_ptr<Schwimmergedaechtnis> gedaechtnis) {
  // A store handed in for teams is not passed on. gedaechtnis_ then stays null, which is what
  // turns off remembering and best times in the shared code.
  if (art == Meldeart::Staffel)
    return std::make_unique<Erfassung<StaffelDatensatz>>(ordner, sprache, aktuellesJahr, hinweis, nullptr);
  return std::make_unique<Erfassung<EinzelDatensatz>>(ordner, sprache, aktuellesJahr, hinweis, std::move(gedaechtnis));
}

// The initialisers build on each other: the age classes and the list rules need the events, and
// the sex letters need the admission in liste_. The order of the members in the class decides
// this, so moving one there can read another before it is set.
Meldeerfassung::Meldeerfassung(const meet::Meldeordner& ordner, Meldeart art, Sprache sprache, int aktuellesJahr,
                               Hinweisfunktion hinweis)
    : art_(art),
      sprache_(sprache),
      mitStunden_(ordner.ZeitMitStunden()),
      aktuellesJahr_(aktuellesJahr),
      hinweis_(std::move(hinweis)),
      texte_(TexteIn(sprache, aktuellesJahr)),
      wettkaempfe_(meet::Wettkampfliste::Lies(ordner.Datei(meet::Dateiname::Wettkaempfe))),
      gebuehren_(meet::Meldegeldliste::Lies(ordner.Datei(meet::Dateiname::Meldegeld))),
      altersklassen_(art == Meldeart::Staffel ? Altersklassenliste(wettkaempfe_) : std::vector<std::string>{}),
      liste_(AusDerListe(wettkaempfe_, ordner, sprache)),
      geschlechter_(art == Meldeart::Staffel  ? "MWX"
                    : liste_.Zulassung.Divers() ? "MWD"
                                                : "MW") {}

// Read once as the entries open: whom the events admit, the qualifying times and the proof
// window.
Meldeerfassung::Listenregeln Meldeerfassung::AusDerListe(const meet::Wettkampfliste& wettkaempfe,
                                                        const meet::Meldeordner& ordner, Sprache sprache) {
  const auto definition = dsv7::BewahrteDefinition(ordner.Ordner(), sprache);
  // A folder without a definition list yields default rules, with an empty proof text.
  if (!definition) return {};
  const regeln::Regeln regeln = regeln::RegelnAus(*definition);
  return {Geschlechterzulassung(wettkaempfe, *definition), Pflichtzeiten(*definition, regeln),
          regeln.Nachweis ? Win1252(regeln::Nachweistext(*regeln.Nachweis, sprache)) : ""};
}

std::string Meldeerfassung::Titel(Meldeart art, Sprache sprache) {
  return art == Meldeart::Staffel ? Regeln<StaffelDatensatz>::Titel(sprache) : Regeln<EinzelDatensatz>::Titel(sprache);
}

Meldeerfassung::Meldetexte Meldeerfassung::TexteIn(Sprache s, int jahr) {
  const std::string bis = std::to_string(jahr);
  Meldetexte t;
  t.Jahrgang = W(s, Texte.JahrgangVorn) + bis + W(s, Texte.JahrgangHinten);
  t.Fehlerhaft = W(s, Texte.Fehlerhaft);
  t.Geaendert = W(s, Texte.Geaendert);
  t.GleicherName = W(s, Texte.GleicherName);
  t.Voll = W(s, Texte.Voll);
  t.Gekuerzt = W(s, Texte.Gekuerzt);
  t.Loeschen = W(s, Texte.Loeschen);
  return t;
}

std::vector<std::string> Meldeerfassung::Geschlechter() const {
  std::vector<std::string> liste{W(sprache_, Texte.Maennlich), W(sprache_, Texte.Weiblich)};
  // The items must stand in the order of the letters in geschlechter_, since the chosen position
  // is used as an index there: 0 is M, 1 is W, 2 is X for teams or D for swimmers.
  if (geschlechter_.size() > 2) liste.push_back(art_ == Meldeart::Staffel ? " mixed" : W(sprache_, Texte.Divers));
  return liste;
}

// ---- the open entry

Meldeerfassung::Verlassen Meldeerfassung::Verlasse(const Personenangaben& angaben) {
  if (!Offen() || !Vollstaendig(angaben)) return {};
  return Speichere(angaben);
}

int Meldeerfassung::Beende(const Personenangaben& angaben) {
  // Saving here includes the sorting, so the separate sort below is only for the case that there
  // is nothing to save.
  if (Offen() && Vollstaendig(angaben)) return SpeichereSortiert(angaben);
  SortiereDatei();
  return ErgebnisNein;
}

Personenangaben Meldeerfassung::Lade(int satzNr) {
  // Reports are kept per open entry; without this, an event dropped in the same row of the next
  // entry would go unmentioned.
  gemeldeteFehler_.clear();
  // Forces the next Aktualisiere to build the rows even if the new person has the same sex, year
  // and class as the one before, because the slots are different ones.
  gebaut_.reset();
  vorlage_ = 0;
  vorgeschlagen_.fill(false);
  // Rebuilding clears this text only in rows without an event; in the others the source of the
  // previous swimmer's time would stay.
  for (Zeilenstand& zeile : zeilen_) zeile.Bestzeit.clear();
  Personenangaben angaben = LadeSatz(satzNr);
  // A letter the meet does not offer comes back as -1 and is shown as the first item.
  if (angaben.Geschlecht < 0) angaben.Geschlecht = 0;
  angaben_ = angaben;
  return angaben;
}

Personenangaben Meldeerfassung::LadeGemerkten(std::int64_t nummer) {
  // Has to come first, since Lade sets vorlage_ back to 0. If the number matches nobody, the
  // result is an ordinary new entry.
  Personenangaben angaben = Lade(0);
  for (const GemerkterSchwimmer& s : gemerkte_)
    if (s.Nummer == nummer) {
      angaben.Familienname = s.Familienname;
      angaben.Vorname = s.Vorname;
      angaben.Namenzusatz = s.Namenzusatz;
      angaben.Jahrgang = s.Jahrgang;
      angaben.WkPass = s.WkPass;
      // a sex the meet does not offer is left for the user to choose
      angaben.Geschlecht = GeschlechtsPosition(s.Geschlecht, geschlechter_);
      vorlage_ = nummer;
    }
  angaben_ = angaben;
  return angaben;
}

std::optional<Namenliste::Aenderung> Meldeerfassung::VerbergeGemerkten(std::size_t position) {
  // Items of saved records have 0 in Gemerkt, so only remembered swimmers get past this point.
  if (!gedaechtnis_ || position >= namen_->Anzahl() || (*namen_)[position].Gemerkt == 0) return std::nullopt;
  const std::int64_t nummer = (*namen_)[position].Gemerkt;
  gedaechtnis_->Verberge(nummer);
  // If the open entry was started from this swimmer, it goes on as an ordinary new one, and saving
  // it no longer looks for an item that is gone.
  if (vorlage_ == nummer) vorlage_ = 0;
  return Namenliste::Aenderung{namen_->EntferneGemerkten(nummer), -1};
}

int Meldeerfassung::Gespeichert(const EinzelDatensatz& satz) {
  if (!gedaechtnis_) return -1;
  gedaechtnis_->Merke(satz);
  // Removes the item the entry was opened with, found by its number and not by name, so it goes
  // even if the user has changed the name since. The reset below keeps a second save from asking
  // for it again.
  const int position = namen_->EntferneGemerkten(vorlage_);
  vorlage_ = 0;
  return position;
}

std::optional<Namenliste::Aenderung> Meldeerfassung::Loesche() {
  const Hinweis frage{.Text = texte_.Loeschen,
                            .Schalter = {SchalterartJa, SchalterartNein},
                            .Symbol = Hinweissymbol::Frage,
                            .Sprache = sprache_};
  if (hinweis_(frage) != ErgebnisJa) return std::nullopt;
  const Namenliste::Aenderung aenderung = LoescheSatz();
  // Closing keeps a following Verlasse or Beende from saving the entry just deleted.
  Schliesse();
  return aenderung;
}

// ---- person data

bool Meldeerfassung::Aktualisiere(const Personenangaben& angaben) {
  // Stored even when the rows stay as they are: the best time lookup reads these data, and a
  // corrected name matters there although it does not change the offer.
  angaben_ = angaben;
  const Meldender person = Person(angaben);
  // After Lade gebaut_ is empty, so the rows are built even for an incomplete person. Later,
  // clearing the year leaves the old rows standing, and typing the same year again changes
  // nothing. A rebuild keeps what was chosen, since the rows are filled from the slots.
  if (gebaut_ && (!Vollstaendig(angaben) || *gebaut_ == person)) return false;
  BaueZeilen(person);
  return true;
}

bool Meldeerfassung::PruefeJahrgang(const std::string& jahrgang) const {
  if (JahrgangZulaessig(jahrgang, aktuellesJahr_)) return true;
  Melde(texte_.Jahrgang, Hinweissymbol::Fehler);
  return false;
}

void Meldeerfassung::Melde(const std::string& text, Hinweissymbol symbol) const {
  hinweis_({.Text = text, .Symbol = symbol, .Sprache = sprache_});
}

// Works on a copy and hands it back; angaben_ is not touched, so the result reaches the model only
// with the dialog's next call.
Personenangaben Meldeerfassung::VornameVerlassen(Personenangaben angaben) const {
  const std::string gespeichert = GespeicherterVorname(Trimme(angaben.Namenzusatz), angaben.Vorname);
  if (gespeichert == angaben.Vorname) return angaben;
  angaben.Vorname = gespeichert;
  Melde(texte_.Gekuerzt + gespeichert, Hinweissymbol::Warnung);
  return angaben;
}

// A longer addition leaves less room for the first name, so that one is checked again here.
Personenangaben Meldeerfassung::NamenzusatzVerlassen(Personenangaben angaben) const {
  angaben.Namenzusatz = Trimme(angaben.Namenzusatz);
  return VornameVerlassen(std::move(angaben));
}

// ---- the rows

void Meldeerfassung::BaueZeilen(const Meldender& person) {
  // Set before the rows are filled, because PflichtzeitFuer takes sex, year and class from it.
  gebaut_ = person;
  angebot_ = AngeboteneWettkaempfe(wettkaempfe_, person, liste_.Zulassung);
  angebotNr_.assign(angebot_.size(), 0);
  // Position 0 is the "no event" item and keeps number 0. The two vectors must stay equally long,
  // as a row's choice indexes both.
  for (std::size_t i = 1; i < angebot_.size(); ++i) angebotNr_[i] = wettkaempfe_.SucheWkNrNum(angebot_[i]);
  for (int k = 1; k <= AnzahlMeldungen; ++k) MarkiereMeldeWK(k);
}

// Shows the slot's event in row k; one no longer offered is shown as "   0" and reported
// once while the entry is open. The slot keeps it until the record is built from the rows.
void Meldeerfassung::MarkiereMeldeWK(int k) {
  const int wkNum = Meldungen()[static_cast<std::size_t>(k - 1)].WkNum;
  int position = 0;
  if (wkNum != 0) {
    const meet::WettkampfDatensatz* wk = wettkaempfe_.Wettkampf(wkNum);
    // Gives -1 both when the event record no longer exists and when the event is not offered to
    // this person.
    position = wk ? Eintragsposition(angebot_, Listeneintrag(wk->WkNr)) : -1;
  }
  if (position < 0) {
    position = 0;
    // The event number is part of the key, so rebuilding does not repeat a message, but another
    // event dropped in the same row is still reported. If a change of sex drops event 7, the slot
    // keeps the 7, and changing back shows it again.
    if (gemeldeteFehler_.insert({k, wkNum}).second)
      Melde(texte_.Fehlerhaft, Hinweissymbol::Fehler);
  }
  zeilen_[static_cast<std::size_t>(k - 1)].Auswahl = position;
  SetzeMeldeangaben(k);
}

void Meldeerfassung::SetzeMeldeangaben(int k) {
  Zeilenstand& zeile = zeilen_[static_cast<std::size_t>(k - 1)];
  if (zeile.Auswahl <= 0) {
    zeile.Zeit = NullzeitAnzeige(mitStunden_);
    zeile.Beschreibung.clear();
    zeile.Bestzeit.clear();
    vorgeschlagen_[static_cast<std::size_t>(k - 1)] = false;
    return;
  }
  // The time comes from the slot, not from the row, so a time that has not been written by
  // SetzeRecord is lost here.
  zeile.Zeit = ZeitEntpacken(Meldungen()[static_cast<std::size_t>(k - 1)].Meldezeit, mitStunden_);
  const int n = WkNumAus(zeile.Auswahl);
  const Beschreibung b = Meldeangaben(*wettkaempfe_.Wettkampf(n), gebuehren_.Gebuehr(n), sprache_,
                                      art_ == Meldeart::Staffel, liste_.Zulassung.Zugelassen(n) == "D" ? 'D' : 0);
  const std::optional<long> pflicht = PflichtzeitFuer(n);
  const long zeit = Hundertstel(Meldungen()[static_cast<std::size_t>(k - 1)].Meldezeit, mitStunden_);
  zeile.Verfehlt = pflicht && regeln::Verfehlt(zeit, *pflicht);
  const std::string pflichtzeit =
      pflicht ? "\t\t" + Win1252(regeln::Pflichtzeittext(*pflicht, zeile.Verfehlt, sprache_)) : "";
  // The qualifying time is set off by tabs on the first line, and Zeilenangaben recognises it by
  // them; the two have to change together.
  zeile.Beschreibung = b[0] + pflichtzeit + "\n" + b[1] + "\n" + b[2];
}

std::string Zeilenangaben(const Zeilenstand& zeile) {
  const std::string& b = zeile.Beschreibung;
  const std::size_t erste = b.find('\n'), zweite = b.find('\n', erste + 1);
  if (zeile.Bestzeit.empty() || zweite == std::string::npos) return b;
  // "A\nB\tJ\nC" has no tab before the first line break, so the best time Z goes there:
  // "A\t\tZ\nB\tJ\nC". A text without tabs takes this way too, as npos is greater than any
  // position.
  if (b.find('\t') > erste) return b.substr(0, erste) + "\t\t" + zeile.Bestzeit + b.substr(erste);
  // "A\t\tP\nB\tJ\nC" has its first line taken, so J gives way: "A\t\tP\nB\t\tZ\nC". The minimum
  // keeps a tab of the third line from counting; without one in the second, nothing is cut.
  const std::size_t spalte = std::min(b.find('\t', erste), zweite);
  return b.substr(0, spalte) + "\t\t" + zeile.Bestzeit + b.substr(zweite);
}

// For the person the rows were built for.
std::optional<long> Meldeerfassung::PflichtzeitFuer(int wkNum) const {
  const int position = gebaut_ ? gebaut_->Geschlecht : -1;
  // An incomplete person can have rows but no sex; then there is no qualifying time to compare
  // with.
  if (position < 0 || static_cast<std::size_t>(position) >= geschlechter_.size()) return std::nullopt;
  const char geschlecht = geschlechter_[static_cast<std::size_t>(position)];
  return art_ == Meldeart::Staffel ? liste_.Pflichtzeiten.Staffel(wkNum, gebaut_->Altersklasse, geschlecht)
                                   : liste_.Pflichtzeiten.Einzel(wkNum, gebaut_->Jahrgang, geschlecht);
}

int Meldeerfassung::WkNumAus(int auswahl) const {
  // Position 0, a negative one and one past the offer all give 0, the number of an empty slot.
  return auswahl > 0 && static_cast<std::size_t>(auswahl) < angebotNr_.size() ? angebotNr_[static_cast<std::size_t>(auswahl)] : 0;
}

// The row into its slot: the event chosen and the time shown.
void Meldeerfassung::SetzeRecord(int k) {
  Zeilenstand& zeile = zeilen_[static_cast<std::size_t>(k - 1)];
  Meldung& slot = Meldungen()[static_cast<std::size_t>(k - 1)];
  const int wk = WkNumAus(zeile.Auswahl);
  // Comes before the time is packed, so an emptied row also clears the time in its slot.
  if (wk == 0) zeile.Zeit = NullzeitAnzeige(mitStunden_);
  slot.Meldezeit = Feldzeit(zeile.Zeit, slot.Meldezeit, mitStunden_);
  slot.WkNum = static_cast<std::int16_t>(wk);
}

void Meldeerfassung::WaehleWettkampf(int k, int auswahl) {
  zeilen_[static_cast<std::size_t>(k - 1)].Auswahl = auswahl;
  // Reloads the row from the slot and would wipe a proposed time, so it runs before the proposal;
  // SetzeRecord comes last and stores event and time together.
  SetzeMeldeangaben(k);
  SchlageBestzeitVor(k);
  SetzeRecord(k);
}

// A time proposed for the row's event before goes with it; the user's own stays.
void Meldeerfassung::SchlageBestzeitVor(int k) {
  Zeilenstand& zeile = zeilen_[static_cast<std::size_t>(k - 1)];
  bool& vorgeschlagen = vorgeschlagen_[static_cast<std::size_t>(k - 1)];
  // A time proposed for the first event is already in the slot and has just been reloaded. Cleared
  // here, it makes room for the new event's best time; a typed time has the flag off and stays.
  if (vorgeschlagen) zeile.Zeit = NullzeitAnzeige(mitStunden_);
  vorgeschlagen = false;
  zeile.Bestzeit.clear();
  const std::optional<EinzelDatensatz> person = Schwimmer(angaben_);
  if (!gedaechtnis_ || !person || zeile.Auswahl <= 0) return;
  const std::optional<Bestzeitangabe> beste = gedaechtnis_->Bestzeit(vorlage_, *person, WkNumAus(zeile.Auswahl));
  if (!beste) return;
  const std::optional<std::string> anzeige = Anzeige(beste->Hundertstel, mitStunden_);
  const std::string bestzeit = W(sprache_, Texte.Bestzeit);
  // Only a row showing the null time is filled, so a time typed or saved before is not replaced.
  // The best time must also count and fit the meet's time form.
  if (beste->Zaehlt && anzeige && zeile.Zeit == NullzeitAnzeige(mitStunden_)) {
    zeile.Zeit = *anzeige;
    vorgeschlagen = true;
    zeile.Bestzeit = bestzeit + beste->Datum + ", " + beste->Ort;
    return;
  }
  // A time the meet's form cannot show is written with hours, where the hour test does not apply:
  // 372345 hundredths become the digits "01020345", 1 hour, 2 minutes and 3.45 seconds.
  const std::string zeit = Trimme(anzeige ? *anzeige : *Anzeige(beste->Hundertstel, true));
  // The course is named only for a best time that does not count; one that counts but met a time
  // already in the row gets date and place alone.
  zeile.Bestzeit = bestzeit + zeit + " (" + (beste->Zaehlt ? "" : beste->Bahn + " m, ") + beste->Datum + ", " + beste->Ort + ")" +
                   (beste->Zaehlt ? "" : W(sprache_, Texte.ZaehltNicht));
}

void Meldeerfassung::SetzeZeit(int k, const std::string& anzeige) {
  zeilen_[static_cast<std::size_t>(k - 1)].Zeit = anzeige;
  // From here on the time is the user's own, and choosing another event no longer clears it.
  vorgeschlagen_[static_cast<std::size_t>(k - 1)] = false;
  // Has to precede the refresh, which reads the time back from the slot. In a row without an event
  // the time returns to the null time.
  SetzeRecord(k);
  SetzeMeldeangaben(k);  // the qualifying time's mark follows the time
}

bool Meldeerfassung::DoppelteMeldung() const { return HatDoppelteMeldung(Meldungen()); }

// A row whose event was dropped stands at position 0 with the null time, so this is where that
// event leaves the record.
Meldungsliste Meldeerfassung::MeldungenAusZeilen() const {
  Meldungsliste meldungen;
  for (std::size_t i = 0; i < meldungen.size(); ++i)
    meldungen[i] = Meldung{static_cast<std::int16_t>(WkNumAus(zeilen_[i].Auswahl)),
                           Feldzeit(zeilen_[i].Zeit, Meldungen()[i].Meldezeit, mitStunden_)};
  // Ordered only after the loop, because row and slot belong together by index there: an invalid
  // time text falls back on the time of the slot with the same number.
  OrdneMeldungen(meldungen);
  return meldungen;
}

}  // namespace entries
